#include "shell/LocalData.h"

#include "components/parva/AllScreens.h"
#include "components/parva/navigation/PageRouter.h"
#include "platform/Files.h"
#include "shell/CloudSync.h"
#include "shell/ShellLog.h"
#include "shell/WebViewManager.h"
#include "store/LoginType.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"

namespace {

/// Time for the logout page, and for the web engine, which saves a change to its cookies up to 30 s later.
constexpr auto resetSettlingTime = 45s;

[[noreturn]] void failFirstRun(const QString &problem)
{
    throw std::runtime_error(problem.toStdString());
}

} // namespace

LocalData::LocalData(AppRoot &app, WebViewManager &webViews, CloudSync &sync, QString installFolder)
    : m_app(app), m_webViews(webViews), m_sync(sync), m_installFolder(std::move(installFolder)),
      m_resetSettling(app.clock())
{}

void LocalData::initDataAll()
{
    finishInterruptedReset();
    initRows();
    if (!QFileInfo::exists(m_app.storage().docRoot()))
        copyShippedFiles();
}

void LocalData::reinitializeAll()
{
    Screens &screens = m_app.screens();
    SqliteBrelo &db = SqliteBrelo::getInstance();
    Control &progress = screens.setting().logoutDeleteMsg.alertText;

    // Nothing that is under way may write the last learner's data afterwards.
    screens.mybook().endDownloads();
    screens.badgeInfo().endBakingRuns();
    m_sync.reset();

    Files::write(m_app.storage().resetMark(), "");
    m_resetSettling.start(resetSettlingTime, [this] { QFile::remove(m_app.storage().resetMark()); });

    progress.setText("Database Initializing");
    m_loginType = db.getSettingLoginType();
    db.removeAllTableData();
    m_webViews.flushAndForget();

    progress.setText("Remove local books");
    removeLearnerFiles();

    progress.setText("Starting new process");
    initRows();
    // A download or a sync would otherwise show the next learner the tiles of the last.
    screens.mybook().showIcon();
    m_app.router().pageSelect("FtLogout");
}

/// The last learner's cookie would log the next one in as them. The web engine has not opened its folder yet.
void LocalData::finishInterruptedReset()
{
    const StorageLayout &storage = m_app.storage();
    if (!QFileInfo::exists(storage.resetMark()))
        return;
    SqliteBrelo &db = SqliteBrelo::getInstance();
    db.forgetRemovedRows();
    // With rows, either the reset had not begun or the books are the next learner's.
    if (db.getSyncHistoryAll().isNull())
        removeLearnerFiles();
    if (QDir(storage.webProfile()).removeRecursively())
        QFile::remove(storage.resetMark());
}

/// The books, and the baked badges, which name the learner. The badge pictures stay.
void LocalData::removeLearnerFiles()
{
    const StorageLayout &storage = m_app.storage();
    if (!QDir(storage.contentRoot()).removeRecursively())
        shellLog().warn("Some downloaded books could not be deleted");
    for (const QString &contentID :
         QDir(storage.badgesRoot()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const auto baked = storage.bakedBadge(contentID);
        if (baked && QFileInfo(*baked).isFile() && !QFile::remove(*baked))
            shellLog().warn("A baked badge could not be deleted");
    }
}

/// At every start, since a kill during a reset or a lost database leaves the tables without these rows.
void LocalData::initRows()
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    db.initSettingAll();
    if (db.query("SELECT seqNum FROM shareddata").isNull())
        db.initSharedDataAll();
    SharedData::setLoginStatus(LoginType::isLoggedIn(db.getSettingLoginType()));
}

/// The document root appears only when it is whole, so an interrupted first run is simply run again.
void LocalData::copyShippedFiles()
{
    const StorageLayout &storage = m_app.storage();
    QDir(storage.firstRunStaging()).removeRecursively();
    for (const QString &bundle : BreloData::getEpubReader())
        copyFromApdToApsForAndroid(bundle);
    copyFromApdToApsForAndroid(QDir(storage.coverRoot()).dirName());
    if (!QDir().rename(storage.firstRunStaging(), storage.docRoot()))
        failFirstRun("cannot create " + storage.docRoot());
}

void LocalData::copyFromApdToApsForAndroid(const QString &folder)
{
    const QDir shipped(m_installFolder + '/' + BreloData::getEpubDocRoot());
    if (!shipped.exists(folder))
        failFirstRun("the installation is incomplete: " + shipped.filePath(folder) + " is missing");
    if (const QString failed =
            Files::copyTree(shipped.filePath(folder), m_app.storage().firstRunStaging() + '/' + folder);
        !failed.isEmpty())
        failFirstRun("cannot write " + failed);
    shellLog().info("copyFromApdToApsForAndroid", folder);
}
