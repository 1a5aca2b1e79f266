#include "page_pool.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <latch>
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
    std::latch done(count);
    std::mutex guard;
    std::exception_ptr failure;
    for (int index = 0; index < count; ++index)
        pagePool().start([&, index] {
            try {
                work(index);
            } catch (...) {
                const std::lock_guard lock(guard);
                if (!failure)
                    failure = std::current_exception();
            }
            done.count_down();
        });
    done.wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Doc
