/*
 * Runs async providers in a ProviderContainer against a FakeClock, so that loading, re-reading,
 * failing and dropping can be checked at exact moments without real waiting. The providers, apart
 * from the room family, get their answers from one scripted read, which takes its wait, text and
 * failure from globals and counts its starts and continuations. The tests share those globals, so
 * they are reset before each test. A test usually sets the script, reads or watches a provider,
 * advances the clock past the wait and looks at the value again. Changes reach watched providers
 * at flush(), while an unwatched one is read again only when asked for.
 */
#include "core/async/sleep.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "fake_clock.h"
#include "task_outcome.h"
#include "test_main.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

class Tick : public Notifier<int> {
public:
    void rise() { setState(state() + 1); }

protected:
    int build(Ref &) override { return 0; }
};
const NotifierProvider<Tick> tickProvider;

struct Reads {
    // Raised before the wait, so it also counts reads that never answer, and it doubles as the
    // index of the next script entry.
    int started = 0;
    int continued = 0; // went on past its wait
};
Reads reads;
// The answers of the reads, in the order they start; each waits the given time first.
QList<std::pair<std::chrono::milliseconds, QString>> script;
bool failReads = false;

QCoro::Task<QString> scriptedRead()
{
    // Answers go by the order of starting, not of finishing, because the index is taken before the
    // wait. Past the end of the script value() gives the fallback, so an empty script answers
    // "answer" after 100 ms for each read.
    const auto [wait, answer] = script.value(reads.started++, { 100ms, QStringLiteral("answer") });
    co_await sleepFor(wait);
    // Stands before the throw, so a failing read counts as continued too.
    ++reads.continued;
    // Looked at after the wait, so the flag's value at that moment decides, not its value when the
    // read started.
    if (failReads)
        throw std::runtime_error("service unreachable");
    co_return answer;
}

// Reads still waiting when a test ends run out, so none is left suspended on a stopped clock.
void finishTheReads(FakeClock &clock)
{
    // At most ten steps, one second of fake time, so a timer that keeps starting again cannot hang
    // the test.
    for (int step = 0; step < 10 && clock.activeTimers() > 0; ++step)
        clock.advance(100ms);
}

const AsyncProvider<QString> queryProvider([](Ref &ref) -> QCoro::Task<QString> {
    // Watched before the first wait, so a tick already makes the value stale while its answer is
    // still on the way.
    ref.watch(tickProvider);
    co_return co_await scriptedRead();
});

// Passes the read's task straight on. AutoDispose lets a flush drop the value when nobody holds
// it.
const AsyncProvider<QString> droppableProvider([](Ref &) { return scriptedRead(); }, Lifetime::AutoDispose);

// Watches the tick again after its wait: an overtaken read stops there.
const AsyncProvider<QString> lateWatchProvider([](Ref &ref) -> QCoro::Task<QString> {
    const QString answer = co_await scriptedRead();
    // With the tick at 0 the answer "new" becomes "new0", which shows that the read got past this
    // watch.
    co_return answer + QString::number(ref.watch(tickProvider));
});

const AsyncFamily<QString, QString> roomProvider(
    [](Ref &, const QString &room) -> QCoro::Task<QString> {
        co_await sleepFor(100ms);
        co_return QStringLiteral("room ") + room; // the argument outlives the read
    },
    Lifetime::AutoDispose);

class SetupController : public AsyncNotifier<QString> {
public:
    // Sets finished data from outside build(), possibly while the read that build() began is still
    // waiting.
    void apply(QString document) { setState(AsyncValue<QString>::data(std::move(document))); }

protected:
    QCoro::Task<QString> build(Ref &) override { return scriptedRead(); }
};
const NotifierProvider<SetupController> setupProvider;

} // namespace

class StateAsyncTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before each test function. A count left over from the last test
        // would make the next script start at the wrong entry.
        reads = {};
        script.clear();
        failReads = false;
    }

    void valueLoadsThenHoldsItsData()
    {
        FakeClock clock;
        ProviderContainer container;
        // The first read starts the provider, whose task stops at its wait, so this value is
        // loading with nothing to show yet.
        const auto loading = container.read(queryProvider);
        QVERIFY(loading.isLoading());
        QVERIFY(!loading.hasValue());
        QVERIFY(!loading.isRefreshing());
        clock.advance(100ms);
        const auto loaded = container.read(queryProvider);
        QVERIFY(!loaded.isLoading());
        QCOMPARE(loaded.value(), QStringLiteral("answer"));
    }

    void reReadKeepsTheLastDataWhileItRuns()
    {
        FakeClock clock;
        ProviderContainer container;
        script = { { 100ms, QStringLiteral("first") }, { 100ms, QStringLiteral("second") } };
        container.read(queryProvider);
        clock.advance(100ms);
        container.invalidate(queryProvider);
        // The second read starts here, not at invalidate() alone being followed by time: it takes
        // script entry 1 while the value still carries "first".
        const auto reading = container.read(queryProvider);
        QVERIFY(reading.isRefreshing());
        QCOMPARE(reading.value(), QStringLiteral("first"));
        clock.advance(100ms);
        QCOMPARE(container.read(queryProvider).value(), QStringLiteral("second"));
    }

    void answerOvertakenByANewerReadIsDropped()
    {
        FakeClock clock;
        ProviderContainer container;
        // The second read is the quicker one, so the answers come in the reverse order of their
        // starts.
        script = { { 300ms, QStringLiteral("old") }, { 100ms, QStringLiteral("new") } };
        QObject view;
        QStringList shown;
        container.watch(queryProvider, &view, [&](const AsyncValue<QString> &value) {
            // Leaves out loading and refreshing reports, so the list holds settled answers only.
            if (value.hasValue() && !value.isLoading())
                shown << value.value();
        });
        container.notifier(tickProvider).rise();
        // The view keeps the provider watched, so this flush starts the second read while the
        // first has 300 ms to go.
        container.flush();
        clock.advance(300ms);
        container.flush();
        // Both reads ran to their answer, so "old" is missing from the list because it was dropped
        // on arrival, not because its read was stopped.
        QCOMPARE(reads.continued, 2);
        QCOMPARE(shown, QStringList { QStringLiteral("new") });
        QCOMPARE(container.read(queryProvider).value(), QStringLiteral("new"));
    }

    void overtakenReadStopsAtItsNextUseOfRef()
    {
        FakeClock clock;
        ProviderContainer container;
        script = { { 300ms, QStringLiteral("old") }, { 100ms, QStringLiteral("new") } };
        container.read(lateWatchProvider);
        container.invalidate(lateWatchProvider);
        // Without this read nothing would start the second answer, as no view watches the
        // provider.
        container.read(lateWatchProvider);
        clock.advance(300ms);
        // "new" settles at 100 ms. The old read wakes at 300 ms and ends at its watch, so "old0"
        // never replaces it.
        QCOMPARE(container.read(lateWatchProvider).value(), QStringLiteral("new0"));
    }

    void failedReadCarriesTheErrorAndARetryReadsAgain()
    {
        FakeClock clock;
        ProviderContainer container;
        failReads = true;
        container.read(queryProvider);
        clock.advance(100ms);
        const auto failed = container.read(queryProvider);
        QVERIFY(failed.hasError());
        QVERIFY(!failed.hasValue());
        QVERIFY(!failed.isLoading());
        QCOMPARE(failed.errorText(), QStringLiteral("service unreachable"));
        // The value holds the exception itself, so its type survives and not just its text.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, std::rethrow_exception(failed.error()));

        failReads = false;
        container.invalidate(queryProvider);
        const auto retrying = container.read(queryProvider);
        QVERIFY(retrying.isLoading());
        // The retry clears the error at once, and with no earlier data there is only loading to
        // show.
        QVERIFY(!retrying.hasError());
        clock.advance(100ms);
        QCOMPARE(container.read(queryProvider).value(), QStringLiteral("answer"));
    }

    void failedReReadKeepsTheLastData()
    {
        FakeClock clock;
        ProviderContainer container;
        container.read(queryProvider);
        clock.advance(100ms);
        failReads = true;
        container.invalidate(queryProvider);
        container.read(queryProvider);
        clock.advance(100ms);
        const auto value = container.read(queryProvider);
        // An error and data can stand together, so hasError() does not mean that value() is empty.
        QVERIFY(value.hasError());
        QCOMPARE(value.value(), QStringLiteral("answer"));
    }

    void burstOfTicksGivesOneReReadWhileWatched()
    {
        FakeClock clock;
        ProviderContainer container;
        QObject view;
        container.watch(queryProvider, &view, [](const AsyncValue<QString> &) {});
        auto &tick = container.notifier(tickProvider);
        // Five changes before one flush are gathered: the first read and one re-read make 2
        // starts, not 6.
        for (int rise = 0; rise < 5; ++rise)
            tick.rise();
        container.flush();
        QCOMPARE(reads.started, 2);
        finishTheReads(clock);
    }

    void unwatchedQueryDoesNotReReadOnTicks()
    {
        FakeClock clock;
        ProviderContainer container;
        container.read(queryProvider); // kept, but nobody subscribes
        container.notifier(tickProvider).rise();
        container.flush();
        // The flush leaves the stale value alone, and only the read below brings the count to 2.
        QCOMPARE(reads.started, 1);
        container.read(queryProvider);
        QCOMPARE(reads.started, 2);
        finishTheReads(clock);
    }

    // An auto-disposed value awaited from outside stays held until it answers.
    void settledValueWaitsForTheAnswerOfAnUnwatchedValue()
    {
        FakeClock clock;
        ProviderContainer container;
        auto awaited = settledValue(container, droppableProvider);
        // A flush drops an auto-disposed value that nobody holds, so this would lose the read if
        // settledValue did not keep it. One start at the end shows it was not built twice.
        container.flush();
        clock.advance(100ms);
        QVERIFY(finishes(awaited));
        const std::optional<AsyncValue<QString>> settled = valueOf(awaited);
        QVERIFY(settled);
        QCOMPARE(settled->value(), QStringLiteral("answer"));
        QCOMPARE(reads.started, 1);
    }

    void settledValueGivesAFailureOrALoadedValueAtOnce()
    {
        FakeClock clock;
        ProviderContainer container;
        failReads = true;
        auto failed = settledValue(container, queryProvider);
        clock.advance(100ms);
        QVERIFY(finishes(failed));
        const std::optional<AsyncValue<QString>> refused = valueOf(failed);
        QVERIFY(refused && refused->hasError());

        failReads = false;
        container.invalidate(queryProvider);
        container.read(queryProvider);
        clock.advance(100ms);
        auto loaded = settledValue(container, queryProvider);
        // The clock has not moved since the call, so a loaded value must finish without waiting.
        QVERIFY(finishes(loaded));
        const std::optional<AsyncValue<QString>> known = valueOf(loaded);
        QVERIFY(known && known->hasValue());
        // One failed read and one good one; asking for the settled value of loaded data started no
        // third.
        QCOMPARE(reads.started, 2);
    }

    void answerOfADroppedValueIsIgnored()
    {
        FakeClock clock;
        ProviderContainer container;
        container.read(droppableProvider);
        container.flush(); // dropped while its read waits
        clock.advance(100ms);
        // Dropping the value does not stop its task: the read still goes on past its wait, and its
        // answer finds no value to settle.
        QCOMPARE(reads.continued, 1);
        QVERIFY(container.read(droppableProvider).isLoading()); // built afresh
        QCOMPARE(reads.started, 2);
        finishTheReads(clock);
    }

    void familyReadOutlivesItsDroppedMember()
    {
        FakeClock clock;
        ProviderContainer container;
        container.read(roomProvider(QStringLiteral("101")));
        // Drops the member for 101 while its task is suspended. The task wakes at the advance
        // below and still uses its room argument.
        container.flush();
        clock.advance(100ms);
        QObject view;
        AsyncValue<QString> shown = AsyncValue<QString>::loading();
        container.watch(
            roomProvider(QStringLiteral("102")), &view, [&](const AsyncValue<QString> &value) { shown = value; });
        clock.advance(100ms);
        container.flush();
        QCOMPARE(shown.value(), QStringLiteral("room 102"));
    }

    void notifierSetStateDropsTheReadInFlight()
    {
        FakeClock clock;
        ProviderContainer container;
        script = { { 100ms, QStringLiteral("loaded") } };
        auto &setup = container.notifier(setupProvider);
        QVERIFY(setup.state().isLoading());
        // Comes before the read's 100 ms are over, so "loaded" arrives later and must not replace
        // "changed".
        setup.apply(QStringLiteral("changed"));
        clock.advance(100ms);
        QCOMPARE(setup.state().value(), QStringLiteral("changed"));
        QVERIFY(!setup.state().isLoading());
    }

    void asyncOverrideGivesItsValue()
    {
        // No clock is needed, since the overridden provider has its value at the first read.
        ProviderContainer container({ queryProvider.overrideWithValue(QStringLiteral("fixed")) });
        QCOMPARE(container.read(queryProvider).value(), QStringLiteral("fixed"));
    }
};

TOLLORA_TEST_MAIN(StateAsyncTest)
#include "tst_state_async.moc"
