// The bookings list on the fake service: the search waits for a pause in typing and shows only
// the answer to the last text, the tabs carry their counts, the empty states, opening a booking
// on the desktop slides the drawer in and on a phone goes to its page; pictures for review.

#include "accessible.h"
#include "booking_json.h"
#include "core/routing/router.h"
#include "core/widgets/controls/segmented.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/bookings_page.h"
#include "features/bookings/detail/booking_drawer.h"
#include "features/bookings/list/booking_rows.h"
#include "features/shell/shell_page.h"
#include "focused_keys.h"
#include "session_desk.h"
#include "shoot.h"
#include "shot_rows.h"
#include "test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString listPath = u"/api/v1/hotels/:id/bookings"_s;

// A booking of `rooms` t1 rooms checking in on `day` of December 2026 for two nights.
QJsonObject listed(const QString &id, qint64 number, const QString &name, int day, int rooms = 1)
{
    QJsonObject json = bookingJson({ bookingLineJson(u"t1"_s, rooms) }, id);
    json.insert(u"number"_s, number);
    json.insert(u"name"_s, name);
    // The day has to be 29 or less, as check-out falls on day + 2 and there is no 32 December.
    json.insert(u"checkIn"_s, QDateTime(QDate(2026, 12, day), QTime(14, 0)).toString(Qt::ISODate));
    json.insert(u"checkOut"_s, QDateTime(QDate(2026, 12, day + 2), QTime(11, 0)).toString(Qt::ISODate));
    json.insert(u"length"_s, 2);
    // Odd numbers are part paid and even ones paid in full: 43 has 5000 with 1000 paid and 4000
    // due, 41 with two rooms has 9000 due, 42 has nothing due.
    json.insert(u"money"_s, bookingMoneyJson(5000.0 * rooms, number % 2 ? 1000 : 5000.0 * rooms));
    return json;
}

QJsonObject listJson(const QJsonArray &items, qint64 upcoming, qint64 past = 3, qint64 cancelled = 1)
{
    return { { u"counts"_s, QJsonObject { { u"upcoming"_s, upcoming }, { u"past"_s, past }, { u"cancelled"_s, cancelled } } },
        { u"items"_s, items }, { u"freeByDate"_s, QJsonObject { { u"2026-12-15"_s, 4 }, { u"2026-12-16"_s, 2 } } } };
}

QJsonArray sampleItems()
{
    // The order is not by day: b4 of the 15th stands after b3 of the 16th. That yields four day
    // groups, for the 15th, 16th, 15th and 20th.
    return { listed(u"b1"_s, 41, u"Ria Sen"_s, 15, 2), listed(u"b2"_s, 42, u"Asha Roy"_s, 15),
        listed(u"b3"_s, 43, u"Dev Das"_s, 16), listed(u"b4"_s, 44, u"Mou Pal"_s, 15), listed(u"b5"_s, 45, u"Tia Ghosh"_s, 20) };
}

std::vector<Route> blankRoutes()
{
    // The pages are empty widgets, since the tests read the router's location and not what a route
    // shows.
    std::vector<Route> routes;
    for (const QString &path : { u"/app"_s, u"/app/bookings"_s, u"/app/bookings/:id"_s, u"/app/setup"_s })
        routes.push_back(Route::page(path, {}, [](const RouteState &, Router &) { return new QWidget; }));
    return routes;
}

// Call open(), then show(), then listed() before touching the rows; listed() and tapBooking() use
// page, which is null until show(). The page is declared after the desk and the router it refers
// to, so it is destroyed before them.
struct ListDesk {
    SessionDesk desk;
    Router router { blankRoutes(), [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/bookings"_s) };
    std::unique_ptr<BookingsPage> page;
    // The answer for a search text; a text not given gets the sample list.
    QHash<QString, FakeAnswer> answers;

    bool open(const QStringList &rights = { u"booking.create"_s })
    {
        // Looks up the answer when a request comes in, so a test may fill answers before or after
        // open().
        desk.service.on("GET", listPath, [this](const FakeRequest &request) {
            return answers.value(request.queryValue(u"q"_s), FakeAnswer::json(listJson(sampleItems(), 5)));
        });
        return desk.openedWith(ownHotelJson(rights));
    }

    BookingsPage *show(ShotSetup setup = {})
    {
        if (!setup.height)
            setup.height = setup.width < 600 ? 844 : 860;
        page = std::make_unique<BookingsPage>(desk.container, router, u"upcoming"_s, std::nullopt);
        showWithContext(page.get(), setup);
        return page.get();
    }

    // False when the list has not come up within the wait, so callers put it in QVERIFY.
    bool listed() { return QTest::qWaitFor([&] { return page->bodyState().startsWith(u"list:"_s); }); }

    // Matches the whole text, so a search for "Asha" does not count as one for "Ash".
    QList<FakeRequest> searches(const QString &q)
    {
        QList<FakeRequest> found;
        for (const FakeRequest &request : desk.service.requestsTo("GET", listPath))
            if (request.queryValue(u"q"_s) == q)
                found.append(request);
        return found;
    }

    void tapBooking(const QString &id)
    {
        // The rows are one widget that places its bookings itself, so a tap is a click at the
        // booking's spot. An empty place means the booking is not shown.
        BookingRows *rows = page->rows();
        const QRect place = rows->placeOf(id);
        QVERIFY(!place.isEmpty());
        QTest::mouseClick(rows, Qt::LeftButton, {}, place.center());
    }
};

} // namespace

class TestBookingsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchTypedFastSendsOneRequestAfterAPauseAndShowsOnlyTheLastAnswer()
    {
        ListDesk desk;
        QVERIFY(desk.open());
        // The shorter text gets the slow answer and the longer one an immediate answer, so the
        // replies come back in the opposite order to the requests.
        desk.answers.insert(u"Ash"_s, FakeAnswer::json(listJson({ listed(u"ash"_s, 7, u"Ash Kar"_s, 18) }, 1)).after(1000ms));
        desk.answers.insert(u"Asha"_s, FakeAnswer::json(listJson({ listed(u"asha"_s, 8, u"Asha Roy"_s, 19) }, 1)));
        BookingsPage *page = desk.show();
        QVERIFY(desk.listed());
        auto *field = page->findChild<QLineEdit *>(u"bookings-search"_s);
        QVERIFY(field);
        for (const QChar key : u"Ash"_s) {
            QTest::keyClick(field, key.toLatin1());
            desk.desk.clock.advance(100ms);
        }
        // The last key's own 100 ms count towards the wait: 100 + 199 = 299 ms leave the search
        // unsent, and 1 ms more makes the 300 ms that send it. Each key starts the wait anew;
        // counted from the first key it would have ended with the loop.
        desk.desk.clock.advance(199ms);
        settle();
        for (const QString &partial : { u"A"_s, u"As"_s, u"Ash"_s })
            QVERIFY(desk.searches(partial).isEmpty());
        desk.desk.clock.advance(1ms);
        QTRY_COMPARE(desk.searches(u"Ash"_s).size(), 1);
        QCOMPARE(page->search(), u"Ash"_s);
        QVERIFY(desk.searches(u"A"_s).isEmpty());
        QVERIFY(desk.searches(u"As"_s).isEmpty());

        // "Ash" is still being answered when "Asha" is asked and answered.
        QTest::keyClick(field, 'a');
        desk.desk.clock.advance(300ms);
        QTRY_COMPARE(desk.searches(u"Asha"_s).size(), 1);
        QTRY_VERIFY(!page->rows()->placeOf(u"asha"_s).isEmpty());
        // The answer for "Ash" was asked for 300 ms earlier and falls due within these 1000 ms,
        // when the list already shows "Asha".
        desk.desk.clock.advance(1000ms);
        QTest::qWait(50);
        settle();
        QVERIFY(!page->rows()->placeOf(u"asha"_s).isEmpty());
        QVERIFY(page->rows()->placeOf(u"ash"_s).isEmpty());
        QCOMPARE(desk.searches(u"Ash"_s).size(), 1);

        // Typed and cleared within the wait: no request for what was typed between.
        QTest::keyClick(field, 'x');
        desk.desk.clock.advance(100ms);
        QTest::keyClick(field, Qt::Key_Backspace);
        desk.desk.clock.advance(300ms);
        settle();
        QVERIFY(desk.searches(u"Ashax"_s).isEmpty());
    }

    void tabsCarryTheirCountsAndGroupsFollowTheServicesOrder()
    {
        ListDesk desk;
        QVERIFY(desk.open());
        BookingsPage *page = desk.show();
        QVERIFY(desk.listed());
        QCOMPARE(page->tabs()->labels(), (QStringList { u"Upcoming 5"_s, u"Past 3"_s, u"Cancelled 1"_s }));
        // The 15th twice: b4 comes after a booking of the 16th.
        const QList<DayGroup> groups = page->rows()->groups();
        QCOMPARE(groups.size(), 4);
        // A group holds its day, the index of its first booking and how many it covers: the first
        // has b1 and b2, the third b4 alone at index 3.
        QCOMPARE(groups[0], (DayGroup { QDate(2026, 12, 15), 0, 2 }));
        QCOMPARE(groups[2], (DayGroup { QDate(2026, 12, 15), 3, 1 }));
        QVERIFY(page->rows()->isTable());

        // Screen readers hear every day head and booking, and press a booking open.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(page->rows());
        QVERIFY(list);
        // Four day heads and five bookings. Child 4 is b3: head of the 15th, b1, b2, head of the
        // 16th, then b3.
        QCOMPARE(list->childCount(), 9);
        QAccessibleInterface *dev = list->child(4);
        // Due is 5000 less the 1000 that odd numbers have paid.
        QCOMPARE(dev->text(QAccessible::Name), u"Booking 43 · Dev Das · 16–18 Dec · Due ₹4,000"_s);
        QCOMPARE(dev->role(), QAccessible::Button);
        dev->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(page->drawer());
        QCOMPARE(page->drawer()->bookingId(), u"b3"_s);
    }

    void emptyHotelAndEmptySearch()
    {
        ListDesk desk;
        desk.answers.insert(QString(), FakeAnswer::json(listJson({}, 0, 0, 0)));
        desk.answers.insert(u"zz"_s, FakeAnswer::json(listJson({}, 0, 0, 0)));
        // Opened without rights, so the button for a new booking is not there at all, not merely
        // hidden.
        QVERIFY(desk.open({}));
        BookingsPage *page = desk.show();
        QTRY_COMPARE(page->bodyState(), u"empty:0"_s);
        QVERIFY(!page->findChild<QWidget *>(u"bookings-new"_s));
        QVERIFY(typeInto(page->findChild<QLineEdit *>(u"bookings-search"_s), u"zz"_s));
        // The search goes out after the 300 ms pause. The service sends the same empty list as
        // before, and the searched text alone makes the state nothing instead of empty.
        desk.desk.clock.advance(300ms);
        QTRY_COMPARE(page->bodyState(), u"nothing:No booking matches “zz”"_s);
    }

    void openingABookingOnTheDesktopSlidesTheDrawerIn()
    {
        ListDesk desk;
        QVERIFY(desk.open());
        // Motion is on and the clock stands still between steps, so the drawer can be caught part
        // of the way.
        BookingsPage *page = desk.show({ .width = 1366, .reduceMotion = false });
        QVERIFY(desk.listed());
        desk.tapBooking(u"b3"_s);
        QTRY_VERIFY(page->drawer());
        QCOMPARE(page->drawer()->bookingId(), u"b3"_s);
        QCOMPARE(desk.desk.container.read(selectedBookingProvider), std::optional(u"b3"_s));
        QCOMPARE(desk.router.location().path(), u"/app/bookings"_s);
        // The offset runs from 1, wholly out, to 0, in place: near 1 at the start, under a half
        // after 210 ms, and 0 by 510 ms.
        QVERIFY(page->drawerOffset() > 0.9);
        desk.desk.clock.advance(210ms);
        QTRY_VERIFY(page->drawerOffset() < 0.5);
        QVERIFY(page->drawerOffset() > 0);
        desk.desk.clock.advance(300ms);
        QTRY_COMPARE(page->drawerOffset(), 0.0);
        QCOMPARE(page->drawer()->geometry(), QRect(page->width() - BookingsPage::drawerWidth, 0, BookingsPage::drawerWidth, page->height()));

        // Another booking slides in afresh; another tab closes the drawer.
        desk.tapBooking(u"b1"_s);
        QTRY_COMPARE(page->drawer()->bookingId(), u"b1"_s);
        QVERIFY(page->drawerOffset() > 0.9);
        // Space on the focused segment picks the tab; changing the tab also clears the selected
        // booking.
        page->tabs()->segment(1)->setFocus();
        QTest::keyClick(page->tabs()->segment(1), Qt::Key_Space);
        QTRY_VERIFY(!page->drawer());
        QCOMPARE(page->tab(), u"past"_s);
        QCOMPARE(desk.desk.container.read(selectedBookingProvider), std::nullopt);
    }

    // The list is one Tab stop: the arrows walk its rows day after day, a screen reader hearing
    // the row the keyboard is on, Enter opens it, and Tab goes on past the list.
    void theListIsOneStopWhoseRowsTheArrowsWalk()
    {
        ListDesk desk;
        QVERIFY(desk.open());
        BookingsPage *page = desk.show({ .width = 1366 });
        QVERIFY(desk.listed());
        BookingRows *rows = page->rows();
        QVERIFY(clickInto(page->findChild<QLineEdit *>(u"bookings-search"_s)));
        // The limit of eight presses makes an unreachable list fail at the check below instead of
        // looping without end.
        for (int press = 0; press < 8 && QApplication::focusWidget() != rows; ++press)
            pressOnFocus(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rows);
        const QHash<QString, QString> guests { { u"b1"_s, u"Ria Sen"_s }, { u"b2"_s, u"Asha Roy"_s }, { u"b3"_s, u"Dev Das"_s },
            { u"b4"_s, u"Mou Pal"_s }, { u"b5"_s, u"Tia Ghosh"_s } };
        // A screen reader asks the list for the item with the focus.
        const auto heard = [&](const QString &id) {
            QAccessibleInterface *focused = accessible(rows)->focusChild();
            return focused && focused->state().focused && focused->text(QAccessible::Name).contains(guests[id]);
        };
        // The rows as they stand, top to bottom.
        QStringList shown { u"b1"_s, u"b2"_s, u"b3"_s, u"b4"_s, u"b5"_s };
        // Sorted by where the rows lie on screen, so the walk is compared with what is seen and
        // not with the order the service sent.
        std::sort(shown.begin(), shown.end(), [&](const QString &a, const QString &b) { return rows->placeOf(a).y() < rows->placeOf(b).y(); });
        QCOMPARE(rows->focusedItem(), shown.first());
        QVERIFY(heard(shown.first()));
        QStringList walked { rows->focusedItem() };
        for (int press = 1; press < shown.size(); ++press) {
            pressOnFocus(Qt::Key_Down);
            QVERIFY(heard(rows->focusedItem()));
            walked << rows->focusedItem();
        }
        QCOMPARE(walked, shown);
        // The last row holds: Down does not wrap to the first.
        pressOnFocus(Qt::Key_Down);
        QCOMPARE(rows->focusedItem(), shown.last());
        pressOnFocus(Qt::Key_Home);
        QCOMPARE(rows->focusedItem(), shown.first());
        // End lands on the fifth row and Up on the fourth, index 3, which Return then opens.
        pressOnFocus(Qt::Key_End);
        pressOnFocus(Qt::Key_Up);
        QCOMPARE(rows->focusedItem(), shown.at(3));
        pressOnFocus(Qt::Key_Return);
        QTRY_VERIFY(page->drawer());
        QCOMPARE(page->drawer()->bookingId(), shown.at(3));
        // Coming back by Tab finds the row that was left, not the first one; the next Tab leaves
        // the list in one step.
        rows->setFocus(Qt::TabFocusReason);
        QCOMPARE(rows->focusedItem(), shown.at(3));
        pressOnFocus(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != rows);
    }

    void onAPhoneABookingOpensOnItsOwnPage()
    {
        ListDesk desk;
        QVERIFY(desk.open());
        BookingsPage *page = desk.show({ .width = 390 });
        QVERIFY(desk.listed());
        // The same list is no table at 390, and a tap there changes the route, where the desktop
        // keeps the route and opens a drawer.
        QVERIFY(!page->rows()->isTable());
        desk.tapBooking(u"b2"_s);
        QTRY_COMPARE(desk.router.location().path(), u"/app/bookings/b2"_s);
        QVERIFY(!page->drawer());
    }

    void pictures_data() { addShotRows({ 1280, 390 }); }

    void pictures()
    {
        ShotSetup setup = shotRow();
        ListDesk desk;
        QVERIFY(desk.open());
        BookingsPage *page = desk.show(setup);
        // No answer was filled in, so the picture holds the sample list, with the 15th heading two
        // groups.
        QVERIFY(desk.listed());
        settle();
        QTest::qWait(50);
        QVERIFY(!saveShot(picture(page), shotName(u"bookings-list"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestBookingsPage)
#include "tst_bookings_page.moc"
