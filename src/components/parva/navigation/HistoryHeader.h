#pragma once

#include "components/Screen.h"
#include "platform/Clock.h"

/// A header that moves the online web view through its history, under a short cover.
class HistoryHeader : public Screen
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    HistoryHeader(QObject *owner, const QString &name);

    void useHistoryButtons(Control &back, Control &forward);

private:
    /// Shows the view again in its place under this header.
    virtual void showView() = 0;

    void move(bool back);

    Timer m_cover;
};
