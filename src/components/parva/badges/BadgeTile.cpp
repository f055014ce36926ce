/*
 * Keeps a tile's picture sources as text and resolves them anew at each call of pictures(): web
 * addresses pass through, while files are read, shrunk and turned into view addresses.
 */
#include "components/parva/badges/BadgeTile.h"

#include "components/parva/badges/BadgeSupport.h"
#include "platform/Addresses.h"

BadgeTile::BadgeTile(QObject *owner, Kind kind) : QObject(owner), m_kind(kind)
{
    setObjectName(isSeries() ? "brelo_badgeList_thumbnail_series" : "brelo_badgeList_thumbnail");
    thumb_chkBox.setVisible(false);
    thumb_chkBox.onClick(this, &BadgeTile::toggle);
}

QVariantList BadgeTile::pictures() const
{
    QVariantList sources;
    for (const QString &path : m_badgeIconPaths)
        sources << (Address::isWeb(path) ? QUrl(path) : badgePicture(path));
    return sources;
}
