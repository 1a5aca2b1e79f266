#pragma once

#include <qcoro/qcorotask.h>

#include <chrono>

// Waits on the current clock (a fake clock in tests).
QCoro::Task<> sleepFor(std::chrono::milliseconds duration);
