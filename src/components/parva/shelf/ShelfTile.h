#pragma once

#include "components/Control.h"
#include "store/Rows.h"

#include <QSizeF>

class AppRoot;

/// What a book tile and a series tile share. A tile lasts for one drawing of the shelf.
class ShelfTile : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(ShelfTile)
    Q_PROPERTY(QString contentID MEMBER contentID CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QSizeF size MEMBER size CONSTANT)
    Q_PROPERTY(QStringList covers READ covers CONSTANT)
    BRELO_CONTROL(thumb_Btn)
    BRELO_CONTROL(thumb_chkBox)

public:
    /// The size of a tile for a shelf gap, not cut to whole pixels.
    static QSizeF sizeFor(int gap) { return {3.0 * gap, 3.0 * gap * 189 / 154}; }

    /// The addresses of its covers. Their files are looked at only now, when the tile comes into view.
    QStringList covers() const;
    virtual bool isSeries() const = 0;

    QString contentID;
    QString bookName;
    QString SeriesId;
    /// The name that a screen reader gives it.
    QString title;
    QSizeF size;

protected:
    /// The tile takes its names from `book` and shows the covers of `shownBooks`.
    ShelfTile(AppRoot &app, const Row &book, QList<Row> shownBooks);

    virtual void thumb_Btn_clickHandler();

    AppRoot &m_app;

private:
    /// A tap outside select mode.
    virtual void open() = 0;
    void toggle();

    QList<Row> m_shownBooks;
};

/// One book: its cover, or its title and chapter on the placeholder while it is not downloaded.
class brelo_mybook_thumbnail_s : public ShelfTile
{
    Q_OBJECT
    BRELO_QML_TYPE(BookTile)
    Q_PROPERTY(bool downloadedEpub MEMBER downloadedEpub CONSTANT)
    Q_PROPERTY(QString booktitleName MEMBER booktitleName CONSTANT)
    Q_PROPERTY(QString bookchapterid MEMBER bookchapterid CONSTANT)

public:
    brelo_mybook_thumbnail_s(AppRoot &app, const Row &book, int gap);

    bool isSeries() const override { return false; }

    bool downloadedEpub;
    QString booktitleName;
    QString bookchapterid;

private:
    void thumb_Btn_clickHandler() override;
    void open() override;
};

/// A series: up to four of its covers, two by two.
class brelo_mybook_thumbnail_series : public ShelfTile
{
    Q_OBJECT
    BRELO_QML_TYPE(SeriesTile)
    Q_PROPERTY(QSize slotSize MEMBER slotSize CONSTANT)
    Q_PROPERTY(int paddingValueX MEMBER paddingValueX CONSTANT)
    Q_PROPERTY(int paddingValueY MEMBER paddingValueY CONSTANT)

public:
    /// `books` are the listed rows of the series, in the store's order.
    brelo_mybook_thumbnail_series(AppRoot &app, const Row &newest, const QList<Row> &books, int gap);

    bool isSeries() const override { return true; }

    QSize slotSize;
    int paddingValueX;
    int paddingValueY;

private:
    void open() override;
};
