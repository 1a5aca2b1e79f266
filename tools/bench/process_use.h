#pragma once
// What this process uses: CPU time of all its threads, resident memory.

#include <QtGlobal>

#include <chrono>
#include <optional>

std::chrono::nanoseconds processCpuTime();
// Another process's CPU time (user and system, all threads), from /proc/PID/stat.
std::chrono::nanoseconds processCpuTime(qint64 pid);
// Resident memory in MiB, from /proc/self/status: now (VmRSS) and the most this process has
// held since it started (VmHWM).
double residentMiB();
double peakResidentMiB();
// Another process's resident memory now, in MiB, from /proc/PID/status.
double residentMiBOf(qint64 pid);
// The share of one core this process uses while its event loop runs for `span`, in per cent;
// with `alsoCounted`, that process's share over the same span is added (the X server).
double cpuShareWhileIdle(std::chrono::milliseconds span, std::optional<qint64> alsoCounted = std::nullopt);
