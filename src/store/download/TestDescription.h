#pragma once

#include "store/StorageLayout.h"
#include "store/download/Xml.h"

class SqliteBrelo;

/// Turns the test description of a book into the rows of its badge, tests and questions and into its badge
/// files. A description downloaded again replaces the key, the pass scores and the list of questions; what a
/// learner has answered and earned stays. For a book without a description every step succeeds idly.
class TestDescription
{
public:
    TestDescription(const StorageLayout &storage, QString contentID);

    /// False when the unpacked book has a description that cannot be read.
    bool loadKeyFile(const QString &bookFolder);
    /// Writes into `stagedFolder` what the badge folder is to hold: what it holds now, and the book's badge
    /// files over it. Skips a file that the book lacks; false when one cannot be written.
    bool copyBadgeFiles(const QString &bookFolder, const QString &stagedFolder) const;
    bool insertRows(const QString &bookID) const;

private:
    bool loadItemXml(const QString &path);
    bool copyFromApdToBadge(const QString &bookFolder, const QString &reference, const QString &name,
                            const QString &stagedFolder) const;
    bool initBadge(const QString &bookID, const QString &now) const;
    bool initTestLog(const QString &testID, int passScore, pugi::xml_node test) const;
    bool initBadgeTest(const QString &testID, int passScore, const QString &now) const;
    bool scoreAgain(const QString &testID) const;
    bool removeDroppedTests(const QStringList &listed) const;
    bool hasWork() const;
    QString attribute(const char *name) const;
    QString fileName(const char *attributeName) const { return attribute(attributeName).section('/', -1); }

    const StorageLayout &m_storage;
    SqliteBrelo &m_db;
    const QString m_contentID;
    pugi::xml_document m_document;
};
