/*
 * Runs downloads strictly one at a time. `request` appends to the waiting list, `startNext` takes
 * its head, and `releaseRunning` ends the running one and starts the pause that leads to the next.
 * While `m_held` is set, between `rollBack` and `resume`, nothing new starts.
 */
#include "store/DownloadQueue.h"

#include "store/BookFiles.h"
#include "store/DownloadUnzip.h"
#include "store/SharedData.h"

DownloadQueue::DownloadQueue(const StorageLayout &storage, HttpClient &http, Clock &clock)
    : m_storage(storage), m_http(http), m_clock(clock), m_pause(clock)
{
    // Before the recovery, which puts folders of its own into the trash
    emptyTrash(storage);
    // While an install is still unsettled, the rows do not yet tell which folders are needed, so
    // both removals are skipped.
    if (Staging(storage).recover()) {
        removeFilesOfDeletedBooks(storage);
        removeUnlistedBookFolders(storage);
    }
}

void DownloadQueue::request(const QVariant &bookRecord, const HttpClient::MayLeadTo &mayLeadTo)
{
    // Asked before the append, since a waiting entry makes the queue busy. During a pause the list
    // is not empty, so a new request cannot overtake it.
    const bool mustWait = busy() || m_held;
    m_waiting.append({bookRecord.toMap(), mayLeadTo});
    if (!mustWait)
        startNext();
}

bool DownloadQueue::rollBack()
{
    // The popup's button clears the status while the transfer goes on.
    const bool archiveIsPartial =
        m_running ? m_running->transferring() : SharedData::getDownloadUnzipStatus() == "Downloading";
    const bool ended = m_running;
    // Set before `releaseRunning`, which would otherwise start the pause for the next download.
    m_held = true;
    m_pause.stop();
    if (m_running)
        releaseRunning();
    if (archiveIsPartial)
        DownloadUnzip::canselProcess(m_storage);
    SharedData::setDownloadUnzipStatus("");
    return ended;
}

void DownloadQueue::resume()
{
    m_held = false;
    // A second `resume` must not start a running pause over again.
    if (!m_running && !m_waiting.isEmpty() && !m_pause.running())
        m_pause.start(pauseBetweenDownloads, [this] { startNext(); });
}

void DownloadQueue::endAll()
{
    // Emptied first, so that `releaseRunning` finds nothing to go on with.
    m_waiting.clear();
    m_pause.stop();
    if (m_running)
        releaseRunning();
}

void DownloadQueue::startNext()
{
    auto [bookRecord, mayLeadTo] = m_waiting.takeFirst();
    auto *download = m_running =
        new DownloadUnzip(m_storage, m_http, m_clock, std::move(bookRecord), std::move(mayLeadTo), this);
    connect(download, &DownloadUnzip::progressed, this, &DownloadQueue::progressed);
    connect(download, &DownloadUnzip::unzipping, this, &DownloadQueue::unzipping);
    connect(download, &DownloadUnzip::completed, this, [this] {
        // Released before the signal, so that a listener already sees `busy` without this
        // download.
        releaseRunning();
        emit completed();
    });
    connect(download, &DownloadUnzip::failed, this, [this](const QString &text) {
        releaseRunning();
        emit failed(text);
    });
    emit started();
    // A listener of `started` may have rolled back or ended this download, which must then not
    // begin.
    if (m_running == download)
        download->downloadFile();
}

void DownloadQueue::releaseRunning()
{
    m_running->stop();
    // Deleted later, because this often runs inside a signal of that very object.
    std::exchange(m_running, nullptr)->deleteLater();
    if (!m_waiting.isEmpty() && !m_held)
        m_pause.start(pauseBetweenDownloads, [this] { startNext(); });
}
