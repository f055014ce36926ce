/*
 * Follows one learner through log-in, download, two tests in the book, the badge, a sync and the
 * log-out, all in one run because each step needs what the one before it stored. The helpers turn
 * pages, answer a test and return to the reader. The last part checks that the learner's token and
 * address are gone from the storage and never appeared in the log.
 */
#include "components/parva/navigation/brelo_viewMode.h"
#include "journeys/Journey.h"
#include "platform/Files.h"
#include "support/Contrast.h"
#include "support/LogCapture.h"

using testing::IsEmpty;
using testing::Not;

namespace {

/// Turns pages until the element is on the one that is shown.
void pageOnTo(RealApp &brelo, const QString &selector)
{
    // The element must lie on the shown page or on one that turning still reaches, for nothing
    // else ends the loop.
    while (!brelo.reader.placeOf(selector))
        brelo.turnPage();
}

/// Answers the next test in the book, and gives the score on the result screen.
QString takeTest(RealApp &brelo, const QString &answers)
{
    // Questions count from 1 and the string from 0: "bac" clicks #q1-b, #q2-a and #q3-c.
    for (int question = 1; question <= answers.size(); ++question) {
        const QString choice = QString("#q%1-%2").arg(question).arg(answers[question - 1]);
        pageOnTo(brelo, choice);
        brelo.reader.click(choice);
    }
    pageOnTo(brelo, "#submit");
    EXPECT_GE(contrast(brelo.reader.colourOf("#submit", "backgroundColor"),
                       brelo.reader.colourOf("#submit", "color")),
              4.5);
    brelo.reader.click("#submit");
    brelo.awaitShown("brelo_record");
    return brelo.window.textOf("brelo_record/scoreLB");
}

void backToTheBook(RealApp &brelo, const QString &closeButton)
{
    // The reader must be back before its page can be clicked or turned again.
    brelo.window.click(closeButton);
    brelo.awaitReader();
}

} // namespace

TEST_F(Journey, ALearnerGoesFromTheFirstStartToABadgeAndLogsOut)
{
    // Made before the application, so that its start is captured too.
    const LogCapture log;
    RealApp brelo(device("mac"));
    SqliteBrelo &db = SqliteBrelo::getInstance();
    brelo.logIn("login_googleBtn", "Ann Lee", "ann@example.org");
    const QString token = db.getSettingloginToken();
    ASSERT_NE(token, "");
    brelo.download("night-sky");
    brelo.openBook("night-sky");

    pageOnTo(brelo, "#q1-a");
    const QString testPage = brelo.app.webViews().offlineSwv().location();
    // "bac" is the full score, so "bbb" has one answer of three right, which gives 33 %.
    EXPECT_EQ(takeTest(brelo, "bbb"), "33 % ");
    EXPECT_TRUE(brelo.window.shows("failImage"));
    backToTheBook(brelo, "record_closeBtn");
    // Closing the result leads back to where the test began, so it can be taken again.
    EXPECT_EQ(brelo.app.webViews().offlineSwv().location(), testPage);

    EXPECT_EQ(takeTest(brelo, "bac"), "100 % ");
    backToTheBook(brelo, "record_closeBtn");
    brelo.turnPage();
    EXPECT_EQ(takeTest(brelo, "aca"), "67 % ");
    backToTheBook(brelo, "record_closeBtn");

    brelo.reader.click("#to-badge");
    await("the baked badge", [&] { return db.getBadgeCountByContentID("night-sky"); });
    backToTheBook(brelo, "badgeInfo_closeBtn");
    brelo.reader.click("#to-badge");
    brelo.awaitText("learnerID", "ann@example.org");
    brelo.window.click("badgeInfo_sendBtn");
    brelo.site.awaitElement("#status[data-state=sent]");
    brelo.window.click("HdClose_closeBtn");
    brelo.site.awaitElement(".badge[data-content-id=night-sky]");

    brelo.sync();
    // SQLite may keep recent writes in the -wal file alone, so both files are searched.
    for (const char *file : {"/brelo.db", "/brelo.db-wal"})
        EXPECT_THAT(*Files::read(brelo.app.storage().root() + file), Not(HasText(token.toUtf8())));
    const QStringList identity{token, "ann@example.org", "ann%40example.org", db.getSettingCognitoID()};
    // Something must be found before the log-out, or finding nothing after it would prove nothing.
    ASSERT_THAT(filesHolding(brelo.app.storage().root(), identity), Not(IsEmpty()));

    brelo.logOut();
    EXPECT_THAT(filesHolding(brelo.app.storage().root(), identity), IsEmpty());
    const QString told = log.text() + brelo.app.screens().viewMode().titleLabel2.text();
    // This shows that the log-in call did reach the log, so the missing secrets below mean
    // something.
    EXPECT_THAT(told, HasText("setCognitoInfo"));
    // The address is cut short and also given with %40 for "@", so partial and escaped forms are
    // caught as well.
    for (const QString &secret : QStringList{token, "ann@example", "ann%40example"})
        EXPECT_THAT(told, Not(HasText(secret)));

    brelo.window.click("login_googleBtn");
    brelo.site.awaitElement("#email"); // and not Ann's bookshelf
    brelo.window.click("HdClose_closeBtn");
    brelo.window.click("login_laterBtn");
    EXPECT_TRUE(brelo.window.shows("mybook_cautionText"));
}
