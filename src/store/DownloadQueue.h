#pragma once

#include "platform/HttpClient.h"
#include "store/Rows.h"
#include "store/StorageLayout.h"

class DownloadUnzip;

/// Runs the requested downloads one after the other. Each begins with `started` and, unless it is rolled back
/// or ended, closes with either `completed` or `failed`.
class DownloadQueue : public QObject
{
    Q_OBJECT

public:
    /// Time for the shelf to show one book before the next download begins.
    static constexpr Clock::Duration pauseBetweenDownloads = 1s;

    /// Also tidies up after a killed process: finishes or undoes the install of a book, drops what it had
    /// staged, removes the book folders that no listed row names, and empties the trash.
    DownloadQueue(const StorageLayout &storage, HttpClient &http, Clock &clock);

    /// Starts the download of a book record at once, or lets it wait its turn. A redirect of its archive
    /// goes only where `mayLeadTo` allows, or anywhere without it.
    void request(const QVariant &bookRecord, const HttpClient::MayLeadTo &mayLeadTo = {});
    /// Whether a download runs or waits. One that reports its end no longer counts.
    bool busy() const { return m_running || !m_waiting.isEmpty(); }

    /// For a deactivation: ends the unfinished download, removes what it wrote and clears the status. Those
    /// that wait their turn, and those requested from now on, wait until `resume`. Tells whether a download
    /// was ended.
    bool rollBack();
    /// For an activation: the waiting downloads go on.
    void resume();
    /// For a reset: ends every download, so that none of them writes or reports anything more.
    void endAll();

signals:
    void started();
    void progressed(const QString &text);
    void unzipping();
    void completed();
    void failed(const QString &text);

private:
    void startNext();
    void releaseRunning();

    const StorageLayout &m_storage;
    HttpClient &m_http;
    Clock &m_clock;
    Timer m_pause;
    struct Waiting {
        Row bookRecord;
        HttpClient::MayLeadTo mayLeadTo;
    };

    QList<Waiting> m_waiting;
    DownloadUnzip *m_running = nullptr;
    bool m_held = false;
};
