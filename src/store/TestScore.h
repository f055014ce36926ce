#pragma once

#include "store/Rows.h"

#include <optional>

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
    /// Writes the outcome into the test's "badgeTest" row.
    bool store(const QString &contentID, const QString &testID) const;
    /// Scores a test afresh and records the outcome in its "badgeTest" row. Nothing for a test without rows.
    static std::optional<TestScore> record(const QString &contentID, const QString &testID);
};
