/*
 * Carries one badge from "passed" to "baked" in steps driven by the event loop: bake and write the
 * file, fetch the badge class, fetch the issuer it names, record the issue. The row is written
 * only in the last step, so a run that stops early leaves it "passed" and another run can start
 * from the beginning. Each step that resumes after a wait first checks that the badge is still the
 * same.
 */
#include "components/parva/badges/BakingRun.h"

#include "components/AppRoot.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Logger.h"
#include "platform/Pictures.h"
#include "platform/TextCodecs.h"
#include "store/SqliteBrelo.h"
#include "store/StorageLayout.h"

BakingRun::BakingRun(QObject *owner, AppRoot &app, Row badge, QString picturePath, Assertion assertion)
    : QObject(owner), m_app(app), m_badge(std::move(badge)), m_picturePath(std::move(picturePath)),
      m_assertion(std::move(assertion))
{
    // Queued, so the file work starts only after the constructor's caller has returned to the
    // event loop.
    QMetaObject::invokeMethod(this, &BakingRun::bakePicture, Qt::QueuedConnection);
}

bool BakingRun::isBaking(const QString &contentID) const
{
    return !m_ended && contentID == m_assertion.contentID && !badgeIsGone();
}

void BakingRun::bakePicture()
{
    if (badgeIsGone())
        return fail("the badge is gone");
    const auto picture = Files::read(m_picturePath);
    if (!picture)
        return fail("the picture cannot be read");

    // Dated before baking, so that the PNG and the recorded badgeInfo() carry the same date.
    m_assertion.issuedOn = Text::isoDate(QDateTime::currentDateTimeUtc());
    const QByteArray baked = m_assertion.bakedInto(Pictures::decode(*picture));
    // A picture that cannot be decoded is still copied, for the pages that ask for the file.
    if (!writeZezFile2(baked.isEmpty() ? *picture : baked))
        return fail("the file cannot be written");
    if (baked.isEmpty())
        return fail("the picture cannot be decoded");

    fetchJson(m_assertion.classAddress(), "the badge class", [this](const QVariantMap &badgeClass) {
        fetchJson(badgeClass.value("issuer").toString(), "the issuer",
                  [this, badgeClass](const QVariantMap &issuer) { recordIssue(badgeClass, issuer); });
    });
}

bool BakingRun::writeZezFile2(const QByteArray &bytes)
{
    const auto file = m_app.storage().bakedBadge(m_assertion.contentID);
    return file && Files::write(*file, bytes);
}

void BakingRun::fetchJson(const QString &address, const QString &what,
                          const std::function<void(const QVariantMap &)> &next)
{
    m_app.http().get(address, this, [this, what, next](const std::optional<QByteArray> &reply) {
        if (badgeIsGone())
            return fail("the badge is gone");
        if (!reply)
            return fail(what + " cannot be fetched");
        // Text that does not parse becomes an invalid QVariant, which the type test rejects just
        // as it does a JSON array.
        const QVariant json = Text::parseJson(QString::fromUtf8(*reply)).value_or(QVariant());
        if (json.typeId() != QMetaType::QVariantMap)
            return fail(what + " is not a JSON object");
        next(json.toMap());
    });
}

void BakingRun::recordIssue(const QVariantMap &badgeClass, const QVariantMap &issuer)
{
    SqliteBrelo::getInstance().updateBadgeInfo(
        m_assertion.contentID, "baked", m_assertion.issuedOn, Text::asText(issuer.value("name")),
        Text::asText(issuer.value("url")), Text::asText(badgeClass.value("criteria")),
        m_assertion.badgeInfo());
    end();
}

/// A book that was deleted and downloaded again has another row, though perhaps under the same row id.
bool BakingRun::badgeIsGone() const
{
    // With no row left, value(0) is an empty row whose columns differ from the stored ones, so the
    // badge counts as gone. A changed status counts too.
    const Row present = SqliteBrelo::getInstance().getBadgeByContentID(m_assertion.contentID).value(0);
    return std::ranges::any_of(std::array{"seqNum", "createDate", "status"}, [&](const char *column) {
        return present.value(column) != m_badge.value(column);
    });
}

void BakingRun::fail(const QString &reason)
{
    Logger::plain().warn("Badge not baked:", reason);
    end();
}

void BakingRun::end()
{
    // deleteLater() leaves the object among its owner's children for a while; the flag keeps
    // isBaking() from counting it.
    m_ended = true;
    deleteLater();
}
