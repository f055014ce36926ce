/*
 * Checks the text conversions, from URI escapes and query strings to script calls, dates and JSON,
 * and then the rules that sort addresses by scheme, host and port. The decoders that can fail
 * return an empty optional, which the tests keep apart from an empty result. The address tests
 * pair spellings that must match with lookalikes that must not, so a looser or a stricter rule
 * fails on one side.
 */
#include "platform/TextCodecs.h"
#include "platform/Addresses.h"
#include "support/TestEnvironment.h"

#include <QUrl>

using Pairs = QMap<QString, QString>;

TEST(TextCodecs, UriComponentsRoundTripAndMalformedOnesAreRefused)
{
    EXPECT_EQ(Text::encodeURIComponent("a-_.!~*'() /\"本+"), "a-_.!~*'()%20%2F%22%E6%9C%AC%2B");
    // A plus sign stays a plus here; turning it into a space is left to the query parser.
    EXPECT_EQ(Text::decodeURIComponent("%E6%9C%AC+%2b"), "本++");
    // The refused cases are cut-off or non-hexadecimal escapes, bytes that are not valid UTF-8,
    // and the `%u` form, which only `unescape` knows.
    for (const char *malformed : {"%", "%4", "%zz", "%E6%9C", "%ff", "%u672C"})
        EXPECT_EQ(Text::decodeURIComponent(malformed), std::nullopt) << malformed;
}

TEST(TextCodecs, EscapesAreDecodedInPlace)
{
    // `%e9` is taken as the character é, not as a UTF-8 byte, and broken escapes stay as they are.
    // Decoding runs once: `%2541` becomes `%41` and not `A`.
    EXPECT_EQ(Text::unescape("%41%u672C%e9%zz%u12%2541"), "A本é%zz%u12%41");
    EXPECT_EQ(Text::decodeUnicodeEscapes(R"(Ann \u5c71\u7530 Lee\u12)"), R"(Ann 山田 Lee\u12)");
}

TEST(TextCodecs, QueryPairsNeedExactlyOneEqualsSign)
{
    // `b` has no equals sign and `c=x=y` has two, so both are dropped. The later `a` wins, and `d`
    // keeps an empty value. A plus becomes a space in a value but stays in a key.
    EXPECT_EQ(Text::deserialize("a=1&b&c=x=y&a=2&d=&k+=v+%2B%C3%A9"),
              Pairs({{"a", "2"}, {"d", ""}, {"k+", "v +é"}}));
    EXPECT_EQ(Text::deserialize(""), Pairs());
    // One malformed escape refuses the whole query, whereas an empty query is a valid one without
    // pairs.
    EXPECT_EQ(Text::deserialize("a=%"), std::nullopt);
}

TEST(TextCodecs, AValueCannotBreakOutOfAScriptCall)
{
    // Quotes and backslashes are escaped, so the first argument cannot close its string and start
    // a call to `x`. The line feed and U+2028 are written as escapes because JavaScript counts
    // both as line ends.
    EXPECT_EQ(Text::javascriptCall("f", {"a\");x(\\", "\n\u2028"}),
              R"(javascript:f("a\");x(\\","\u000a\u2028"))");
    EXPECT_TRUE(Text::isFunctionName("cb1"));
    for (const char *name : {"", "1a", "a.b", "a()", "a b", "a\n"})
        EXPECT_FALSE(Text::isFunctionName(name)) << name;
}

TEST(TextCodecs, DatesHaveFixedWidths)
{
    EXPECT_EQ(Text::getDateString(QDateTime({2015, 1, 1}, {0, 0, 0, 5})), "2015-01-01 00:00:00:005");
    // 09:28 at nine hours ahead of UTC is 00:28 in UTC, still on the same day.
    EXPECT_EQ(Text::isoDate(QDateTime({2015, 1, 26}, {9, 28, 17, 68}, Qt::OffsetFromUTC, 9 * 3600)),
              "2015-01-26T00:28:17.068Z");
}

TEST(TextCodecs, JsonValuesOfAnyTypeBecomeTextsAndNumbers)
{
    const QVariantList values = Text::parseJson(R"([2, 2.5, "07", true, null, "x", 1e30])")->toList();
    QStringList texts;
    QList<int> numbers;
    // Leaves out 1e30, whose text form is not fixed here.
    for (const QVariant &value : values.first(6))
        texts << Text::asText(value, "none");
    for (const QVariant &value : values)
        numbers << Text::asInt(value);
    EXPECT_EQ(texts, QStringList({"2", "2.5", "07", "true", "none", "x"}));
    // A fraction is cut off, so 2.5 gives 2, and the text "07" is read as 7. What has no integer
    // value gives 0: null, "x", and 1e30, which exceeds the range.
    EXPECT_EQ(numbers, QList({2, 2, 7, 1, 0, 0, 0}));
    for (const char *broken : {"", "{", "1,2", "1] [2"})
        EXPECT_EQ(Text::parseJson(broken), std::nullopt) << broken;
}

TEST(Addresses, OnlySafeSchemesPass)
{
    // Schemes match in any case, and mail addresses may go outside although they are not web
    // pages. A path, a drive letter, a leading space or a missing scheme fails both checks.
    const struct {
        const char *address;
        bool web, outside;
    } cases[] = {{"http://a.example/x", true, true},    {"HTTPS://a.example", true, true},
                 {"mailto:a@example.org", false, true}, {"FILE:///etc/passwd", false, false},
                 {"javascript:alert(1)", false, false}, {" javascript:alert(1)", false, false},
                 {"/usr/bin/env", false, false},        {"C:/Windows", false, false},
                 {"//a.example/x", false, false},       {"", false, false}};
    for (const auto &[address, web, outside] : cases) {
        EXPECT_EQ(Address::isWeb(address), web) << address;
        EXPECT_EQ(Address::mayOpenOutside(address), outside) << address;
    }
    EXPECT_EQ(Address::origin("http://me@A.example:80/x?y#z"), "http://a.example");
    // Everything before the @ is user info, even if it looks like a host with a port.
    EXPECT_EQ(Address::origin("http://a.example:81@b.example:82/"), "http://b.example:82");
}

TEST(Addresses, APageHasNoAddressOfThisDeviceOpenedHoweverItIsSpelled)
{
    // What a browser would take for this device, in the spellings that it reads.
    for (const char *address : {"http://127.0.0.1:8081/setCognitoInfo?x",
                                "https://127.0.0.1/",
                                "http://127.8.9.10:631/",
                                "http://2130706433/",
                                "http://0x7f000001/",
                                "http://0x7f.1/",
                                "http://017700000001/",
                                "http://0177.0.0.1/",
                                "http://127.1/",
                                "http://127.0.0.1./",
                                "http://%31%32%37.0.0.1/",
                                "http://\uff11\uff12\uff17\u3002\uff10.0.1/",
                                "HTTP://LOCALHOST:8081/",
                                "http://localhost./",
                                "http://a.localhost/",
                                "http://\uff4c\uff4f\uff43\uff41\uff4c\uff48\uff4f\uff53\uff54/",
                                "http://u@[::1]:8081/",
                                "http://[0:0:0:0:0:0:0:1]/",
                                "http://[::ffff:127.0.0.1]/",
                                "http://[::ffff:7f00:1]/",
                                "http://0.0.0.0:8081/",
                                "http://0/",
                                "http://[::]/",
                                "http:127.0.0.1:8081/x",
                                "http:/127.0.0.1/",
                                "http:///127.0.0.1/",
                                "https:\\\\127.0.0.1/",
                                "ws://localhost/",
                                "ftp://127.0.0.1/",
                                "other-app://127.0.0.1/x",
                                "view-source:http://127.0.0.1:8081/setCognitoInfo",
                                "view-source:view-source:http:localhost/"}) {
        EXPECT_TRUE(Address::leadsToThisDevice(QString::fromUtf8(address))) << address;
        EXPECT_FALSE(Address::mayOpenForPage(QString::fromUtf8(address))) << address;
    }
    // Here the loopback name is only in the query, the user info or the front part of a longer
    // host name, or the scheme has no host at all.
    for (const char *address :
         {"https://a.example/x?y=http://127.0.0.1/", "http://127.0.0.1.example/", "http://localhost.example/",
          "http://128.0.0.1/", "http://[2001:db8::1]/", "http://127.0.0.1%2f@a.example/",
          "mailto:a@example.org", "mailto:a@127.0.0.1", "other-app:127.0.0.1", "tel:+1271",
          "view-source:https://a.example/"}) {
        EXPECT_FALSE(Address::leadsToThisDevice(QString::fromUtf8(address))) << address;
        EXPECT_TRUE(Address::mayOpenForPage(QString::fromUtf8(address))) << address;
    }
    for (const char *address : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "http://a b/"})
        EXPECT_FALSE(Address::mayOpenForPage(address)) << address;
    EXPECT_TRUE(Address::mayOpenOutside("http://127.0.0.1:8081/mainreader/"))
        << "the reader, by the application";
}

TEST(Addresses, AHostIsShownWithoutUserInfoAndInAscii)
{
    // The port is shown unless it is the default of the scheme, as 443 is for https.
    EXPECT_EQ(Address::hostAndPort("http://library.example@evil.example:8080/x.epub"), "evil.example:8080");
    EXPECT_EQ(Address::hostAndPort("https://EVIL.example:443/x"), "evil.example");
    // The letter U+0430 is Cyrillic and looks like a Latin a; the ASCII form makes the difference
    // visible.
    EXPECT_EQ(Address::hostAndPort(QString::fromUtf8("http://libr\u0430ry.example/x")),
              "xn--librry-6nf.example");
}

TEST(Addresses, OnlyTheLoopbackNamesAreLoopbackHosts)
{
    for (const char *host :
         {"127.0.0.1", "127.0.0.1:8081", "localhost", "LocalHost:1", "[::1]", "[::1]:65535", "::1"})
        EXPECT_TRUE(Address::isLoopbackHost(QString(host))) << host;
    for (const char *host : {"", "127.0.0.2", "localhost.example", "a.localhost", "localhost:",
                             "localhost:123456", "localhost:8o", "[::1", "[::1]x", "[::1]x8081", "[::1]8081",
                             "127.0.0.1:65536", "localhost:+1", "localhost:-1", "::2", "127.0.0.1:1:2"})
        EXPECT_FALSE(Address::isLoopbackHost(QString(host))) << host;
    // A host without its port may stand for any.
    const std::pair<const char *, bool> atPort[]{
        {"localhost:8081", true}, {"[::1]", true}, {"127.0.0.1:08081", true}, {"localhost:8082", false}};
    // Ports are compared as numbers, so 08081 equals 8081.
    for (const auto &[host, loopback] : atPort)
        EXPECT_EQ(Address::isLoopbackHost(QString(host), 8081), loopback) << host;
}

TEST(Addresses, ANavigationDecodesAsThePageWroteIt)
{
    for (const char *page : {"http://h/x/?q=%u0067etBreloApiPort", "http://h/x%u0067/?q=%2541#%u0067%41",
                             "http://h/x/?q=%2541&r=%67", "http://h/x/?q=50%", "http://h/x/?q=%u00"}) {
        // `QUrl` writes the percent sign of `%u0067` as `%25`, so decoding its text directly would
        // give `%u0067` instead of `g`. `asWritten` has to undo that without touching a `%2541`
        // that the page wrote itself.
        const QString engine = QUrl(page).toString(QUrl::FullyEncoded);
        EXPECT_EQ(Text::unescape(Address::asWritten(engine)), Text::unescape(page)) << page;
    }
}
