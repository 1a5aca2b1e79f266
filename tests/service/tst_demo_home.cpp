// The home page's reads on the demo service: the owner's sample hotels give believable figures,
// and a hotel the platform administrator makes starts with none of its three steps done.

#include "core/auth/current_hotel_controller.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "features/home/home_data.h"
#include "features/home/home_values.h"
#include "features/setup/setup_data/setup_state.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

// The account that posts the new hotel in the second test; the sample hotels are read as the
// desk's default user.
const QString adminEmail = u"platform.owner@tollora.example"_s;


// Watches the source with an empty callback, then polls it while events run until it has stopped
// loading with a value or an error. An error counts as settled, so true means only that waiting is
// over, and callers still check what they read.
template <typename S> bool settled(ProviderContainer &container, const S &source, QObject &holder)
{
    container.watch(source, &holder, [](const auto &) {});
    return QTest::qWaitFor([&] {
        const auto value = container.read(source);
        return !value.isLoading() && (value.hasValue() || value.hasError());
    });
}

} // namespace

class DemoHomeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachSampleHotelGivesTheOwnerBelievableFigures_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::newRow("the lodge") << u"sagarika-digha"_s;
        QTest::newRow("the town hotel") << u"ashoka-bolpur"_s;
    }
    void eachSampleHotelGivesTheOwnerBelievableFigures()
    {
        QFETCH(QString, hotelId);
        DemoProcess demo;
        DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.signedIn());
        QVERIFY(desk.openHotel(hotelId));
        QObject holder;
        QVERIFY(settled(desk.container, setupProvider, holder));
        QVERIFY(settled(desk.container, recentActivityProvider, holder));
        // The dereference relies on openHotel having succeeded above, because currentHotelProvider
        // reads as empty while no hotel is open.
        const HotelSummary hotel = *desk.container.read(currentHotelProvider);
        QVERIFY(hotel.memberCount() > 1);
        const HomeValues values = homeValues({ .hotel = hotel, .setup = desk.container.read(setupProvider) });
        QVERIFY(values.roomsReady);
        QVERIFY(values.setup->rooms().size() >= 20);
        const QList<ActivityItem> history = desk.container.read(recentActivityProvider).value();
        QCOMPARE(history.size(), 4);
        for (const ActivityItem &item : history) {
            QVERIFY(!item.summary.isEmpty());
            QVERIFY(item.createdAt.isValid());
            QVERIFY(item.createdAt.date() <= QDate::currentDate());
            // With the lower bound seven days back, eight calendar dates pass: on the 20th,
            // anything from the 13th to the 20th.
            QVERIFY(item.createdAt.date() >= QDate::currentDate().addDays(-7));
        }
    }

    void aNewHotelStartsWithNoStepDone()
    {
        DemoProcess demo;
        DemoDesk admin(demo.baseUrl);
        QVERIFY(admin.signedIn(adminEmail));
        auto create = admin.api()->post(u"/api/v1/hotels"_s,
            QJsonObject { { u"name"_s, u"Kopai Riverside"_s }, { u"town"_s, u"Bolpur"_s },
                { u"ownerEmail"_s, u"kabir.roy@x.in"_s } });
        QVERIFY(finishes(create));
        // Each step falls back to something empty, so a failed call or an answer without an id
        // ends as an empty string, which the next check catches.
        const QString id = valueOf(create).value_or(QJsonValue()).toObject().value(u"id"_s).toString();
        QVERIFY(!id.isEmpty());

        // A second desk at the same address, so the owner signs in to the running service that has
        // just made the hotel.
        DemoDesk owner(demo.baseUrl);
        QVERIFY(owner.signedIn(u"kabir.roy@x.in"_s, {}));
        QVERIFY(owner.openHotel(id));
        QObject holder;
        QVERIFY(settled(owner.container, setupProvider, holder));
        QVERIFY(settled(owner.container, recentActivityProvider, holder));
        const HotelSummary hotel = *owner.container.read(currentHotelProvider);
        const HomeValues values = homeValues({ .hotel = hotel, .setup = owner.container.read(setupProvider) });
        QCOMPARE(values.steps.done(), 0);
        QVERIFY(values.setupCardShown);
        QVERIFY(!values.roomsReady);
        // No history yet: the card says so.
        const auto history = owner.container.read(recentActivityProvider);
        // Loading is already ruled out by settled above, so this accepts either a read that ended
        // without a value or an empty list.
        QVERIFY(!history.hasValue() || history.value().isEmpty());
    }
};

TOLLORA_TEST_MAIN(DemoHomeTest)
#include "tst_demo_home.moc"
