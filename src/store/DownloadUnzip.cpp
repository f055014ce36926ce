/*
 * Takes one book from its address to the shelf in steps driven by signals and a timer.
 * `downloadFile` checks the record and starts the transfer, `transferFinished` schedules the
 * unpack, and `unzipEpubIdName` unpacks and reads the book in the staging area before `shelve`
 * installs it. Until that install, a failure leaves the listed books as they were. Names, paths
 * and the status are also published in `SharedData`, where the static `canselProcess` finds the
 * archive's name without an instance.
 */
#include "store/DownloadUnzip.h"

#include "platform/Addresses.h"
#include "platform/TextCodecs.h"
#include "store/BreloData.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "store/download/BookCover.h"
#include "store/download/BookID.h"
#include "store/download/EpubPackage.h"
#include "store/download/HistoryRecord.h"
#include "store/download/TestDescription.h"
#include "store/download/Unpack.h"

#include <QDir>

namespace {

// The three texts tell how far a download came: refused before any transfer, not fetched, or
// fetched but not usable as a book.
const QString notEpubError = "Error: File Not ePub format.";
const QString transferError = "Error: Not Found Download ePub File.";
const QString formatError = "Error: Unexpected ePub File Format.";

/// Where the archive folder name ends in an archive name; negative when it is not the name of an archive.
qsizetype extensionStart(const QString &name)
{
    // ".zip" is looked for first, so "novel.epub.zip" gives 10 and the folder name "novel.epub",
    // while "novel.epub?v=2" gives 5 and "novel". With neither extension `indexOf` gives -1.
    return name.indexOf(name.contains(".zip") ? ".zip" : ".epub");
}

} // namespace

DownloadUnzip::DownloadUnzip(const StorageLayout &storage, HttpClient &http, Clock &clock, Row bookRecord,
                             HttpClient::MayLeadTo mayLeadTo, QObject *parent)
    : QObject(parent), m_storage(storage), m_record(std::move(bookRecord)), m_mayLeadTo(std::move(mayLeadTo)),
      contentID(Text::asText(m_record.value("contentID"))), m_staging(storage), m_transfer(http, clock),
      m_unpackTimer(clock)
{
    connect(&m_transfer, &FileTransfer::progressed, this, [this](double percentage) {
        if (m_steps.passes(percentage))
            emit progressed(FileTransfer::percentText(percentage));
    });
    connect(&m_transfer, &FileTransfer::finished, this, &DownloadUnzip::transferFinished);
}

void DownloadUnzip::downloadFile()
{
    // An earlier install that could not be undone yet holds the staging folder and the listed book's copy.
    if (!m_staging.removeLeftovers()) {
        emit failed(transferError);
        return;
    }
    deleteOldArchives();
    // Cleared before the checks, so that after a refusal `canselProcess` does not go by the name
    // of an earlier archive.
    SharedData::setDownloadEpubFileName("");
    SharedData::setDownloadEpubDirName("");

    const QString address = Text::asText(m_record.value("downloadPath"));
    // The last part of the address keeps its query: "books/novel.epub?v=2" gives "novel.epub?v=2".
    _zipfilename = address.section('/', -1);
    // The history and test rows are recorded under the contentID, so a record without one is
    // refused before anything is fetched.
    if (contentID.isEmpty() || extensionStart(_zipfilename) < 0 || !m_storage.archive(_zipfilename))
        emit failed(notEpubError);
    else
        getZipFile(address);
}

void DownloadUnzip::stop()
{
    // The transfer and the timer stop first, so that neither writes to or reads from the staging
    // area once it is dropped.
    m_transfer.stop();
    m_unpackTimer.stop();
    m_staging.discard();
}

void DownloadUnzip::canselProcess(const StorageLayout &storage)
{
    if (const auto archive = storage.archive(SharedData::getDownloadEpubFileName()))
        QFile::remove(*archive);
    SharedData::setDownloadEpubFileName("");
}

void DownloadUnzip::deleteOldArchives() const
{
    for (const QFileInfo &entry : QDir(m_storage.contentRoot()).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = Address::withoutQuery(entry.fileName());
        QFile archive(entry.filePath());
        // The first test catches a name that was saved with its query, such as "novel.epub?v=2",
        // whose suffix is not "epub". A file that cannot be deleted is only logged and does not
        // stop the new download.
        if ((name.endsWith(".epub") || entry.suffix() == "epub") && !archive.remove())
            logger.warn("Cannot delete", entry.dir().filePath(name), archive.errorString());
    }
}

void DownloadUnzip::getZipFile(const QString &address)
{
    _zipfileDir = _zipfilename.left(extensionStart(_zipfilename));
    SharedData::setDownloadEpubFileName(_zipfilename);
    SharedData::setDownloadEpubDirName(_zipfileDir);
    SharedData::setExtractPathCore("epub_content/" + _zipfileDir + '/');
    SharedData::setCurPrivateStorage(
        QDir::toNativeSeparators(m_storage.contentRoot() + '/' + _zipfileDir + '/'));
    // `DownloadQueue::rollBack` reads this status when no download is running, to tell whether a
    // partial archive remains.
    SharedData::setDownloadUnzipStatus("Downloading");

    m_archive = m_staging.placeForArchive(_zipfilename);
    m_transfer.start(address, m_archive, m_mayLeadTo);
}

void DownloadUnzip::transferFinished(bool arrived)
{
    if (!arrived) {
        logger.warn("The transfer failed:", Address::withoutQuery(_zipfilename));
        emit failed(transferError);
        return;
    }
    SharedData::setDownloadUnzipStatus("Unzipping");
    // The timer starts before `unzipping` is emitted, so a listener that calls `stop` in answer to
    // the signal also cancels the unpack.
    m_unpackTimer.start(unpackDelay, [this] {
        if (unzipEpubIdName())
            emit completed();
        else
            emit failed(formatError);
    });
    emit unzipping();
}

bool DownloadUnzip::unzipEpubIdName()
{
    // Returns false in every case, so that a step can log its reason and fail in one expression.
    const auto refuse = [this](const QString &reason) {
        logger.error("unzipEpubIdName error:", reason);
        return false;
    };
    if (const auto error = unpackArchive(m_archive, m_staging.book()))
        return refuse(*error);
    const auto package = EpubPackage::read(m_staging.book(), m_storage.workRoot());
    if (!package)
        return refuse("No readable container and package document");
    SharedData::setEpubImageCoverOriginal(package->coverHref);
    // `refuse` runs only when `shelve` gives false; its result then becomes that of the whole
    // unpack.
    return shelve(*package, getEpubIdent(*package)) || refuse("The book cannot be recorded");
}

QString DownloadUnzip::getEpubIdent(const EpubPackage &package) const
{
    const QString identifier = BookID::fromIdentifier(m_storage, package.identifier);
    // Without a usable identifier the archive's folder name is proposed instead: "novel.epub"
    // proposes "novel". The source and destination paths are then not published, and keep their
    // former values.
    QString bookID = BookID::choose(m_storage, identifier.isEmpty() ? _zipfileDir : identifier, contentID);
    if (!identifier.isEmpty()) {
        SharedData::setEpubMetaID(bookID);
        SharedData::setEpubSourceFilePath(BreloData::getEpubContentRoot() + _zipfileDir + '/');
        SharedData::setEpubDestinationFilePath(BreloData::getEpubContentRoot() + bookID + '/');
    }
    return bookID;
}

bool DownloadUnzip::shelve(const EpubPackage &package, const QString &bookID)
{
    const QString recordedTitle = Text::asText(m_record.value("TitleName")).trimmed();
    // The record's title wins over the package's; one of blanks alone is trimmed to nothing and
    // counts as absent.
    const QString title = recordedTitle.isEmpty() ? package.title : recordedTitle;
    // A cover is drawn from the title only when none of the package's candidates could be copied.
    // The book is refused only if both ways fail.
    if (!BookCover::copyCoverImage(package.coverCandidates, m_staging.cover()) &&
        !BookCover::draw(title, m_storage.defaultCover(), m_staging.cover()))
        return false;

    // The key file and the badges are handled while the book is still staged, so a failure here
    // ends the download before the shelf is touched.
    TestDescription tests(m_storage, contentID);
    if (!tests.loadKeyFile(m_staging.book()) || !tests.copyBadgeFiles(m_staging.book(), m_staging.badges()))
        return false;

    SqliteBrelo &db = SqliteBrelo::getInstance();
    const QString bookIconPath = m_storage.relative(*m_storage.bookCover(bookID));
    const Staging::Book book{.bookID = bookID,
                             .contentID = contentID,
                             .archiveName = _zipfilename,
                             .formerBookID = HistoryRecord::downloadedBookID(contentID)};
    return m_staging.install(book, [&](const QString &downloadDate) {
        return db.transaction([&] {
            // The steps run in this order and the first failure skips the rest. They share one
            // transaction, so that the test rows and the history row never disagree about the
            // book.
            return tests.insertRows(bookID) && HistoryRecord::swvEventmyHistory(m_record) &&
                   HistoryRecord::markDownloaded(contentID, bookID, bookIconPath, downloadDate);
        });
    });
}
