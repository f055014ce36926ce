#include "platform/Addresses.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace Address {

bool isWeb(const QString &address)
{
    const QUrl url(address);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool mayOpenOutside(const QString &address)
{
    // A scheme of one letter is a drive, and so a path.
    const QString scheme = QUrl(address).scheme();
    return scheme.size() > 1 && scheme != "file" && scheme != "javascript";
}

bool mayOpenForPage(const QString &address)
{
    return mayOpenOutside(address) && QUrl(address).isValid() && !leadsToThisDevice(address);
}

bool leadsToThisDevice(const QString &address)
{
    // QUrl has already read the numbers of an IPv4 address in every form (2130706433, 0x7f.1, 0177.0.0.1,
    // 127.1), undone percent escapes and mapped full-width letters, digits and dots, as a browser does.
    const QUrl url(address);
    static const QStringList hostedSchemes{"http", "https", "ws", "wss", "ftp"};
    QString host = url.host();
    if (hostedSchemes.contains(url.scheme()) && host.isEmpty())
        return true;
    // An address inside another, as in view-source:http://…, which a browser would load.
    if (const QString inner = url.toString(QUrl::RemoveScheme);
        host.isEmpty() && !QUrl(inner).scheme().isEmpty())
        return leadsToThisDevice(inner);
    if (host.endsWith('.'))
        host.chop(1);
    if (host == u"localhost" || host.endsWith(u".localhost"))
        return true;
    QHostAddress ip;
    if (!ip.setAddress(host))
        return false;
    quint32 ipv4 = ip.toIPv4Address();
    if (ip.protocol() == QAbstractSocket::IPv6Protocol) {
        // ::1 and :: themselves, and the IPv4 addresses that IPv6 writes as ::ffff:a.b.c.d or ::a.b.c.d.
        const Q_IPV6ADDR bytes = ip.toIPv6Address();
        const bool mapped = bytes[10] == 0xff && bytes[11] == 0xff;
        if (std::any_of(bytes.c, bytes.c + 10, [](quint8 byte) { return byte != 0; }) ||
            (!mapped && (bytes[10] != 0 || bytes[11] != 0)))
            return false;
        ipv4 = quint32(bytes[12]) << 24 | quint32(bytes[13]) << 16 | quint32(bytes[14]) << 8 | bytes[15];
    }
    const quint32 network = ipv4 >> 24;
    return network == 127 || network == 0;
}

QString origin(const QString &address)
{
    if (!isWeb(address))
        return {};
    QUrl url(address);
    if (url.port() == (url.scheme() == "https" ? 443 : 80))
        url.setPort(-1);
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                        QUrl::EncodeUnicode);
}

bool isLoopbackHost(QStringView host)
{
    // Checked for every request, so without a regular expression. An IPv6 address keeps its colons inside
    // brackets, except as QUrl gives it.
    QStringView name = host, port;
    if (host.startsWith(u'[')) {
        const qsizetype end = host.indexOf(u']');
        if (end < 0)
            return false;
        name = host.first(end + 1);
        port = host.sliced(end + 1);
    } else if (host.count(u':') == 1) {
        const qsizetype colon = host.indexOf(u':');
        name = host.first(colon);
        port = host.sliced(colon);
    }
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    if (!port.isEmpty() &&
        (port.size() < 2 || port.size() > 6 || !std::all_of(port.begin() + 1, port.end(), isDigit)))
        return false;
    return name == u"127.0.0.1" || name.compare(u"localhost", Qt::CaseInsensitive) == 0 || name == u"[::1]" ||
           name == u"::1";
}

QString withoutQuery(const QString &address)
{
    static const QRegularExpression separator("[?#]");
    return address.left(address.indexOf(separator));
}

QString asWritten(const QString &engineAddress)
{
    static const QRegularExpression parts(R"(^([^?#]*)(\?[^#]*)?(#.*)?$)");
    static const QRegularExpression otherEscape("%(?!25)");
    static const QRegularExpression lonePercent("%(?![0-9A-Fa-f]{2})");
    const QRegularExpressionMatch match = parts.match(engineAddress);
    QString address;
    for (int part = 1; part <= 3; ++part) {
        const QString written = match.captured(part);
        const QString restored = QString(written).replace("%25", "%");
        // A part in which the page itself wrote each "%" as "%25" reads the same; that is the rarer case.
        address += !written.contains(otherEscape) && restored.contains(lonePercent) ? restored : written;
    }
    return address;
}

} // namespace Address
