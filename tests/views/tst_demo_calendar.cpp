// The sample lodge's calendar on the demo service, read through the client's own readers: the
// nights of a range with their bookings, day totals for a year, and the free-rooms answer's
// states (plenty free, one room left, full with nearby dates), and both sample hotels' months
// showing every state of a night.

#include "demo_desk.h"
#include "demo_process.h"
#include "features/calendar/calendar_api.h"
#include "features/calendar/calendar_texts.h"
#include "features/calendar/fill_level.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/calendar/free_rooms_answer.h"
#include "features/setup/setup_data/setup_api.h"
#include "core/auth/current_hotel_controller.h"
#include "core/routing/router.h"
#include "core/widgets/band/band_background.h"
#include "features/calendar/cal_view.h"
#include "features/calendar/calendar_page.h"
#include "features/calendar/month_view.h"
#include "features/calendar/tape/tape.h"
#include "features/shell/app_shell.h"
#include "shoot.h"
#include "test_main.h"
#include "demo_hotels.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString townId = u"ashoka-bolpur"_qs;

struct DemoCalendar {
    // The address is checked first, so no sign-in is tried against a service that has none.
    bool ready() { return demo.baseUrl.isValid() && desk.signedIn(); }
    // Turns a reader's task into an optional: empty when `finishes` reports false, otherwise what
    // `valueOf` takes from it. The task is a parameter, so it stays alive for as long as it is
    // waited on.
    template <typename T> std::optional<T> answer(QCoro::Task<T> task) { return finishes(task) ? valueOf(task) : std::nullopt; }
    std::optional<CalendarData> nights(const QDate &from, const QDate &to, const QString &hotel = lodgeId)
    {
        // The temporary CalendarApi lives until the end of this whole expression, so it outlasts
        // the wait inside `answer`. Storing the task and waiting on a later line would lose that.
        return answer(calendar(hotel).nights(from, to));
    }
    std::optional<CalDays> days(const QDate &from, const QDate &to) { return answer(calendar(lodgeId).days(from, to)); }

private:
    CalendarApi calendar(const QString &hotel) { return CalendarApi(desk.api(), hotel); }

public:

    // These two stay in this order: `desk` takes its address from `demo`, and is destroyed before
    // it.
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
};

// The calendar page of a sample hotel in `view`, light in English and dark in Bengali, pictured once
// `shown` holds.
void shootThePage(const QString &hotel, CalView view, int height, const QString &name,
    const std::function<bool(const QWidget &)> &shown)
{
    DemoCalendar desk;
    // A failed QVERIFY returns from this helper only, not from the test function that called it.
    // Both callers have this call as their last statement; one that went on afterwards would have
    // to ask QTest::currentTestFailed() first.
    QVERIFY(desk.ready());
    const std::optional<HotelSummary> summary = desk.desk.hotel(hotel);
    QVERIFY(summary);
    // The hotel is opened, and the opening has to finish without a failure, before any page is
    // built on the container.
    auto opening = desk.desk.container.notifier(currentHotelProvider).open(*summary);
    QVERIFY(finishes(opening) && !failureOf(opening));
    desk.desk.container.notifier(calViewProvider).set(view);
    // The page needs a Router, so this one has a single blank route, a redirect that answers
    // nothing and a last function that gives back the location it was handed.
    Router router { { Route::page(u"/"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); }, [](const Location &at) { return at; } };
    // Two pictures from one container: the first pass is light and English, the second dark and
    // Bengali. The window is new in each pass, so no widget carries its theme or language over.
    for (const bool dark : { false, true }) {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        const ShotSetup setup { .width = 1280, .height = height, .dark = dark, .language = dark ? Language::Bn : Language::En };
        showWithContext(&window, setup);
        // The layout hands the page to `window`, which deletes it at the end of the pass. The
        // container and the router are declared outside the loop and so outlive it.
        column->addWidget(new BandBackground(new CalendarPage(desk.desk.container, router), AppShell::bandHeight, AppShell::bandCurve));
        QTRY_VERIFY_WITH_TIMEOUT(shown(window), 15000);
        settle();
        QVERIFY(!saveShot(picture(&window), shotName(name, setup)).isEmpty());
    }
}

} // namespace

class TestDemoCalendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void theLodgeShowsEveryFreeRoomsState()
    {
        DemoCalendar desk;
        QVERIFY(desk.ready());
        const QDate today = QDate::currentDate();
        const std::optional<CalendarData> data = desk.nights(today, today.addDays(27));
        QVERIFY(data);
        QCOMPARE(data->today(), today);
        QCOMPARE(data->cap(), 20);
        // The expected states sit at fixed distances from today, so the sample bookings have to be
        // laid out relative to the day of the run: over four rooms free on day 3, one on day 6,
        // none on days 9 and 10.
        QVERIFY(data->free(today.addDays(3)) > 4);
        QCOMPARE(data->free(today.addDays(6)), 1);
        QCOMPARE(data->free(today.addDays(9)), 0);
        QCOMPARE(data->free(today.addDays(10)), 0);
        QVERIFY(!data->staying(today.addDays(9)).isEmpty());
        // One booking accounts for the full house: it waits on 20 rooms on day 10, which is the
        // whole cap of 20 and leaves the 0 free checked above.
        const CalBooking party = data->staying(today.addDays(9)).first();
        QCOMPARE(party.waitingOn(today.addDays(10)), 20);

        SetupApi setupApi(desk.desk.api(), lodgeId);
        const std::optional<SetupData> setup = desk.answer(setupApi.load());
        QVERIFY(setup);
        // The stay asked for starts on day 9, already found full, so its rows must add up to 0
        // free rooms and other dates nearby must be offered.
        const FreeRoomsAsk full { today, today.addDays(9), 2, 1 };
        QCOMPARE(totalFree(freeRoomsRows(*setup, *data, full.date, full.nights)), 0);
        QVERIFY(!nearbyDates(*setup, *data, full).isEmpty());
    }

    void theSampleMonthsShowEveryState_data()
    {
        QTest::addColumn<QString>("hotel");
        QTest::newRow("the lodge") << lodgeId;
        QTest::newRow("the town hotel") << townId;
    }
    void theSampleMonthsShowEveryState()
    {
        QFETCH(QString, hotel);
        DemoCalendar desk;
        QVERIFY(desk.ready());
        const QDate today = QDate::currentDate();
        const CalendarRange month = monthRange(today);
        // Reads on through next month because the 28 days checked below can cross a month's end:
        // from 20 March they reach 16 April.
        const QDate last = ymdDate(monthRange(today.addMonths(1)).to);
        const std::optional<CalendarData> data = desk.nights(ymdDate(month.from), last, hotel);
        QVERIFY(data);
        SetupApi setupApi(desk.desk.api(), hotel);
        const std::optional<SetupData> setup = desk.answer(setupApi.load());
        QVERIFY(setup);
        QSet<QString> seen;
        for (QDate date = today; date <= today.addDays(27); date = date.addDays(1)) {
            const qint64 free = data->free(date);
            const Fill fill = fillOf(free, data->cap());
            // The order matters. Full and few come from the fill level; only the days left over
            // are split by their bookings, into "empty" with none and "many" with some.
            seen.insert(fill == Fill::full ? u"full"_s : fill == Fill::few ? u"few"_s : data->booked(date) == 0 ? u"empty"_s : u"many"_s);
            if (setup->seasonOn(date))
                seen.insert(u"season"_s);
            else
                seen.insert(u"no season"_s);
        }
        // The sets must be equal, so each of the six words has to turn up on at least one of the
        // 28 days; how often it does is not checked.
        QCOMPARE(seen, (QSet<QString> { u"full"_s, u"few"_s, u"many"_s, u"empty"_s, u"season"_s, u"no season"_s }));
        // Only the town hotel is held to a season on day 13; the lodge passes this line either
        // way.
        QVERIFY(setup->seasonOn(today.addDays(13)) || hotel == lodgeId);
    }

    void picturesOfTheSampleMonths_data() { theSampleMonthsShowEveryState_data(); }
    void picturesOfTheSampleMonths()
    {
        QFETCH(QString, hotel);
        // Day cells are found by object name, which ends in the ISO date. Today's cell stands for
        // the whole month being up.
        const QString today = u"cal-day-"_s + QDate::currentDate().toString(Qt::ISODate);
        shootThePage(hotel, CalView::month, 1250, u"demo-calendar-"_s + hotel,
            [today](const QWidget &window) { return window.findChild<DayCell *>(today) != nullptr; });
    }

    void theSampleTapesShowEveryKindOfBar()
    {
        DemoCalendar desk;
        QVERIFY(desk.ready());
        const QDate today = QDate::currentDate();
        // The window starts two days back, so 14 days run from day -2 to day 11. The nights read
        // below end at start plus 13, which is the same last day.
        const TapeInputs window { .start = today.addDays(-2), .today = today, .days = 14, .width = 1200 };
        // Filled across both hotels and compared after the loop, so one hotel may lack a kind of
        // bar as long as the other has it.
        QSet<TapeKind> seen;
        for (const QString &hotel : { lodgeId, townId }) {
            const std::optional<CalendarData> data = desk.nights(window.start, window.start.addDays(13), hotel);
            QVERIFY(data);
            SetupApi setupApi(desk.desk.api(), hotel);
            const std::optional<SetupData> setup = desk.answer(setupApi.load());
            QVERIFY(setup);
            const TapeLayout layout(window, *data, *setup);
            for (const TapeRow &row : layout.rows())
                for (const TapeBar &bar : row.bars)
                    seen.insert(bar.kind);
        }
        QCOMPARE(seen, (QSet<TapeKind> { TapeKind::in, TapeKind::gone, TapeKind::wait, TapeKind::repair, TapeKind::booked }));
    }

    void picturesOfTheSampleTapes()
    {
        shootThePage(lodgeId, CalView::rooms, 1600, u"demo-calendar-rooms"_s,
            [](const QWidget &window) { return window.findChild<Tape *>() != nullptr; });
    }

    void dayTotalsOfAYear()
    {
        DemoCalendar desk;
        QVERIFY(desk.ready());
        const QDate today = QDate::currentDate();
        // Today plus 364 days makes 365 dates with both ends counted.
        const std::optional<CalDays> days = desk.days(today, today.addDays(364));
        QVERIFY(days);
        QCOMPARE(days->inService(), 20);
        // Day 9 is the full day of the lodge's nights as well, so the two readers must agree: 20
        // in service, 20 booked, 0 free. Day 100 must have all 20 free.
        QCOMPARE(days->free(today.addDays(9)), 0);
        QCOMPARE(days->booked(today.addDays(9)), 20);
        QCOMPARE(days->free(today.addDays(100)), 20);
    }
};

TOLLORA_TEST_MAIN(TestDemoCalendar)
#include "tst_demo_calendar.moc"
