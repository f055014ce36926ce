/*
 * Leads a download from request to finished book and mirrors it in the popup. A request is counted
 * at once, waits out the start delay and enters the queue, whose signals come back to the handlers
 * here. The count `m_unfinished` decides whether the popup may speak, so each ending must lower it
 * exactly once.
 */
#include "components/parva/shelf/ShelfDownloads.h"

#include "components/AppRoot.h"
#include "components/ConfirmPopup.h"
#include "components/parva/shelf/mybook_alertMsg.h"
#include "platform/Addresses.h"
#include "platform/TextCodecs.h"
#include "store/BreloData.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace {

/// Texts from outside, cut short enough to leave the whole question in sight.
constexpr qsizetype longest = 60;

QString shortTitle(const QString &title)
{
    // The ellipsis counts towards the limit: a title of 75 characters keeps its first 59, less any
    // space at the cut.
    return title.size() > longest ? title.left(longest - 1).trimmed() + u'\u2026' : title;
}

/// A host keeps its end, which tells one site from another; a page chooses all that comes before it.
QString shortHost(const QString &host)
{
    return host.size() > longest ? u'\u2026' + host.right(longest - 1) : host;
}

} // namespace

ShelfDownloads::ShelfDownloads(AppRoot &app, mybook_alertMsg &popup)
    : m_clock(app.clock()), m_popups(app.popups()), m_popup(popup),
      m_queue(app.storage(), app.http(), app.clock())
{
    connect(&m_queue, &DownloadQueue::progressed, this,
            [this](const QString &text) { report(text, "CANCEL"); });
    connect(&m_queue, &DownloadQueue::unzipping, this, &ShelfDownloads::mybook_download_progressHandler2);
    connect(&m_queue, &DownloadQueue::completed, this, &ShelfDownloads::mybook_download_completeHandler);
    connect(&m_queue, &DownloadQueue::failed, this, [this](const QString &text) {
        // Nothing runs any longer, so the busy indicator stops.
        if (latestIsRunning())
            m_popup.showFailed(text, "CANCEL");
        // Lowered only after the check above, which looks for a count of 1. With two requests
        // open, lowering it first would show the earlier one's failure as the latest one's.
        --m_unfinished;
    });
}

void ShelfDownloads::request(const QVariant &bookRecord, const HttpClient::MayLeadTo &mayLeadTo)
{
    // Counted before the delay, so an earlier download falls silent at once: with one running, the
    // count becomes 2 and its reports are dropped until it ends.
    ++m_unfinished;
    m_popup.openBusy("Downloading...", "CANCEL");
    // The delay is tied to `m_delays`, which endAll replaces to cancel starts that have not
    // happened yet.
    m_clock.after(startDelay, m_delays.get(),
                  [this, bookRecord, mayLeadTo] { epubDownloadAndZip(bookRecord, mayLeadTo); });
}

void ShelfDownloads::requestOnceAllowed(const QVariant &bookRecord)
{
    const auto asked = question(bookRecord.toMap());
    // A configured site vouches for its own archives, not for those that it sends the application on to.
    if (!asked)
        return request(bookRecord,
                       [](const QString &address) { return BreloData::sites().holdPage(address); });
    // Only the latest question stands, so that a page that asks again and again gets one answer.
    closeQuestions();
    // Nothing is counted until the yes, so an open question does not silence a download that is
    // running. The record is captured by value because the answer comes later.
    ConfirmPopup *popup =
        ConfirmPopup::ask(this, m_popups, "download", *asked, [this, bookRecord] { request(bookRecord); });
    popup->cancelBtn.setText("No");
}

std::optional<QString> ShelfDownloads::question(const QVariantMap &bookRecord)
{
    const QString address = Text::asText(bookRecord.value("downloadPath"));
    if (!Address::isWeb(address) || BreloData::sites().holdPage(address))
        return std::nullopt;
    QString text = "Install a book from " + shortHost(Address::hostAndPort(address)) +
                   "? Brelo does not know this site.";
    const Rows listed =
        SqliteBrelo::getInstance().getHistoryByContentID(Text::asText(bookRecord.value("contentID")));
    if (!listed.isEmpty()) {
        // Line breaks and runs of spaces are collapsed, so a title cannot spread the question over
        // extra lines.
        const QString title = Text::asText(listed.first().value("TitleName")).simplified();
        text += title.isEmpty() ? " It would replace a book on your shelf."
                                : " It would replace \u201c" + shortTitle(title) + "\u201d on your shelf.";
    }
    return text;
}

void ShelfDownloads::closeQuestions()
{
    // Relies on the questions being direct children of this object.
    for (ConfirmPopup *asked : findChildren<ConfirmPopup *>(Qt::FindDirectChildrenOnly))
        asked->close();
}

void ShelfDownloads::rollBack()
{
    // Each request opens the popup, so one that was never opened means that there is nothing to
    // undo.
    if (!m_popup.wasEverOpened())
        return;
    // The count drops only if the queue did end a download; waiting requests stay counted.
    if (m_queue.rollBack())
        --m_unfinished;
    m_popup.close();
}

void ShelfDownloads::endAll()
{
    closeQuestions();
    // Comes before the count is reset, or a delayed start could still reach the queue uncounted.
    m_delays = std::make_unique<QObject>();
    m_queue.endAll();
    m_unfinished = 0;
    m_popup.close();
}

void ShelfDownloads::epubDownloadAndZip(const QVariant &bookRecord, const HttpClient::MayLeadTo &mayLeadTo)
{
    m_queue.request(bookRecord, mayLeadTo);
}

void ShelfDownloads::mybook_download_progressHandler2()
{
    report("Unzipping...", "WAIT");
}

void ShelfDownloads::mybook_download_completeHandler()
{
    SharedData::setDownloadUnzipStatus("Completed");
    // Sent for earlier requests too: the shelf learns of each book, even when the popup stays
    // silent about it.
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
