#include "support/StoreFixture.h"

void addBook(const QString &contentID, const Row &columns)
{
    Row row{{"contentID", contentID},
            {"bookID", "book-" + contentID},
            {"bookIconPath", "data/epub_cover/book-" + contentID + ".png"},
            {"TitleName", "Title of " + contentID},
            {"DeleteFlag", 0},
            {"SeriesId", ""},
            {"activityType", "breloEpub"},
            {"downloadDate", "2015-01-26 09:28:17:068"},
            {"createDate", "2015-01-26 09:28:17:068"}};
    row.insert(columns);
    ASSERT_TRUE(SqliteBrelo::getInstance().insert("history", row));
}

QStringList column(const Rows &rows, const QString &name)
{
    QStringList values;
    for (const Row &row : rows)
        values << row.value(name).toString();
    return values;
}
