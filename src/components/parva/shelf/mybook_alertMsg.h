#pragma once

#include "components/StatusPopup.h"

class AppRoot;

/// The progress and the result of a download. Its button closes it and stops nothing.
class mybook_alertMsg : public StatusPopup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    mybook_alertMsg(QObject *owner, const QString &name, AppRoot &app);

    /// Writes the text and the label; the indicators stay as they are.
    void report(const QString &text, const QString &label);

private:
    void alertWinCancelBtn_clickHandler(const QString &label) override;

    AppRoot &m_app;
};
