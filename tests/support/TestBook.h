#pragma once

#include <QColor>
#include <QMap>
#include <QStringList>

#include <optional>

/// A small EPUB book: `TestBook{.identifier = "x"}.bytes()`.
struct TestBook {
    /// A picture of one colour.
    static QByteArray picture(const QColor &colour = Qt::blue, const char *format = "PNG");
    /// Tests "t1" (pass score 60; q1, q2, q3 with the answers a, b, c) and "t2" (no pass score; q1, q2 with
    /// x, y).
    static QByteArray twoTests();

    QString identifier = "urn:uuid:0f3a";
    QString title = "A Test Book";
    QByteArray chapter = "<html xmlns='http://www.w3.org/1999/xhtml'><body><p>One</p></body></html>";
    QByteArray cover = picture(); ///< none when empty
    QString coverHref = "Images/cover.png";
    /// None when empty. Comes with OEBPS/Text/images/badge.png, images/blank.png and badge.json.
    QByteArray testDescription;
    QString packagePath = "OEBPS/content.opf";
    QString extraMetadata;
    QString extraManifest;
    /// Added to the book's own entries, or put in their place.
    QMap<QString, QByteArray> extraEntries;
    QStringList omittedEntries;

    // For hostile archives
    QMap<QString, quint32> declaredSizes;
    QStringList linkEntries;
    /// Entries of the central directory alone, each naming the local header and data of another entry.
    QMap<QString, QString> sharedEntries;

    /// The archive. The chapter is its entry OEBPS/Text/chapter.xhtml.
    QByteArray bytes() const;
};
