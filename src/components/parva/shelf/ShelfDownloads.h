#pragma once

#include "store/DownloadQueue.h"

class AppRoot;
class PopupManager;
class mybook_alertMsg;

/// Runs the downloads under the shelf's popup. The popup speaks only of the latest request: an earlier one
/// goes on without a word.
class ShelfDownloads : public QObject
{
    Q_OBJECT

public:
    static constexpr Clock::Duration startDelay = 500ms;

    ShelfDownloads(AppRoot &app, mybook_alertMsg &popup);

    /// Opens the popup; the download starts after the delay, or when its turn comes. A redirect of the
    /// archive goes only where `mayLeadTo` allows, or anywhere without it.
    void request(const QVariant &bookRecord, const HttpClient::MayLeadTo &mayLeadTo = {});
    /// The same for a request that any page may have made. An archive that is not on a configured site is
    /// downloaded only after the learner's yes to a question that names its host, and tells when it would
    /// replace a book on the shelf; No leaves everything as it was. One on a configured site is not
    /// followed to another.
    void requestOnceAllowed(const QVariant &bookRecord);
    /// Ends the unfinished download, removes what it wrote and closes the popup. The requests that wait their
    /// turn go on after `resume`.
    void rollBack();
    void resume() { m_queue.resume(); }
    /// Ends every download and closes the popup.
    void endAll();

signals:
    void bookArrived();

private:
    void epubDownloadAndZip(const QVariant &bookRecord, const HttpClient::MayLeadTo &mayLeadTo);
    /// Nothing when the archive's address needs no yes: one on a configured site, or one that downloads
    /// nothing and says so in the popup.
    static std::optional<QString> question(const QVariantMap &bookRecord);
    void closeQuestions();
    void mybook_download_progressHandler2();
    void mybook_download_completeHandler();
    void report(const QString &text, const QString &label);
    /// Requests end in their order, so the one that runs is the latest when it is the only one left.
    bool latestIsRunning() const { return m_unfinished == 1; }

    Clock &m_clock;
    PopupManager &m_popups;
    mybook_alertMsg &m_popup;
    DownloadQueue m_queue;
    /// The start delays last for as long as this does.
    std::unique_ptr<QObject> m_delays = std::make_unique<QObject>();
    int m_unfinished = 0;
};
