#pragma once
// A first-in, first-out lock for coroutines on the one event loop: holders run one at a time,
// in the order they asked.

#include <coroutine>
#include <deque>
#include <utility>

class AsyncLock {
public:
    class Guard {
    public:
        explicit Guard(AsyncLock *lock) : lock(lock) {}
        Guard(Guard &&other) noexcept : lock(std::exchange(other.lock, nullptr)) {}
        Guard &operator=(Guard &&) = delete;
        ~Guard()
        {
            if (lock)
                lock->release();
        }

    private:
        AsyncLock *lock;
    };

    struct Acquire {
        AsyncLock *lock;
        bool await_ready() noexcept
        {
            if (lock->held)
                return false;
            lock->held = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { lock->waiters.push_back(waiter); }
        Guard await_resume() noexcept { return Guard(lock); }
    };

    // co_await lock.acquire() gives a Guard; the lock passes on when the Guard goes.
    Acquire acquire() { return Acquire{this}; }
    bool isHeld() const { return held; }

private:
    void release()
    {
        if (waiters.empty()) {
            held = false;
            return;
        }
        // The lock stays held and passes straight to the next waiter.
        const auto next = waiters.front();
        waiters.pop_front();
        next.resume();
    }

    bool held = false;
    std::deque<std::coroutine_handle<>> waiters;
};
