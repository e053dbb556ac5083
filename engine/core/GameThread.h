#pragma once

#include <functional>

namespace engine {

// Has the game thread run the task in a later frame, after those handed over before it. Any thread may call.
void runOnGameThread(std::function<void()> task);

// Runs the tasks handed over so far; those that they hand over in turn wait for the next call.
// The director does this once a frame.
void runGameThreadTasks();

// Forgets the waiting tasks without running them.
void dropGameThreadTasks();

} // namespace engine
