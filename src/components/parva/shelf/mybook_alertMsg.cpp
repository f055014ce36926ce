/*
 * Shows how a download stands and lets the label of its button decide what a tap does: OK and
 * CANCEL both send the online web view back and close the popup, while any other label leaves it
 * open.
 */
#include "components/parva/shelf/mybook_alertMsg.h"

#include "components/AppRoot.h"
#include "components/WebViews.h"
#include "platform/Logger.h"
#include "platform/WebView.h"
#include "store/SharedData.h"

mybook_alertMsg::mybook_alertMsg(QObject *owner, const QString &name, AppRoot &app)
    : StatusPopup(owner, name, app.popups(), "Download", "mybook_"), m_app(app)
{}

void mybook_alertMsg::report(const QString &text, const QString &label)
{
    alertText.setText(text);
    alertTextButtonId.setText(label);
}

void mybook_alertMsg::alertWinCancelBtn_clickHandler(const QString &label)
{
    // Comes before the label is tested, so the status is cleared for every label.
    SharedData::setDownloadUnzipStatus("");
    Logger::plain().debug("alertWinCancelBtn_clickHandler mybook_alertTextButtonId.label =", label);
    if (label == "CANCEL")
        Logger::plain().debug("alertWinCancelBtn_clickHandler CANCEL");
    else if (label != "OK")
        return;
    m_app.webViews().onlineSwv().historyBack();
    closeLater();
}
