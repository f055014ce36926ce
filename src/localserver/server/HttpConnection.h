#pragma once

#include "localserver/events/HandleEvent.h"
#include "localserver/server/HttpBody.h"
#include "localserver/server/HttpRequest.h"
#include "platform/Clock.h"
#include "platform/PeerSocket.h"

#include <QObject>

#include <functional>

/// One client: cuts its bytes into requests and sends the replies in their order. The next request is read
/// only when the last reply has left, so a peer that does not read costs no memory. The end of the peer's
/// input ends the reading: the replies asked for before it are sent whole, then the connection closes. A
/// connection that closes on its own ends its output after the last reply and lingers until its peer closes.
///
/// Once disposed the connection deletes itself, but never while it is handling a request.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    /// Takes the accepted socket over. `othersWait` tells whether clients wait for a place.
    HttpConnection(qintptr descriptor, Clock &clock, QObject *parent, std::function<bool()> othersWait);

    /// Null after disposal.
    PeerSocket *socket() const { return m_socket; }

    /// Starts to send a reply. Throws SocketError when the socket is gone.
    void send(QByteArray head, HttpBody body);
    /// Answers no further request. Once the present reply has left, it ends the output and drops the input
    /// until the peer closes or the time-out passes, then closes the socket.
    void closeWhenSent();
    /// Closes the socket at once and drops what is buffered.
    void dispose();
    /// A reply is on its way.
    bool isSending() const { return m_unsent.size() > 0 || (m_socket && m_socket->bytesToWrite() > 0); }
    /// Since when the peer has neither sent nor taken a byte, while no request and no reply is under way on
    /// the connection; none while one is. A byte counts as taken once the peer's system has it.
    std::optional<Clock::Duration> idleSince() const;

signals:
    /// The receiver answers the request before it returns, and throws nothing.
    void handle(const HandleEvent &event);
    void closed();

private:
    void onSocketData();
    void fetchRequestStream();
    std::optional<HttpRequest> takeRequest();
    void handleRequest(const HttpRequest &request);
    void discardInput();
    void refuse(int status, const char *reason);
    void writePiece(QByteArray piece = {});
    bool sendRest();
    void noteTaken() const;
    bool mayGoOnReading() const;

    PeerSocket *m_socket;
    QByteArray m_buffer;
    std::optional<HttpRequest> m_pending; ///< the request whose body is still arriving
    qint64 m_bodyLeft = 0;
    HttpBody m_unsent;
    bool m_closing = false;
    bool m_lingering = false;
    bool m_working = false;
    Clock &m_clock;
    std::function<bool()> m_othersWait;
    mutable Clock::Duration m_lastHeard; ///< when bytes last arrived or left, or the peer took some
    mutable qint64 m_takenSeen = 0;      ///< the bytes that the peer had taken when last looked at
    Timer m_watch;
    bool m_answered = false;   ///< a request has been completed since the last check
    qint64 m_takenAtCheck = 0; ///< the bytes that the peer had taken at the last check
};
