#pragma once

#include <QVariant>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

/// Lets windows exist without a display. Set BRELO_TEST_WINDOWS to watch them instead.
void useHeadlessPlatform();

/// Runs the event loop until the condition holds; false when it never does.
[[nodiscard]] bool waitFor(const std::function<bool()> &condition,
                           std::chrono::milliseconds patience = std::chrono::seconds(30));
/// The same for a step without which nothing can follow: it throws, naming what it waited for.
void await(const QString &what, const std::function<bool()> &condition);

/// Each file below the folder, by its relative path, that holds one of the texts, with what it holds.
QStringList filesHolding(const QString &folder, const QStringList &texts);

void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const QVariant &value, std::ostream *out);

/// Matches a QString or a QByteArray that contains a text.
MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}
