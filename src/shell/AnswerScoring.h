#pragma once

namespace AnswerScoring {

/// Marks the answers in SharedData's TestLogObj right or wrong in the "testLog" rows of the current book, all
/// of them or, when one cannot be written, none. False then.
bool swvEventTestLog();

} // namespace AnswerScoring
