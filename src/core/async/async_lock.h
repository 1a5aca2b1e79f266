#pragma once
// A first-in, first-out lock for coroutines on the one event loop: at most `holders` hold it at
// a time (one by default), and the others get it in the order they asked.

#include <coroutine>
#include <deque>
#include <utility>

class AsyncLock {
public:
    explicit AsyncLock(int holders = 1) : room(holders) {}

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
            if (lock->holding == lock->room)
                return false;
            ++lock->holding;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { lock->waiters.push_back(waiter); }
        Guard await_resume() noexcept { return Guard(lock); }
    };

    // co_await lock.acquire() gives a Guard; its place passes on when the Guard goes.
    Acquire acquire() { return Acquire{this}; }
    bool isHeld() const { return holding > 0; }

private:
    void release()
    {
        if (waiters.empty()) {
            --holding;
            return;
        }
        // The place stays taken and passes straight to the next waiter.
        const auto next = waiters.front();
        waiters.pop_front();
        next.resume();
    }

    int room;
    int holding = 0;
    std::deque<std::coroutine_handle<>> waiters;
};
