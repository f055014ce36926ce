#pragma once

#include "platform/Files.h"
#include "support/AppFixture.h"

/// The application with a course as the current book: its badge, and the tests that a case adds.
class CourseFixture : public AppFixture
{
protected:
    void SetUp() override { launch(); }

    /// Makes it the current book, with both pictures of its badge; `columns` replace the row's defaults.
    void addBadge(const QString &contentID = "sky", const Row &columns = {});
    /// One question for each character: "1" answered right, "0" wrong, "-" not at all. "b" is always correct.
    static void addTest(const QString &testID, const QString &results, const QVariant &passScore = 60);
    static void showResult(const QString &testID);
    static Row badge(const QString &contentID = "sky")
    {
        return db().getBadgeByContentID(contentID).value(0);
    }
    static QImage earnedPicture();

    QStringList textsOf(const QString &path) const;
    /// Waits until every ring has grown into place.
    void settle() const;
};
