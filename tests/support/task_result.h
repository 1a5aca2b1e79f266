#pragma once
// The value of a finished task, or none when it ended in an exception: QCoro::waitFor would
// never return for the latter, so a test that expects success checks this way.

#include <qcoro/qcorotask.h>

#include <optional>

template <typename T> std::optional<T> valueOf(QCoro::Task<T> &task)
{
    std::optional<T> value;
    auto reader = [&]() -> QCoro::Task<> {
        try {
            value.emplace(co_await task);
        } catch (...) { }
    };
    reader(); // a ready task is read at once
    return value;
}
