/*
 * Settles on one name that must serve as both folder and cover name, falling back on a digest of
 * the contentID when the wanted name is unusable or taken.
 */
#include "store/download/BookID.h"

#include "store/BookFiles.h"

#include <QCryptographicHash>

namespace {

bool isUsable(const StorageLayout &storage, const QString &name)
{
    const auto isControl = [](QChar character) { return character.category() == QChar::Other_Control; };
    return storage.bookFolder(name) && storage.bookCover(name) && std::ranges::none_of(name, isControl);
}

} // namespace

namespace BookID {

QString fromIdentifier(const StorageLayout &storage, const QString &identifier)
{
    // "urn:isbn:123" gives "123", and text without a colon is taken whole.
    const QString name = identifier.section(':', -1).trimmed();
    return isUsable(storage, name) ? name : QString();
}

QString choose(const StorageLayout &storage, const QString &wanted, const QString &contentID)
{
    // Made from the contentID, so that a book gets the same name at every download and on every device.
    const QString digest = QCryptographicHash::hash(contentID.toUtf8(), QCryptographicHash::Sha256).toHex();
    if (isUsable(storage, wanted)) {
        // The suffixed name is tested again, as nine more characters can make it too long.
        for (const QString &name : {wanted, QString(wanted + '-' + digest.left(8))}) {
            if (isUsable(storage, name) && !isBookIDTaken(storage, name, contentID))
                return name;
        }
    }
    // Also reached when both names above are taken; this one is not checked against other books.
    return "book-" + digest.left(32);
}

} // namespace BookID
