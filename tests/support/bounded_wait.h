// Waits of the tests that end in a failure with a message, rather than in a hang, when a fault keeps what
// they wait for from ever coming.
#pragma once

#include <sys/types.h>

#include <chrono>

namespace Testing {

// As Store::WaitForWriter. A writer that has not settled within the limit fails the test, and ends the
// process at once, since nothing can be played on beside a writer that is stuck.
void WaitForWriterWithin(std::chrono::seconds limit);

// A byte from the pipe, or a failure once the limit has passed without one, or once the child that was to
// write it has ended (left for JoinWithin to collect).
void ReadByteWithin(int pipe, std::chrono::seconds limit, pid_t writer = 0);

// The child's exit status; past the limit it fails the test, and ends the child, whose status then tells so.
int JoinWithin(pid_t child, std::chrono::seconds limit);

}  // namespace Testing
