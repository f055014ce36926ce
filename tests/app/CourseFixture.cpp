/*
 * Puts a course in place for a test: addBadge stores the badge row, makes its book the current one
 * and draws its two pictures, and addTest adds questions and a result row for that current book.
 * addBadge must come first, because addTest takes the content ID from the shared data. Once
 * showResult has opened a test's page, settle waits until its rings stop growing, so that a case
 * looks at a page at rest.
 */
#include "app/CourseFixture.h"

#include "components/parva/navigation/PageRouter.h"
#include "platform/TextCodecs.h"

#include <QPainter>

namespace {

QImage disc(const QColor &color)
{
    QImage picture(200, 200, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the corners around the disc have to be cleared
    // before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 12));
    painter.setBrush(color.lighter(130));
    // Half of the 12-pixel pen lies outside the ellipse, so the outline runs from 2 to 198 and is
    // not cut off at the picture's edge.
    painter.drawEllipse(8, 8, 184, 184);
    return picture;
}

} // namespace

QImage CourseFixture::earnedPicture()
{
    return disc(QColor("#F5AC03"));
}

void CourseFixture::addBadge(const QString &contentID, const Row &columns)
{
    Row row{{"contentID", contentID},
            {"testID", ""},
            {"status", "na"},
            {"badgeInfo", "badge.json"},
            {"badgeIconPath", "badge.png"},
            {"badgeIconblankPath", "blank.png"},
            {"TitleName", "The Night Sky"},
            {"ChapName", "A first evening"},
            {"SeriesId", ""},
            {"createDate", Text::getDateString()}};
    row.insert(columns);
    ASSERT_TRUE(db().insert("badge", row));
    SharedData::setContentID(contentID);
    if (const auto badgeFolder = storage.badgeFolder(contentID)) {
        QDir().mkpath(*badgeFolder);
        earnedPicture().save(*badgeFolder + "/badge.png");
        disc(QColor("#BBBBBB")).save(*badgeFolder + "/blank.png");
    }
}

void CourseFixture::addTest(const QString &testID, const QString &results, const QVariant &passScore)
{
    const Row key{{"contentID", SharedData::getContentID()}, {"testID", testID}};
    db().transaction([&] {
        // For "10-" this writes questions 1 to 3: the first has answer "b" and result "1", the
        // second "c" and "0", and the third has neither column.
        for (int number = 0; const QChar result : results) {
            Row question = key;
            question.insert({{"Q2Num", ++number}, {"correct", "b"}, {"passScore", passScore}});
            if (result != '-')
                question.insert({{"answer", result == '1' ? "b" : "c"}, {"result", QString(result)}});
            db().insert("testLog", question);
        }
        Row test = key;
        test.insert({{"result", "NA"}, {"score", 0}, {"createDate", ""}});
        return db().insert("badgeTest", test);
    });
}

void CourseFixture::showResult(const QString &testID)
{
    SharedData::setTestID(testID);
    SharedData::getAppRoot()->router().pageSelect("FtRecordBtnInitscene");
}

QStringList CourseFixture::textsOf(const QString &path) const
{
    window->frame();
    QStringList texts;
    for (const QQuickItem *item : window->findAll(path))
        texts << item->property("text").toString();
    return texts;
}

void CourseFixture::settle() const
{
    // Without a ring this is true at once, so the page must already show its rings.
    EXPECT_TRUE(waitFor([this] {
        return std::ranges::none_of(window->findAll("scoreRing"), [](const QQuickItem *ring) {
            return ring->findChild<QObject *>("zoom")->property("running").toBool();
        });
    }));
}
