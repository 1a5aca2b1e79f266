#pragma once
// The value an open panel closes with, shared by the panel's entry in the layer and the one who
// awaits it. The first resolve wins. The waiter resumes on a later turn of the event loop, never
// inside the close that resolved it; should that turn never come (the program ending), it resumes
// when the queued call is dropped, so no waiting coroutine is ever left behind.

#include <QVariant>

#include <coroutine>
#include <memory>
#include <optional>

class OverlayOutcome {
public:
    // None when the panel was dismissed or went away.
    void resolve(std::optional<QVariant> value);
    bool isResolved() const { return resolved; }

    // co_await OverlayOutcome::Awaiter{outcome}
    struct Awaiter {
        std::shared_ptr<OverlayOutcome> outcome;
        bool await_ready() const noexcept { return outcome->resolved; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { outcome->waiter = waiter; }
        std::optional<QVariant> await_resume() const { return outcome->value; }
    };

private:
    void resumeLater();

    std::optional<QVariant> value;
    bool resolved = false;
    std::coroutine_handle<> waiter;
};
