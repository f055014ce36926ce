/*
 * Looks up the lowercased text after the last dot of a name in a fixed table, and falls back to a
 * general binary type.
 */
#include "localserver/utils/MediaTypes.h"

#include <QHash>

QString mediaTypeOf(const QString &fileName)
{
    // Built on the first call and only read afterwards. Keys must be in lower case, or the lookup
    // below cannot find them.
    static const QHash<QString, QString> types{
        {"htm", "text/html"},
        {"html", "text/html"},
        {"txt", "text/plain"},
        {"xml", "application/xml"},
        {"xsl", "text/xml"},
        {"css", "text/css"},
        {"js", "application/x-javascript"},
        {"json", "application/json"},
        {"gif", "image/gif"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"png", "image/png"},
        {"m4a", "audio/x-m4a"},
        {"mp3", "audio/x-mp3"},
        {"mp4", "video/mp4"},
        {"mpg", "video/mpeg"},
        {"mov", "video/quicktime"},
        {"swf", "application/x-shockwave-flash"},
        {"pdf", "application/pdf"},
        {"rdf", "application/rdf+xml"},
        {"xls", "application/vnd.ms-excel"},
        {"ppt", "application/vnd.ms-powerpoint"},
        {"epub", "application/epub+zip"},
        {"opf", "application/oebps-package+xml"},
        {"ncx", "application/x-dtbncx+xml"},
        {"svg", "image/svg+xml"},
        {"woff", "application/font-woff"},
        {"ttf", "application/font-ttf"},
        {"eot", "application/vnd.ms-fontobject"},
        {"otf", "application/font-otf"},
        {"xhtml", "application/xhtml+xml"},
        {"manifest", "text/cache-manifest"},
    };
    // Only the last dot counts: "Photo.JPG" gives "jpg" and image/jpeg, while "a.html.bak" gives
    // "bak", which has no entry. A name without a dot gets the fallback too.
    const qsizetype dot = fileName.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : fileName.sliced(dot + 1).toLower();
    return types.value(extension, QStringLiteral("application/octet-stream"));
}
