// The home page's own providers against the fake service: the recent history and the setup
// card's kept flag.

#include "core/live/live_tick.h"
#include "core/settings/settings_file_prefs.h"
#include "features/home/home_data.h"
#include "session_desk.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// QJsonObject::insert replaces a key that is already there, so whatever permissions the base hotel
// carries give way to this list.
QJsonObject hotelWith(const QStringList &permissions)
{
    QJsonObject hotel = hotelJson(u"h1"_s, u"Sagarika"_s);
    hotel.insert(u"permissions"_s, QJsonArray::fromStringList(permissions));
    return hotel;
}

QJsonObject entryJson(int id, const QString &summary)
{
    return { { u"id"_s, id }, { u"userName"_s, u"Rina"_s }, { u"roleName"_s, u"Owner"_s },
        { u"action"_s, u"booking.created"_s }, { u"summary"_s, summary }, { u"platform"_s, u"windows"_s },
        { u"createdAt"_s, u"2026-03-05T09:30:00"_s } };
}

// Inside the struct the member hotelJson hides the free function of that name, so the hotel is
// built by hotelWith, outside it. The opening answer and the signed-in list use the same object
// and cannot disagree on permissions.
struct HomeDesk : SessionDesk {
    explicit HomeDesk(const QStringList &permissions)
        : hotelJson(hotelWith(permissions))
    {
        service.on("POST", u"/api/v1/hotels/:id/open"_s, FakeAnswer::json(hotelJson));
        service.on("GET", u"/api/v1/hotels/:h/activity"_s,
            FakeAnswer::json(QJsonObject { { u"items"_s, QJsonArray { entryJson(7, u"Booking 12 made"_s),
                                                          entryJson(6, u"Room 101 cleaned"_s) } } }));
    }

    // Signs in first, then opens the hotel; a failure of either gives false, which callers must
    // check before reading a provider.
    bool ready()
    {
        if (!signedInWith({ hotelJson }))
            return false;
        auto opening = hotel().open(HotelSummary::fromJson(hotelJson));
        return finishes(opening) && !failureOf(opening);
    }

    // Watched for as long as the desk lives; true once it holds a value or an error.
    bool historyRead()
    {
        container.watch(recentActivityProvider, &views, [](const auto &) {});
        // A value left from an earlier read does not count while a new one is loading. False means
        // qWaitFor ran out of time.
        return QTest::qWaitFor([&] {
            const auto value = container.read(recentActivityProvider);
            return !value.isLoading() && (value.hasValue() || value.hasError());
        });
    }

    // Counts by the filled-in path, with h1 where the route has :h.
    int historyReads() { return int(service.requestsTo("GET", u"/api/v1/hotels/h1/activity"_s).size()); }

    QJsonObject hotelJson;
    // Declared last, so it is destroyed before the inherited container that it watches.
    QObject views;
};

} // namespace

class HomeServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRecentHistoryAsksForFourEntries()
    {
        HomeDesk desk({ u"activity.view"_s });
        QVERIFY(desk.ready());
        QVERIFY(desk.historyRead());
        const QList<FakeRequest> asked = desk.service.requestsTo("GET", u"/api/v1/hotels/h1/activity"_s);
        // Watching the provider and reading it several times must share one request.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().queryValue(u"limit"_s), u"4"_s);
        const QList<ActivityItem> items = desk.container.read(recentActivityProvider).value();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.first().summary, u"Booking 12 made"_s);
        QCOMPARE(items.last().id, 6);
    }

    void theRecentHistoryFollowsTheLiveTick()
    {
        HomeDesk desk({ u"activity.view"_s });
        QVERIFY(desk.ready());
        QVERIFY(desk.historyRead());
        desk.container.notifier(liveTickProvider).bump();
        // The first read made one request and the bump must cause one more, which is waited for
        // because it need not have arrived when bump() returns.
        QTRY_COMPARE(desk.historyReads(), 2);
    }

    void withoutActivityViewNothingIsAsked()
    {
        HomeDesk desk({ u"team.manage"_s });
        QVERIFY(desk.ready());
        QVERIFY(desk.historyRead());
        // Lacking the permission gives an empty value, not an error, so the page has nothing to
        // report.
        QVERIFY(desk.container.read(recentActivityProvider).value().isEmpty());
        desk.container.notifier(liveTickProvider).bump();
        desk.container.flush();
        QCOMPARE(desk.historyReads(), 0);
    }

    void aFailedHistoryIsTheProvidersError()
    {
        HomeDesk desk({ u"activity.view"_s });
        // Registered before the history is read, to take the place of the constructor's answer.
        // Here items is the number 3 instead of an array.
        desk.service.on("GET", u"/api/v1/hotels/:h/activity"_s, FakeAnswer::json(QJsonObject { { u"items"_s, 3 } }));
        QVERIFY(desk.ready());
        QVERIFY(desk.historyRead());
        QVERIFY(desk.container.read(recentActivityProvider).hasError());
    }

    void theHiddenSetupCardStaysHiddenAfterARestart()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"preferences.ini"_s);
        {
            // The inner block ends this container before the next one is made. The second gets its
            // own prefs object on the same path, so the flag has to come through the file.
            ProviderContainer container({ sharedPrefsProvider.overrideWithValue(std::make_shared<SettingsFilePrefs>(file)) });
            QVERIFY(!container.read(setupCardHiddenProvider(u"h1"_s)));
            container.notifier(setupCardHiddenProvider(u"h1"_s)).hide();
            QVERIFY(container.read(setupCardHiddenProvider(u"h1"_s)));
        }
        ProviderContainer again({ sharedPrefsProvider.overrideWithValue(std::make_shared<SettingsFilePrefs>(file)) });
        QVERIFY(again.read(setupCardHiddenProvider(u"h1"_s)));
        // The flag is kept per hotel: hiding the card for h1 leaves it showing for h2.
        QVERIFY(!again.read(setupCardHiddenProvider(u"h2"_s)));
        // Pins the stored form, the key with the hotel id at its end and the text true. Changing
        // either would bring hidden cards back for people with older files.
        QCOMPARE(SettingsFilePrefs(file).getString(u"home_setup_hidden_h1"_s), u"true"_s);
    }

    void aLostWriteStillHidesTheCardForThisRun()
    {
        auto prefs = std::make_shared<MemoryPrefs>();
        // With the write refused, hide() must still change the provider's own state, which is what
        // the page reads.
        prefs->refuseWrites = true;
        ProviderContainer container({ sharedPrefsProvider.overrideWithValue(prefs) });
        container.notifier(setupCardHiddenProvider(u"h1"_s)).hide();
        QVERIFY(container.read(setupCardHiddenProvider(u"h1"_s)));
    }
};

TOLLORA_TEST_MAIN(HomeServiceTest)
#include "tst_home_service.moc"
