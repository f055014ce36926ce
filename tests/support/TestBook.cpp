/*
 * Writes an EPUB as a ZIP archive in memory. `entriesOf` turns the fields of a TestBook into
 * contents by entry name; `bytes` compresses them, collects local headers with their data in one
 * buffer and the central directory in another, and joins the two before the end record. Sizes,
 * file modes and offsets are written as the fields ask, so an archive can contradict its own
 * contents.
 */
#include "support/TestBook.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

#include <zlib.h>

namespace {

const QString containerDocument = R"(<?xml version="1.0"?>
<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">
  <rootfiles><rootfile full-path="%1" media-type="application/oebps-package+xml"/></rootfiles>
</container>)";

const QString packageDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<package xmlns="http://www.idpf.org/2007/opf" version="3.0">
  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">
    <dc:identifier>%1</dc:identifier><dc:title>%2</dc:title>%3
  </metadata>
  <manifest><item id="chapter" href="Text/chapter.xhtml" media-type="application/xhtml+xml"/>%4</manifest>
  <spine><itemref idref="chapter"/></spine>
</package>)";

// Later insertions replace earlier ones of the same name, so the order of the steps decides which
// content an entry gets.
QMap<QString, QByteArray> entriesOf(const TestBook &book)
{
    QMap<QString, QByteArray> entries{
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml", containerDocument.arg(book.packagePath).toUtf8()},
        {"OEBPS/Text/chapter.xhtml", book.chapter}};
    QString manifest = book.extraManifest;
    if (!book.cover.isEmpty()) {
        // The link is relative to the package document: with the default paths it leads to
        // OEBPS/Images/cover.png. The picture's entry stays there whatever `coverHref` says.
        manifest += "<item id='cover' properties='cover-image' href='" + book.coverHref + "'/>";
        entries.insert("OEBPS/Images/cover.png", book.cover);
    }
    // One call of `arg` fills all four places in a single pass, so a "%3" within a title stays as
    // it is. The extra metadata and the manifest are markup and go in unescaped.
    entries.insert(book.packagePath, packageDocument
                                         .arg(book.identifier.toHtmlEscaped(), book.title.toHtmlEscaped(),
                                              book.extraMetadata, manifest)
                                         .toUtf8());
    if (!book.testDescription.isEmpty())
        entries.insert({{"OEBPS/Text/testinfo.xml", book.testDescription},
                        {"OEBPS/Text/images/badge.png", TestBook::picture(Qt::yellow)},
                        {"OEBPS/Text/images/blank.png", TestBook::picture(Qt::gray)},
                        {"OEBPS/Text/badge.json", "{}"}});
    entries.insert(book.extraEntries);
    // Removal comes last, so a name in both `extraEntries` and `omittedEntries` is left out.
    for (const QString &name : book.omittedEntries)
        entries.remove(name);
    return entries;
}

// Each number takes the width of its type, two bytes for a quint16 and four for a quint32, so the
// types at the call lay out the record. A quint16 of 20 gives the bytes 14 00.
QByteArray littleEndian(auto... numbers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << numbers);
    return bytes;
}

// ZIP wants the bare deflate stream. The 6 bytes cut in front are Qt's length (4) and the zlib
// header (2); the 4 at the end are the checksum. Empty content gets a complete stream that holds
// nothing.
QByteArray deflated(const QByteArray &content)
{
    // qCompress wraps the stream in a length, a header and a checksum, and gives none for no content.
    return content.isEmpty() ? QByteArray("\3\0", 2) : qCompress(content).mid(6).chopped(4);
}

} // namespace

QByteArray TestBook::picture(const QColor &colour, const char *format)
{
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QByteArray TestBook::twoTests()
{
    // The second question sits in a group, so it is found only by looking below the direct
    // children of its test. Both tests use the ids q1 and q2. The badge paths match the entries
    // that `entriesOf` adds.
    return R"(<tests xmlns="http://www.idpf.org/2007/opf" TitleName="Course" ChapName="Basics"
                     badgeinfo="badge.json" badgeicon="images/badge.png" badgeiconblank="images/blank.png">
  <Test id="t1" passScore="60">
    <item seq="1" id="q1" correct="a"/>
    <group><item seq="2" id="q2" correct="b"/></group>
    <item seq="3" id="q3" correct="c"/>
  </Test>
  <Test id="t2"><item seq="1" id="q1" correct="x"/><item seq="2" id="q2" correct="y"/></Test>
</tests>)";
}

// Written by hand, as a ZIP library would refuse to lie about a size.
QByteArray TestBook::bytes() const
{
    // The upper byte of `madeOnUnix` makes readers take the upper half of an entry's attributes as
    // a Unix file mode, which is how `link` marks a symbolic link.
    constexpr quint16 version = 20, madeOnUnix = 0x300 | version, utf8Names = 0x800, deflate = 8, none = 0;
    constexpr quint32 date = 0x463A0000, plainFile = 0100644U << 16, link = 0120777U << 16;
    const QMap<QString, QByteArray> entries = entriesOf(*this);
    QByteArray files, directory;
    QMap<QString, std::pair<QByteArray, quint32>> written; // the facts and the offset of each entry
    // `facts` ends with the lengths of the name and the extra field, two bytes each. They are cut
    // off and written anew, because a shared entry may have a longer or shorter name than its
    // original.
    const auto list = [&](const QString &name, const QByteArray &facts, quint32 offset) {
        directory += "PK\1\2" + littleEndian(madeOnUnix) + facts.chopped(4) +
                     littleEndian(quint16(name.toUtf8().size()), none, none, none, none,
                                  linkEntries.contains(name) ? link : plainFile, offset) +
                     name.toUtf8();
    };
    for (const auto [name, content] : entries.asKeyValueRange()) {
        const QByteArray utf8 = name.toUtf8(), packed = deflated(content);
        const auto checksum =
            quint32(crc32_z(0, reinterpret_cast<const Bytef *>(content.data()), content.size()));
        // Only the uncompressed size can be declared falsely; the packed size and checksum are
        // real. Both headers are made from these bytes and so agree.
        const QByteArray facts =
            littleEndian(version, utf8Names, deflate, date, checksum, quint32(packed.size()),
                         declaredSizes.value(name, content.size()), quint16(utf8.size()), none);
        // The offset is the size of `files` before this entry is appended, so both uses of it must
        // precede the append.
        written.insert(name, {facts, quint32(files.size())});
        list(name, facts, quint32(files.size()));
        files += "PK\3\4" + facts + utf8 + packed;
    }
    // The original must be among `entries`, since its facts and offset are looked up there.
    for (const auto [name, original] : sharedEntries.asKeyValueRange())
        list(name, written.value(original).first, written.value(original).second);
    const auto count = quint16(entries.size() + sharedEntries.size());
    // The directory starts right after the files, so their size is also its offset.
    return files + directory + "PK\5\6" +
           littleEndian(none, none, count, count, quint32(directory.size()), quint32(files.size()), none);
}
