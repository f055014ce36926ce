#include "store/download/Unpack.h"

#include "platform/Files.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>

TEST(UnpackTest, ReportsTheShareOfEntriesWrittenAndRefusesADamagedOne)
{
    const QTemporaryDir folder;
    const QString archive = folder.filePath("a.zip");
    QByteArray bytes = TestBook{.cover = ""}.bytes();
    Files::write(archive, bytes);
    QList<int> percentages;
    EXPECT_FALSE(unpackArchive(archive, folder.filePath("a"), [&](int percent) { percentages << percent; }));
    EXPECT_THAT(percentages, testing::ElementsAre(25, 50, 75, 100));

    constexpr int checksumOffset = 16;
    ++bytes[bytes.lastIndexOf("PK\1\2") + checksumOffset];
    Files::write(archive, bytes);
    EXPECT_TRUE(unpackArchive(archive, folder.filePath("b")));
}
