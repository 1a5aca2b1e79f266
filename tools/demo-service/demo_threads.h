#pragma once
// Work on every item of a big hotel spread over a few threads, for the long first build of its
// sample data: all of it at once, or worked out ahead while the items are taken in turn.

#include <QScopeGuard>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace demo_threads {

// Enough to matter for a big hotel, few enough for a machine that builds beside the service.
constexpr qsizetype mostThreads = 4;
// Fewer items than this to a thread are not worth one.
constexpr qsizetype leastShare = 64;

// Whether this thread runs a share of eachAt's work.
inline thread_local bool onShare = false;

// Runs `work()` with the work it asks for run in order on this thread: for work beside other work.
template <typename Work> auto onThisThread(const Work &work)
{
    const bool wasOnShare = std::exchange(onShare, true);
    const auto leave = qScopeGuard([&] { onShare = wasOnShare; });
    return work();
}

// Runs `work(at)` for each position from 0 to `count`, a share of them on each thread, and
// returns when all are done; work asked for within a share runs in order on its thread. Each
// share stops at its first throw; the throw of the lowest position is thrown again, as a run in
// order would have thrown it.
template <typename Work> void eachAt(qsizetype count, const Work &work)
{
    const qsizetype threads = onShare ? 1
                                      : std::clamp<qsizetype>(std::min<qsizetype>(std::thread::hardware_concurrency(),
                                                                  count / leastShare),
                                          1, mostThreads);
    if (threads == 1) {
        for (qsizetype at = 0; at < count; ++at)
            work(at);
        return;
    }
    struct Throw {
        qsizetype at = -1;
        std::exception_ptr what;
    };
    std::vector<Throw> throws(threads);
    const auto runShare = [&](qsizetype share) {
        const bool wasOnShare = std::exchange(onShare, true);
        const auto leave = qScopeGuard([&] { onShare = wasOnShare; });
        qsizetype at = share;
        try {
            for (; at < count; at += threads)
                work(at);
        } catch (...) {
            throws[share] = { at, std::current_exception() };
        }
    };
    {
        std::vector<std::jthread> others;
        for (qsizetype share = 1; share < threads; ++share)
            others.emplace_back(runShare, share);
        runShare(0);
    }
    const auto first = std::min_element(throws.begin(), throws.end(),
        [](const Throw &a, const Throw &b) { return a.at >= 0 && (b.at < 0 || a.at < b.at); });
    if (first->at >= 0)
        std::rethrow_exception(first->what);
}

// Runs `work(part)` for each of a few big parts, each on a thread of its own (the last on this
// one), and returns when all are done. `work` must not throw.
template <typename Work> void eachPart(qsizetype count, const Work &work)
{
    std::vector<std::jthread> others;
    for (qsizetype part = 0; part + 1 < count && !onShare; ++part)
        others.emplace_back([&work, part] {
            onShare = true;
            work(part);
        });
    for (qsizetype part = qsizetype(others.size()); part < count; ++part)
        work(part);
}

// The result of `work(at)` for each position from 0 to `count`, worked out on a few threads from
// the lowest position up while the caller goes on; each is taken once, in any order, when it is
// worked out. A position whose work throws has the empty result.
template <typename Result> class Ahead {
public:
    template <typename Work>
    Ahead(qsizetype count, Work work)
        : results(count)
        , done(std::make_unique<std::atomic<bool>[]>(count))
        , running(std::async(std::launch::async, [this, count, work = std::move(work)] {
            eachAt(count, [&](qsizetype at) {
                const auto worked = qScopeGuard([&] {
                    done[at].store(true, std::memory_order_release);
                    done[at].notify_all();
                });
                try {
                    results[at] = work(at);
                } catch (...) {
                }
            });
        }))
    { }
    Ahead(const Ahead &) = delete;
    Ahead &operator=(const Ahead &) = delete;

    Result take(qsizetype at)
    {
        done[at].wait(false, std::memory_order_acquire);
        return std::move(results[at]);
    }

private:
    std::vector<Result> results;
    std::unique_ptr<std::atomic<bool>[]> done;
    // Last, so it is waited for before the results go.
    std::future<void> running;
};

} // namespace demo_threads
