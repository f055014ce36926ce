/*
 * Seals tokens with libsodium's secretbox as a prefix plus the Base64 of nonce, authentication tag
 * and ciphertext, and opens them again. The constructor asks the key store for a key, which
 * arrives through a callback; while m_storeKey is empty, seal() uses the key file and creates it
 * on first need. open() tries both keys, so a value sealed before the store answered still opens
 * later.
 */
#include "platform/TokenSeal.h"

#include "platform/KeyStore.h"
#include "platform/Logger.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include <sodium.h>

namespace {

constexpr QLatin1String sealedPrefix("sealed1:");
constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;

uchar *bytes(QByteArray &array)
{
    return reinterpret_cast<uchar *>(array.data());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray random(count, 0);
    randombytes_buf(random.data(), count);
    return random;
}

} // namespace

TokenSeal::TokenSeal(KeyStore &store, QString keyFile) : m_keyFile(std::move(keyFile))
{
    // A repeated initialisation returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        qFatal("The cryptography library cannot start");
    // QPointer covers an answer that comes after this object is gone. A new key is made only on
    // NotFound, so that another failure does not replace a key that exists.
    store.read([self = QPointer(this), &store](KeyStore::Answer answer, const QByteArray &key) {
        if (self && answer == KeyStore::Answer::Found && key.size() == keySize)
            self->m_storeKey = key;
        else if (self && answer == KeyStore::Answer::NotFound)
            self->createStoreKey(store);
    });
}

QString TokenSeal::seal(const QString &token)
{
    if (token.isEmpty())
        return "";
    QByteArray key = m_storeKey.isEmpty() ? provideFileKey() : m_storeKey;
    if (key.isEmpty()) {
        Logger::plain().error("No key can be kept, so the login token is not stored");
        return "";
    }
    QByteArray plain = token.toUtf8();
    // A token of 10 bytes takes 24 + 16 + 10 = 50 bytes.
    QByteArray box = randomBytes(overhead + plain.size()); // its first bytes stay as the nonce
    crypto_secretbox_easy(bytes(box) + nonceSize, bytes(plain), plain.size(), bytes(box), bytes(key));
    return sealedPrefix + QString::fromLatin1(box.toBase64());
}

QString TokenSeal::open(const QString &stored) const
{
    if (!stored.startsWith(sealedPrefix))
        return stored;
    QByteArray box = QByteArray::fromBase64(stored.mid(sealedPrefix.size()).toLatin1());
    // Keeps the size of the plain text below from going negative.
    if (box.size() < overhead)
        return "";
    QByteArray plain(box.size() - overhead, 0);
    // A wrong key fails the tag check, and the loop goes on to the next one.
    for (QByteArray key : {m_storeKey, readFileKey()}) {
        if (!key.isEmpty() && crypto_secretbox_open_easy(bytes(plain), bytes(box) + nonceSize,
                                                         box.size() - nonceSize, bytes(box), bytes(key)) == 0)
            return QString::fromUtf8(plain);
    }
    return "";
}

void TokenSeal::createStoreKey(KeyStore &store)
{
    const QByteArray key = randomBytes(keySize);
    // The key comes into use only once it is stored; otherwise tokens sealed with it could not be
    // opened after a restart.
    store.write(key, [self = QPointer(this), key](bool stored) {
        if (self && stored)
            self->m_storeKey = key;
    });
}

QByteArray TokenSeal::readFileKey() const
{
    QFile file(m_keyFile);
    return file.size() == keySize && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TokenSeal::provideFileKey()
{
    if (!QFile::exists(m_keyFile)) {
        QSaveFile file(m_keyFile);
        // Access is narrowed before the key is written, and the file takes its final name only at
        // commit(), so no half-written key appears there.
        if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            file.write(randomBytes(keySize));
            file.commit();
        }
    }
    // Reading back returns only a key that is really on disk.
    return readFileKey();
}
