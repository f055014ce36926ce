/*
 * Checks over real connections how the server answers for files: media types, folders, paths that
 * lead outside the root, conditional requests and byte ranges. Most tests add a file through the
 * fixture, send a raw request and compare status, headers and body. Where a test holds one Client
 * for a table of cases, each reply must also leave the connection fit for the next request. An
 * empty host.calls shows that a request for a file set off no call to the application.
 */
#include "localserver/ServerFixture.h"
#include "localserver/utils/DateUtil.h"
#include "platform/Files.h"
#include "support/LogCapture.h"

namespace {

using StaticFiles = ServerFixture;

TEST_F(StaticFiles, AreServedWithTheirMediaType)
{
    // Each file holds its own name, so the body tells which file was served. The type follows the
    // last suffix in either case, as "cover.v2.PNG" shows; a name without a dot, even "css", has
    // the general type.
    const struct {
        QString name;
        QByteArray target, type;
    } cases[]{
        {"book/第1章 a+b.xhtml", "/book/%E7%AC%AC1%E7%AB%A0%20a+b.xhtml", "application/xhtml+xml"},
        {"cover.v2.PNG", "/book/.././cover.v2.PNG?icon", "image/png"},
        {"book/css", "//book/css", "application/octet-stream"},
        {"Testlog", "/Testlog", "application/octet-stream"},
    };
    Client client = connect();
    for (const auto &[name, target, type] : cases) {
        addFile(name, name.toUtf8());
        const Reply head = client.ask(request(target, "", "HEAD"));
        const Reply reply = client.ask(request(target));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, name.toUtf8());
        EXPECT_EQ(reply.header("Content-Type"), type);
        EXPECT_EQ(reply.header("Accept-Ranges"), "bytes");
        EXPECT_EQ(head.header("Content-Length").toInt(), reply.body.size());
    }
}

TEST_F(StaticFiles, RefuseOtherMethods)
{
    const Reply reply = connect().ask(request("/a.txt", "", "DELETE"));
    EXPECT_EQ(reply.status, 405);
    EXPECT_EQ(reply.header("Allow"), "GET, HEAD");
}

TEST_F(StaticFiles, IgnoreAQueryThatDoesNotDecode)
{
    addFile("x/page.html", "page");
    // A query with one bad escape is dropped whole: in the last target the valid icon=get has no
    // effect either, and the page itself comes back.
    for (const char *target : {"/x/page.html?p=100%", "/x/page.html?x=%zz", "/x/page.html?a=%u12",
                               "/x/page.html?icon=get&a=%u12"}) {
        const Reply reply = get(target);
        EXPECT_EQ(reply.status, 200) << target;
        EXPECT_EQ(reply.body, "page") << target;
        EXPECT_EQ(reply.header("Cache-Control"), "") << target;
    }
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(StaticFiles, NoPathReadsOutsideTheRoot)
{
    // The secret lies beside the served folder. The target ".secret/key" has no leading slash:
    // joined directly to a folder named "data" it would spell the secret's path.
    const QString secret = storage.root() + "/data.secret/key";
    Files::write(secret, "secret");
    addFile("book/page", "");
    // These links lie inside the served folders but lead out of them, so a check of the path's
    // text alone would let them through.
    QFile::link(secret, storage.docRoot() + "/book/index.html");
    QFile::link(storage.root(), storage.docRoot() + "/up");
    // The badge's folder must exist before a link can be made in it.
    QDir().mkpath(storage.badgesRoot() + "/c1");
    QFile::link(secret, *storage.bakedBadge("c1"));

    for (const char *target :
         {"/missing", "/../data.secret/key", "/book/%2e%2E%2f..%2fdata.secret/key", "/..\\data.secret\\key",
          ".secret/key", "/a.txt%00.png", "/%ff", "/up/", "/up/data.secret/key", "/book/index.html"})
        EXPECT_EQ(get(target).status, 404) << target;
    // The folder itself is real, but its index page leads outside and does not count, and no
    // listing is shown in its place.
    EXPECT_EQ(get("/book/").status, 403);
    EXPECT_EQ(get("/badgePNG?c1").body, "");
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(StaticFiles, AFolderRedirectsThenShowsItsIndexPageOrAListing)
{
    // The names hold characters that are special in HTML, in a URL or in both. In a link "%2" must
    // become "%252", or it would be decoded as an escape; in the visible text "&" becomes "&amp;".
    addFile("<b>/\"%2&.txt", "quoted");
    const QByteArray host = "localhost:" + QByteArray::number(listener.localPort());
    // Without the final slash a browser would resolve the listing's relative links against the
    // parent folder, hence the redirect. The query is not carried over.
    const Reply moved = get("/<b>?x=1", "Host: " + host + "\r\n");
    EXPECT_EQ(moved.status, 301);
    EXPECT_EQ(moved.header("Location"), "http://" + host + "/<b>/");
    EXPECT_THAT(moved.body, HasText(R"(moved <a href="http://)" + host + R"(/&lt;b&gt;/">here</a>.</p>)"));

    service.autoIndex = true;
    const Reply listing = get("/<b>/");
    EXPECT_EQ(listing.header("Content-Type"), "text/html;charset=utf8");
    EXPECT_THAT(listing.body, HasText("<h1>&lt;b&gt;</h1>"));
    EXPECT_THAT(listing.body,
                HasText(R"(<table><tr><td><a href="%22%252%26.txt">)"
                        R"(<img src="%22%252%26.txt?icon=get"/>&quot;%2&amp;.txt</a></td></tr></table>)"));
    // A name is a path, not a query or a fragment, whatever it holds.
    addFile("<b>/c?d#e f.txt", "marked");
    const QString links = QString::fromUtf8(get("/<b>/").body);
    static const QRegularExpression href(R"re(<td><a href="([^"]+)">)re");
    QByteArrayList served;
    // Each link is followed just as it is written, so an encoding slip would fetch another path or
    // none.
    for (const QRegularExpressionMatch &link : href.globalMatch(links))
        served << get("/%3Cb%3E/" + link.captured(1).toUtf8()).body;
    EXPECT_EQ(served, QByteArrayList({"quoted", "marked"}));
    const Reply icon = get("/a.txt?icon=get"); // not every system has icons
    EXPECT_TRUE(icon.body.startsWith(icon.header("Content-Type") == "image/png" ? "\x89PNG" : "alpha"));

    // An index page comes before the listing, even with autoIndex still on.
    addFile("<b>/index.html", "start");
    EXPECT_EQ(get("/<b>/").body, "start");
}

TEST_F(StaticFiles, AreNotSentAgainWhileUnchanged)
{
    QFile file(storage.docRoot() + "/a.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The file's time has a fraction, 7.9 seconds, which an HTTP date cannot carry. Compared
    // unrounded, the file would seem newer than its own Last-Modified and would be sent every
    // time.
    file.setFileTime(QDateTime({2015, 1, 6}, {0, 8, 7, 900}, Qt::UTC), QFile::FileModificationTime);
    const QByteArray modified = "Tue, 06 Jan 2015 00:08:07 GMT";

    // The file's own date means unchanged; a date one second earlier, or one that cannot be read,
    // gets the file.
    const std::pair<QByteArray, int> cases[]{
        {modified, 304}, {"Tue, 06 Jan 2015 00:08:06 GMT", 200}, {"tomorrow", 200}};
    for (const auto &[since, status] : cases) {
        const Reply reply = get("/a.txt", "If-Modified-Since: " + since + "\r\n");
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.header("Last-Modified"), modified);
        EXPECT_EQ(reply.head.contains("Content-"), status == 200);
    }
}

TEST(HttpDates, AreReadInOneFormOnly)
{
    // The weekday is not checked, and a two-digit 94 is read as 1994. Fields beyond their range
    // carry over: 32 December 2015 is 1 January 2016, 24 hours make it the 2nd, and 60 minutes and
    // 61 seconds make it 01:01:01. A numeric zone, trailing letters, an unknown month and the form
    // with hyphens are refused.
    const std::pair<QString, QString> cases[]{
        {"Xyz, 6 Nov 94 08:49:37 UTC; length=3", "Sun, 06 Nov 1994 08:49:37 GMT"},
        {"Mon, 32 Dec 2015 24:60:61 GMT", "Sat, 02 Jan 2016 01:01:01 GMT"},
        {"Sun, 06 Nov 1994 08:49:37 +0000", ""},
        {"Sun, 06 Nov 1994 08:49:37 GMTX", ""},
        {"Sun, 06 Noe 1994 08:49:37 GMT", ""},
        {"Sunday, 06-Nov-94 08:49:37 GMT", ""},
    };
    for (const auto &[text, written] : cases) {
        const auto instant = DateUtil::fromRFC822(text);
        // A text that was refused has no instant and is compared as an empty string.
        EXPECT_EQ(instant ? DateUtil::toRFC822(*instant) : "", written);
    }
}

TEST_F(StaticFiles, AreServedByRange)
{
    const QByteArray whole = "0123456789";
    const QByteArray refused = "<html><body><h1>416 Range Not Satisfiable</h1></body></html>";
    addFile("ten.mp3", whole);
    // Of several ranges only the first is served. An end past the last byte is cut back, so 8-10
    // gives 8-9, and a suffix of 11 gives all ten bytes. A start at 10 or later, or a suffix of 0,
    // cannot be met and gets 416. A range that is reversed, malformed or in another unit is
    // ignored. The twenty-digit numbers exceed 64 bits and must still count as very large.
    const struct {
        QByteArray range;
        int status;
        QByteArray contentRange, body;
    } cases[]{
        {"bytes=2-4", 206, "bytes 2-4/10", "234"},
        {"bytes=0-9", 200, "bytes 0-9/10", whole},
        {"bytes=9-9,0-1", 206, "bytes 9-9/10", "9"},
        {"bytes=0-", 206, "bytes 0-9/10", whole},
        {"bytes=7-", 206, "bytes 7-9/10", "789"},
        {"bytes=-2", 206, "bytes 8-9/10", "89"},
        {"bytes=-11", 206, "bytes 0-9/10", whole},
        {"bytes=8-10", 206, "bytes 8-9/10", "89"},
        {"bytes=8-99999999999999999999", 206, "bytes 8-9/10", "89"},
        {"bytes=10-", 416, "bytes */10", refused},
        {"bytes=10-12", 416, "bytes */10", refused},
        {"bytes=99999999999999999999-", 416, "bytes */10", refused},
        {"bytes=-0", 416, "bytes */10", refused},
        {"bytes=5-4", 200, "", whole},
        {"bytes=5-x", 200, "", whole},
        {"bytes=-", 200, "", whole},
        {"pages=1-2", 200, "", whole},
    };
    Client client = connect();
    for (const auto &[range, status, contentRange, body] : cases) {
        SCOPED_TRACE(range.toStdString());
        const Reply reply = client.ask(request("/ten.mp3", "Range: " + range + "\r\n"));
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.header("Content-Range"), contentRange);
        EXPECT_EQ(reply.body, body);
    }
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(StaticFiles, KeepARangeOnlyWhileItsValidatorMatches)
{
    QFile file(addFile("ten.mp3", "0123456789"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Only the same second matches, again with the fraction dropped: a date one second later than
    // the file's fails just as an earlier one does.
    file.setFileTime(QDateTime({2015, 1, 6}, {0, 8, 7, 900}, Qt::UTC), QFile::FileModificationTime);
    // The server gives no entity tag, so none matches.
    const std::pair<QByteArray, int> cases[]{
        {"Tue, 06 Jan 2015 00:08:07 GMT", 206},
        {"Tue, 06 Jan 2015 00:08:06 GMT", 200},
        {"Tue, 06 Jan 2015 00:08:08 GMT", 200},
        {"\"nope\"", 200},
        {"W/\"nope\"", 200},
        {"", 200},
    };
    Client client = connect();
    for (const auto &[validator, status] : cases) {
        SCOPED_TRACE(validator.toStdString());
        const Reply reply =
            client.ask(request("/ten.mp3", "Range: bytes=0-4\r\nIf-Range: " + validator + "\r\n"));
        // A validator that does not match is no error: the range is ignored and the whole file is
        // sent.
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body, status == 206 ? "01234" : "0123456789");
        EXPECT_EQ(reply.header("Content-Range"), status == 206 ? "bytes 0-4/10" : "");
    }
}

TEST_F(StaticFiles, AnOpenRangeGetsFourMiBAtAnyPosition)
{
    QFile file(addFile("film.mp4", {}));
    // Both the size and the position exceed 32 bits, whose limit is 4294967296, so a narrower
    // offset anywhere would read the wrong place.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(6'000'000'000) && file.seek(5'000'000'000));
    file.write("here");
    file.close();

    const Reply reply = get("/film.mp4", "Range: bytes=5000000000-\r\n");
    // Four MiB are 4194304 bytes, so the last one sent is 5000000000 + 4194304 - 1 = 5004194303.
    EXPECT_EQ(reply.header("Content-Range"), "bytes 5000000000-5004194303/6000000000");
    EXPECT_EQ(reply.body.size(), 4 << 20);
    EXPECT_TRUE(reply.body.startsWith("here"));
}

} // namespace
