#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QSocketNotifier;

/// One accepted TCP connection, on the system's own socket calls (POSIX or Winsock). Qt's socket closes the
/// whole connection when the peer ends its output and drops what it has not sent yet; here that end stops
/// only the reading.
class PeerSocket : public QObject
{
    Q_OBJECT

public:
    /// What one try to take a connection from a listening socket found.
    struct Accepted {
        enum Outcome {
            Taken,            ///< `descriptor` is the new connection's
            Aborted,          ///< the peer left before it was taken; the next may be sound
            NoneWaits,        ///< until the listening socket is readable again
            OutOfDescriptors, ///< the process or the system has none left; connections wait in the backlog
            Failed,           ///< the listening socket takes no more
        } outcome;
        qintptr descriptor = -1;
    };
    /// Takes the next connection that waits on a listening socket that does not block.
    static Accepted accept(qintptr listening);
    /// Lifts the process's own limit on descriptors as far as the system lets it, once at start.
    static void raiseDescriptorLimit();
    /// The descriptors that the process may hold at once, all kinds together; large where sockets are not
    /// counted among them.
    static qint64 descriptorLimit();

    /// Takes the descriptor over.
    PeerSocket(qintptr descriptor, QObject *parent);
    ~PeerSocket() override;

    /// The port that the peer connected to, on this side; 0 when the system does not tell.
    quint16 localPort() const { return m_localPort; }
    /// False once closed, also by a broken connection.
    bool isOpen() const { return m_descriptor >= 0; }
    /// The peer has ended its output, and all that it sent before has been read.
    bool atEnd() const { return m_atEnd; }

    /// At most `maxSize` of the bytes that have arrived. When it finds none, readyRead tells once that bytes,
    /// or the end of them, have come.
    QByteArray read(qint64 maxSize);
    /// Sends what the system takes and keeps the rest for later. False when the connection is broken.
    bool write(QByteArray bytes);
    /// The bytes that write has kept.
    qint64 bytesToWrite() const { return m_unsent.size(); }
    /// All the bytes that the system has taken so far.
    qint64 bytesSent() const { return m_sent; }
    /// All the bytes that the peer has taken so far. The system takes megabytes ahead of a slow peer, and
    /// tells that it takes more only once much of that has gone; this counts as the peer reads. Where the
    /// system cannot tell (Windows before 10 version 1703), it is bytesSent.
    qint64 bytesTaken() const;
    /// bytesWritten tells once when the system takes bytes again, so that a long reply lets others have a
    /// turn.
    void notifyWhenWritable();
    /// readyRead tells once when bytes wait, also when the last read found some.
    void notifyWhenReadable();
    /// Ends the output, after the kept bytes; the peer may go on sending.
    void endOutput();
    void close();

signals:
    void readyRead();
    /// The kept bytes have left.
    void bytesWritten();
    /// Noticed while the socket was waited for: the connection is broken.
    void disconnected();

private:
    void onReadable();
    void onWritable();
    bool sendUnsent();

    qintptr m_descriptor; ///< -1 once closed
    quint16 m_localPort = 0;
    std::unique_ptr<QSocketNotifier> m_readable, m_writable;
    QByteArray m_unsent;
    qint64 m_sent = 0;
    bool m_atEnd = false;
};
