#include "platform/Addresses.h"

#include <QRegularExpression>
#include <QUrl>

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
    static const QRegularExpression loopback(R"(\A(?:127\.0\.0\.1|localhost|\[::1\]|::1)(?::\d{1,5})?\z)",
                                             QRegularExpression::CaseInsensitiveOption);
    return loopback.match(host).hasMatch();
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
