/*
 * Fills one row of the favourites list from its record and handles the taps on it. Whether the
 * shelf lists the book decides what the row offers: reading if it does, a download and a tick box
 * if it does not. Both buttons share one handler, which asks the screen for its select mode.
 */
#include "components/parva/shelf/brelo_favorite_listItem.h"

#include "components/PictureUrl.h"
#include "components/parva/shelf/OpenBook.h"
#include "components/parva/shelf/brelo_favorite.h"
#include "platform/Logger.h"
#include "platform/Pictures.h"
#include "platform/TextCodecs.h"
#include "store/SharedData.h"

namespace {

constexpr QSize coverPixels(300, 300); // sharp on the densest screens
constexpr qsizetype dateToTheMinute = 16;

} // namespace

brelo_favorite_listItem::brelo_favorite_listItem(brelo_favorite &screen, AppRoot &app, const Row &favorite,
                                                 const std::optional<QString> &listedBookID)
    : QObject(&screen),
      bookIconPath(Text::asText(favorite["rootPath"]) + Text::asText(favorite["bookIconPath"])),
      // The download names a book's folder, so the shelf knows better than the page that marked it.
      bookName(listedBookID.value_or(Text::asText(favorite["bookID"]))), m_screen(screen), m_app(app)
{
    setObjectName(Text::asText(favorite["contentID"]));
    favTitleName.setText(Text::asText(favorite["TitleName"]));
    favChapName.setText(Text::asText(favorite["ChapName"]));
    // A stamp of the form yyyy-MM-dd hh:mm:ss loses its seconds: ten characters of date, a space
    // and five of time make the 16 that are kept.
    favCreateDate.setText(Text::asText(favorite["createDate"]).replace('-', '/').left(dateToTheMinute));
    FvReadBtn.setVisible(listedBookID.has_value());
    FvDownloadBtn.setVisible(!listedBookID);
    FvList_chkBox.setVisible(!listedBookID);

    for (Control *button : {&FvReadBtn, &FvDownloadBtn})
        button->onClick(this, &brelo_favorite_listItem::thumb_Btn_clickHandler);
    FvList_chkBox.onClick(this, [this] {
        Logger::plain().debug("thumb_chkBox_clickHandler");
        FvList_chkBox.setSelected(!FvList_chkBox.selected());
    });
}

void brelo_favorite_listItem::loadCover()
{
    // A fetch that brought no picture leaves the cover empty, so a later call tries again.
    if (!cover().isEmpty())
        return;
    m_app.http().get(bookIconPath, this, [this](const std::optional<QByteArray> &bytes) {
        // The picture is fitted into the square with its proportions kept: 600 by 900 becomes 200
        // by 300. Smaller pictures are enlarged in the same way.
        if (const QImage picture = Pictures::decode(bytes.value_or("")); !picture.isNull())
            setCover(pictureUrl(picture.scaled(coverPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
}

void brelo_favorite_listItem::thumb_Btn_clickHandler()
{
    SharedData::setEpubBookName(bookName);
    if (m_screen.selectState())
        FvList_chkBox.setSelected(!FvList_chkBox.selected());
    else
        openBook(m_app, objectName(), bookName);
}
