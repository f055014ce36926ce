#pragma once

#include "components/StatusPopup.h"

/// Tells the learner what went wrong with what they just did. Its one button, "OK", closes it.
class NoticePopup : public StatusPopup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The objectNames of its window, text and button begin with `name` and an underscore.
    NoticePopup(QObject *owner, const QString &name, PopupManager &manager);

    void tell(const QString &text);

private:
    void alertWinCancelBtn_clickHandler(const QString &label) override;
};
