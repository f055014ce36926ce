#include "shell/LocalData.h"

#include "components/parva/AllScreens.h"
#include "components/parva/navigation/PageRouter.h"
#include "platform/Files.h"
#include "shell/CloudSync.h"
#include "shell/ShellLog.h"
#include "shell/WebViewManager.h"
#include "store/BookFiles.h"
#include "store/LoginType.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"

namespace {

/// Time for the logout page, and for the web engine, which saves a change to its cookies up to 30 s later.
constexpr auto resetSettlingTime = 45s;

const QString resetFailure = "The local data could not be removed. Please try again.";
/// When the mark cannot be taken back, the next start finishes the reset, and the learner is told so.
const QString resetPostponed =
    "The local data could not be removed now. It will be removed when Brelo starts "
    "again.";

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
    const StorageLayout &storage = m_app.storage();
    SqliteBrelo &db = SqliteBrelo::getInstance();
    StatusPopup &progress = screens.setting().logoutDeleteMsg;

    progress.alertText.setText("Database Initializing");
    const QString loginType = db.getSettingLoginType();
    // The mark is on the disk before a row goes, so that the next start finishes what a kill cuts short. It
    // holds the date that the new setting row gets, by which that start tells whether the wipe committed.
    const QString resetDate = Text::getDateString();
    const auto earlierMark = Files::read(storage.resetMark());
    const auto failed = [&](const QString &text) {
        progress.showFailed(text, "CANCEL");
        progress.open();
    };
    if (!Files::write(storage.resetMark(), resetDate.toUtf8()))
        return failed(resetFailure);
    if (!wipeRows(resetDate)) {
        // Nothing has changed. The mark of an earlier reset, whose cookies may not have settled, stays.
        if (earlierMark ? Files::write(storage.resetMark(), *earlierMark)
                        : QFile::remove(storage.resetMark()))
            return failed(resetFailure);
        shellLog().warn("The mark of a reset that failed could not be taken back");
        return failed(resetPostponed);
    }
    // Nothing that is under way may write the last learner's data afterwards. Until now nothing else ran.
    screens.mybook().endDownloads();
    screens.badgeInfo().endBakingRuns();
    m_sync.reset();
    m_loginType = loginType;
    m_resetSettling.start(resetSettlingTime, [this] { QFile::remove(m_app.storage().resetMark()); });
    db.forgetRemovedRows();
    m_webViews.flushAndForget();

    progress.alertText.setText("Remove local books");
    removeLearnerFiles();

    progress.alertText.setText("Starting new process");
    initRows();
    // A download or a sync would otherwise show the next learner the tiles of the last.
    screens.mybook().showIcon();
    m_app.router().pageSelect("FtLogout");
}

/// The last learner's cookie would log the next one in as them. The web engine has not opened its folder yet.
void LocalData::finishInterruptedReset()
{
    const StorageLayout &storage = m_app.storage();
    const auto mark = Files::read(storage.resetMark());
    if (!mark)
        return;
    // An empty mark is of an earlier version, which wrote it before the wipe and never said how that ended.
    if (const QString resetDate = QString::fromUtf8(*mark); !resetDate.isEmpty()) {
        const std::optional<bool> wiped = areRowsWiped(resetDate);
        if (!wiped || (!*wiped && !wipeRows(resetDate))) {
            shellLog().warn("A reset that was cut short cannot be finished yet");
            return;
        }
    }
    SqliteBrelo &db = SqliteBrelo::getInstance();
    db.forgetRemovedRows();
    // With rows, the books are the next learner's.
    if (db.getSyncHistoryAll().isNull())
        removeLearnerFiles();
    if (QDir(storage.webProfile()).removeRecursively())
        QFile::remove(storage.resetMark());
}

/// Every row goes and the two single rows are made again, in one transaction; the setting row is dated by
/// the reset.
bool LocalData::wipeRows(const QString &resetDate)
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    return db.transaction(
        [&] { return db.removeAllTableData() && db.initSettingAll(resetDate) && db.initSharedDataAll(); });
}

/// Whether the wipe of the reset of this date has committed; none when the database cannot tell.
std::optional<bool> LocalData::areRowsWiped(const QString &resetDate)
{
    const Rows rows = SqliteBrelo::getInstance().query("SELECT 1 FROM setting WHERE createDate = :date",
                                                       {{"date", resetDate}});
    return rows.failed() ? std::nullopt : std::optional(!rows.isNull());
}

/// The books, and the baked badges, which name the learner. The badge pictures stay. Only once the rows are
/// gone: what is left is taken up by the start.
void LocalData::removeLearnerFiles()
{
    const StorageLayout &storage = m_app.storage();
    // What a download staged is the last learner's too, and a journal of its install would put a book back.
    discardFolder(storage, storage.downloadStaging());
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
