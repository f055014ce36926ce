#include "localserver/server/HttpBody.h"

#include <QBuffer>

namespace {

constexpr qint64 pieceSize = 32768;

} // namespace

HttpBody::HttpBody(const QByteArray &bytes) : m_size(bytes.size())
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_source = std::move(buffer);
}

bool HttpBody::takePiece(QByteArray &output)
{
    const qint64 count = std::min(m_size, pieceSize);
    output.resize(output.size() + count);
    const bool complete = count == 0 || m_source->read(output.end() - count, count) == count;
    m_size -= count;
    if (m_size == 0)
        m_source.reset(); // an idle connection keeps no file open
    return complete;
}
