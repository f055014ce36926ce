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

#include <QDirIterator>

namespace {

[[noreturn]] void failFirstRun(const QString &problem)
{
    throw std::runtime_error(problem.toStdString());
}

} // namespace

void LocalData::initDataAll()
{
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

    progress.setText("Database Initializing");
    m_loginType = db.getSettingLoginType();
    db.removeAllTableData();
    m_webViews.onlineSwvFlush();
    m_webViews.offlineSwvFlush();

    progress.setText("Remove local books");
    if (!QDir(m_app.storage().contentRoot()).removeRecursively())
        shellLog().warn("Some downloaded books could not be deleted");

    progress.setText("Starting new process");
    initRows();
    // A download or a sync would otherwise show the next learner the tiles of the last.
    screens.mybook().showIcon();
    m_app.router().pageSelect("FtLogout");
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
    for (QDirIterator files(shipped.filePath(folder), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = files.next();
        const QString copy = m_app.storage().firstRunStaging() + '/' + shipped.relativeFilePath(source);
        if (!Files::copy(source, copy))
            failFirstRun("cannot write " + copy);
    }
    shellLog().info("copyFromApdToApsForAndroid", folder);
}
