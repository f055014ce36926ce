#include "components/parva/shelf/ShelfDownloads.h"

#include "components/AppRoot.h"
#include "components/parva/shelf/mybook_alertMsg.h"
#include "store/SharedData.h"

ShelfDownloads::ShelfDownloads(AppRoot &app, mybook_alertMsg &popup)
    : m_clock(app.clock()), m_popup(popup), m_queue(app.storage(), app.http(), app.clock())
{
    connect(&m_queue, &DownloadQueue::progressed, this,
            [this](const QString &text) { report(text, "CANCEL"); });
    connect(&m_queue, &DownloadQueue::unzipping, this, &ShelfDownloads::mybook_download_progressHandler2);
    connect(&m_queue, &DownloadQueue::completed, this, &ShelfDownloads::mybook_download_completeHandler);
    connect(&m_queue, &DownloadQueue::failed, this, [this](const QString &text) {
        // Nothing runs any longer, so the busy indicator stops.
        if (latestIsRunning())
            m_popup.showFailed(text, "CANCEL");
        --m_unfinished;
    });
}

void ShelfDownloads::request(const QVariant &bookRecord)
{
    ++m_unfinished;
    m_popup.openBusy("Downloading...", "CANCEL");
    m_clock.after(startDelay, m_delays.get(), [this, bookRecord] { epubDownloadAndZip(bookRecord); });
}

void ShelfDownloads::rollBack()
{
    if (!m_popup.wasEverOpened())
        return;
    if (m_queue.rollBack())
        --m_unfinished;
    m_popup.close();
}

void ShelfDownloads::endAll()
{
    m_delays = std::make_unique<QObject>();
    m_queue.endAll();
    m_unfinished = 0;
    m_popup.close();
}

void ShelfDownloads::epubDownloadAndZip(const QVariant &bookRecord)
{
    m_queue.request(bookRecord);
}

void ShelfDownloads::mybook_download_progressHandler2()
{
    report("Unzipping...", "WAIT");
}

void ShelfDownloads::mybook_download_completeHandler()
{
    SharedData::setDownloadUnzipStatus("Completed");
    emit bookArrived();
    if (latestIsRunning())
        m_popup.showDone("Completed!!");
    --m_unfinished;
}

void ShelfDownloads::report(const QString &text, const QString &label)
{
    if (latestIsRunning())
        m_popup.report(text, label);
}
