/*
 * Checks how a container builds, caches, rebuilds and drops the values that providers describe.
 * The providers are shared constants, while each test makes its own ProviderContainer, which holds
 * the values built from them. Most tests change the count through its notifier, then read or
 * flush, and compare the results with the build and drop counters. A read brings a value up to
 * date at once; watchers hear of a change when the turn ends, through flush() or the delivery of
 * posted events, and listeners hear immediately. The counters and the failure switch are global,
 * so they have to be reset before every test.
 */
#include "core/state/provider_container.h"
#include "test_main.h"

#include <stdexcept>

namespace {

// Build and drop counts of the providers below, reset before every test.
struct Counts {
    int doubled = 0;
    int sum = 0;
    int member = 0;
    // Raised by both shownProvider and keptProvider, so a test that checks it should use only one
    // of the two.
    int disposed = 0;
    int shown = 0;
    int hotelServices = 0; // alive now
};
Counts counts;

class Counter : public Notifier<int> {
public:
    void set(int value) { setState(value); }

protected:
    // Watches nothing, so the count changes through set() and no other provider's change resets it
    // to 0.
    int build(Ref &) override { return 0; }
};
const NotifierProvider<Counter> countProvider;

// ref.watch returns the count and also records the dependency; that record is what makes a later
// set() reach this value. A count of 3 gives 6.
const Provider<int> doubledProvider([](Ref &ref) {
    ++counts.doubled;
    return 2 * ref.watch(countProvider);
});

// Watches the count directly and through doubledProvider.
const Provider<int> sumProvider([](Ref &ref) {
    ++counts.sum;
    return ref.watch(countProvider) + ref.watch(doubledProvider);
});

// The argument picks the member: each name has its own cached value, and the counter covers the
// builds of all names together.
const ProviderFamily<QString, QString> greetingProvider([](Ref &, const QString &name) {
    ++counts.member;
    return QStringLiteral("hello ") + name;
});

// With AutoDispose the value goes at the end of a turn in which nothing holds it. The disposer is
// registered anew by each build, so the counter rises once for each build that is given up.
const Provider<int> shownProvider(
    [](Ref &ref) {
        ++counts.shown;
        ref.onDispose([] { ++counts.disposed; });
        return ref.watch(countProvider);
    },
    Lifetime::AutoDispose);

// Keeps shownProvider alive for as long as it is itself held.
const Provider<int> shownTwiceProvider([](Ref &ref) { return 2 * ref.watch(shownProvider); }, Lifetime::AutoDispose);

// No lifetime is given here, unlike shownProvider, so losing its watchers doesn't drop the value.
// Its disposer runs on a rebuild or when the container ends.
const Provider<int> keptProvider([](Ref &ref) {
    ref.onDispose([] { ++counts.disposed; });
    return ref.watch(countProvider);
});

// A plain flag, not something a provider watches: flipping it marks nothing as outdated and only
// affects builds that run afterwards.
bool failBuilds = false;
const Provider<int> touchyProvider([](Ref &ref) {
    if (failBuilds)
        throw std::runtime_error("refused");
    return ref.watch(countProvider);
});

// The extern line declares the name ahead of the definition whose builder uses it. The lambda
// touches the provider only when a container builds it, long after the constant itself is
// constructed.
extern const Provider<int> selfProvider;
const Provider<int> selfProvider([](Ref &ref) { return ref.watch(selfProvider) + 1; });

// A stand-in for the open hotel, and what is bound to it.
struct OpenHotel {
    QString id; // empty while no hotel is open
    QString role;
    // Compares id and role, so a new role alone is a changed state. Those who depend on the hotel
    // only select the id and don't see that change.
    bool operator==(const OpenHotel &) const = default;
};

class OpenHotelController : public Notifier<OpenHotel> {
public:
    void set(OpenHotel hotel) { setState(std::move(hotel)); }

protected:
    OpenHotel build(Ref &) override { return {}; }
};
const NotifierProvider<OpenHotelController> openHotelProvider;

class HotelService {
public:
    // The constructor and destructor keep the counter equal to the services in existence, which
    // shows whether an old one is still held somewhere.
    explicit HotelService(QString hotelId)
        : hotelId(std::move(hotelId))
    {
        ++counts.hotelServices;
    }
    ~HotelService() { --counts.hotelServices; }
    const QString hotelId;
};

// The return type is spelled out because the two returns, nullptr and make_shared, have different
// types that a lambda can't deduce together.
const Provider<std::shared_ptr<HotelService>> hotelServiceProvider([](Ref &ref) -> std::shared_ptr<HotelService> {
    // Only the id is watched, so going from owner to manager in the same hotel keeps the same
    // service, while another id builds a new one.
    const QString id = ref.watch(openHotelProvider.select(&OpenHotel::id));
    if (id.isEmpty())
        return nullptr;
    return std::make_shared<HotelService>(id);
});

// A hotel-bound notifier: back to its start whenever another hotel opens.
class DraftController : public Notifier<QString> {
public:
    void set(QString draft) { setState(std::move(draft)); }

protected:
    QString build(Ref &ref) override
    {
        // The result is ignored on purpose: watching is what ties the draft to the hotel. When the
        // id changes, build runs again and its empty text replaces the draft.
        ref.watch(openHotelProvider.select(&OpenHotel::id));
        return {};
    }
};
const NotifierProvider<DraftController> draftProvider;

// Remembers how often it was built; the instance survives its rebuilds.
class FollowerController : public Notifier<int> {
public:
    // Set to 0 only when the object is constructed. Reaching 2 therefore proves that both builds
    // ran on one instance.
    int builds = 0;

protected:
    int build(Ref &ref) override
    {
        ++builds;
        return ref.watch(countProvider) + 100;
    }
};
const NotifierProvider<FollowerController> followerProvider;

// Collects, through Ref::listen, the changes of the count it hears.
const Provider<std::shared_ptr<QList<int>>> hearingProvider([](Ref &ref) {
    // The list is shared by the listener and whoever read the value, so a test can still look at
    // it after the build that made it has been replaced.
    auto heard = std::make_shared<QList<int>>();
    ref.listen(countProvider, [heard](const int &, const int &next) { heard->append(next); });
    return heard;
});

// Keeps `source` watched while `view` lives.
Subscription hold(ProviderContainer &container, const Watchable<int> &source, QObject *view)
{
    // The callback does nothing because only the hold on the value matters. Callers may ignore the
    // returned Subscription: discarding it doesn't end the watch, which lasts until close() or the
    // end of the view.
    return container.watch(source, view, [](const int &) {});
}

} // namespace

class StateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and each data row, so no counter carries over
    // from one row to the next.
    void init()
    {
        counts = {};
        failBuilds = false;
    }

    void watcherBuildsAgainWhenItsDependencyChanges()
    {
        ProviderContainer container;
        QCOMPARE(container.read(doubledProvider), 0);
        container.notifier(countProvider).set(3);
        QCOMPARE(container.read(doubledProvider), 6);
        // One build for the first read and one for the read after the change.
        QCOMPARE(counts.doubled, 2);
    }

    void equalValueRebuildsNobody()
    {
        ProviderContainer container;
        container.read(doubledProvider);
        // The count already is 0, so this is no change, and the doubled value must not be marked
        // for another build.
        container.notifier(countProvider).set(0);
        container.flush();
        QCOMPARE(container.read(doubledProvider), 0);
        QCOMPARE(counts.doubled, 1);
    }

    void burstOfChangesInOneTurnRebuildsWatcherOnce()
    {
        ProviderContainer container;
        QObject view;
        QList<int> shown;
        container.watch(doubledProvider, &view, [&](const int &value) { shown << value; });
        for (int value = 1; value <= 5; ++value)
            container.notifier(countProvider).set(value);
        // The one value so far came from watch() itself, which calls back at once with the current
        // value. The five changes have not been passed on yet.
        QCOMPARE(shown, QList<int> { 0 });
        // Delivers the container's own posted work instead of calling flush(), to show that the
        // update also happens without an explicit flush.
        QCoreApplication::sendPostedEvents(); // the end of the turn
        // Only the last count matters: 5 doubled is 10, and the values for 1 to 4 are skipped.
        QCOMPARE(shown, (QList<int> { 0, 10 }));
        QCOMPARE(counts.doubled, 2);
    }

    void watcherOfTwoPathsBuildsOnceAndIsNeverStale()
    {
        ProviderContainer container;
        QObject view;
        hold(container, sumProvider, &view);
        container.notifier(countProvider).set(2);
        // The sum is 2 + 4. Had it been built with the old doubled value, it would be 2 + 0.
        QCOMPARE(container.read(sumProvider), 6); // read before the end of the turn
        container.flush();
        // The count reaches the sum by two paths, yet there is one build at the start and one
        // after the change. The flush finds the sum already up to date from the read.
        QCOMPARE(counts.sum, 2);
        QCOMPARE(counts.doubled, 2);
    }

    void listenGivesPreviousAndNextOfEveryChangeAtOnce()
    {
        ProviderContainer container;
        QObject view;
        QList<QPair<int, int>> changes;
        container.listen(countProvider, &view, [&](const int &before, const int &after) {
            changes.append({ before, after });
        });
        container.notifier(countProvider).set(1);
        container.notifier(countProvider).set(2);
        // Unlike watch, listen doesn't report the current value on subscribing. It also merges
        // nothing: both steps arrive, without a flush.
        QCOMPARE(changes, (QList<QPair<int, int>> { { 0, 1 }, { 1, 2 } }));
    }

    void selectionRebuildsOnlyWhenItsPartChanges()
    {
        ProviderContainer container;
        QObject view;
        QStringList ids;
        container.watch(openHotelProvider.select(&OpenHotel::id), &view, [&](const QString &id) { ids << id; });
        auto &hotel = container.notifier(openHotelProvider);
        hotel.set({ QStringLiteral("h1"), QStringLiteral("owner") });
        container.flush();
        hotel.set({ QStringLiteral("h1"), QStringLiteral("manager") });
        container.flush();
        // The empty id is the first value on subscribing. The second set() changes only the role,
        // so it adds no entry.
        QCOMPARE(ids, (QStringList { QString(), QStringLiteral("h1") }));
    }

    void familyHoldsOneValuePerArgument()
    {
        ProviderContainer container;
        QCOMPARE(container.read(greetingProvider(QStringLiteral("ana"))), QStringLiteral("hello ana"));
        QCOMPARE(container.read(greetingProvider(QStringLiteral("ana"))), QStringLiteral("hello ana"));
        QCOMPARE(container.read(greetingProvider(QStringLiteral("bo"))), QStringLiteral("hello bo"));
        // "ana" is built once for its two reads, and "bo" once.
        QCOMPARE(counts.member, 2);
    }

    void invalidatedValueIsBuiltAgainWhenNextRead()
    {
        ProviderContainer container;
        container.read(doubledProvider);
        container.invalidate(doubledProvider);
        container.flush(); // nobody subscribes: nothing is built yet
        QCOMPARE(counts.doubled, 1);
        container.read(doubledProvider);
        QCOMPARE(counts.doubled, 2);
    }

    void invalidatedWatchedValueIsBuiltAgainAtTheEndOfTheTurn()
    {
        ProviderContainer container;
        QObject view;
        hold(container, doubledProvider, &view);
        container.invalidate(doubledProvider);
        container.flush();
        // Here the view's subscription makes the flush build the value without a read; with no
        // subscriber it would wait for the next one.
        QCOMPARE(counts.doubled, 2);
    }

    void invalidatingAFamilyReachesEveryMember()
    {
        ProviderContainer container;
        container.read(greetingProvider(QStringLiteral("ana")));
        container.read(greetingProvider(QStringLiteral("bo")));
        // Takes the family itself, not one member, and so outdates the values for all names. Two
        // builds before and two after make four.
        container.invalidate(greetingProvider);
        container.read(greetingProvider(QStringLiteral("ana")));
        container.read(greetingProvider(QStringLiteral("bo")));
        QCOMPARE(counts.member, 4);
    }

    void refreshBuildsAtOnce()
    {
        ProviderContainer container;
        container.read(doubledProvider);
        // The count hasn't changed, so the result is still 0; the second build comes from refresh
        // alone, with no flush or further read.
        QCOMPARE(container.refresh(doubledProvider), 0);
        QCOMPARE(counts.doubled, 2);
    }

    void valueIsDroppedAtTheEndOfTheTurnItsLastHolderWent_data()
    {
        // 0 holds shownProvider directly. 1 holds it through shownTwiceProvider, which must itself
        // be dropped before shownProvider is free, all within one flush.
        QTest::addColumn<int>("holder");
        QTest::newRow("watched by a view") << 0;
        QTest::newRow("watched by a value a view watches") << 1;
    }
    void valueIsDroppedAtTheEndOfTheTurnItsLastHolderWent()
    {
        QFETCH(int, holder);
        ProviderContainer container;
        // Made on the heap so that the test can destroy it while the container lives on.
        auto *view = new QObject;
        hold(container, holder == 0 ? shownProvider : shownTwiceProvider, view);
        container.flush();
        QCOMPARE(counts.disposed, 0);
        delete view;
        // Losing the last holder only makes the value due for dropping; the disposer waits for the
        // end of the turn.
        QCOMPARE(counts.disposed, 0);
        container.flush();
        QCOMPARE(counts.disposed, 1);
    }

    void valueReadOnceIsDroppedAtTheEndOfTheTurn()
    {
        ProviderContainer container;
        container.read(shownProvider);
        container.flush();
        // A plain read doesn't hold an AutoDispose value, so it is gone after the flush.
        QCOMPARE(counts.disposed, 1);
    }

    void resubscribeInTheSameTurnKeepsTheValue()
    {
        ProviderContainer container;
        QObject view;
        auto first = hold(container, shownProvider, &view);
        // The value now has no holder. It survives because holders are checked at the end of the
        // turn, and by then the second hold is in place.
        first.close();
        QVERIFY(!first.isActive());
        hold(container, shownProvider, &view);
        container.flush();
        QCOMPARE(counts.shown, 1);
        QCOMPARE(counts.disposed, 0);
    }

    void droppedValueIsBuiltAgainWhenWatchedAgain()
    {
        ProviderContainer container;
        container.read(shownProvider);
        container.flush();
        QObject view;
        hold(container, shownProvider, &view);
        // The flush dropped the value from the read, so watching has to build it a second time.
        QCOMPARE(counts.shown, 2);
    }

    void keptValueOutlivesItsWatchersUntilTheContainerEnds()
    {
        {
            // The inner block ends the container before the last check, so the disposer has to run
            // as part of its destruction.
            ProviderContainer container;
            auto *view = new QObject;
            hold(container, keptProvider, view);
            delete view;
            container.flush();
            QCOMPARE(counts.disposed, 0);
        }
        QCOMPARE(counts.disposed, 1);
    }

    void disposersRunBeforeTheNextBuild()
    {
        ProviderContainer container;
        container.read(keptProvider);
        container.notifier(countProvider).set(1);
        container.read(keptProvider);
        // The container is still alive, so this one disposal belongs to the first build, given up
        // when the read after the change built anew.
        QCOMPARE(counts.disposed, 1);
    }

    void noCallbackReachesADestroyedView()
    {
        ProviderContainer container;
        auto *view = new QObject;
        int calls = 0;
        auto watching = container.watch(doubledProvider, view, [&](const int &) { ++calls; });
        auto listening = container.listen(countProvider, view, [&](const int &, const int &) { ++calls; });
        QCOMPARE(calls, 1); // the watch's first value
        delete view;
        QVERIFY(!watching.isActive());
        QVERIFY(!listening.isActive());
        // A live listener would be called right here and a live watcher by the flush, so the
        // unchanged call count covers both kinds.
        container.notifier(countProvider).set(7);
        container.flush();
        QCOMPARE(calls, 1);
    }

    void closedSubscriptionHearsNothing()
    {
        ProviderContainer container;
        QObject view;
        int calls = 0;
        auto listening = container.listen(countProvider, &view, [&](const int &, const int &) { ++calls; });
        // Ends the listening while the view still lives, so the silence comes from close() and not
        // from the view's destruction.
        listening.close();
        container.notifier(countProvider).set(1);
        QCOMPARE(calls, 0);
    }

    void notifierBuildsAgainOnTheSameInstance()
    {
        ProviderContainer container;
        auto &follower = container.notifier(followerProvider);
        QCOMPARE(follower.state(), 100);
        container.notifier(countProvider).set(5);
        QCOMPARE(container.read(followerProvider), 105);
        // Comparing addresses shows that a reference to a notifier stays valid across a rebuild;
        // only its state goes from 100 to 105.
        QCOMPARE(&container.notifier(followerProvider), &follower);
        QCOMPARE(follower.builds, 2);
    }

    void buildListensUntilItIsReplaced()
    {
        ProviderContainer container;
        const auto heard = container.read(hearingProvider);
        container.notifier(countProvider).set(1);
        container.invalidate(hearingProvider);
        // This read runs the build again, which registers a new listener with a new list and ends
        // the old one. The change to 2 therefore reaches only the second list, although the test
        // still holds the first.
        const auto heardLater = container.read(hearingProvider);
        container.notifier(countProvider).set(2);
        QCOMPARE(*heard, QList<int> { 1 });
        QCOMPARE(*heardLater, QList<int> { 2 });
    }

    void overrideReplacesABuildOrGivesAValue()
    {
        ProviderContainer container(
            { doubledProvider.overrideWith([](Ref &ref) { return 3 * ref.watch(countProvider); }),
                greetingProvider.overrideWith([](Ref &, const QString &name) { return name; }) });
        container.notifier(countProvider).set(2);
        // The replacement gives 3 * 2 = 6, where the original build would give 4.
        QCOMPARE(container.read(doubledProvider), 6);
        QCOMPARE(container.read(greetingProvider(QStringLiteral("ana"))), QStringLiteral("ana"));

        // A notifier is replaced through a factory. The class derives from Counter, so it is still
        // the type that countProvider hands out, and doubledProvider, itself not overridden,
        // computes 2 * 40 = 80 from it.
        ProviderContainer fixed({ countProvider.overrideWith([] {
            class FixedCounter : public Counter {
            protected:
                int build(Ref &) override { return 40; }
            };
            return std::make_unique<FixedCounter>();
        }) });
        QCOMPARE(fixed.read(doubledProvider), 80);
    }

    void failedBuildIsRethrownAndTriedAgainWhenInvalidated()
    {
        ProviderContainer container;
        failBuilds = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, container.read(touchyProvider));
        failBuilds = false;
        // The build would succeed now, but the failure is kept like a value and thrown again until
        // something invalidates it.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, container.read(touchyProvider));
        container.invalidate(touchyProvider);
        QCOMPARE(container.read(touchyProvider), 0);
    }

    void providerWatchingItselfFails()
    {
        ProviderContainer container;
        // The self-dependency has to be detected and reported, since following it would recurse
        // without end.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, container.read(selfProvider));
    }

    void hotelChangeMakesTheHotelScopeAgain()
    {
        ProviderContainer container;
        QObject view;
        std::shared_ptr<HotelService> service;
        container.watch(hotelServiceProvider, &view, [&](const std::shared_ptr<HotelService> &now) { service = now; });
        auto &hotel = container.notifier(openHotelProvider);
        // The callback has already run once, with the null service that belongs to an empty id.
        QVERIFY(!service);

        hotel.set({ QStringLiteral("h1"), QStringLiteral("owner") });
        container.flush();
        QCOMPARE(service->hotelId, QStringLiteral("h1"));
        // Written after the hotel is open, because a change of hotel empties the draft.
        container.notifier(draftProvider).set(QStringLiteral("101-110"));
        // A raw pointer, so that this copy doesn't keep the first service alive and spoil the
        // count further down.
        const HotelService *first = service.get();

        // The same hotel with other rights keeps everything bound to it.
        hotel.set({ QStringLiteral("h1"), QStringLiteral("manager") });
        container.flush();
        QCOMPARE(service.get(), first);
        QCOMPARE(container.read(draftProvider), QStringLiteral("101-110"));

        hotel.set({ QStringLiteral("h2"), QStringLiteral("owner") });
        container.flush();
        QCOMPARE(service->hotelId, QStringLiteral("h2"));
        QCOMPARE(counts.hotelServices, 1); // the first hotel's service is gone
        QCOMPARE(container.read(draftProvider), QString());

        hotel.set({});
        container.flush();
        QVERIFY(!service);
        // Opening no hotel hands the callback a null pointer. The container and the test have then
        // both let go of the last service.
        QCOMPARE(counts.hotelServices, 0);
    }
};

TOLLORA_TEST_MAIN(StateTest)
#include "tst_state.moc"
