#include "components/parva/shelf/brelo_mybook.h"

#include "components/parva/navigation/PageRouter.h"
#include "store/SharedData.h"

brelo_mybook::brelo_mybook(QObject *owner) : Screen(owner, "brelo_mybook")
{
    mybook_synchroBtn.onClick(this, &brelo_mybook::mybook_synchroBtn_clickHandler);
}

void brelo_mybook::mybook_synchroBtn_clickHandler()
{
    if (SharedData::getNetStatus())
        m_app.router().startSync("FtMyBookBtnReturn");
    else
        mybook_synchroBtn.setVisible(false);
}

void brelo_mybook::cognitoSync_sendDialog()
{
    if (!syncMsgCompo::opensAfterLogin())
        syncMsgCompoDlg.openRunning();
    m_app.router().pageSelect("FtLoginScreenOLSync");
}

void brelo_mybook::cognitoSync_sendDialog2()
{
    syncMsgCompoDlg.showDone("Synchronized");
}

void brelo_mybook::cognitoSync_ErrorDialog()
{
    syncMsgCompoDlg.showFailed("Error, please retry synchronizing later", "OK");
}
