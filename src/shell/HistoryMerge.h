#pragma once

#include <QVariant>

/// Merges the records that a sync brought into the "history" table: a new book is listed as not downloaded, a
/// known one takes the values that its record has, and one that was deleted here stays deleted. Anything but
/// a list of objects with a contentID is skipped. The records go in all together or, when a statement fails,
/// none of them; false then.
bool mergeIntoHistory(const QVariant &records);
