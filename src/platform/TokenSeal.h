#pragma once

#include <QObject>

class KeyStore;

/// Encrypts tokens for storage. The key comes from the system's credential store; while that has given none,
/// a key file that only the user can read stands in. A value opens with whichever of the two sealed it.
class TokenSeal : public QObject
{
public:
    TokenSeal(KeyStore &store, QString keyFile);

    /// The protected form. The empty text stays empty, and so does a token for which no key can be kept.
    QString seal(const QString &token);

    /// The token. A value that is not in the protected form is the token itself; one that no key opens is
    /// empty.
    QString open(const QString &stored) const;

private:
    void createStoreKey(KeyStore &store);
    QByteArray readFileKey() const;
    QByteArray provideFileKey();

    QString m_keyFile;
    QByteArray m_storeKey;
};
