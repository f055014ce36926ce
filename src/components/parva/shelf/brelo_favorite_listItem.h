#pragma once

#include "components/Control.h"
#include "store/Rows.h"

#include <QUrl>

class AppRoot;
class brelo_favorite;

/// One row of the favourites list. Its objectName is the book's contentID.
class brelo_favorite_listItem : public QObject
{
    Q_OBJECT
    BRELO_QML_TYPE(FavoriteItem)
    BRELO_CONTROL(favTitleName)
    BRELO_CONTROL(favChapName)
    BRELO_CONTROL(favCreateDate)
    BRELO_CONTROL(FvReadBtn, "Read")
    BRELO_CONTROL(FvDownloadBtn, "Download")
    BRELO_CONTROL(FvList_chkBox)
    /// Empty until the picture at `bookIconPath` has arrived.
    BRELO_PROPERTY(QUrl, cover, setCover)

public:
    /// `listedBookID` is the bookID under which the shelf lists the book, if it does.
    brelo_favorite_listItem(brelo_favorite &screen, AppRoot &app, const Row &favorite,
                            const std::optional<QString> &listedBookID);

    Q_INVOKABLE void loadCover();

    const QString bookIconPath;
    const QString bookName;
    const QString SeriesId;

private:
    void thumb_Btn_clickHandler();

    const brelo_favorite &m_screen;
    AppRoot &m_app;
};
