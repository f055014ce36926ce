/*
 * Shows a failure text with the single label "OK" and closes when that label is reported back.
 */
#include "components/NoticePopup.h"

NoticePopup::NoticePopup(QObject *owner, const QString &name, PopupManager &manager)
    : StatusPopup(owner, name, manager, "Not saved", name + '_')
{}

void NoticePopup::tell(const QString &text)
{
    showFailed(text, "OK");
    open();
}

void NoticePopup::alertWinCancelBtn_clickHandler(const QString &label)
{
    if (label == "OK")
        closeLater();
}
