// The free-rooms panel on the fake service: the answer by state, typed dates, the WhatsApp send
// through the URL launcher fake (to a valid mobile only), Book starting a booking for the stay,
// and pictures of the panel for review.

#include "calendar_desk.h"
#include "core/auth/current_hotel_controller.h"
#include "core/net/token_store.h"
#include "core/routing/route.h"
#include "core/routing/router.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/form/whatsapp_button.h"
#include "features/bookings/calendar/booking_calendar.h"
#include "features/bookings/calendar/day_grid.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/calendar/calendar_screens.h"
#include "features/calendar/free_rooms_panel.h"
#include "fixture_day.h"
#include "session_desk.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// A Sunday. The date texts the tests look for, such as "Sun, 20 Dec", follow from it and change
// with it.
const QDate asked(2026, 12, 20);

// The hotel open on the fake service, its calendar answering every window with `booked`.
struct Desk : CalendarDesk {
    // Opens the panel for `date`, lets the window settle and looks the panel up; null means that
    // none came up. It does not wait for the calendar's answer, which is what answered() is for.
    FreeRoomsPanel *openPanel(std::optional<QDate> date = asked)
    {
        openFreeRooms(desk.container, router, &window, date);
        settle();
        return window.findChild<FreeRoomsPanel *>();
    }

    // The row of the first room type is taken as the sign that an answer is shown. Gives false
    // when the row does not come before the wait runs out. It returns at once when the row is
    // already there, so it does not tell a new answer from an earlier one.
    bool answered()
    {
        const bool shown = QTest::qWaitFor([&] { return named<QWidget>(u"cal-ask-type-t1"_s) != nullptr; });
        settle();
        return shown;
    }


    // A full house on every night of the window but the stay's.
    void fullAround(const QDate &from, int nights)
    {
        // With 4 rooms of the first type and 2 of the second, { 4, 2 } leaves none free. The loop
        // covers 61 nights: for 20 Dec they run from 30 Nov to 29 Jan. insert() replaces what a
        // date had, so a test calls this first and sets its own counts afterwards.
        for (int d = -20; d <= 40; ++d)
            booked.insert(from.addDays(d), { 4, 2 });
        // Opens the stay's own nights again: for 20 Dec and 2 nights, the 20th and the 21st.
        for (int n = 0; n < nights; ++n)
            booked.remove(from.addDays(n));
    }
};

} // namespace

// Each test builds its own Desk, so bookings, requests and opened links do not carry over to the
// next test. What the panel's first read is to meet has to be set before the panel opens.
class TestFreeRooms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersForTheDateAsked()
    {
        Desk desk;
        // 1 of the 4 rooms of the first type and both of the second are booked, which gives "3
        // free", "None free" and 3 rooms in all.
        desk.booked.insert(asked, { 1, 2 });
        QVERIFY(desk.open());
        desk.show();
        FreeRoomsPanel *panel = desk.openPanel();
        QVERIFY(panel);
        QVERIFY(desk.answered());
        QCOMPARE(desk.named<QLineEdit>(u"cal-ask-date"_s)->text(), u"20 Dec"_s);
        const QStringList texts = shownTexts(desk.named<QWidget>(u"cal-ask-answer"_s));
        QVERIFY2(texts.contains(u"Yes, 3 rooms free"_s), qPrintable(texts.join(u" | "_s)));
        QVERIFY(texts.contains(u"Sun, 20 Dec – Mon, 21 Dec · 1 night"_s));
        QVERIFY(texts.contains(u"3 free"_s));
        QVERIFY(texts.contains(u"None free"_s));
        QVERIFY(texts.contains(u"₹2,500"_s));
        const auto *book = desk.named<BusyButton>(u"cal-ask-book"_s);
        QVERIFY(book->isVisible());
        // The label runs from check-in to check-out, so 1 night from the 20th reads 20–21.
        QCOMPARE(book->label(), u"Book 20–21 Dec"_s);
        QCOMPARE(desk.named<PickChip>(u"cal-ask-season"_s)->accessibleName(), u"Christmas"_s);
    }

    void theMonthCalendarFollowsTheStayAndPicksADate()
    {
        Desk desk;
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/availability/days"_s,
            FakeAnswer::json(QJsonArray { QJsonObject { { u"date"_s, u"2026-12-24"_s }, { u"free"_s, 2 } } }));
        QVERIFY(desk.open());
        desk.show();
        FreeRoomsPanel *panel = desk.openPanel();
        QVERIFY(desk.answered());
        auto *calendar = desk.named<BookingCalendar>(u"cal-ask-calendar"_s);
        QVERIFY(calendar);
        QCOMPARE(calendar->state().checkIn, asked);
        QCOMPARE(calendar->state().checkOut, asked.addDays(1));
        // The month calendar reads from the first of the stay's month, not from the stay's first
        // night.
        QCOMPARE(desk.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/availability/days"_s).first().queryValue(u"from"_s),
            u"2026-12-01"_s);
        // `free` is empty until the days arrive. The empty fallback then gives 0 for the date, so
        // the check goes on polling instead of reading a value that is not there.
        QTRY_COMPARE(calendar->state().free.value_or(FreeDays()).value(u"2026-12-24"_s), 2);
        // The press changes the question and the date field at once. The month calendar's own
        // state may follow later, so that one is polled.
        calendar->findChild<DayGrid *>()->pressItem(u"day-2026-12-24"_s);
        QCOMPARE(panel->ask().date, QDate(2026, 12, 24));
        QCOMPARE(desk.named<QLineEdit>(u"cal-ask-date"_s)->text(), u"24 Dec"_s);
        QTRY_COMPARE(calendar->state().checkIn, QDate(2026, 12, 24));
        // The step from December crosses into a new year, and the month is kept as its first day:
        // 1 January 2027.
        calendar->findChild<PaintedControl *>(u"cal-next"_s)->tap();
        QTRY_COMPARE(calendar->state().month, QDate(2027, 1, 1));
    }

    void aPastDateAsksForToday()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        // 1 December lies before the fixture's day, so the panel moves the question up to `today`
        // and the chip for tonight is lit to match.
        FreeRoomsPanel *panel = desk.openPanel(QDate(2026, 12, 1));
        QCOMPARE(panel->ask().date, today);
        QCOMPARE(desk.named<PickChip>(u"cal-ask-tonight"_s)->look(), PickLook::on);
    }

    void tooFewGivesNearbyDates()
    {
        Desk desk;
        // Everything around 20 Dec is full at first. Emptying 18 Dec (-2) and 23 Dec (+3) then
        // leaves these two as the nearby dates to offer.
        desk.fullAround(asked, 1);
        for (const int offset : { -2, 3 })
            desk.booked.remove(asked.addDays(offset));
        // Leaves 2 rooms of the first type and none of the second. It comes after fullAround(),
        // which clears the stay's nights.
        desk.booked.insert(asked, { 2, 2 });
        QVERIFY(desk.open());
        desk.show();
        FreeRoomsPanel *panel = desk.openPanel();
        // The panel starts at 1 room, so two taps ask for 3.
        desk.named<NumberStepper>(u"cal-ask-rooms"_s)->raiseButton()->tap();
        desk.named<NumberStepper>(u"cal-ask-rooms"_s)->raiseButton()->tap();
        QCOMPARE(panel->ask().want, 3);
        QVERIFY(desk.answered());
        const QStringList texts = shownTexts(desk.named<QWidget>(u"cal-ask-answer"_s));
        QVERIFY2(texts.contains(u"Only 2 free, 3 wanted"_s), qPrintable(texts.join(u" | "_s)));
        QVERIFY(desk.named<QWidget>(u"cal-near-2026-12-18"_s));
        QVERIFY(desk.named<QWidget>(u"cal-near-2026-12-23"_s));
        // Fewer than wanted can still be booked.
        QVERIFY(desk.named<QWidget>(u"cal-ask-book"_s)->isVisible());
        desk.named<PickChip>(u"cal-near-2026-12-23"_s)->tap();
        QCOMPARE(panel->ask().date, QDate(2026, 12, 23));
        QCOMPARE(desk.named<QLineEdit>(u"cal-ask-date"_s)->text(), u"23 Dec"_s);
    }

    void aTypedErrorTakesThePlaceOfTheAnswer()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        FreeRoomsPanel *panel = desk.openPanel();
        QVERIFY(desk.answered());
        // Counted once the first answer is in, so that a further read could only come from what is
        // typed next.
        const int reads = desk.calendarReads();
        // Neither 16 nor 13 is a month, so the text gives no date whichever way round it is read.
        desk.named<QLineEdit>(u"cal-ask-date"_s)->setText(u"16/13"_s);
        settle();
        QCOMPARE(panel->typedError(), AskDateError::unclear);
        QVERIFY(shownTexts(desk.named<QWidget>(u"cal-ask-answer"_s)).contains(u"Write it like 16 jan or 16/1."_s));
        QVERIFY(!desk.named<QWidget>(u"cal-ask-book"_s)->isVisible());
        // Book is hidden by the error, while send is checked for being disabled.
        QVERIFY(!desk.named<QWidget>(u"cal-ask-send"_s)->isEnabled());
        QCOMPARE(desk.named<PickChip>(u"cal-ask-tonight"_s)->look(), PickLook::normal);
        // An empty field is told apart from an unclear one: it gets a prompt instead of the error.
        // Neither of the two may read the calendar.
        desk.named<QLineEdit>(u"cal-ask-date"_s)->setText({});
        settle();
        QVERIFY(shownTexts(desk.named<QWidget>(u"cal-ask-answer"_s)).contains(u"Type a date or pick one."_s));
        QCOMPARE(desk.calendarReads(), reads);
        // Words are read as well, counted from `today`, and a date that can be read brings an
        // answer back.
        desk.named<QLineEdit>(u"cal-ask-date"_s)->setText(u"tomorrow"_s);
        QVERIFY(desk.answered());
        QCOMPARE(panel->ask().date, today.addDays(1));
    }

    void sendsTheAnswerToAValidMobileOnly()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        FreeRoomsPanel *panel = desk.openPanel();
        QVERIFY(desk.answered());
        QVERIFY(panel);

        desk.named<PaintedControl>(u"cal-ask-send"_s)->tap();
        settle();
        QVERIFY(desk.named<QWidget>(u"cal-wa-window"_s));
        // Kept for comparing with the text in the link at the end. The section checked here is the
        // first two lines, the hotel and the stay.
        const QString message = desk.named<TextBlock>(u"cal-wa-text"_s)->text();
        QCOMPARE(message.section(u'\n', 0, 1), u"Sagarika, Digha\nRooms free for Sun, 20 Dec – Mon, 21 Dec (1 night):"_s);
        // Ten digits that are no mobile number open nothing.
        desk.named<QLineEdit>(u"cal-wa-mobile"_s)->setText(u"1234567890"_s);
        // The send window closes in this case too, so the launcher fake and the toast are what
        // show that no link was opened.
        desk.named<PaintedControl>(u"cal-wa-open"_s)->tap();
        QTRY_VERIFY(!desk.named<QWidget>(u"cal-wa-window"_s));
        QVERIFY(desk.desk.platform.urlLauncher->opened.isEmpty());
        QVERIFY(toastTexts(desk.window).join(QString()).startsWith(u"WhatsApp did not open."_s));

        // Nine digits: WhatsApp opens with the message and the desk picks the chat.
        desk.named<PaintedControl>(u"cal-ask-send"_s)->tap();
        settle();
        desk.named<QLineEdit>(u"cal-wa-mobile"_s)->setText(u"983001234"_s);
        desk.named<PaintedControl>(u"cal-wa-open"_s)->tap();
        QTRY_COMPARE(desk.desk.platform.urlLauncher->opened.size(), 1);
        // A path of just "/" means that the link names no number.
        QCOMPARE(desk.desk.platform.urlLauncher->opened.first().path(), u"/"_s);
        // Emptied so that the next wait for one link cannot be met by this one.
        desk.desk.platform.urlLauncher->opened.clear();

        desk.named<PaintedControl>(u"cal-ask-send"_s)->tap();
        settle();
        desk.named<QLineEdit>(u"cal-wa-mobile"_s)->setText(u"9830012345"_s);
        desk.named<PaintedControl>(u"cal-wa-open"_s)->tap();
        QTRY_COMPARE(desk.desk.platform.urlLauncher->opened.size(), 1);
        const QUrl link = desk.desk.platform.urlLauncher->opened.first();
        QCOMPARE(link.host(), u"wa.me"_s);
        // The country code 91 goes in front of the ten digits: 9830012345 becomes 919830012345.
        QCOMPARE(link.path(), u"/919830012345"_s);
        // QUrlQuery leaves a plus sign as it is even when fully decoded, so pluses that stand for
        // spaces are turned back here. For the comparison to hold, the message must have no plus
        // of its own.
        QCOMPARE(QUrlQuery(link).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' '), message);
        QTRY_VERIFY(toastTexts(desk.window).contains(u"WhatsApp is open with the message"_s));
        // The panel stays open behind the send window.
        QVERIFY(desk.window.findChild<FreeRoomsPanel *>());
    }

    void bookStartsABookingForTheStay()
    {
        Desk desk;
        QVERIFY(desk.open());
        desk.show();
        desk.openPanel();
        QVERIFY(desk.answered());
        // 1 night becomes 2, so check-out moves from the 21st to the 22nd.
        desk.named<NumberStepper>(u"cal-ask-nights"_s)->raiseButton()->tap();
        // The longer stay is read afresh before it can be booked.
        QTRY_VERIFY(desk.named<QWidget>(u"cal-ask-book"_s)->isVisible());
        QCOMPARE(desk.named<BusyButton>(u"cal-ask-book"_s)->label(), u"Book 20–22 Dec"_s);
        // Enter in the date field books.
        QTest::keyClick(desk.named<QLineEdit>(u"cal-ask-date"_s), Qt::Key_Return);
        QTRY_VERIFY(desk.named<BookingEditor>(u"booking-editor"_s));
        QVERIFY(!desk.window.findChild<FreeRoomsPanel *>());
        // The draft is read through a reference into the editor, so the editor has to stay open
        // for the checks below.
        const BookingDraft &draft = desk.named<BookingEditor>(u"booking-editor"_s)->draft();
        QCOMPARE(draft.checkInDate, QDate(2026, 12, 20));
        QCOMPARE(draft.length, 2);
    }

    void withoutTheRightThereIsNoBook()
    {
        Desk desk;
        // An empty list of rights. The answer can still be read and sent, only booking is
        // withheld.
        QVERIFY(desk.open({}));
        desk.show();
        FreeRoomsPanel *panel = desk.openPanel();
        QVERIFY(desk.answered());
        QVERIFY(!desk.named<QWidget>(u"cal-ask-book"_s)->isVisible());
        QVERIFY(desk.named<QWidget>(u"cal-ask-send"_s)->isEnabled());
        // With the button hidden, Enter and a direct call to book() are still ways in. Both must
        // leave the panel open and bring no editor.
        QTest::keyClick(desk.named<QLineEdit>(u"cal-ask-date"_s), Qt::Key_Return);
        panel->book();
        settle();
        QVERIFY(desk.window.findChild<FreeRoomsPanel *>());
        QVERIFY(!desk.named<BookingEditor>(u"booking-editor"_s));
    }

    void aFailedReadOffersTryAgain()
    {
        Desk desk;
        QVERIFY(desk.open());
        // Set before the panel opens, so that its first read is the one that fails.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/calendar"_s,
            FakeAnswer::problem(500, u"Server error"_s, u"The calendar is resting"_s, u"down"_s));
        desk.show();
        desk.openPanel();
        QTRY_VERIFY(desk.window.findChild<ErrorBox *>());
        settle();
        QVERIFY(shownTexts(desk.named<QWidget>(u"cal-ask-answer"_s)).contains(u"The calendar is resting"_s));
        QVERIFY(!desk.named<QWidget>(u"cal-ask-send"_s)->isEnabled());
        QVERIFY(!desk.named<QWidget>(u"cal-ask-book"_s)->isVisible());
        const int reads = desk.calendarReads();
        // The route gets a working answer before the retry. The reply covers whatever `from` and
        // `to` the request names, so it fits the window the panel asks for.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/calendar"_s, [&desk](const FakeRequest &request) {
            return FakeAnswer::json(calendarRangeJson(QDate::fromString(request.queryValue(u"from"_s), Qt::ISODate),
                QDate::fromString(request.queryValue(u"to"_s), Qt::ISODate)));
        });
        desk.window.findChild<ErrorBox *>()->retryButton()->click();
        QVERIFY(desk.answered());
        // One click on try again makes exactly one read.
        QCOMPARE(desk.calendarReads(), reads + 1);
        QVERIFY(desk.named<QWidget>(u"cal-ask-send"_s)->isEnabled());
    }

    void pictures_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("want");
        // 2 widths, 2 themes, 2 languages and 2 room counts make 16 rows.
        for (const int width : { 390, 1280 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn })
                    for (const int want : { 1, 3 })
                        QTest::addRow("%d %s %s want %d", width, dark ? "dark" : "light",
                            language == Language::Bn ? "bn" : "en", want)
                            << width << dark << language << want;
    }

    void pictures()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(Language, language);
        QFETCH(int, want);
        Desk desk;
        // Empties 20 and 21 Dec for the stay; the loop below then empties 17, 19 and 24 Dec as
        // nearby dates.
        desk.fullAround(asked, 2);
        for (const int offset : { -3, -1, 4 })
            desk.booked.remove(asked.addDays(offset));
        desk.booked.insert(asked, { 1, 1 });
        // 21 Dec is the tighter night: 2 rooms of the first type and none of the second, so 1 room
        // can be had and 3 cannot.
        desk.booked.insert(asked.addDays(1), { 2, 2 });
        QVERIFY(desk.open());
        const ShotSetup setup { .width = width, .dark = dark, .language = language };
        desk.show(setup);
        desk.openPanel();
        desk.named<NumberStepper>(u"cal-ask-nights"_s)->raiseButton()->tap();
        // Counts from 1, the number of rooms the panel opens with: `want` 3 makes two taps and
        // `want` 1 makes none.
        for (int more = 1; more < want; ++more)
            desk.named<NumberStepper>(u"cal-ask-rooms"_s)->raiseButton()->tap();
        QVERIFY(desk.answered());
        // The clock moves only by the test's hand here. A second on it, then settling, lets what
        // runs on that clock within the second end before the picture is taken.
        desk.desk.clock.advance(std::chrono::milliseconds(1000));
        settle();
        // The setup passed to shotName() holds no room count, so the two counts need base names of
        // their own.
        const QString base = want == 1 ? u"free-rooms"_s : u"free-rooms-few"_s;
        QVERIFY(!saveShot(picture(&desk.window), shotName(base, setup)).isEmpty());
        // The send window is pictured for 1 room only. Its shot name holds no count either, so the
        // row for 3 rooms would write to the same name.
        if (want > 1)
            return;
        desk.named<PaintedControl>(u"cal-ask-send"_s)->tap();
        settle();
        desk.desk.clock.advance(std::chrono::milliseconds(1000));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"free-rooms-send"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestFreeRooms)
#include "tst_free_rooms.moc"
