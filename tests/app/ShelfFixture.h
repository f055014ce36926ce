#pragma once

#include "platform/Files.h"
#include "support/AppFixture.h"
#include "support/TestBook.h"

/// The application, with short ways to stock its shelf and to read it.
class ShelfFixture : public AppFixture
{
protected:
    static inline const Row notDownloaded{{"downloadDate", QVariant()}};

    static QString day(int number) { return QString::asprintf("2015-01-%02d 09:00:00:000", number); }
    static Row row(const QString &contentID)
    {
        return db().query("SELECT * FROM history WHERE contentID = :id", {{"id", contentID}}).value(0);
    }

    brelo_mybook &mybook() const { return screens().mybook(); }
    QString coverOf(const QString &contentID) const { return *storage.bookCover("book-" + contentID); }
    QString folderOf(const QString &contentID) const { return *storage.bookFolder("book-" + contentID); }

    /// A downloaded book with its cover and its folder, made on a day of one month.
    void shelve(const QString &contentID, int createDay, const QString &seriesId = "", Row columns = {}) const
    {
        columns.insert({{"createDate", day(createDay)}, {"SeriesId", seriesId}});
        addBook(contentID, columns);
        Files::write(coverOf(contentID), TestBook::picture(QColor::fromHsv(createDay * 47 % 360, 150, 200)));
        Files::write(folderOf(contentID) + "/mimetype", "application/epub+zip");
    }

    /// The contentIDs of the tiles in their order, that of a series tile in brackets.
    QString tiles() const
    {
        QStringList names;
        for (const ShelfTile *tile : mybook().shelf.tiles())
            names << (tile->isSeries() ? '[' + tile->contentID + ']' : tile->contentID);
        return names.join(' ');
    }

    void tap(const QString &contentID) const
    {
        const QList<ShelfTile *> &all = mybook().shelf.tiles();
        const auto tile = std::ranges::find(all, contentID, &ShelfTile::contentID);
        ASSERT_NE(tile, all.end()) << "no tile " << contentID.toStdString();
        (*tile)->thumb_Btn.press();
    }
};
