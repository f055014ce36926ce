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
    // The first process may hold the lock a moment before it listens.
    for (const QDeadlineTimer patience(5000); !patience.hasExpired(); QThread::msleep(50)) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(1000)) {
            socket.write(url.toUtf8().toBase64() + '\n');
            return socket.waitForBytesWritten(5000);
        }
    }
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->canReadLine())
                emit received(QString::fromUtf8(QByteArray::fromBase64(socket->readLine())));
        });
    }
}
