#pragma once
// Work on every item of a big hotel spread over a few threads, for the long first build of its
// sample data.

#include <QScopeGuard>
#include <QtGlobal>

#include <algorithm>
#include <exception>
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

} // namespace demo_threads
