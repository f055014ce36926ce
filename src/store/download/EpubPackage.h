#pragma once

#include <QStringList>

#include <optional>

/// What the package document of an unpacked book says.
struct EpubPackage {
    QString identifier; ///< all of them, joined
    QString title;
    QString coverHref;           ///< of the "cover-image" item, as it is written
    QStringList coverCandidates; ///< the paths inside the book at which to look for the cover, best first

    /// Finds the package document through the container document, and leaves a copy of each in `workFolder`.
    /// Nothing when either is missing or malformed.
    static std::optional<EpubPackage> read(const QString &bookFolder, const QString &workFolder);
};
