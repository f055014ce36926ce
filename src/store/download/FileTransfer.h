#pragma once

#include "platform/HttpClient.h"

#include <QFile>

/// Streams a web address into a file as it arrives.
class FileTransfer : public QObject
{
    Q_OBJECT

public:
    static constexpr Clock::Duration longestSilence = 30s;

    FileTransfer(HttpClient &http, Clock &clock) : m_http(http), m_silence(clock) {}
    ~FileTransfer() override { stop(); }

    /// Creates or empties the file, with the folders on its way. Reports a failure to do so, or an address
    /// that is not a web address, before it returns.
    void start(const QString &address, const QString &path, const HttpClient::MayLeadTo &mayLeadTo = {});
    /// Ends the transfer without a signal. What has arrived stays in the file.
    void stop();
    bool running() const { return m_reply != nullptr; }

    /// A percentage of `progressed` as it is shown: "37%".
    static QString percentText(double percentage);

signals:
    /// The percentage is infinite when the server announces no length.
    void progressed(double percentage);
    /// Not `arrived` after an error status, a cut-off body, a long silence or a failure to write. In the last
    /// case the file is removed, to give a full disk its room back.
    void finished(bool arrived);

private:
    void awaitBytes();
    void receive();
    void finish(bool arrived);
    bool accepted() const;

    HttpClient &m_http;
    Timer m_silence;
    QFile m_file;
    QNetworkReply *m_reply = nullptr;
};
