#include "platform/PeerSocket.h"

#include <QSocketNotifier>

#include <algorithm>
#include <climits>
#include <limits>

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
// After those two.
#include <mstcpip.h>
#else
#include <cerrno>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#endif

namespace {

// The few calls that differ between POSIX sockets and Winsock.
#ifdef Q_OS_WIN
using Native = SOCKET;
using Length = int;
constexpr int sendFlags = 0;
constexpr int endOfOutput = SD_SEND;

void makeNonBlocking(qintptr descriptor)
{
    u_long on = 1;
    ::ioctlsocket(Native(descriptor), FIONBIO, &on);
}

bool wouldBlock()
{
    return ::WSAGetLastError() == WSAEWOULDBLOCK;
}

bool interrupted()
{
    return ::WSAGetLastError() == WSAEINTR;
}

void closeSocket(qintptr descriptor)
{
    ::closesocket(Native(descriptor));
}
#else
using Native = int;
using Length = size_t;
#ifdef MSG_NOSIGNAL
constexpr int sendFlags = MSG_NOSIGNAL; // a peer that has gone must not end the process
#else
constexpr int sendFlags = 0;
#endif
constexpr int endOfOutput = SHUT_WR;

void makeNonBlocking(qintptr descriptor)
{
    ::fcntl(Native(descriptor), F_SETFL, ::fcntl(Native(descriptor), F_GETFL) | O_NONBLOCK);
}

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

bool interrupted()
{
    return errno == EINTR;
}

void closeSocket(qintptr descriptor)
{
    ::close(Native(descriptor));
}
#endif

} // namespace

PeerSocket::Accepted PeerSocket::accept(qintptr listening)
{
#ifdef Q_OS_WIN
    const SOCKET taken = ::accept(Native(listening), nullptr, nullptr);
    if (taken != INVALID_SOCKET)
        return {Accepted::Taken, qintptr(taken)};
    switch (::WSAGetLastError()) {
    case WSAEWOULDBLOCK:
        return {Accepted::NoneWaits};
    case WSAECONNRESET:
    case WSAEINTR:
        return {Accepted::Aborted};
    case WSAEMFILE:
    case WSAENOBUFS:
        return {Accepted::OutOfDescriptors};
    default:
        return {Accepted::Failed};
    }
#else
#ifdef Q_OS_LINUX
    const int taken = ::accept4(Native(listening), nullptr, nullptr, SOCK_CLOEXEC);
#else
    const int taken = ::accept(Native(listening), nullptr, nullptr);
    if (taken >= 0)
        ::fcntl(taken, F_SETFD, FD_CLOEXEC); // a program that the application starts must not keep it
#endif
    if (taken >= 0)
        return {Accepted::Taken, taken};
    switch (errno) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return {Accepted::NoneWaits};
    case ECONNABORTED:
    case EINTR:
    case EPROTO:
        return {Accepted::Aborted};
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
        return {Accepted::OutOfDescriptors};
    default:
        return {Accepted::Failed};
    }
#endif
}

void PeerSocket::raiseDescriptorLimit()
{
#ifndef Q_OS_WIN
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max)
        return;
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
#ifdef OPEN_MAX
    // Some systems allow no more than this whatever the hard limit says.
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
        return;
    raised.rlim_cur = std::min<rlim_t>(limit.rlim_max, OPEN_MAX);
#endif
    ::setrlimit(RLIMIT_NOFILE, &raised);
#endif
}

qint64 PeerSocket::descriptorLimit()
{
#ifndef Q_OS_WIN
    if (rlimit limit{}; ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return qint64(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<qint64>::max()));
#endif
    return std::numeric_limits<qint64>::max();
}

PeerSocket::PeerSocket(qintptr descriptor, QObject *parent) : QObject(parent), m_descriptor(descriptor)
{
    const int on = 1;
    makeNonBlocking(m_descriptor);
    ::setsockopt(Native(m_descriptor), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char *>(&on),
                 sizeof on);
#ifdef SO_NOSIGPIPE
    ::setsockopt(Native(m_descriptor), SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    sockaddr_storage local{};
    auto length = socklen_t(sizeof local);
    if (::getsockname(Native(m_descriptor), reinterpret_cast<sockaddr *>(&local), &length) == 0) {
        if (local.ss_family == AF_INET)
            m_localPort = ntohs(reinterpret_cast<const sockaddr_in &>(local).sin_port);
        else if (local.ss_family == AF_INET6)
            m_localPort = ntohs(reinterpret_cast<const sockaddr_in6 &>(local).sin6_port);
    }
    m_readable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    m_writable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Write);
    m_writable->setEnabled(false);
    connect(m_readable.get(), &QSocketNotifier::activated, this, &PeerSocket::onReadable);
    connect(m_writable.get(), &QSocketNotifier::activated, this, &PeerSocket::onWritable);
}

PeerSocket::~PeerSocket()
{
    close();
}

QByteArray PeerSocket::read(qint64 maxSize)
{
    if (!isOpen() || m_atEnd)
        return {};
    QByteArray bytes(maxSize, Qt::Uninitialized);
    qint64 count;
    do
        count = ::recv(Native(m_descriptor), bytes.data(), Length(maxSize), 0);
    while (count < 0 && interrupted());
    if (count > 0) {
        bytes.truncate(count);
        return bytes;
    }
    if (count == 0)
        m_atEnd = true;
    else if (wouldBlock())
        m_readable->setEnabled(true);
    else
        close();
    return {};
}

bool PeerSocket::write(QByteArray bytes)
{
    if (!isOpen())
        return false;
    m_unsent += bytes;
    if (m_unsent.size() == bytes.size() && !sendUnsent())
        return false;
    if (!m_unsent.isEmpty())
        m_writable->setEnabled(true);
    return true;
}

qint64 PeerSocket::bytesTaken() const
{
#if defined(Q_OS_WIN) && defined(SIO_TCP_INFO)
    // Windows 10 from version 1703 tells what has left and what of it the peer has not acknowledged yet;
    // earlier ones refuse the call.
    DWORD version = 0, size = 0;
    TCP_INFO_v0 info{};
    if (isOpen() && ::WSAIoctl(Native(m_descriptor), SIO_TCP_INFO, &version, sizeof version, &info,
                               sizeof info, &size, nullptr, nullptr) == 0)
        return std::clamp<qint64>(qint64(info.BytesOut) - qint64(info.BytesInFlight), 0, m_sent);
    return m_sent;
#else
    int unsent = 0;
#if defined(SIOCOUTQ)
    if (isOpen() && ::ioctl(Native(m_descriptor), SIOCOUTQ, &unsent) < 0)
        unsent = 0;
#elif defined(SO_NWRITE)
    socklen_t length = sizeof unsent;
    if (isOpen() && ::getsockopt(Native(m_descriptor), SOL_SOCKET, SO_NWRITE, &unsent, &length) < 0)
        unsent = 0;
#endif
    return m_sent - unsent;
#endif
}

void PeerSocket::notifyWhenWritable()
{
    if (isOpen())
        m_writable->setEnabled(true);
}

void PeerSocket::notifyWhenReadable()
{
    if (isOpen())
        m_readable->setEnabled(true);
}

void PeerSocket::endOutput()
{
    if (isOpen())
        ::shutdown(Native(m_descriptor), endOfOutput);
}

void PeerSocket::close()
{
    if (!isOpen())
        return;
    m_readable.reset();
    m_writable.reset();
    closeSocket(std::exchange(m_descriptor, -1));
    m_unsent.clear();
}

void PeerSocket::onReadable()
{
    // The notifier would go on telling while the bytes wait; the next read that finds none asks again.
    m_readable->setEnabled(false);
    emit readyRead();
}

void PeerSocket::onWritable()
{
    if (!sendUnsent()) {
        emit disconnected();
    } else if (m_unsent.isEmpty()) {
        m_writable->setEnabled(false);
        emit bytesWritten();
    }
}

/// False, with the socket closed, when the connection is broken.
bool PeerSocket::sendUnsent()
{
    while (!m_unsent.isEmpty()) {
        const qint64 count =
            ::send(Native(m_descriptor), m_unsent.constData(), Length(m_unsent.size()), sendFlags);
        if (count > 0) {
            m_unsent.remove(0, count);
            m_sent += count;
        } else if (count < 0 && wouldBlock())
            return true;
        else if (count == 0 || !interrupted())
            return close(), false;
    }
    return true;
}
