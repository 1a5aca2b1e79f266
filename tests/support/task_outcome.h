#pragma once
// The outcome of a finished task. QCoro::waitFor never returns for a task that ended in an
// exception, so tests read outcomes this way once the task is ready.

#include "core/net/api_exception.h"

#include <QTest>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

// A call's task with its answer dropped, for tables of calls of any answer.
template <typename T> QCoro::Task<> ended(QCoro::Task<T> call) { co_await call; }

// Whether the task ended (with a value or a failure) before QTest's wait ran out.
bool finishes(const auto &task) { return QTest::qWaitFor([&] { return task.isReady(); }); }

template <typename T>
std::exception_ptr failureOf(QCoro::Task<T> &task)
{
    std::exception_ptr failure;
    auto reader = [&]() -> QCoro::Task<> {
        try {
            co_await task;
        } catch (...) {
            failure = std::current_exception();
        }
    };
    reader(); // a ready task is read at once
    return failure;
}

// Rethrows the failure of a finished task, for QVERIFY_THROWS_EXCEPTION.
template <typename T>
void rethrowFailure(QCoro::Task<T> &task)
{
    if (auto failure = failureOf(task))
        std::rethrow_exception(failure);
}

// The value of a finished task, or none when it ended in an exception.
template <typename T>
std::optional<T> valueOf(QCoro::Task<T> &task)
{
    std::optional<T> value;
    auto reader = [&]() -> QCoro::Task<> {
        try {
            value.emplace(co_await task);
        } catch (...) {
        }
    };
    reader();
    return value;
}

// The failure of a finished task as the ApiException it must be; none when it did not fail so.
template <typename T>
std::optional<ApiException> apiFailureOf(QCoro::Task<T> &task)
{
    try {
        rethrowFailure(task);
    } catch (const ApiException &failure) {
        return failure;
    } catch (...) {
    }
    return std::nullopt;
}
