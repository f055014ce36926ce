#pragma once

#include "store/Rows.h"

#include <optional>

struct RecordedTest;

/// The outcome of one test, counted from its "testLog" rows.
struct TestScore {
    enum Verdict { Right, Wrong, NotAttempted };

    Rows questions;
    int right = 0;
    int wrong = 0;
    double passScore = 0;

    /// In percent. The quotient is taken first, so 23 of 40 give 57; stored scores rely on that.
    int score() const;
    bool passed() const { return score() >= passScore; }

    static Verdict verdictOf(const Row &question);
    /// Scores a test from its rows. Nothing for a test without rows.
    static std::optional<TestScore> of(const Rows &questions);
    /// Scores a test afresh from its rows and writes the outcome into its "badgeTest" row.
    static RecordedTest record(const QString &contentID, const QString &testID);

private:
    bool store(const QString &contentID, const QString &testID) const;
};

struct RecordedTest {
    std::optional<TestScore> test; ///< none for a test without rows
    bool stored = false;           ///< whether its rows could be read and its outcome written
};
