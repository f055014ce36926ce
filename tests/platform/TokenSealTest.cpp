/*
 * Seals tokens and opens them again through a new TokenSeal for each call, so the key has to come
 * from the fake credential store or the key file and not from an earlier object.
 */
#include "platform/TokenSeal.h"
#include "support/FakeKeyStore.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

class TokenSealTest : public testing::Test
{
protected:
    QString seal(const QString &token) { return TokenSeal(store, keyFile).seal(token); }
    QString open(const QString &stored) { return TokenSeal(store, keyFile).open(stored); }

    QTemporaryDir folder;
    QString keyFile = folder.filePath("token.key");
    FakeKeyStore store;
};

TEST_F(TokenSealTest, TheCredentialStoreKeepsTheKey)
{
    const QString sealed = seal("secret 本");
    EXPECT_EQ(open(sealed), "secret 本");
    EXPECT_FALSE(QFile::exists(keyFile));
    EXPECT_EQ(open("a plain value"), "a plain value");
    EXPECT_EQ(open(sealed.chopped(8)), "");
}

TEST_F(TokenSealTest, AStoreThatIsAwayCostsNeitherKey)
{
    const QString sealedWithStore = seal("first");

    store.available = false;
    EXPECT_EQ(open(sealedWithStore), "");
    const QString sealedWithFile = seal("second");
    // The mask leaves out Qt's 0x0700 User bits, which describe the current user, and keeps those
    // of owner, group and others.
    EXPECT_EQ(QFile::permissions(keyFile) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);

    store.available = true;
    EXPECT_EQ(open(sealedWithStore), "first");
    EXPECT_EQ(open(sealedWithFile), "second");
}
