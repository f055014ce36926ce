/*
 * Reads a book's testinfo.xml, stages the badge files it names and writes the badge, test and
 * question rows that follow from it. loadKeyFile has to come first, since copyBadgeFiles and
 * insertRows act on the document it fills. Both ask hasWork: without a root element, or with a
 * baked badge, the first does nothing and the second only points the badge row at the new bookID.
 * Otherwise insertRows takes each listed test through its questions, its result row and a new
 * score, then drops the tests no longer listed.
 */
#include "store/download/TestDescription.h"

#include "platform/Files.h"
#include "platform/Logger.h"
#include "platform/TextCodecs.h"
#include "store/AnswerKey.h"
#include "store/SharedData.h"
#include "store/SqliteBrelo.h"
#include "store/TestScore.h"

#include <QFileInfo>

namespace {

const QString textFolder = "OEBPS/Text";
const Logger logger("DownloadUnzip");

/// The rows are written while the event loop waits.
constexpr qsizetype mostRows = 10'000;

// Counts at any depth, so each question and test row that initTestLog and initBadgeTest write is
// covered. 400 tests with 9,600 items make exactly mostRows and pass; one more item is refused.
qsizetype rowCount(const pugi::xml_document &description)
{
    return Xml::descendants(description, {Xml::opfNamespace, "Test"}).size() +
           Xml::descendants(description, {Xml::opfNamespace, "item"}).size();
}

} // namespace

TestDescription::TestDescription(const StorageLayout &storage, QString contentID)
    : m_storage(storage), m_db(SqliteBrelo::getInstance()), m_contentID(std::move(contentID))
{}

bool TestDescription::loadKeyFile(const QString &bookFolder)
{
    const QString path = bookFolder + '/' + textFolder + "/testinfo.xml";
    // Without the file m_document stays empty, which hasWork reads as nothing to do.
    return !QFileInfo::exists(path) || loadItemXml(path);
}

// The row limit is checked on the parsed document, which stays loaded when the limit is exceeded.
// A caller therefore has to stop on false, as hasWork could still say yes.
bool TestDescription::loadItemXml(const QString &path)
{
    SharedData::setDownloadUnzipStatus("DbUpdating");
    if (Xml::load(m_document, path) && rowCount(m_document) <= mostRows)
        return true;
    logger.error("loadKeyFile error: The test description cannot be read");
    return false;
}

bool TestDescription::copyBadgeFiles(const QString &bookFolder, const QString &stagedFolder) const
{
    if (!hasWork())
        return true;
    if (const auto folder = m_storage.badgeFolder(m_contentID);
        folder && !Files::copyTree(*folder, stagedFolder).isEmpty())
        return false;
    for (const char *picture : {"badgeicon", "badgeiconblank"}) {
        // This is the picture's place in the badge folder itself, where the staged copy arrives
        // only with the install.
        if (const auto copy = m_storage.badgeFile(m_contentID, fileName(picture)))
            SharedData::setDownloadBadge(m_storage.relative(*copy));
        if (!copyFromApdToBadge(bookFolder, attribute(picture), fileName(picture), stagedFolder))
            return false;
    }
    // The info file keeps its whole reference as its name, just as initBadge stores it, while the
    // pictures are cut to the part after the last slash.
    return copyFromApdToBadge(bookFolder, attribute("badgeinfo"), attribute("badgeinfo"), stagedFolder);
}

bool TestDescription::copyFromApdToBadge(const QString &bookFolder, const QString &reference,
                                         const QString &name, const QString &stagedFolder) const
{
    const auto source = StorageLayout::below(bookFolder, textFolder, reference);
    // The destination is worked out in the real badge folder and then carried over: for a folder
    // ending in /c and a file ending in /c/a.png, mid leaves /a.png to append to stagedFolder.
    const auto destination = m_storage.badgeFile(m_contentID, name);
    if (source && destination && QFileInfo(*source).isFile())
        return Files::copy(*source,
                           stagedFolder + destination->mid(m_storage.badgeFolder(m_contentID)->size()));
    logger.info("copyFromApdToBadge  Error:", textFolder + '/' + reference);
    return true;
}

// Stops at the first failure and undoes nothing, so the caller has to run it in a transaction and
// roll back on false.
bool TestDescription::insertRows(const QString &bookID) const
{
    if (!hasWork())
        return m_db.update("badge", {{"bookID", bookID}}, {{"contentID", m_contentID}});
    const QString now = Text::getDateString();
    QStringList testIDs;
    const auto initTest = [&](pugi::xml_node test) {
        const QString testID = testIDs.emplace_back(Xml::attribute(test, "id"));
        const int passScore = Text::asInt(Xml::attribute(test, "passScore"));
        // The score comes last because it is to use the key and the pass score that the two steps
        // before it store.
        return initTestLog(testID, passScore, test) && initBadgeTest(testID, passScore, now) &&
               scoreAgain(testID);
    };
    return initBadge(bookID, now) &&
           std::ranges::all_of(Xml::children(m_document.document_element(), {Xml::opfNamespace, "Test"}),
                               initTest) &&
           removeDroppedTests(testIDs);
}

bool TestDescription::initBadge(const QString &bookID, const QString &now) const
{
    const Row key{{"contentID", m_contentID}};
    Row row{{"bookID", bookID},
            {"badgeInfo", attribute("badgeinfo")},
            {"badgeIconPath", fileName("badgeicon")},
            {"badgeIconblankPath", fileName("badgeiconblank")},
            {"TitleName", attribute("TitleName")},
            {"ChapName", attribute("ChapName")}};
    const Rows existing =
        m_db.query("SELECT 1 FROM badge WHERE contentID = :id LIMIT 1", {{"id", m_contentID}});
    if (existing.failed())
        return false;
    // An existing row keeps its status and createDate; only what the description gives is
    // overwritten.
    if (!existing.isEmpty())
        return m_db.update("badge", row, key);
    row.insert(key);
    row.insert({{"rootPath", ""},
                {"testID", ""},
                {"status", "na"},
                {"badgeIconSeriesPath", ""},
                {"SeriesId", ""},
                {"createDate", now}});
    return m_db.insert("badge", row);
}

/// A question that the test still lists keeps the learner's answer, counters and dates under its id, and its
/// answer is judged again by a new key.
bool TestDescription::initTestLog(const QString &testID, int passScore, pugi::xml_node test) const
{
    const Rows stored = m_db.getTestLog(m_contentID, testID);
    if (stored.failed())
        return false;                            // every question would be stored twice
    QHash<QString, QList<qsizetype>> storedByID; // where each question's rows are, in their order
    for (qsizetype index = 0; index < stored.size(); ++index)
        storedByID[stored[index].value("Q2Num").toString()] << index;
    // Stays false for a stored row that no listed question takes over. With q1, q2 and q3 stored
    // and q1, q3 and q4 listed, q1 and q3 are updated, q4 is inserted and q2 is removed at the
    // end.
    QList<bool> kept(stored.size(), false);

    const QString now = Text::getDateString();
    const auto initItem = [&](pugi::xml_node item) {
        const QString id = Xml::attribute(item, "id"), correct = Xml::attribute(item, "correct");
        Row values{{"sortNum", Text::asInt(Xml::attribute(item, "seq"))},
                   {"QIType", QVariant()},
                   {"correct", correct},
                   {"passScore", passScore}};
        // Each match uses up one row, so an id listed twice takes its two rows in turn, and a
        // third mention gets a new row.
        if (QList<qsizetype> &rows = storedByID[id]; !rows.isEmpty()) {
            const Row &row = stored[rows.first()];
            kept[rows.takeFirst()] = true;
            // Under the same key the verdict stands: only the text of the answer is kept, not whether the
            // page gave it as a number or as a text.
            if (const QVariant answer = row.value("answer");
                !Text::isMissing(answer) && row.value("correct").toString() != correct)
                values.insert("result", AnswerKey::isKeptRight(answer.toString(), correct) ? "1" : "0");
            // By seqNum, since several rows may share a Q2Num.
            return m_db.update("testLog", values, {{"seqNum", row.value("seqNum")}});
        }
        values.insert({{"contentID", m_contentID},
                       {"testID", testID},
                       {"Q2Num", id},
                       {"tryNum", 0},
                       {"lastDate", now}});
        return m_db.insert("testLog", values);
    };
    if (!std::ranges::all_of(Xml::descendants(test, {Xml::opfNamespace, "item"}), initItem))
        return false;
    for (qsizetype index = 0; index < stored.size(); ++index) {
        if (!kept[index] && !m_db.remove("testLog", {{"seqNum", stored[index].value("seqNum")}}))
            return false;
    }
    return true;
}

bool TestDescription::initBadgeTest(const QString &testID, int passScore, const QString &now) const
{
    // Serves as the query's parameters and then as the key of the update, so it must hold just
    // these two columns until the insert.
    Row row{{"contentID", m_contentID}, {"testID", testID}};
    const Rows existing =
        m_db.query("SELECT 1 FROM badgeTest WHERE contentID = :contentID AND testID = :testID LIMIT 1", row);
    if (existing.failed())
        return false;
    if (!existing.isEmpty())
        return m_db.update("badgeTest", {{"passScore", passScore}}, row);
    row.insert(
        {{"result", "NA"}, {"score", 0}, {"tryNum", 0}, {"passScore", passScore}, {"createDate", now}});
    return m_db.insert("badgeTest", row);
}

/// A test that has been scored is scored again by the new key and pass score; one not yet taken stays so.
bool TestDescription::scoreAgain(const QString &testID) const
{
    const Rows scored =
        m_db.query("SELECT 1 FROM badgeTest WHERE contentID = :contentID AND testID = :testID "
                   "AND result IN ('passed', 'failed') LIMIT 1",
                   {{"contentID", m_contentID}, {"testID", testID}});
    if (scored.failed())
        return false;
    // A row that initBadgeTest has just added holds NA and ends here.
    if (scored.isEmpty())
        return true;
    return TestScore::record(m_contentID, testID).stored;
}

/// The questions and the result of a test that the description no longer lists.
bool TestDescription::removeDroppedTests(const QStringList &tests) const
{
    const QSet<QString> listed(tests.begin(), tests.end());
    // Each table is searched on its own, as a test without questions has a row only in badgeTest.
    // An empty list removes every test of this contentID.
    for (const QString table : {"testLog", "badgeTest"}) {
        const Rows stored = m_db.query("SELECT DISTINCT testID FROM " + table + " WHERE contentID = :id",
                                       {{"id", m_contentID}});
        if (stored.failed())
            return false;
        for (const Row &row : stored) {
            const QVariant testID = row.value("testID");
            if (!listed.contains(testID.toString()) &&
                !m_db.remove(table, {{"contentID", m_contentID}, {"testID", testID}}))
                return false;
        }
    }
    return true;
}

/// A baked badge is final: neither its rows nor its files change.
bool TestDescription::hasWork() const
{
    // The root is tested first, so a book without a description needs no query.
    return m_document.document_element() && !m_db.getBadgeCountByContentID(m_contentID);
}

QString TestDescription::attribute(const char *name) const
{
    return Xml::attribute(m_document.document_element(), name);
}
