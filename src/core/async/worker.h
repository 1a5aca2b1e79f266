#pragma once
// Runs one function on a short-lived thread of its own and answers its result on the caller's
// event loop. The function gets only what it captured by value: plain data, shared with nothing.
// An exception it throws is rethrown to the awaiting caller.
//
//     auto reading = onWorker([bytes] { return readPicture(bytes); });
//     const std::optional<QImage> image = co_await reading;
//
// Await it as a named task: g++ 12 may destroy a lambda made inside a co_await expression twice.

#include <QThread>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorothread.h>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

template <typename Work> QCoro::Task<std::invoke_result_t<Work>> onWorker(Work work)
{
    using Result = std::invoke_result_t<Work>;
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr failure;
    };
    auto outcome = std::make_shared<Outcome>();
    // A caller that stops waiting still lets the thread end before it is deleted.
    const auto joined = [](QThread *thread) {
        thread->wait();
        delete thread;
    };
    const std::unique_ptr<QThread, decltype(joined)> thread(
        QThread::create([work = std::move(work), outcome]() mutable {
            try {
                outcome->value.emplace(work());
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        }),
        joined);
    thread->start();
    // Rechecked now and then: an end that comes just before the wait begins is not missed.
    while (!thread->isFinished())
        co_await qCoro(thread.get()).waitForFinished(std::chrono::milliseconds(100));
    thread->wait();
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    co_return std::move(*outcome->value);
}
