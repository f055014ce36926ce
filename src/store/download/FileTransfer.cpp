/*
 * Streams one reply at a time into a file while a timer watches for silence. Headers and each
 * written piece restart that timer. Failures and the regular end all go through `finish`, which
 * tears the transfer down before it signals.
 */
#include "store/download/FileTransfer.h"

#include <QDir>
#include <QNetworkReply>

namespace {

// 4 MiB. Caps what the reply holds in memory when the network is faster than the disk.
constexpr qint64 largestBacklog = 4 << 20;

} // namespace

void FileTransfer::start(const QString &address, const QString &path, const HttpClient::MayLeadTo &mayLeadTo)
{
    stop();
    m_reply = m_http.open(address, this, mayLeadTo);
    m_file.setFileName(path);
    if (!m_reply || !QDir().mkpath(QFileInfo(path).path()) ||
        !m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        finish(false);
        return;
    }
    m_reply->setReadBufferSize(largestBacklog);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &FileTransfer::awaitBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &FileTransfer::receive);
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        // Bytes may still be waiting at the end. `receive` can itself finish the transfer and
        // clear `m_reply`, so `running` is asked before `accepted` uses it.
        if (m_reply->bytesAvailable() > 0)
            receive();
        if (running())
            finish(accepted());
    });
    awaitBytes();
}

void FileTransfer::stop()
{
    m_silence.stop();
    m_file.close();
    // Cleared and disconnected before the abort, which emits `finished` and would otherwise come
    // back into this object.
    if (QNetworkReply *reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QString FileTransfer::percentText(double percentage)
{
    // Cuts decimals, so 37.9 gives "37%"; an infinite percentage gives "0%".
    return QString::number(qIsFinite(percentage) ? qint64(percentage) : 0) + '%';
}

void FileTransfer::awaitBytes()
{
    m_silence.start(longestSilence, [this] { finish(false); });
}

void FileTransfer::receive()
{
    // Keeps the body of an error reply out of the file.
    if (!accepted()) {
        finish(false);
        return;
    }
    const QByteArray bytes = m_reply->readAll();
    if (m_file.write(bytes) != bytes.size()) {
        m_file.remove();
        finish(false);
        return;
    }
    awaitBytes();
    const double total = m_reply->header(QNetworkRequest::ContentLengthHeader).toDouble();
    emit progressed(total > 0 ? 100 * double(m_file.pos()) / total : qInf());
}

void FileTransfer::finish(bool arrived)
{
    // Stopped first, so a listener may start the next transfer from within the signal.
    stop();
    emit finished(arrived);
}

bool FileTransfer::accepted() const
{
    return m_reply->error() == QNetworkReply::NoError &&
           m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
}
