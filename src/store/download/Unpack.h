#pragma once

#include <QString>

#include <functional>
#include <optional>

/// Writes every file entry of a ZIP archive into a folder, skipping those whose names would leave it.
/// `progress` hears the whole percentage of entries written after each one. Gives the reason when it fails;
/// an archive that would not fit on the disk is refused before anything is written.
[[nodiscard]] std::optional<QString> unpackArchive(const QString &archive, const QString &folder,
                                                   const std::function<void(int)> &progress = {});
