#pragma once

#include <chrono>

namespace test {

// Waits, for at most `patience`, until no other thread of the process has anything to do; true when none
// has.
//
// The game, its shell and its backend share one process, so work that is under way always shows as a thread
// that wants a processor or waits for the disk, however long a loaded machine keeps it waiting.
bool letWorkersFinish(std::chrono::milliseconds patience);

} // namespace test
