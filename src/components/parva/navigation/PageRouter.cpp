#include "components/parva/navigation/PageRouter.h"

#include "components/SyncRun.h"
#include "components/WebViews.h"
#include "components/parva/AllScreens.h"
#include "components/parva/navigation/rootMsgCompo.h"
#include "platform/UrlOpener.h"
#include "platform/WebView.h"
#include "store/LoginType.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"

namespace {

enum Trait {
    Footer = 1,
    IsReturnPage = 2,
    SyncStep = 4,   ///< does nothing while the sync is cancelled
    NeedsBook = 8,  ///< loads the stored reader location
    LeadsBack = 16, ///< can lead back to the reader, at the place that was left
};

constexpr QLatin1String native("nativeScreen"), online("onlineSwv"), offline("offlineSwv");

QString fileAddress(const StorageLayout &storage, const QString &pathInDocRoot)
{
    return QUrl::fromLocalFile(StorageLayout::served(storage.docRoot(), pathInDocRoot).value_or(""))
        .toString();
}

} // namespace

struct PageRouter::Page {
    const char *id;
    const char *screen; ///< the screen or header in front
    const char *tab;    ///< the footer toggle that is lit
    QLatin1String type;
    int traits;
    void (PageRouter::*open)();
};

const PageRouter::Page *PageRouter::find(const QString &pageId)
{
    using R = PageRouter;
    // clang-format off
    static const Page pages[] = {
        {"FtLibraryBtn",           "brelo_library",   "FtLibraryBtn", online,  Footer | IsReturnPage, &R::openLibrary},
        {"FtLibraryBtnHome",       "brelo_library",   "FtLibraryBtn", online,  Footer,                &R::loadLibrary},
        {"breloWeb",               "",                "",             online,  LeadsBack,             &R::openWebLink},
        {"FtMyBookBtn",            "brelo_mybook",    "FtMyBookBtn",  native,  Footer | IsReturnPage, &R::openShelf},
        {"FtMyBookBtnReturn",      "brelo_mybook",    "FtMyBookBtn",  native,  Footer,                &R::openShelf},
        {"FtMyBookBtnSynced",      "brelo_mybook",    "FtMyBookBtn",  native,  Footer | SyncStep,     &R::openSyncStart},
        {"FtMyBookBtnSynced2",     "brelo_mybook",    "FtMyBookBtn",  native,  Footer | SyncStep,     &R::openSyncEnd},
        {"FtMyBookBtnUnDisp",      "brelo_mybook",    "FtMyBookBtn",  native,  Footer,                &R::openDownload},
        {"FtBadgeBtn",             "brelo_badgeUrl",  "FtBadgeBtn",   online,  Footer | IsReturnPage, &R::openBadgePage},
        {"FtBadgeInfo",            "brelo_badgeInfo", "",             native,  LeadsBack,             &R::openBadgeInfo},
        {"FtSettingBtn",           "brelo_setting",   "FtSettingBtn", native,  Footer | IsReturnPage, &R::openSettings},
        {"FtRecordBtn",            "brelo_record",    "",             native,  Footer | LeadsBack,    &R::openRecord},
        {"FtRecordBtnInitscene",   "brelo_record",    "",             native,  LeadsBack,             &R::openRecordScored},
        {"FtEbookBtn",             "",                "",             offline, NeedsBook,             &R::openReader},
        {"FtEbookReturn",          "",                "",             offline, NeedsBook,             &R::reloadReader},
        {"FtEbookBtnUrlscheme",    "",                "",             native,  Footer | NeedsBook,    &R::openReaderInBrowser},
        {"FtEbookBtnFileIO",       "",                "",             offline, 0,                     &R::openReaderStartPage},
        {"FtEbookBtnFileIOReturn", "",                "",             offline, 0,                     &R::showReaderAgain},
        {"FtEbookBtnDebug",        "brelo_viewMode",  "",             offline, 0,                     &R::openDebugReader},
        {"FtEbookBtnFileIODebug",  "brelo_viewMode",  "",             offline, 0,                     &R::openDebugFile},
        {"FtLoginScreen",          "brelo_login",     "",             native,  IsReturnPage,          nullptr},
        {"FtLoginScreenOL",        "brelo_hdclose",   "",             online,  0,                     &R::openLoginPage},
        {"FtLoginScreenOLSync",    "syncLoginHeader", "",             online,  Footer | SyncStep,     &R::openSyncLogin},
        {"FtSyncExecute",          "brelo_mybook",    "FtMyBookBtn",  online,  Footer,                &R::openSyncPage},
        {"FtLogout",               "",                "",             online,  0,                     &R::openLogout},
    };
    // clang-format on
    const auto *page = std::ranges::find(pages, pageId, &Page::id);
    return page == std::end(pages) ? nullptr : page;
}

PageRouter::PageRouter(AppRoot &app) : m_app(app)
{
    app.screens().homeToMybook.onClick(&app.screens(), [this] { button1_clickHandler(); });
}

void PageRouter::pageSelect(const QString &pageId)
{
    const QString id = resolve(pageId);
    const Page *page = find(id);
    Screens &screens = m_app.screens();
    if (page && page->traits & LeadsBack)
        rememberReader(id);
    if (screens.syncLoginHeader().visible() && id != "FtSyncExecute")
        m_app.sync().abandon();
    clearWindow();
    if (!page || (page->traits & SyncStep && m_app.sync()._syncCancelBool))
        return;

    if (page->traits & IsReturnPage)
        SharedData::setReturnPage(id);
    for (Screen *screen : screens.all()) {
        if (screen->objectName() == page->screen)
            screen->setVisible(true);
    }
    screens.footer().light(page->tab);
    if (page->open)
        (this->*page->open)();
    // Last, because opening a page may call the router again.
    screens.footer().setVisible(page->traits & Footer);
    SharedData::setPageTYPE(page->type);
}

void PageRouter::rootPageSelect(const QString &leftPage)
{
    const QString returnPage = SharedData::getReturnPage();
    const bool leadsInACircle = !leftPage.isEmpty() && returnPage.startsWith(leftPage);
    pageSelect(leadsInACircle ? "FtMyBookBtn" : returnPage);
}

void PageRouter::openAccountPage(const QString &pageName, const QString &returnPage)
{
    SharedData::setBreloWebPage(BreloData::getParseComUrlPath() + pageName);
    SharedData::setReturnPage(returnPage);
    pageSelect("FtLoginScreenOL");
}

void PageRouter::startSync(const QString &returnPage)
{
    m_app.sync()._syncCancelBool = false;
    SharedData::setReturnPage(returnPage);
    pageSelect("FtMyBookBtnSynced");
}

/// The page that a request really leads to.
QString PageRouter::resolve(const QString &pageId)
{
    const bool cancelled = m_app.sync()._syncCancelBool;
    QString id = pageId == "FtSyncExecute" && cancelled ? SharedData::getReturnPage() : pageId;
    if (id == "FtSyncExecute" && cancelled)
        id = "FtMyBookBtn";

    // Without a book a reader page would be a window with no way out.
    const Page *page = find(id);
    if (page && page->traits & NeedsBook && !SharedData::getEpubPageLocation().contains('/'))
        id = "FtMyBookBtn";

    if (id == "FtMyBookBtn" && std::exchange(syncNowFlag, false) && !cancelled)
        return "FtSyncExecute";
    return id;
}

void PageRouter::rememberReader(const QString &nextPage)
{
    const QString location = m_app.webViews().offlineSwv().location();
    if (SharedData::getPageTYPE() != offline || location.isEmpty())
        return;
    SharedData::setEpubPageLocation(location);
    if (nextPage == "FtBadgeInfo")
        SharedData::setReturnBadgeInfoPage("FtEbookBtn");
    else if (nextPage.startsWith("FtRecordBtn"))
        SharedData::setReturnPage("FtEbookBtn"); // a score tile may have left its own
}

void PageRouter::clearWindow()
{
    Screens &screens = m_app.screens();
    m_app.webViews().leavePage();
    m_app.rootMsgCompoDlg().close();
    for (Screen *screen : screens.all())
        screen->setVisible(screen == &screens.footer());
    screens.homeToMybook.setVisible(false);
    screens.mybook().setSycnBtnVisible(SharedData::getNetStatus() && SharedData::getLoginStatus());
    screens.footer().light({});
}

void PageRouter::openLibrary()
{
    if (m_app.webViews().onlineSwvHolds(BreloData::getLibraryUrlPath()))
        m_app.webViews().onlineSwvVisible();
    else
        loadLibrary();
}

void PageRouter::loadLibrary()
{
    m_app.rootMsgCompoDlg().openLoading("Library", "FtLibraryBtn");
    m_app.webViews().onlineSwvLoad(BreloData::getLibraryUrlPath());
}

void PageRouter::openBadgePage()
{
    m_app.rootMsgCompoDlg().openLoading("Badge", "FtBadgeBtn");
    m_app.webViews().onlineSwvLoad(BreloData::getBadgeUrlPath());
}

void PageRouter::openWebLink()
{
    m_app.rootMsgCompoDlg().openLoading("Web Link", "breloWeb");
    m_app.screens().webLinkHeader().HdBreloWeb_setTitleText();
    m_app.webViews().onlineSwvLoadLoginBreloWeb(SharedData::getBreloWebPage());
}

void PageRouter::openLoginPage()
{
    m_app.sync().forget();
    m_app.rootMsgCompoDlg().openLoading("Login", "FtLoginScreenOL");
    m_app.webViews().onlineSwvLoadLogin(SharedData::getBreloWebPage());
}

void PageRouter::openShelf()
{
    m_app.screens().mybook().dispHistoryList();
}

void PageRouter::openDownload()
{
    m_app.screens().mybook().mybook_download_progressHandler();
}

void PageRouter::openSyncStart()
{
    m_app.sync().loginStatusforSync = true;
    m_app.screens().mybook().cognitoSync_sendDialog();
}

void PageRouter::openSyncLogin()
{
    syncNowFlag = true;
    m_app.sync().loadLoginPage();
}

void PageRouter::openSyncPage()
{
    if (syncMsgCompo::opensAfterLogin())
        m_app.screens().mybook().syncMsgCompoDlg.openRunning();
    syncNowFlag = false;
    m_app.sync().loadSyncPage();
}

void PageRouter::openSyncEnd()
{
    m_app.screens().mybook().cognitoSync_sendDialog2();
}

void PageRouter::openLogout()
{
    syncNowFlag = false;
    const auto provider = LoginType::provider(m_app.loginType());
    const QString page =
        provider ? BreloData::getParseComUrlPath() + BreloData::getAuthLogoutSite()[*provider] : "";
    m_app.webViews().onlineSwvLoadLogout(page, [this] {
        StatusPopup &popup = m_app.screens().setting().logoutDeleteMsg;
        popup.showDone("Initialized");
        popup.open(); // it is the only way on, also when a web page asked for this page
    });
}

void PageRouter::openSettings()
{
    m_app.screens().setting().initScreen();
}

void PageRouter::openBadgeInfo()
{
    m_app.screens().badgeInfo().initScreen();
}

void PageRouter::openRecord()
{
    m_app.screens().record().bookStr = SqliteBrelo::getInstance().getSettingAll(1).value("bookID").toString();
}

void PageRouter::openRecordScored()
{
    openRecord();
    m_app.screens().record().initScreen();
}

void PageRouter::openReader()
{
    m_app.screens().mybook().mybook_selectBtn.setEnabled(false);
    reloadReader();
}

void PageRouter::reloadReader()
{
    m_app.webViews().offlineSwvLoad(readerAddress());
    m_app.screens().viewMode().initPage();
}

void PageRouter::openReaderInBrowser()
{
    m_app.urlOpener().open(readerAddress());
}

void PageRouter::openReaderStartPage()
{
    const QString reader = SharedData::getEpubReaderName();
    const QString page =
        BreloData::getEpubReaderFileIOLaunch().value(BreloData::getEpubReader().indexOf(reader));
    m_app.webViews().offlineSwvLoadwithEvent(fileAddress(m_app.storage(), reader + '/' + page),
                                             SharedData::getEpubBookName());
    m_app.screens().viewMode().initPage();
}

void PageRouter::showReaderAgain()
{
    m_app.webViews().offlineSwvVisible();
}

void PageRouter::openDebugReader()
{
    m_app.webViews().offlineSwvLoad(readerAddress());
    m_app.webViews().offlineSwvVisible(true);
}

void PageRouter::openDebugFile()
{
    m_app.webViews().offlineSwvLoad(fileAddress(m_app.storage(), SharedData::getEpubPageLocation()));
    m_app.webViews().offlineSwvVisible(true);
}

QString PageRouter::readerAddress()
{
    return m_app.loopbackAddress(SharedData::getEpubPageLocation());
}
