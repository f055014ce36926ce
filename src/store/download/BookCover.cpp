/*
 * Produces the shelf picture of a book in one of two ways. `copyCoverImage` takes the first
 * candidate that decodes to something visible, while `draw` paints the title over the default
 * cover and encodes the result. Both report whether the destination was written.
 */
#include "store/download/BookCover.h"

#include "platform/Files.h"
#include "platform/Pictures.h"

#include <QBuffer>
#include <QPainter>

namespace {

constexpr QSize tileSize(154, 189);
constexpr QSize coverSize = tileSize * 3;
// With a cover of 462 by 567 pixels this is 354 wide and 318 high.
constexpr QRect titleArea(54, 48, coverSize.width() - 2 * 54, coverSize.height() * 2 / 3 - 60);
constexpr QColor ground(0xF7, 0xF8, 0xFA);
constexpr QColor ink(0x33, 0x33, 0x33);
constexpr int largestLetters = 56;
constexpr int smallestLetters = 32;
constexpr qsizetype longestTitle = 80;

bool isPicture(const QString &path)
{
    // A drawing that the toolkit does not understand decodes to nothing but transparency.
    const QImage picture = Pictures::read(path, [](QSize) {
                               return tileSize;
                           }).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Premultiplied, a fully transparent pixel is four zero bytes, while opaque black still has
    // its alpha byte. A file that cannot be decoded has no bytes and fails as well.
    return std::any_of(picture.constBits(), picture.constBits() + picture.sizeInBytes(), std::identity());
}

void drawTitle(QPainter &painter, const QString &title)
{
    QFont font(QStringList{"Inter", "IPAPGothic"});
    font.setWeight(QFont::DemiBold);
    // The largest letters at which the title fits without breaking a word.
    for (int size = largestLetters; size >= smallestLetters; size -= 4) {
        font.setPixelSize(size);
        painter.setFont(font);
        if (titleArea.contains(painter.boundingRect(titleArea, Qt::AlignCenter | Qt::TextWordWrap, title)))
            break;
    }
    // When even the smallest letters do not fit, they stay set, and this layout may break inside a
    // word.
    QTextOption layout(Qt::AlignCenter);
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.setPen(ink);
    painter.drawText(titleArea, title, layout);
}

} // namespace

namespace BookCover {

bool copyCoverImage(const QStringList &candidates, const QString &destination)
{
    const auto picture = std::ranges::find_if(candidates, isPicture);
    // Only the first showable file is tried; if its copy fails, later candidates are not.
    return picture != candidates.end() && Files::copy(*picture, destination);
}

bool draw(const QString &title, const QString &defaultCover, const QString &destination)
{
    QImage cover(coverSize, QImage::Format_RGB32);
    cover.fill(ground);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the whole cover; if the file cannot be loaded, the plain ground remains.
    painter.drawImage(cover.rect(), QImage(defaultCover));
    const QString line = title.simplified();
    drawTitle(painter, line.size() > longestTitle ? line.left(longestTitle) + u'…' : line);
    painter.end();

    // Encoded in memory first, so a failed encoding leaves the destination untouched.
    QBuffer png;
    return cover.save(&png, "PNG") && Files::write(destination, png.data());
}

} // namespace BookCover
