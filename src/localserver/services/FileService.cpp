/*
 * Maps a request's path to a place under the root and answers with a file or part of it, an icon,
 * a folder's index or listing, a redirect or an error status. doService() decodes and resolves the
 * path, then picks the branch; the helpers only fill the response, which the listener flushes
 * afterwards. Errors set here without a body get their page from the listener, and an exception
 * becomes a 500 there.
 */
#include "localserver/services/FileService.h"

#include "localserver/utils/DateUtil.h"
#include "localserver/utils/MediaTypes.h"
#include "platform/TextCodecs.h"
#include "store/StorageLayout.h"

#include <QAbstractFileIconProvider>
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QUrl>

#include <stdexcept>

namespace {

constexpr QStringView directoryIndex = u"index.html";

/// A player asks for "the rest" at every seek, and comes back for more when it gets less.
constexpr qint64 longestOpenRange = 4 << 20;

struct Span {
    qint64 first, count;
};

/// The bytes that a range names in a file; their count is not positive when the file has none of them.
Span resolve(const HttpRequest::Range &range, qint64 size)
{
    // The last bytes of the file: "bytes=-500" gives {1500, 500} for 2000 bytes, and the whole
    // file for 300. "bytes=-0" gives a count of 0, which ends as 416.
    if (!range.first) {
        const qint64 count = std::min(range.last.value_or(0), size);
        return {size - count, count};
    }
    const qint64 first = *range.first;
    // The last position is inclusive and is cut to the file before 1 is added, so the largest
    // number cannot overflow. Of 150 bytes, "bytes=100-199" gives 50; "bytes=150-" gives 0.
    return {first, range.last ? std::min(*range.last, size - 1) + 1 - first
                              : std::min(size - first, longestOpenRange)};
}

/// The range asked for, unless it depends on another version of the file: with no entity tag given, only the
/// exact date of the file's last change matches.
std::optional<HttpRequest::Range> rangeOf(const HttpRequest &request, const QDateTime &modified)
{
    // On a mismatch the range is ignored and the whole file sent, so a client does not join parts
    // of two versions.
    if (const auto validator = request.ifRange(); validator && *validator != DateUtil::toRFC822(modified))
        return std::nullopt;
    return request.range();
}

void serveFile(const QFileInfo &info, const HttpRequest &request, HttpResponse &response)
{
    // HTTP dates carry whole seconds. With the fraction kept, a file changed at 10.4 s would look
    // newer than the 10 s that the client sends back, and no 304 would follow.
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(info.lastModified().toSecsSinceEpoch(), Qt::UTC);
    if (const auto since = request.ifModifiedSince(); since && *since >= modified) {
        response.setLastModified(modified);
        return response.setStatusCode(304);
    }

    const qint64 size = info.size();
    const auto range = rangeOf(request, modified);
    const Span span = range ? resolve(*range, size) : Span{0, size};
    // Only a range can fail here: an empty file asked for without one is served with 200 and no
    // bytes.
    if (range && span.count <= 0) {
        response.addHeader("Content-Range", "bytes */" + QString::number(size));
        return response.setStatusCode(416);
    }

    // Opened before the status and headers are set, so a failure leaves no half-filled reply
    // behind for the 500.
    auto file = std::make_unique<QFile>(info.filePath());
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        (span.first > 0 && !file->seek(span.first)))
        throw std::runtime_error((info.filePath() + ": " + file->errorString()).toStdString());
    if (range) {
        // Of 1000 bytes, "bytes=0-999" is answered with 200, but "bytes=0-" with 206, although
        // both send everything.
        const bool namesWholeFile = range->first && range->last && span.count == size;
        response.setStatusCode(namesWholeFile ? 200 : 206);
        response.setContentRange(span.first, span.first + span.count - 1, size);
    }
    response.contentType = mediaTypeOf(info.fileName());
    response.addHeader(QStringLiteral("Accept-Ranges"), QStringLiteral("bytes"));
    response.setLastModified(modified);
    // The body takes over the open file, which already stands at the first byte wanted.
    response.setBody(HttpBody(std::move(file), span.count));
}

/// A page may put anything into a file's query: one that does not decode names nothing.
bool asksForIcon(const HttpRequest &request)
{
    const auto &query = request.queryString();
    const auto pairs = query ? Text::deserialize(*query) : std::nullopt;
    return pairs && pairs->contains(QStringLiteral("icon"));
}

/// False when the system has no icon for the file.
bool serveIcon(const QFileInfo &info, HttpResponse &response)
{
    // Icons need a GUI application; without one the caller goes on to serve the file or folder
    // itself.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QIcon icon = QAbstractFileIconProvider().icon(info);
    const QList<QSize> sizes = icon.availableSizes();
    QBuffer png;
    if (sizes.isEmpty() || !icon.pixmap(sizes.first()).save(&png, "PNG"))
        return false;
    response.contentType = "image/png";
    response.setBody(png.data());
    return true;
}

// Links in a listing or index are relative. Without the final slash a browser would resolve them
// against the parent folder.
void redirectToFolder(const HttpRequest &request, HttpResponse &response)
{
    response.setStatusCode(301);
    // A client that named no host gets a location of the path alone.
    const QString origin = request.host().isEmpty() ? QString() : "http://" + request.host();
    response.location = origin + request.path() + '/';
    response.setBody(QString(R"(<html><head><title>%1</title></head><body><h1>%1</h1>)"
                             R"(<p>The resource has moved <a href="%2">here</a>.</p></body></html>)")
                         .arg(response.status(), response.location.toHtmlEscaped()));
}

QString listing(const QDir &folder)
{
    QString rows;
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Encoded, a name with "?", "#", "%" or a colon stays one path segment, and needs no escaping as
        // HTML.
        const QString path = QString::fromLatin1(QUrl::toPercentEncoding(name));
        // The query after the name leads back to serveIcon(): "a b.txt" links to "a%20b.txt" and
        // shows the icon of "a%20b.txt?icon=get".
        rows += QString(R"(<tr><td><a href="%1"><img src="%1?icon=get"/>%2</a></td></tr>)")
                    .arg(path, name.toHtmlEscaped());
    }
    // Both values go in with a single arg() call. Chained calls would take a "%2" in the folder's
    // name for the place of the rows.
    return QString(R"(<html><head><meta name="viewport" content="width=device-width; initial-scale=1.0;">)"
                   R"(<style type="text/css">img{border:none;vertical-align:middle}</style></head>)"
                   R"(<body><h1>%1</h1><p><a href="../">../ move to parent folder</a></p>)"
                   R"(<table>%2</table></body></html>)")
        .arg(folder.dirName().toHtmlEscaped(), rows);
}

} // namespace

void FileService::doService(const HttpRequest &request, HttpResponse &response)
{
    static const QStringList methods{"GET", "HEAD"};
    if (!methods.contains(request.method()))
        return response.setAllowMethods(methods);

    // A path that does not decode, or does not begin with a slash, ends as 404 like one that
    // resolves to nothing.
    const auto path = Text::decodeURIComponent(request.path());
    const auto location = path && path->startsWith('/') ? StorageLayout::served(m_root, *path) : std::nullopt;
    if (!location)
        return response.setStatusCode(404);

    const QFileInfo info(*location);
    // Tried before the kinds are told apart, since folders have icons too. When none can be made,
    // the request is served as if it had not asked.
    if (asksForIcon(request) && info.exists() && serveIcon(info, response))
        return;
    if (info.isFile())
        serveFile(info, request, response);
    else if (info.isDir())
        serveFolder(*path, *location, request, response);
    else
        response.setStatusCode(404);
}

void FileService::serveFolder(const QString &path, const QString &folder, const HttpRequest &request,
                              HttpResponse &response) const
{
    if (!request.path().endsWith('/'))
        return redirectToFolder(request, response);

    // The path ends in a slash by now, so "/a/" becomes "/a/index.html", resolved under the root
    // like any requested path.
    const auto index = StorageLayout::served(m_root, path + directoryIndex.toString());
    if (index && QFileInfo(*index).isFile())
        return serveFile(QFileInfo(*index), request, response);
    if (!autoIndex)
        return response.setStatusCode(403);
    response.contentType = "text/html;charset=utf8";
    response.setBody(listing(QDir(folder)));
}
