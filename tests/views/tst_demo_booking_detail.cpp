// Every booking of the demo service's two sample hotels opens in the drawer and reads as its
// state says: upcoming, arriving, partly in, in, partly out, moved, left with a bill, a bill
// cancelled, cancelled with its advance held or kept as a charge; with pictures for review.

#include "demo_desk.h"
#include "demo_process.h"
#include "core/auth/current_hotel_controller.h"
#include "core/routing/router.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/pill.h"
#include "core/widgets/controls/text_block.h"
#include "features/activity/activity_row.h"
#include "features/bookings/detail/booking_detail_view.h"
#include "features/bookings/detail/booking_drawer.h"
#include "core/overlay/overlay.h"
#include "features/guests/docs_settings_page.h"
#include "features/guests/guests_screens.h"
#include "core/widgets/controls/painted_control.h"
#include "shoot.h"
#include "shot_rows.h"
#include "test_main.h"
#include "test_paths.h"
#include "demo_hotels.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {


// Opens sample bookings in a BookingDrawer and checks each in two ways, by the flags of its
// DetailPlan and by the words visible in its painted widgets, with expected() giving what is
// wanted. The ids are read from the sample files while the bookings themselves come through the
// service, so bookings without a row in the table are opened too. The detail is rebuilt as more
// data arrives, so words and sections are polled and not read once. Further tests cover the
// history, the guests window, the storage page and the pictures. DetailDemo must be opened before
// a drawer is built.
std::vector<Route> detailRoutes()
{
    std::vector<Route> routes;
    // An empty widget at each path is enough, because the tests build their drawers and pages by
    // hand and do not look at what the router shows.
    for (const QString &path : { u"/app"_qs, u"/app/bookings"_qs, u"/app/bills"_qs })
        routes.push_back(Route::page(path, {}, [](const RouteState &, Router &) { return new QWidget; }));
    return routes;
}

struct DetailDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    Router router { detailRoutes(), [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_qs); }, Location::parse(u"/app"_qs) };

    bool opened(const QString &hotelId) { return demo.baseUrl.isValid() && desk.openedHotel(hotelId); }

    // The ids of every sample booking of the hotel, as the sample file lists them.
    static QStringList everyBooking(const QString &hotelId)
    {
        // Read from disk and not asked of the service, so a booking that the service leaves out is
        // still tried and fails to open.
        QFile file(TestPaths::demoData() + u"/hotels/"_qs + hotelId + u"/bookings.json"_qs);
        // An unreadable file gives an empty list, which the caller's check on the number of
        // bookings rejects.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList ids;
        for (const QJsonValue &booking : QJsonDocument::fromJson(file.readAll()).object().value(u"bookings"_qs).toArray()) {
            // A booking kept in a file of its own stands in the list as that file's include.
            const QString included = booking.toObject().value(u"$include"_qs).toString();
            // Without an include, isEmpty() ends the condition below before open() is tried, so
            // this file stays closed. The last branch can call readAll() only because open() has
            // already run inside that condition.
            QFile own(TestPaths::demoData() + u"/"_qs + included);
            ids << (included.isEmpty() || !own.open(QIODevice::ReadOnly)
                        ? booking.toObject()
                        : QJsonDocument::fromJson(own.readAll()).object())
                       .value(u"id"_qs)
                       .toString();
        }
        return ids;
    }
};

// Every word the detail shows: its painted paragraphs, pills and buttons.
QStringList wordsIn(QWidget *root)
{
    QStringList words;
    // isVisibleTo() asks whether a widget would show if the root did, so hidden parts are left out
    // whether or not the root itself is on screen. The result is grouped by kind, text blocks,
    // then pills, then buttons, and so is not in reading order.
    for (const TextBlock *block : root->findChildren<TextBlock *>())
        if (block->isVisibleTo(root))
            words << block->text();
    for (const Pill *pill : root->findChildren<Pill *>())
        if (pill->isVisibleTo(root))
            words << pill->text();
    for (const PaintedButton *button : root->findChildren<PaintedButton *>())
        if (button->isVisibleTo(root))
            words << button->label();
    return words;
}

// Each entry is the whole text of a widget and part may stand anywhere in it, so "SG/" is found
// whatever bill number follows. Capitals must match.
bool anyContains(const QStringList &words, const QString &part)
{
    return std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return word.contains(part); });
}

// The table fills these fields by position, so their order matters. The row for 2052 reads as no
// mark, cancelled, no stay shown and an advance box. stay is compared with the plan's stayShown
// and advance with its advanceBox.
struct Expected {
    StayMark mark;
    bool cancelled = false;
    bool stay = false;
    bool advance = false;
    // Words the detail must show.
    QStringList words;
};

// The key is the booking's number and not its id, so 2041 stands for b-sg-2041 and 1041 for
// b-ar-1041. One table serves both hotels, which works because their numbers do not overlap.
const QHash<qint64, Expected> &expected()
{
    // Built on the first call and shared from then on. The caller takes constFind() and constEnd()
    // from two separate calls, which may be compared only because both reach this same table.
    static const QHash<qint64, Expected> table {
        // The lodge.
        { 2030, { StayMark::checkedOut, false, true, false, { u"Checked out"_qs, u"Bill total"_qs, u"SG/"_qs, u"Paid in full"_qs, u"GST bill"_qs } } },
        { 2041, { StayMark::allIn, false, true, false, { u"Checked in"_qs, u"Anniversary trip"_qs } } },
        { 2047, { StayMark::allIn, false, true, false, { u"Without AC"_qs } } },
        { 2050, { StayMark::arriving, false, true, false, { u"Arriving today"_qs, u"Not checked in yet"_qs } } },
        { 2051, { StayMark::arriving, false, true, false, { u"Arriving today"_qs, u"2 to give"_qs } } },
        { 2052, { StayMark::none, true, false, true, { u"Cancelled"_qs, u"advance stays recorded as received."_qs, u"decide what to do with it"_qs } } },
        { 2053, { StayMark::none, false, false, false, { u"Numbers not given yet"_qs, u"No bill yet. It is made at check-out"_qs } } },
        // The town hotel.
        { 1036, { StayMark::checkedOut, false, true, false, { u"Checked out"_qs } } },
        { 1039, { StayMark::allIn, false, true, false, { u"Late"_qs, u"AB/"_qs, u"Cancelled"_qs } } },
        { 1041, { StayMark::allIn, false, true, false, { u"AB/"_qs, u"Bill total"_qs, u"GST bill"_qs, u"Due ₹11,726"_qs } } },
        { 1044, { StayMark::allIn, false, true, false, { u"Checked out"_qs, u"Leaving today"_qs } } },
        { 1045, { StayMark::allIn, false, true, false, { u"Moved from G3"_qs } } },
        { 1047, { StayMark::partlyIn, false, true, false, { u"1 of 2 rooms in"_qs, u"Not checked in yet"_qs } } },
        { 1048, { StayMark::arriving, false, true, false, { u"Arriving today"_qs } } },
        { 1049, { StayMark::none, true, false, false, { u"Cancellation charge"_qs, u"AB/"_qs } } },
        { 1050, { StayMark::none, false, false, false, { u"Change numbers"_qs } } },
    };
    return table;
}

} // namespace

class TestDemoBookingDetail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void everySampleBookingOpensAndReadsAsItsState_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::newRow("seaside lodge") << lodgeId;
        QTest::newRow("town hotel") << townHotelId;
    }
    void everySampleBookingOpensAndReadsAsItsState()
    {
        QFETCH(QString, hotelId);
        DetailDemo run;
        QVERIFY(run.opened(hotelId));
        const QStringList bookings = DetailDemo::everyBooking(hotelId);
        // A sample file that could not be read would otherwise leave the loop below with nothing
        // to do.
        QVERIFY(bookings.size() >= 10);
        int checked = 0;
        for (const QString &id : bookings) {
            BookingDrawer drawer(run.desk.container, run.router, id);
            showWithContext(&drawer, { .width = BookingDrawer::width, .height = 1600 });
            // Waits for either outcome, so a booking that fails to load ends the wait at once
            // instead of using up the ten seconds. The next check then names its id.
            QTRY_VERIFY_WITH_TIMEOUT(drawer.holder()->detail() || drawer.findChild<ErrorBox *>(), 10000);
            QVERIFY2(drawer.holder()->detail(), qPrintable(id));
            BookingDetail *detail = drawer.holder()->detail();
            settle();
            const DetailPlan &plan = detail->plan();
            // These three rules hold for every booking, so they come before the table is
            // consulted. A cancelled booking has neither bill section nor balance strip, any other
            // has both. 1049 is cancelled and so has no bill section, although its words include
            // "AB/".
            QCOMPARE(plan.cancelled, detail->booking().cancelled());
            QCOMPARE(plan.billSection, !plan.cancelled);
            QCOMPARE(plan.balanceStrip, !plan.cancelled);
            const auto wanted = expected().constFind(detail->booking().number);
            // A booking without a row has passed the general checks above and is not counted in
            // checked.
            if (wanted == expected().constEnd())
                continue;
            // The message names the booking, because a bare failure inside the loop would not tell
            // which one it was.
            const QString which = u"booking "_qs + QString::number(wanted.key());
            QVERIFY2(plan.mark == wanted->mark, qPrintable(which));
            QVERIFY2(plan.cancelled == wanted->cancelled, qPrintable(which));
            QVERIFY2(plan.stayShown == wanted->stay, qPrintable(which));
            QVERIFY2(plan.advanceBox == wanted->advance, qPrintable(which));
            // The detail builds again as the board and the setup arrive; its words follow.
            for (const QString &word : wanted->words)
                QTRY_VERIFY2(anyContains(wordsIn(detail), word), qPrintable(which + u": "_qs + word));
            ++checked;
        }
        // The table has seven rows for the lodge and nine for the town hotel, so at the lodge each
        // row must have met its booking. A renumbered sample booking would otherwise drop out of
        // the test unnoticed.
        QVERIFY(checked >= 7);
    }

    void aBookingsHistoryShowsOnlyItsOwnActions()
    {
        DetailDemo run;
        QVERIFY(run.opened(townHotelId));
        BookingDrawer drawer(run.desk.container, run.router, u"b-ar-1041"_qs);
        showWithContext(&drawer, { .width = BookingDrawer::width, .height = 1600 });
        // Its recorded action, and what was done to its bill.
        const auto ofTheBill = [&drawer] {
            // The rows are collected anew on each call, since this runs inside a retried wait
            // while the history is still filling.
            const QList<ActivityRow *> rows = drawer.findChildren<ActivityRow *>();
            return std::count_if(rows.cbegin(), rows.cend(), [](const ActivityRow *row) { return row->item().action.startsWith(u"bill."_qs); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(ofTheBill() > 0, 10000);
        // At least one row must be something other than a bill action. With two bill rows, three
        // rows in all pass and two do not.
        QVERIFY(drawer.findChildren<ActivityRow *>().size() > ofTheBill());
        // Rows about the bill must carry the booking's number as well. A row whose data has no
        // such value reads as 0 and fails.
        for (const ActivityRow *row : drawer.findChildren<ActivityRow *>())
            QCOMPARE(row->item().data->value(u"no"_qs).toInt(), 1041);
    }

    void aSampleBookingShowsItsGuestsAndOpensTheirWindow()
    {
        DetailDemo run;
        QVERIFY(run.opened(lodgeId));
        BookingDrawer drawer(run.desk.container, run.router, u"b-sg-2041"_qs);
        showWithContext(&drawer, { .width = BookingDrawer::width, .height = 1600 });
        QTRY_VERIFY_WITH_TIMEOUT(drawer.findChild<QWidget *>(u"bk-guests-room-201"_qs), 10000);
        // The detail builds again as its data arrives; the section of the last build is laid out.
        const auto laidOut = [&] {
            // Sections of earlier builds may still be among the children, and findChild() could
            // return one of those. One section that is visible and has a height is enough.
            const QList<QWidget *> sections = drawer.findChildren<QWidget *>(u"bk-guests"_qs);
            return std::any_of(sections.cbegin(), sections.cend(),
                [](const QWidget *section) { return section->isVisible() && section->height() > 0; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(laidOut(), 10000);
        settle();
        QVERIFY(!saveShot(picture(&drawer), u"demo-guests-section"_qs).isEmpty());
        auto *open = drawer.findChild<PaintedControl *>(u"bk-guests-open"_qs);
        QVERIFY(open);
        open->tap();
        // The search starts at the top-level widget, so it does not matter where below it the
        // guests window was placed.
        QTRY_VERIFY_WITH_TIMEOUT(drawer.window()->findChild<QWidget *>(u"gd-trip"_qs), 10000);
        // The window may outlast this call, so its absence is awaited before the second drawer is
        // opened.
        Overlay::close(drawer.window()->findChild<QWidget *>(u"guests-window"_qs));
        // The same guest's coming booking finds his IDs on file as saved IDs.
        QTRY_VERIFY_WITH_TIMEOUT(!drawer.window()->findChild<QWidget *>(u"guests-window"_qs), 10000);
        BookingDrawer later(run.desk.container, run.router, u"b-sg-2055"_qs);
        showWithContext(&later, { .width = BookingDrawer::width, .height = 1600 });
        QTRY_VERIFY_WITH_TIMEOUT(later.holder()->detail(), 10000);
        // The result is held until the test ends but not awaited, because the guests window is
        // still open when its picture is taken.
        auto shown = openGuests(run.desk.container, &later, later.holder()->detail()->booking());
        QTRY_VERIFY_WITH_TIMEOUT(later.window()->findChild<QWidget *>(u"gd-saved"_qs), 10000);
        settle();
        QVERIFY(!saveShot(picture(later.window()), u"demo-guests-saved"_qs).isEmpty());
    }

    void theStoragePageShowsTheDemosPlaceAndPhotos()
    {
        DetailDemo run;
        QVERIFY(run.opened(lodgeId));
        DocsSettingsPage page(run.desk.container, [] {});
        showWithContext(&page, { .width = 1280, .height = 1300 });
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QWidget *>(u"ds-connect"_qs), 10000);
        QVERIFY(page.findChild<QWidget *>(u"ds-use-line"_qs));
        // Each step brings up the next: ds-connect leads to ds-use-drive, and that to ds-move.
        // Each control is awaited before it is looked up and tapped, since findChild() gives null
        // for one that is not there yet.
        page.findChild<PaintedControl *>(u"ds-connect"_qs)->tap();
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QWidget *>(u"ds-use-drive"_qs), 10000);
        page.findChild<PaintedControl *>(u"ds-use-drive"_qs)->tap();
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QWidget *>(u"ds-move"_qs), 10000);
        // ds-move can appear while the page is still at work, so the picture also waits for that
        // to end.
        QTRY_VERIFY_WITH_TIMEOUT(!page.isBusy(), 10000);
        settle();
        QVERIFY(!saveShot(picture(&page), u"demo-docs-settings"_qs).isEmpty());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("hotelId");
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        // Six bookings in two looks give twelve rows, named like b-ar-1041-light-en and
        // b-ar-1041-dark-bn. Each pair keeps a booking with its own hotel, as the drawer finds it
        // only when that hotel is open.
        for (const auto &[hotel, id] : { std::pair { townHotelId, u"b-ar-1041"_qs }, std::pair { townHotelId, u"b-ar-1045"_qs },
                 std::pair { townHotelId, u"b-ar-1047"_qs }, std::pair { townHotelId, u"b-ar-1049"_qs },
                 std::pair { lodgeId, u"b-sg-2052"_qs }, std::pair { lodgeId, u"b-sg-2030"_qs } }) {
            QTest::addRow("%s-light-en", qPrintable(id)) << hotel << id << false << Language::En;
            QTest::addRow("%s-dark-bn", qPrintable(id)) << hotel << id << true << Language::Bn;
        }
    }
    void pictures()
    {
        QFETCH(QString, hotelId);
        QFETCH(QString, bookingId);
        QFETCH(bool, dark);
        QFETCH(Language, language);
        DetailDemo run;
        QVERIFY(run.opened(hotelId));
        // The same setup shows the drawer and goes into the picture's name, so the name matches
        // what was drawn.
        const ShotSetup setup { .width = BookingDrawer::width, .height = 1500, .dark = dark, .language = language };
        BookingDrawer drawer(run.desk.container, run.router, bookingId);
        showWithContext(&drawer, setup);
        QTRY_VERIFY_WITH_TIMEOUT(drawer.holder()->detail(), 10000);
        // detail() is there before the last data has arrived, and with no particular word to wait
        // for here, a fixed 300 ms gives the later builds time to come in.
        QTest::qWait(300);
        settle();
        QVERIFY(!saveShot(picture(&drawer), shotName(u"demo-drawer-"_qs + bookingId, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestDemoBookingDetail)
#include "tst_demo_booking_detail.moc"
