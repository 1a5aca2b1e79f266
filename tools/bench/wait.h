#pragma once
// Waiting on the event loop, so the program keeps running while the benchmark waits.

#include <chrono>
#include <functional>

// Runs the event loop until `done` holds or `limit` has passed; whether it held.
bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds limit);
// As waitFor, but checking after every round of events: for timing what `done` ends.
bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds limit);
// Runs the event loop for `span`, waking only at its end.
void runFor(std::chrono::milliseconds span);
