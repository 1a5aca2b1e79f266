#pragma once
// What this process uses: CPU time of all its threads, resident memory.

#include <chrono>

std::chrono::nanoseconds processCpuTime();
// Resident memory in MiB, from /proc/self/status: now (VmRSS) and the most this process has
// held since it started (VmHWM).
double residentMiB();
double peakResidentMiB();
// The share of one core this process uses while its event loop runs for `span`, in per cent.
double cpuShareWhileIdle(std::chrono::milliseconds span);
