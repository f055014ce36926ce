#pragma once

#include "platform/Logger.h"
#include "store/Rows.h"
#include "store/download/FileTransfer.h"
#include "store/download/ProgressSteps.h"
#include "store/download/Staging.h"

struct EpubPackage;

/// One download: turns a book record into a book on the shelf. The archive is fetched, unpacked and examined
/// apart from the shelf; only then do the book's folder, cover and rows take their places, all or none.
class DownloadUnzip : public QObject
{
    Q_OBJECT

public:
    /// Lets "Unzipping..." reach the screen before the unpack holds up the event loop.
    static constexpr Clock::Duration unpackDelay = 100ms;

    /// A redirect of the archive's address goes only where `mayLeadTo` allows, or anywhere without it.
    DownloadUnzip(const StorageLayout &storage, HttpClient &http, Clock &clock, Row bookRecord,
                  HttpClient::MayLeadTo mayLeadTo = {}, QObject *parent = nullptr);

    /// Starts the download of the record's `downloadPath`.
    void downloadFile();
    bool transferring() const { return m_transfer.running(); }
    /// Ends the download without a signal, and drops what it has staged.
    void stop();

    /// Deletes the archive of the latest download.
    static void canselProcess(const StorageLayout &storage);

signals:
    void progressed(const QString &text);
    void unzipping();
    void completed();
    void failed(const QString &text);

private:
    void deleteOldArchives() const;
    void getZipFile(const QString &address);
    void transferFinished(bool arrived);
    bool unzipEpubIdName();
    QString getEpubIdent(const EpubPackage &package) const;
    bool shelve(const EpubPackage &package, const QString &bookID);

    const StorageLayout &m_storage;
    const Row m_record;
    const HttpClient::MayLeadTo m_mayLeadTo;
    const QString contentID;
    QString _zipfilename;
    QString _zipfileDir;
    QString m_archive;
    Staging m_staging;
    FileTransfer m_transfer;
    ProgressSteps m_steps;
    Timer m_unpackTimer;
    Logger logger{"DownloadUnzip"};
};
