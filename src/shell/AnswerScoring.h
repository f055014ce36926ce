#pragma once

namespace AnswerScoring {

/// Marks the answers in SharedData's TestLogObj right or wrong in the "testLog" rows of the current book.
void swvEventTestLog();

} // namespace AnswerScoring
