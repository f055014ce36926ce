/*
 * Scores a book's tests, decides from the results whether its badge is earned, and shows the
 * outcome. initScreen() has to run for each visit: it takes the book from SharedData, builds the
 * tiles, whose set-up rewrites the test results, and only then judges the badge by the counts. A
 * badge that is passed goes to a BakingRun, which outlives the visit; one that is baked gets its
 * details and the send button. The criteria fetch, by contrast, belongs to m_visit and ends with
 * it.
 */
#include "components/parva/badges/brelo_badgeInfo.h"

#include "components/parva/badges/BadgeSupport.h"
#include "components/parva/badges/BakingRun.h"
#include "components/parva/navigation/PageRouter.h"
#include "components/parva/records/brelo_testResultChart.h"
#include "platform/HttpClient.h"
#include "platform/TextCodecs.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"

namespace {

/// The time stays in UTC, as it is stored.
QString readableDate(const QString &isoDate)
{
    // Fixed to US English whatever the device's language: "2015-01-26T00:28:17.068Z" reads
    // "Monday, Jan. 26, 2015, 12:28 AM". A date that cannot be parsed gives empty text.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDateTime::fromString(isoDate, Qt::ISODateWithMs), "dddd, MMM. d, yyyy, hh:mm AP");
}

} // namespace

brelo_badgeInfo::brelo_badgeInfo(QObject *owner) : Screen(owner, "brelo_badgeInfo")
{
    badgeInfo_sendBtn.onClick(this, &brelo_badgeInfo::badgeInfo_sendBtn_clickHandler);
    badgeInfo_closeBtn.onClick(this, &brelo_badgeInfo::badgeInfo_closeBtn_clickHandler);
}

void brelo_badgeInfo::initScreen()
{
    m_contentID = SharedData::getContentID();
    // Replacing the object destroys the previous visit's, so a late criteria reply cannot write
    // into the page of another book.
    m_visit = std::make_unique<QObject>();
    setPassed(false);
    setBadgeTarget({});
    for (Control *control : {&badgeInfo_sendBtn, &badgeFailedText, &badgeEarnedText})
        control->setVisible(false);

    SqliteBrelo &db = SqliteBrelo::getInstance();
    const Row badge = db.getBadgeByContentID(m_contentID).value(0);
    const Rows tests = badge.isEmpty()
                           ? Rows()
                           : db.query("SELECT testID FROM badgeTest WHERE contentID = :id ORDER BY seqNum",
                                      {{"id", m_contentID}});
    showTiles(tests);
    noBadgeText.setVisible(tests.isEmpty());
    noBadgeText.setText(badge.isEmpty() ? "This book has no badge."
                                        : "This book has no tests, so there is no badge to earn.");
    // Without tests, judgeBadge() would find 0 >= 0 and award the badge.
    if (!tests.isEmpty())
        judgeBadge(badge);
}

void brelo_badgeInfo::endBakingRuns()
{
    // Deletes at once, not with deleteLater(), so no run is left to handle a reply when this
    // returns.
    qDeleteAll(findChildren<BakingRun *>());
}

void brelo_badgeInfo::testDetailBtn_clickHandler()
{
    SharedData::setReturnPage("FtBadgeInfo");
    m_app.router().pageSelect("FtRecordBtn");
}

void brelo_badgeInfo::showTiles(const Rows &tests)
{
    const QVariantList replaced = tiles();
    QVariantList scored;
    for (const Row &test : tests) {
        auto *tile = new brelo_testResultChart(this, m_app.router());
        tile->initScreen(test.value("testID").toString());
        scored << QVariant::fromValue(tile);
    }
    setTiles(scored);
    dropTiles(replaced);
    setTestCount(int(tests.size()));
    // Only now, since the tiles have just rewritten the results.
    setPassedTests(
        SqliteBrelo::getInstance().count("badgeTest", {{"contentID", m_contentID}, {"result", "passed"}}));
}

void brelo_badgeInfo::judgeBadge(Row badge)
{
    QString status = badge.value("status").toString();
    // A badge already passed or baked is not judged again, so a later poor result does not take it
    // back. Otherwise, with three tests, two passes give "failed" and three give "passed".
    if (status != "baked" && status != "passed") {
        status = passedTests() >= testCount() ? "passed" : "failed";
        SqliteBrelo::getInstance().updateBadgeStatus(m_contentID, status);
        // The copy has to match the database, since BakingRun compares this row's status with the
        // stored one and would take the badge for gone.
        badge.insert("status", status);
    }

    const bool earned = status != "failed";
    const QString badgeSource = badgePicturePath(m_app.storage(), badge, earned);
    setBadgeTarget(badgePicture(badgeSource));
    badgeTitle.setText(badge.value("TitleName").toString());
    badgeFailedText.setVisible(!earned);
    badgeEarnedText.setVisible(earned);

    // badgeBaking() may start a run, so it is reached only for an earned badge that is not yet
    // baked.
    if (status == "baked")
        showDetails(badge);
    else if (earned && badgeBaking(badge, badgeSource))
        badgeEarnedText.setText(
            "Well done! Your badge is being issued in your name: open this page again to send it.");
    else if (earned)
        badgeEarnedText.setText("Well done! Log in and open this page again to have it issued in your name.");
}

bool brelo_badgeInfo::badgeBaking(const Row &badge, const QString &badgeSource)
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    const Assertion assertion{.contentID = m_contentID,
                              .cognitoID = db.getSettingCognitoID(),
                              .loginEmail = db.getSettingloginEmail()};
    if (assertion.cognitoID.isEmpty() || db.getSettingloginToken().isEmpty() ||
        assertion.loginEmail.isEmpty())
        return false;
    // A run that has ended, or that was working on a replaced badge, does not count, so opening
    // the page again retries. One still at work keeps a second from starting.
    if (std::ranges::none_of(findChildren<BakingRun *>(),
                             [this](const BakingRun *run) { return run->isBaking(m_contentID); }))
        new BakingRun(this, m_app, badge, badgeSource, assertion);
    return true;
}

void brelo_badgeInfo::showDetails(const Row &badge)
{
    badgeInfo_sendBtn.setVisible(true);
    setPassed(true);
    badgeEarnedText.setText("Well done! Send it to your badge page with the paper plane above.");
    learnerID.setText(SqliteBrelo::getInstance().getSettingloginEmail());
    issueOrg.setText(badge.value("issuerName").toString());
    issueDate.setText(readableDate(badge.value("downloadDate").toString()));
    badgeDetailInfo.setText("Loading ...");
    m_app.http().get(badge.value("criteriaPath").toString(), m_visit.get(),
                     [this](const std::optional<QByteArray> &criteria) {
                         badgeDetailInfo.setText(criteria ? QString::fromUtf8(*criteria).trimmed()
                                                          : "The criteria could not be loaded.");
                     });
}

void brelo_badgeInfo::badgeInfo_sendBtn_clickHandler()
{
    SqliteBrelo &db = SqliteBrelo::getInstance();
    // The order matters: these become the positional arguments of the page's setBadgeInfo().
    const QStringList values{m_contentID, db.getSettingCognitoID(), db.getSettingloginEmail(),
                             db.getBadgeIssuedDateByContentID(m_contentID), db.getSettingloginToken()};
    SharedData::setReturnBadgeInfoPage("FtBadgeBtn");
    openBadgeSetup(m_app, "FtBadgeBtn", Text::javascriptCall("setBadgeInfo", values));
}

void brelo_badgeInfo::badgeInfo_closeBtn_clickHandler()
{
    // Any other stored value, an empty one included, leads to "FtEbookBtn".
    m_app.router().pageSelect(SharedData::getReturnBadgeInfoPage() == "FtBadgeBtn" ? "FtBadgeBtn"
                                                                                   : "FtEbookBtn");
}
