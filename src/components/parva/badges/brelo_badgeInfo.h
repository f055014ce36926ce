#pragma once

#include "components/Screen.h"
#include "store/Rows.h"

#include <QUrl>

/// A book's tests and its badge. A visit scores the tests, decides the badge and has an earned one baked.
class brelo_badgeInfo : public Screen
{
    Q_OBJECT
    BRELO_QML_TYPE(BadgeInfoScreen)
    BRELO_CONTROL(badgeInfo_sendBtn, "Send badge")
    BRELO_CONTROL(badgeInfo_closeBtn, "Close")
    /// Stands in for everything else when the book has no badge to earn.
    BRELO_CONTROL(noBadgeText)

    /// The score tiles, one for each test.
    BRELO_PROPERTY(QVariantList, tiles, setTiles)
    BRELO_PROPERTY(int, testCount, setTestCount, 0)
    BRELO_PROPERTY(int, passedTests, setPassedTests, 0)
    BRELO_PROPERTY(QUrl, badgeTarget, setBadgeTarget)
    BRELO_CONTROL(badgeTitle)
    BRELO_CONTROL(badgeFailedText, "Pass every test to earn this badge.")
    BRELO_CONTROL(badgeEarnedText)

    // A baked badge
    BRELO_PROPERTY(bool, passed, setPassed, false)
    BRELO_CONTROL(learnerID)
    BRELO_CONTROL(issueOrg)
    BRELO_CONTROL(issueDate)
    BRELO_CONTROL(badgeDetailInfo)

public:
    explicit brelo_badgeInfo(QObject *owner);

    void initScreen();
    bool sendButtonVisible() const { return badgeInfo_sendBtn.visible(); }
    /// Ends every baking run, so that none writes after a reset.
    void endBakingRuns();

    /// No control calls this.
    void testDetailBtn_clickHandler();

private:
    void showTiles(const Rows &tests);
    void judgeBadge(Row badge);
    /// False when the learner's identity is not stored.
    bool badgeBaking(const Row &badge, const QString &badgeSource);
    void showDetails(const Row &badge);
    void badgeInfo_sendBtn_clickHandler();
    void badgeInfo_closeBtn_clickHandler();

    QString m_contentID;
    /// Owns the criteria fetch, which ends with the visit that started it.
    std::unique_ptr<QObject> m_visit;
};
