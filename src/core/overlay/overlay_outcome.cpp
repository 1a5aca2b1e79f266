/*
 * Stores the first value a panel closes with and passes a waiting coroutine's handle to a queued
 * call that resumes it.
 */
#include "overlay_outcome.h"

#include <QCoreApplication>

namespace {

// Resumes its coroutine once: when the queued call runs, or when the call is dropped unrun.
class QueuedResume {
public:
    explicit QueuedResume(std::coroutine_handle<> handle) : handle(handle) {}
    QueuedResume(const QueuedResume &) = delete;
    QueuedResume &operator=(const QueuedResume &) = delete;
    // If the queue drops the call, its lambda releases the last reference and the coroutine
    // resumes here; after run() the handle is empty, so this does nothing.
    ~QueuedResume() { run(); }

    void run()
    {
        if (auto waiting = std::exchange(handle, {}))
            waiting.resume();
    }

private:
    std::coroutine_handle<> handle;
};

} // namespace

void OverlayOutcome::resolve(std::optional<QVariant> closedWith)
{
    if (resolved)
        return;
    resolved = true;
    value = std::move(closedWith);
    // Without a waiter nothing is queued: a later co_await finds the outcome resolved and does not
    // suspend.
    if (waiter)
        resumeLater();
}

void OverlayOutcome::resumeLater()
{
    auto resume = std::make_shared<QueuedResume>(std::exchange(waiter, {}));
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        resume->run();
        return;
    }
    QMetaObject::invokeMethod(app, [resume] { resume->run(); }, Qt::QueuedConnection);
}
