#include "page_pool.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <memory>
#include <condition_variable>
#include <mutex>

namespace Doc {

namespace {

// A page picture in paint takes some 25 MB: more threads than this buy little and cost memory.
constexpr int mostThreads = 8;

QThreadPool &pagePool()
{
    static QThreadPool *const pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, mostThreads));
        made->setExpiryTimeout(-1);
        return made;
    }();
    return *pool;
}

} // namespace

void onPageThreads(int count, const std::function<void(int)> &work)
{
    if (count <= 0)
        return;
    // Shared with every task, so a task that is still finishing never touches a state gone.
    struct State {
        std::mutex guard;
        std::condition_variable done;
        int left = 0;
        std::exception_ptr failure;
    };
    const auto state = std::make_shared<State>();
    state->left = count;
    for (int index = 0; index < count; ++index)
        pagePool().start([state, &work, index] {
            std::exception_ptr failure;
            try {
                work(index);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard lock(state->guard);
            if (failure && !state->failure)
                state->failure = failure;
            if (--state->left == 0)
                state->done.notify_all();
        });
    std::unique_lock lock(state->guard);
    state->done.wait(lock, [&] { return state->left == 0; });
    if (state->failure)
        std::rethrow_exception(state->failure);
}

} // namespace Doc
