/*
 * Finds, decodes and shrinks badge pictures, retires tiles, and opens the online set-up page. A
 * picture goes from database row to path to view address, and a failure on the way becomes an
 * empty value instead of an error.
 */
#include "components/parva/badges/BadgeSupport.h"

#include "components/AppRoot.h"
#include "components/PictureUrl.h"
#include "components/WebViews.h"
#include "components/parva/navigation/PageRouter.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "platform/WebView.h"
#include "store/BreloData.h"
#include "store/StorageLayout.h"

QString badgePicturePath(const StorageLayout &storage, const Row &badge, bool earned)
{
    const QString name = badge.value(earned ? "badgeIconPath" : "badgeIconblankPath").toString();
    return storage.badgeFile(badge.value("contentID").toString(), name).value_or("");
}

QUrl badgePicture(const QString &path)
{
    constexpr int largestSide = 600;
    const auto bytes = path.isEmpty() ? std::nullopt : Files::read(path);
    QImage picture = Pictures::decode(bytes.value_or(""));
    // A 1200 by 900 picture becomes 600 by 450; smaller ones, and the null picture of a failed
    // read, keep their size.
    if (std::max(picture.width(), picture.height()) > largestSide)
        picture = picture.scaled(largestSide, largestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pictureUrl(picture);
}

void dropTiles(const QVariantList &tiles)
{
    for (const QVariant &tile : tiles)
        tile.value<QObject *>()->deleteLater();
}

void openBadgeSetup(AppRoot &app, const QString &returnPage, const QString &javascriptCall)
{
    const QString page = BreloData::getBadgeInfoSetupUrlPath();
    const QString address = BreloData::getParseComUrlPath() + page;
    // Runs after this function has returned, so the strings are captured by value. If the view has
    // ended up at another path, the call is dropped.
    const auto callPage = [&app, address, javascriptCall] {
        WebView &view = app.webViews().onlineSwv();
        if (QUrl(view.location()).path() == QUrl(address).path())
            view.callOnSite(address, javascriptCall);
    };
    app.router().openAccountPage(page, returnPage);
    app.webViews().onlineSwvLoadLogin(address, {.loaded = callPage});
}
