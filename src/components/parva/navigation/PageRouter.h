#pragma once

#include <QString>

class AppRoot;
class Control;
class Screen;

/// Every change of what the application shows. A page id names a state of the window: the router first makes
/// the window neutral, then builds that state from the id's row in its table.
class PageRouter
{
public:
    explicit PageRouter(AppRoot &app);

    /// While set, the next request for the bookshelf starts the sync page instead.
    bool syncNowFlag = false;

    /// An id that the router does not know leaves the footer alone in the window.
    void pageSelect(const QString &pageId);

    /// Gives up the present page for the return page; for the bookshelf when that is the page being left.
    void rootPageSelect(const QString &leftPage);
    /// Shows a page of the account service under the close header.
    void openAccountPage(const QString &pageName, const QString &returnPage);
    void startSync(const QString &returnPage);

private:
    struct Page;

    void button1_clickHandler() { pageSelect("FtMyBookBtn"); }

    static const Page *find(const QString &pageId);
    QString resolve(const QString &pageId);
    void rememberReader(const QString &nextPage);
    void clearWindow();

    void openLibrary();
    void loadLibrary();
    void openBadgePage();
    void openWebLink();
    void openLoginPage();
    void openShelf();
    void openDownload();
    void openSyncStart();
    void openSyncLogin();
    void openSyncPage();
    void openSyncEnd();
    void openLogout();
    void openSettings();
    void openBadgeInfo();
    void openRecord();
    void openRecordScored();
    void openReader();
    void reloadReader();
    void openReaderInBrowser();
    void openReaderStartPage();
    void showReaderAgain();
    void openDebugReader();
    void openDebugFile();
    QString readerAddress();

    AppRoot &m_app;
};
