/*
 * Checks which paths StorageLayout builds for a book, cover, badge or served file, and which input
 * it answers with nullopt. Most cases compare path text alone, while the last makes real files and
 * links in a temporary folder.
 */
#include "platform/Files.h"
#include "support/StoreFixture.h"

TEST(StorageLayoutTest, AHostileNameNamesNothing)
{
    const StorageLayout storage("/s");
    EXPECT_EQ(storage.bookFolder("本 1"), "/s/data/epub_content/本 1");
    EXPECT_EQ(storage.bakedBadge("c"), "/s/data/mybadges/c/c.png");
    // Each name would leave the folder, name the folder itself or be no usable file name. The 256
    // characters are one more than common file systems allow.
    for (const QString &name :
         QStringList{"", ".", "..", "a/b", "a\\b", QString("a") + QChar(0), QString(256, 'x')}) {
        EXPECT_EQ(storage.bookFolder(name), std::nullopt) << name.toStdString();
        EXPECT_EQ(storage.bookCover(name), std::nullopt) << name.toStdString();
        EXPECT_EQ(storage.bakedBadge(name), std::nullopt) << name.toStdString();
    }
    // A well-formed name, yet refused as a cover.
    EXPECT_EQ(storage.bookCover("tempbookicon"), std::nullopt);
}

TEST(StorageLayoutTest, APathStaysBelowItsFolder)
{
    EXPECT_EQ(StorageLayout::below("/f", "a/./b/../c"), "/f/a/c");
    // "a/.." resolves to the folder itself, which doesn't count as below it. "../f/x" is refused
    // although it would end up inside again.
    for (const char *path : {"", ".", "a/..", "../f/x", "/etc/passwd", "a/../../x", "a\\..\\..\\x"})
        EXPECT_EQ(StorageLayout::below("/f", path), std::nullopt) << path;

    const StorageLayout storage("/s");
    EXPECT_EQ(storage.storedCover("data/epub_cover/a.png"), "/s/data/epub_cover/a.png");
    // "data/epub_cover2/a" begins with the same letters as the cover folder, so a plain comparison
    // of prefixes would let it through.
    for (const char *path :
         {"brelo.db", "data/epub_cover/", "data/epub_cover/../../brelo.db", "data/epub_cover2/a"})
        EXPECT_EQ(storage.storedCover(path), std::nullopt) << path;
}

TEST(StorageLayoutTest, ALinkIsNotServedOutOfTheFolder)
{
    const QTemporaryDir folder;
    const QString root = folder.filePath("data");
    ASSERT_TRUE(Files::write(root + "/inside", "") && Files::write(folder.filePath("secret"), ""));
    ASSERT_TRUE(QFile::link(folder.path(), root + "/out") && QFile::link(root + "/inside", root + "/in"));

    EXPECT_EQ(StorageLayout::served(root, "/"), root);
    // A link whose target stays inside is answered with its own path, not with that of the target.
    EXPECT_EQ(StorageLayout::served(root, "/in"), root + "/in");
    EXPECT_EQ(StorageLayout::served(root, "/out/secret"), std::nullopt);
    EXPECT_EQ(StorageLayout::served(root, "/../secret"), std::nullopt);
}
