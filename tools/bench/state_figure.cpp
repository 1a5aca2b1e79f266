/*
 * Times one change spreading from a single source to 1,000 providers that watch it. A run builds
 * its own container, lets the first round of tellings finish, then bumps the source and turns the
 * event loop until as many tellings have come again.
 */
#include "state_figure.h"

#include "core/state/provider_container.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr int watchers = 1000;

class Source final : public Notifier<int> {
public:
    void bump() { setState(state() + 1); }

protected:
    int build(Ref &) override { return 0; }
};
const NotifierProvider<Source> sourceProvider;

// Adding the index keeps the values apart: when the source goes from 0 to 1, watcher 7 goes from 7
// to 8.
const ProviderFamily<int, int> watcherProvider([](Ref &ref, const int &index) { return ref.watch(sourceProvider) + index; });

// Runs turns of the event loop until `told` reaches `count`.
void turnUntil(const int &told, int count)
{
    const QDeadlineTimer deadline(10s);
    // Counts tellings, not which watcher was told; the deadline turns a lost one into an error
    // instead of an endless loop.
    while (told < count) {
        if (deadline.hasExpired())
            throw std::runtime_error("the providers did not all build again");
        QCoreApplication::processEvents();
    }
}

double microsecondsToRebuild()
{
    ProviderContainer container;
    QObject view;
    int told = 0;
    for (int index = 0; index < watchers; ++index)
        container.watch(watcherProvider(index), &view, [&told](const int &) { ++told; });
    // The first tellings must be drained before the count is reset, or they would pass for
    // rebuilds in the timed part.
    turnUntil(told, watchers);
    told = 0;

    QElapsedTimer clock;
    clock.start();
    container.notifier(sourceProvider).bump();
    turnUntil(told, watchers);
    return double(clock.nsecsElapsed()) / 1e3;
}

} // namespace

QList<FigureLine> measureStateRebuild(const RunPlan &plan)
{
    return {summarise(QStringLiteral("state.rebuild.1000"), QStringLiteral("us"), repeat(plan, microsecondsToRebuild))};
}
