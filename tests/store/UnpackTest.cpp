/*
 * Unpacks small archives built by TestBook into a temporary folder and checks the progress
 * reported, the error given and the files left. unpackArchive returns an error text, or nothing
 * when it succeeds.
 */
#include "store/download/Unpack.h"

#include "platform/Files.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>
#include <QTemporaryDir>

TEST(UnpackTest, ReportsTheShareOfEntriesWrittenAndRefusesADamagedOne)
{
    const QTemporaryDir folder;
    const QString archive = folder.filePath("a.zip");
    // Four entries remain without the cover, hence the steps of 25 below.
    QByteArray bytes = TestBook{.cover = ""}.bytes();
    Files::write(archive, bytes);
    QList<int> percentages;
    EXPECT_FALSE(unpackArchive(archive, folder.filePath("a"), [&](int percent) { percentages << percent; }));
    EXPECT_THAT(percentages, testing::ElementsAre(25, 50, 75, 100));

    constexpr int checksumOffset = 16;
    // PK\1\2 opens a record of the ZIP central directory, and its checksum starts 16 bytes in.
    // Changing the last such record spoils one entry and leaves the structure intact.
    ++bytes[bytes.lastIndexOf("PK\1\2") + checksumOffset];
    Files::write(archive, bytes);
    EXPECT_TRUE(unpackArchive(archive, folder.filePath("b")));
}

TEST(UnpackTest, StopsAtTheFirstEntryThatSharesTheBytesOfAnother)
{
    const QTemporaryDir folder;
    const QString archive = folder.filePath("a.zip");
    const QString page = "OEBPS/Text/chapter.xhtml";
    Files::write(archive, TestBook{.sharedEntries = {{"copy1", page}, {"copy2", page}}}.bytes());
    EXPECT_EQ(unpackArchive(archive, folder.filePath("a")), "Entries of the archive overlap one another");
    // The page was written before the first copy was met, and it stays on disk after the error.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("a/") + page));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("a/copy1")));
}
