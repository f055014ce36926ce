/*
 * Turns an assertion's strings into JSON and hands it out in two forms: as a text chunk inside a
 * PNG, and as URI-encoded text for the database row. Both read the same fields(), so issuedOn has
 * to be set before either is made.
 */
#include "components/parva/badges/Assertion.h"

#include "components/parva/badges/BadgePng.h"
#include "platform/TextCodecs.h"
#include "store/BreloData.h"

namespace {

const QString keyword = "openbadges";

/// The same JSON in ASCII, since a text chunk cannot hold every character.
QString inAscii(const QString &json)
{
    QString ascii;
    for (const QChar unit : json)
        ascii += unit <= '~' ? QString(unit) : QString::asprintf("\\u%04x", unit.unicode());
    return ascii;
}

} // namespace

QByteArray Assertion::bakedInto(const QImage &picture) const
{
    return BadgePng::encode(picture, {{keyword, inAscii(Text::asText(fields()))}});
}

QString Assertion::badgeInfo() const
{
    return Text::encodeURIComponent(Text::asText(QVariantMap{{keyword, fields()}}));
}

QString Assertion::hosted(const QString &ending) const
{
    return BreloData::getBadgeHostUrlPath() + cognitoID + '/' + contentID + ending;
}

QVariantMap Assertion::fields() const
{
    return {{"uid", cognitoID},
            {"recipient", QVariantMap{{"type", "email"}, {"hashed", false}, {"identity", loginEmail}}},
            {"issuedOn", issuedOn},
            {"badge", classAddress()},
            {"verify", QVariantMap{{"type", "hosted"}, {"url", hosted("-Assertion.json")}}}};
}
