#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

SingleInstance::SingleInstance(const QString &storageFolder) : m_lock(storageFolder + "/brelo.lock")
{
    // A socket's name is too short to hold a path.
    const QByteArray path = QDir(storageFolder).canonicalPath().toUtf8();
    m_name = "brelo-" + QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24);
    m_lock.setStaleLockTime(0); // stale only when its process is gone
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::Outcome SingleInstance::claimOrHandOver(const QString &url)
{
    // The other process holds the lock a moment before it listens, and a moment after it has stopped.
    for (const QDeadlineTimer patience(5000); !claim(); QThread::msleep(50)) {
        if (handOver(url))
            return Outcome::HandedOver;
        // A process that was killed before it wrote its id leaves a lock that never looks stale. The lock of
        // a living process cannot be removed.
        if (patience.hasExpired() && !m_lock.removeStaleLockFile())
            return Outcome::Unanswered;
    }
    return Outcome::First;
}

bool SingleInstance::claim()
{
    if (!m_lock.tryLock() && m_lock.error() == QLockFile::LockFailedError)
        return false;
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return true;
}

bool SingleInstance::handOver(const QString &url) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(url.toUtf8().toBase64() + '\n');
    // Without a receipt, a process that is busy will still read the URL; one that has ended never will.
    return socket.waitForReadyRead(5000) || socket.state() == QLocalSocket::ConnectedState;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QString url = QString::fromUtf8(QByteArray::fromBase64(socket->readLine()));
            socket->write("\n");
            socket->flush(); // now, since the URL may end this process
            emit received(url);
        });
    }
}
