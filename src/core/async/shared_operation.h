#pragma once
// A started task whose one result many may await (a QCoro task can be awaited only once),
// and SingleFlight, which lets callers join the operation in flight instead of starting another.

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

template <typename T>
class SharedOperation {
public:
    explicit SharedOperation(QCoro::Task<T> task, std::function<void()> onDone = {})
        : state(std::make_shared<State>())
    {
        state->onDone = std::move(onDone);
        drive(state, std::move(task));
    }

    bool isDone() const { return state->done; }

    auto operator co_await() const { return Awaiter{state}; }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
        std::function<void()> onDone;
        std::vector<std::coroutine_handle<>> waiters;
    };

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        T await_resume() const
        {
            if (state->error)
                std::rethrow_exception(state->error);
            return *state->value;
        }
    };

    static QCoro::Task<> drive(std::shared_ptr<State> state, QCoro::Task<T> task)
    {
        try {
            state->value.emplace(co_await task);
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done = true;
        if (state->onDone)
            std::exchange(state->onDone, {})();
        // Waiters resume in the order they came; the frame keeps the state alive meanwhile.
        const auto waiters = std::exchange(state->waiters, {});
        for (auto waiter : waiters)
            waiter.resume();
    }

    std::shared_ptr<State> state;
};

template <typename T>
class SingleFlight {
public:
    bool inFlight() const { return static_cast<bool>(*current); }

    // Joins the operation in flight, or starts one with `start`. The slot is free again as
    // soon as the operation completes, whether it succeeded or failed.
    QCoro::Task<T> run(std::function<QCoro::Task<T>()> start)
    {
        auto operation = *current;
        if (!operation) {
            std::weak_ptr<Slot> slot = current;
            operation = std::make_shared<SharedOperation<T>>(start(), [slot] {
                if (auto held = slot.lock())
                    held->reset();
            });
            // An operation that finished at once never occupies the slot.
            if (!operation->isDone())
                *current = operation;
        }
        co_return co_await *operation;
    }

private:
    using Slot = std::shared_ptr<SharedOperation<T>>;
    std::shared_ptr<Slot> current = std::make_shared<Slot>();
};
