#pragma once

#include <QIODevice>

#include <memory>

/// The bytes of a reply that are still to be sent. Those of a file are read only as the peer takes them.
class HttpBody
{
public:
    HttpBody() = default;
    explicit HttpBody(const QByteArray &bytes);
    /// The next `size` bytes of an open device.
    HttpBody(std::unique_ptr<QIODevice> source, qint64 size) : m_source(std::move(source)), m_size(size) {}

    qint64 size() const { return m_size; }

    /// Moves the next piece to the end of `output`. False when the source ends before its time.
    bool takePiece(QByteArray &output);

private:
    std::unique_ptr<QIODevice> m_source;
    qint64 m_size = 0;
};
