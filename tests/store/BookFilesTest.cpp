/*
 * Downloads two books and checks that removeBookFiles() takes away the folder and cover of its
 * row's own book and nothing else, whatever the row's columns say.
 */
#include "store/BookFiles.h"

#include "store/DownloadFixture.h"

using testing::ElementsAre;

using BookFilesTest = DownloadFixture;

TEST_F(BookFilesTest, RemovesOnlyTheDeletedBooksOwnFiles)
{
    ASSERT_EQ(download("kept", {.identifier = "kept"}), "completed");
    ASSERT_EQ(download("c1", {.testDescription = TestBook::twoTests()}), "completed");
    // A sync can write anything into the two columns.
    const Row harmless[] = {
        {{"downloadDate", {}}},
        {{"bookIconPath", ""}},
        {{"bookID", "kept"}, {"bookIconPath", "data/epub_cover/./kept.png"}},
        {{"bookID", ""}, {"bookIconPath", "data/epub_cover/tempbookicon.png"}},
        {{"bookID", "../mybadges"}, {"bookIconPath", "data/epub_cover/../../brelo.db"}},
    };
    for (const Row &columns : harmless) {
        Row changed = row("c1");
        // The altered columns replace those of the real row. They lack a value, name the other
        // book or the shared cover, or climb out to the database file, and no such row may remove
        // anything.
        changed.insert(columns);
        removeBookFiles(storage, changed);
    }
    EXPECT_THAT(content(), ElementsAre("0f3a", "course.epub", "kept"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("brelo.db")));

    removeBookFiles(storage, row("c1"));
    EXPECT_THAT(content(), ElementsAre("course.epub", "kept"));
    EXPECT_THAT(names(storage.coverRoot()), ElementsAre("kept.png", "tempbookicon.png"));
    EXPECT_EQ(names(*storage.badgeFolder("c1")).size(), 3);
    // The trash can empty later than the call returns, hence the wait.
    EXPECT_TRUE(waitFor([&] { return names(storage.trash()).isEmpty(); }));
}
