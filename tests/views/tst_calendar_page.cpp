// The room calendar on the fake service: stepping months reads each month once, a month that
// fails keeps its bar, a night opens its panel (beside the grid, or in a sheet on phones) with
// its actions by state and right, a setup that fails offers a retry, focus requests and local
// midnight move the page, the home page's next-nights card, and pictures for review.

#include "calendar_desk.h"
#include "core/format/booking_words.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/controls/text_block.h"
#include "features/calendar/cal_focus.h"
#include "features/calendar/cal_view.h"
#include "features/calendar/calendar_data.h"
#include "features/calendar/calendar_page.h"
#include "features/calendar/calendar_screens.h"
#include "features/calendar/month_view.h"
#include "features/calendar/next_nights.h"
#include "features/calendar/night_panel.h"
#include "features/calendar/tape/booking_brief.h"
#include "features/calendar/tape/tape_view.h"
#include "features/calendar/types_view.h"
#include "features/calendar/year_view.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/shell/app_shell.h"
#include "shot_rows.h"
#include "toast_texts.h"
#include "test_main.h"
#include "fixture_day.h"

#include <QAccessible>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {


// Tests of the calendar page, its night panel and the home page's card, run against a desk with a
// fake service, clock and router. A test first fills the desk's booked counts, bookings or
// failures, then opens the page, and waits until a widget with a known key such as
// cal-day-2026-12-20 exists before it checks anything. Checks read three places: the widgets found
// by key, the page's place(), and the list of requests the service received. Dates hang on the
// fixture's today, 15 December 2026, and figures on a hotel of six rooms, so changing either
// breaks many expected texts.
QString dayKey(const QDate &date) { return u"cal-day-"_s + date.toString(Qt::ISODate); }
QString yearKey(const QDate &date) { return u"cal-year-"_s + date.toString(Qt::ISODate); }

// Nights of the year with each heat level, a season night among them.
QMap<QDate, std::pair<qint64, qint64>> yearFixture()
{
    // Each pair is rooms booked of type t1 (four rooms) and of type t2 (two rooms), so { 4, 2 } is
    // a full night of six and { 4, 1 } leaves one free. Dates not listed have nothing booked. The
    // last entry is the final night of the twelve months the year view covers, which guards that
    // edge.
    return { { QDate(2026, 12, 10), { 1, 0 } }, { QDate(2026, 12, 20), { 3, 0 } }, { QDate(2026, 12, 25), { 4, 2 } },
        { QDate(2027, 1, 12), { 1, 0 } }, { QDate(2027, 3, 5), { 2, 0 } }, { QDate(2027, 3, 6), { 4, 1 } },
        { QDate(2027, 11, 30), { 4, 2 } } };
}

// A desk with the whole page in its window. Fixture data such as booked, bookings and failing must
// be set before openPage(), since opening the page starts the first read.
struct PageDesk : CalendarDesk {
    // Null until openPage() makes the page. The tests that need other rights than open() gives by
    // default call open() themselves and set this field by hand.
    CalendarPage *page = nullptr;

    // In `view`, or in the stored one (none) without it.
    bool openPage(ShotSetup setup = {}, std::optional<CalView> view = CalView::month)
    {
        if (!open())
            return false;
        // Set before the page is made, so the first body drawn and the first request already
        // belong to this view. Without a view nothing is stored, and the page picks its own
        // default.
        if (view)
            desk.container.notifier(calViewProvider).set(*view);
        // The window takes its context first, so the page is drawn under it from the start.
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        show(setup);
        page = new CalendarPage(desk.container, router);
        column->addWidget(new BandBackground(page, AppShell::bandHeight, AppShell::bandCurve));
        settle();
        return true;
    }

    // Waits for the day's box to exist, which happens after the year's answer has come and been
    // drawn, then lets the window settle. The result tells whether the box turned up in time;
    // callers wrap it in QVERIFY so that a test stops there and does not go on to use a null box.
    bool yearShown(const QDate &date)
    {
        const bool shown = QTest::qWaitFor([&] { return named<YearDay>(yearKey(date)) != nullptr; });
        settle();
        return shown;
    }

    // The same wait for the month view. Tests pass the last day of a month, such as 31 January, to
    // know that the month they stepped to is drawn and not the one before it.
    bool dayShown(const QDate &date)
    {
        const bool shown = QTest::qWaitFor([&] { return named<DayCell>(dayKey(date)) != nullptr; });
        settle();
        return shown;
    }

    // Waits for the control: a bar is drawn again on the turn after the answer that changed it.
    void tap(const QString &key)
    {
        // A control that does not appear fails the test and leaves tap(), but the calling test
        // carries on with its next line, because the macro returns from this function alone.
        QTRY_VERIFY2(named<PaintedControl>(key), qPrintable(key));
        // Looked up again and not kept from the wait, as the bar may have been drawn anew with
        // other widgets.
        named<PaintedControl>(key)->tap();
        settle();
    }
};

// A waiting booking, a guest in now, one coming and one gone, over the rooms view's first window.
QJsonArray tapeBookings()
{
    // The arguments run id, guest, first night, number of nights, room, rooms and state. Two
    // bookings test the window's left edge at 13 December: number 21 begins on the 12th and runs
    // into it, and number 23 holds the nights of the 10th to the 13th, so just its last night
    // falls inside. Number 24 has no room and asks for two.
    return { calBookingJson(21, u"Mitra"_s, QDate(2026, 12, 12), 5, u"r1"_s, 1, u"in"_s),
        calBookingJson(22, u"Sen"_s, QDate(2026, 12, 17), 3, u"r2"_s),
        calBookingJson(23, u"Das"_s, QDate(2026, 12, 10), 4, u"r3"_s, 1, u"left"_s),
        calBookingJson(24, u"Roy"_s, QDate(2026, 12, 16), 2, std::nullopt, 2) };
}

// Finds a direct child by its spoken name; it does not look deeper, and the first match wins if
// two share a name. A null child is skipped, and no match gives null, so callers check the result
// before they use it.
QAccessibleInterface *accessibleNamed(QAccessibleInterface *parent, const QString &name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface *child = parent->child(i); child && child->text(QAccessible::Name) == name)
            return child;
    // Reached when no child has the name, for instance when the item is not drawn in the current
    // window.
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot without that ending. Every test builds its own desk on the stack, so no stored
// view, request list or clock time passes from one to the next.
class TestCalendarPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Passing nullopt leaves calViewProvider untouched, which is the one way here to reach the
    // page's default view. Other tests of the year open it the same way.
    void aPageWithNoStoredViewShowsTheYear()
    {
        PageDesk desk;
        QVERIFY(desk.openPage({}, std::nullopt));
        QCOMPARE(desk.page->view(), CalView::year);
        QTRY_VERIFY(desk.named<QWidget>(u"cal-body-year"_s));
    }

    // The levels follow the share of six rooms that is booked: 0 rooms give 0, 1 gives 1, 2 give
    // 2, 3 give 3, 5 give 4 and 6 give 5. So 6 March with 4 + 1 booked is level 4 with 1 free. The
    // spoken text counts booked rooms for a past night and free ones from today on, and names the
    // year when it is not the current one.
    void theYearColoursEachNightByHowMuchIsBooked_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("past, a few booked") << QDate(2026, 12, 10) << 1 << u"Thursday, 10 December · 1 booked"_s;
        QTest::newRow("nothing booked") << QDate(2026, 12, 18) << 0 << u"Friday, 18 December · 6 free"_s;
        QTest::newRow("half") << QDate(2026, 12, 20) << 3 << u"Sunday, 20 December · 3 free"_s;
        QTest::newRow("full") << QDate(2026, 12, 25) << 5 << u"Friday, 25 December · Full"_s;
        QTest::newRow("a few") << QDate(2027, 1, 12) << 1 << u"Tuesday, 12 January 2027 · 5 free"_s;
        QTest::newRow("up to half") << QDate(2027, 3, 5) << 2 << u"Friday, 5 March 2027 · 4 free"_s;
        QTest::newRow("nearly full") << QDate(2027, 3, 6) << 4 << u"Saturday, 6 March 2027 · 1 free"_s;
        QTest::newRow("the window's last night") << QDate(2027, 11, 30) << 5 << u"Tuesday, 30 November 2027 · Full"_s;
    }
    void theYearColoursEachNightByHowMuchIsBooked()
    {
        QFETCH(QDate, date);
        QFETCH(int, level);
        QFETCH(QString, spoken);
        PageDesk desk;
        desk.booked = yearFixture();
        QVERIFY(desk.openPage({}, std::nullopt));
        QVERIFY(desk.yearShown(today));
        // Found after yearShown(), so the year is drawn and a null here means that this date has
        // no box, not that the answer is late.
        auto *box = desk.named<YearDay>(yearKey(date));
        QVERIFY(box);
        QCOMPARE(box->look().level, level);
        QCOMPARE(box->accessibleName(), spoken);
        QCOMPARE(box->accessibleRole(), QAccessible::Button);
        // True for the 10 December row alone, as the other rows lie after today.
        QCOMPARE(box->look().past, date < today);
        QCOMPARE(box->isSelected(), false);
    }

    // The year begins with the first day of today's month and not with today, so 1 to 14 December
    // are in it as past nights. The range has both ends included, 1 December to 30 November, and
    // one request covers it.
    void theYearIsTwelveMonthsFromTodaysReadOnce()
    {
        PageDesk desk;
        desk.booked = yearFixture();
        QVERIFY(desk.openPage({}, std::nullopt));
        QVERIFY(desk.yearShown(today));
        const QList<FakeRequest> reads = desk.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/calendar/days"_s);
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.first().queryValue(u"from"_s), u"2026-12-01"_s);
        QCOMPARE(reads.first().queryValue(u"to"_s), u"2027-11-30"_s);
        QCOMPARE(desk.named<TextBlock>(u"cal-year-title"_s)->text(), u"December 2026 – November 2027"_s);
        QVERIFY(desk.named<YearDay>(yearKey(today))->isSelected());
        QVERIFY(desk.named<YearDay>(yearKey(QDate(2026, 12, 24)))->look().season);
        // The days just outside each end have no box, so the grid is not filled up with
        // neighbouring months' nights.
        QVERIFY(!desk.named<YearDay>(yearKey(QDate(2026, 11, 30))));
        QVERIFY(!desk.named<YearDay>(yearKey(QDate(2027, 12, 1))));
        // December has 1 + 3 + 6 = 10 room nights booked out of 31 × 6 = 186, which is 5.4% and is
        // spoken as 5%. The 25th is its one full night. A month with no full night, such as
        // February, leaves that part of the text out.
        QCOMPARE(desk.named<PaintedControl>(u"cal-month-2026-12"_s)->accessibleName(),
            u"December 2026 · 5% booked · 1 night full"_s);
        QCOMPARE(desk.named<PaintedControl>(u"cal-month-2027-2"_s)->accessibleName(), u"February 2027 · 0% booked"_s);

        // Every title and box it draws, by key, inside the view and apart from one another.
        auto *view = desk.named<YearView>(u"cal-body-year"_s);
        const QList<CalBody::Drawn> drawn = view->drawn();
        // Twelve month titles and 365 day boxes; the 29th of February does not come into it, since
        // the February covered is that of 2027. If the fixture's today moved so that the range
        // held a leap day, this would be 366.
        QCOMPARE(drawn.size(), 12 + 365);
        QCOMPARE(drawn.first().key, u"cal-month-2026-12"_s);
        QCOMPARE(drawn.last().key, u"cal-year-2027-11-30"_s);
        for (int i = 0; i < drawn.size(); ++i) {
            QVERIFY2(view->rect().contains(drawn.at(i).rect), qPrintable(drawn.at(i).key));
            // Compares each box with the one drawn just before it, so drawn() has to keep its
            // order: a month's title first, then its days in turn.
            if (i > 0)
                QVERIFY(!drawn.at(i).rect.intersects(drawn.at(i - 1).rect));
        }
        QCOMPARE(drawn.at(1).key, u"cal-year-2026-12-01"_s);
        QCOMPARE(drawn.at(1).rect.height(), int(YearDay::height));
    }

    // The widths fall on both sides of 600, where the page changes from a panel beside the grid to
    // a sheet.
    void aDayOfTheYearOpensItsNight_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("tablet") << 900;
        QTest::newRow("phone") << 390;
    }
    void aDayOfTheYearOpensItsNight()
    {
        QFETCH(int, width);
        PageDesk desk;
        desk.booked = yearFixture();
        QVERIFY(desk.openPage({ .width = width }, std::nullopt));
        QVERIFY(desk.yearShown(today));
        desk.tap(yearKey(QDate(2026, 12, 20)));
        QCOMPARE(desk.page->place().day, QDate(2026, 12, 20));
        // The selection is waited for, while place() is checked at once: the page's place changes
        // with the tap, and the boxes may be drawn a turn later.
        QTRY_VERIFY(desk.named<YearDay>(yearKey(QDate(2026, 12, 20)))->isSelected());
        QVERIFY(!desk.named<YearDay>(yearKey(today))->isSelected());
        if (width >= 600) {
            QTRY_VERIFY(shownTexts(desk.named<QWidget>(u"cal-panel"_s)).contains(u"Sunday, 20 December"_s));
            // The panel makes its own calendar read, starting at the chosen night, because the
            // year's answer comes from another address and the panel lists that night's details.
            QCOMPARE(desk.readFroms().last(), u"2026-12-20"_s);
        } else {
            QVERIFY(!desk.named<QWidget>(u"cal-panel"_s));
            QTRY_VERIFY(desk.named<QWidget>(u"cal-sheet"_s));
        }
        // Choosing a night must not read the year again, whatever the width.
        QCOMPARE(desk.desk.service.requestsTo("GET", u"/api/v1/hotels/:id/calendar/days"_s).size(), 1);
    }

    // Opening the month that holds today chooses today; opening another month chooses its first
    // day.
    void aMonthsTitleOpensTheMonth_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QDate>("day");
        QTest::newRow("this month") << u"cal-month-2026-12"_s << QDate(2026, 12, 1) << today;
        QTest::newRow("a later month") << u"cal-month-2027-3"_s << QDate(2027, 3, 1) << QDate(2027, 3, 1);
    }
    void aMonthsTitleOpensTheMonth()
    {
        QFETCH(QString, key);
        QFETCH(QDate, month);
        QFETCH(QDate, day);
        PageDesk desk;
        QVERIFY(desk.openPage({}, std::nullopt));
        QVERIFY(desk.yearShown(today));
        desk.tap(key);
        QTRY_COMPARE(desk.page->view(), CalView::month);
        QCOMPARE(desk.page->place().month, month);
        QCOMPARE(desk.page->place().day, day);
        // Opening a month by its title changes the stored view as well, so the page would come
        // back in the month view and not in the year.
        QCOMPARE(desk.desk.prefs->getString(u"calendar.view"_s), std::optional(u"month"_s));
        QVERIFY(desk.dayShown(day));
        QVERIFY(desk.named<DayCell>(dayKey(day))->isSelected());
    }

    void aYearThatCannotBeReadOffersARetry()
    {
        PageDesk desk;
        // Failures are keyed by the first date of the request, and the year's range begins on 1
        // December.
        desk.failing.insert(QDate(2026, 12, 1));
        QVERIFY(desk.openPage({}, std::nullopt));
        QTRY_VERIFY(desk.window.findChild<ErrorBox *>());
        QVERIFY(desk.named<QWidget>(u"cal-waiting"_s));
        QVERIFY(!desk.named<YearDay>(yearKey(today)));
        // Cleared before the retry is pressed; otherwise the second read would meet the same
        // failure and the box would stay.
        desk.failing.clear();
        desk.window.findChild<ErrorBox *>()->retryButton()->click();
        QVERIFY(desk.yearShown(today));
        QVERIFY(!desk.window.findChild<ErrorBox *>());
    }

    // Future nights show free rooms and past nights show booked ones. On the 21st three of the
    // four t1 rooms are booked, so the cell says 1; on the 10th, already past, it says 2, the
    // number booked. A zero is written out for a full future night but left blank for a past night
    // with nothing booked.
    void theTypesTableShowsEachTypeNightByNight()
    {
        PageDesk desk;
        desk.booked = { { QDate(2026, 12, 10), { 2, 0 } }, { QDate(2026, 12, 20), { 4, 2 } }, { QDate(2026, 12, 21), { 3, 0 } } };
        QVERIFY(desk.openPage({}, CalView::types));
        QTRY_VERIFY(desk.named<TypeCell>(u"cal-tc-t1-2026-12-20"_s));
        settle();
        // Finds the cell anew at each call, so the same helper also reads the table after it has
        // been switched to booked figures further down.
        const auto text = [&](const QString &key) { return desk.named<TypeCell>(key)->look().text; };
        QCOMPARE(text(u"cal-tc-t1-2026-12-20"_s), u"0"_s);
        QCOMPARE(text(u"cal-tc-t2-2026-12-20"_s), u"0"_s);
        QCOMPARE(text(u"cal-tc-all-2026-12-20"_s), u"0"_s);
        QCOMPARE(text(u"cal-tc-t1-2026-12-21"_s), u"1"_s);
        QCOMPARE(text(u"cal-tc-all-2026-12-22"_s), u"6"_s);
        QCOMPARE(text(u"cal-tc-t1-2026-12-10"_s), u"2"_s);
        QCOMPARE(text(u"cal-tc-t2-2026-12-10"_s), QString());
        QVERIFY(desk.named<TypeCell>(u"cal-col-2026-12-15"_s)->look().today);
        QVERIFY(desk.named<TypeCell>(u"cal-col-2026-12-24"_s)->look().season);
        QCOMPARE(desk.named<TypeCell>(u"cal-tc-t1-2026-12-20"_s)->accessibleName(), u"AC Double · Sunday, 20 December · 0"_s);
        const QStringList texts = shownTexts(desk.named<QWidget>(u"cal-types"_s));
        QVERIFY(texts.contains(u"0 = full"_s));
        QVERIFY(texts.contains(u"Past days show what was booked"_s));

        // A column per day sharing the width, inside the view: nothing scrolls sideways.
        auto *view = desk.named<TypesView>(u"cal-body-types"_s);
        const QList<CalBody::Drawn> drawn = view->drawn();
        // Four cells for each of December's 31 days: the column head, the two types and the row
        // for all rooms, 124 in total.
        QCOMPARE(drawn.size(), 31 * 4);
        QList<int> widths;
        for (const CalBody::Drawn &each : drawn) {
            QVERIFY2(view->rect().contains(each.rect), qPrintable(each.key));
            if (each.key.startsWith(u"cal-col-"_s))
                widths.append(each.rect.width());
        }
        QCOMPARE(widths.size(), 31);
        // The view's width seldom divides evenly by the number of days, so whole-pixel columns may
        // differ by one pixel and no more.
        QVERIFY(*std::max_element(widths.cbegin(), widths.cend()) - *std::min_element(widths.cbegin(), widths.cend()) <= 1);

        desk.tap(u"cal-tc-t1-2026-12-20"_s);
        QCOMPARE(desk.page->place().day, QDate(2026, 12, 20));
        QTRY_VERIFY(desk.named<TypeCell>(u"cal-col-2026-12-20"_s)->look().selected);
        QTRY_VERIFY(shownTexts(desk.named<QWidget>(u"cal-panel"_s)).contains(u"Sunday, 20 December"_s));
        // The second segment switches the table to booked figures. The cell for the 21st then goes
        // from 1 free to 3 booked, and the 22nd, with nothing booked, goes from 6 to blank.
        static_cast<PaintedControl *>(desk.named<Segmented>(u"cal-show"_s)->segment(1))->tap();
        QTRY_VERIFY(desk.page->place().showBooked);
        QTRY_COMPARE(text(u"cal-tc-t1-2026-12-21"_s), u"3"_s);
        QCOMPARE(text(u"cal-tc-all-2026-12-22"_s), QString());
    }

    // On a phone the table turns into one row per day with three chips, for t1, t2 and all rooms
    // in that order. A past day with nothing booked keeps its chip as an outline around a single
    // space, so the row still has three.
    void thePhoneListHasARowPerDay()
    {
        PageDesk desk;
        desk.booked = { { QDate(2026, 12, 10), { 0, 0 } }, { QDate(2026, 12, 20), { 4, 2 } } };
        QVERIFY(desk.openPage({ .width = 390 }, CalView::types));
        QTRY_VERIFY(desk.named<TypeDayRow>(u"cal-row-2026-12-20"_s));
        settle();
        auto *row = desk.named<TypeDayRow>(u"cal-row-2026-12-20"_s);
        QCOMPARE(row->look().chips.size(), 3);
        QCOMPARE(row->look().chips.at(0).text, u"0"_s);
        QCOMPARE(row->accessibleName(), u"Sunday, 20 December · AC Double 0 · Non-AC Single 0 · All 0"_s);
        auto *past = desk.named<TypeDayRow>(u"cal-row-2026-12-10"_s);
        QVERIFY(past->look().past);
        QCOMPARE(past->look().chips.at(2).text, u" "_s);
        QVERIFY(past->look().chips.at(2).outline.has_value());
        QVERIFY(desk.named<TypeDayRow>(u"cal-row-2026-12-15"_s)->isSelected());
        // One entry per day and no head cells, against four per day in the wide table.
        QCOMPARE(desk.named<TypesView>(u"cal-body-types"_s)->drawn().size(), 31);
        QVERIFY(!desk.named<QWidget>(u"cal-panel"_s));
        desk.tap(u"cal-row-2026-12-20"_s);
        QCOMPARE(desk.page->place().day, QDate(2026, 12, 20));
        QTRY_VERIFY(desk.named<QWidget>(u"cal-sheet"_s));
    }

    // Each step is waited for by the last day of the new month before the next tap, so that the
    // three reads come in a known order. The list is compared before going back to today, so it
    // covers the forward steps alone.
    void steppingMonthsReadsEachMonthOnce()
    {
        PageDesk desk;
        QVERIFY(desk.openPage());
        QVERIFY(desk.dayShown(today));
        desk.tap(u"cal-next"_s);
        QVERIFY(desk.dayShown(QDate(2027, 1, 31)));
        desk.tap(u"cal-next"_s);
        QVERIFY(desk.dayShown(QDate(2027, 2, 28)));
        QCOMPARE(desk.readFroms(), (QStringList { u"2026-12-01"_s, u"2027-01-01"_s, u"2027-02-01"_s }));
        QCOMPARE(desk.named<TextBlock>(u"cal-label"_s)->text(), u"February 2027"_s);
        desk.tap(u"cal-today"_s);
        QVERIFY(desk.dayShown(today));
        QCOMPARE(desk.page->place().month, QDate(2026, 12, 1));
    }

    // The 20th has all four t1 rooms booked and both t2 rooms free. It reads as full just because
    // the filter is on t1, which shows that the figure is worked out from the chosen type and not
    // from the hotel.
    void theMenusChooseAFilterAndAView()
    {
        PageDesk desk;
        desk.booked.insert(QDate(2026, 12, 20), { 4, 0 });
        QVERIFY(desk.openPage());
        QVERIFY(desk.dayShown(today));
        desk.tap(u"cal-type"_s);
        QTRY_VERIFY(desk.named<PaintedControl>(u"cal-type-t2"_s));
        QCOMPARE(desk.named<PaintedControl>(u"cal-type-t2"_s)->accessibleName(), u"Non-AC Single"_s);
        desk.tap(u"cal-type-t1"_s);
        QTRY_COMPARE(desk.page->place().typeId, std::optional(u"t1"_s));
        QTRY_COMPARE(desk.named<DayCell>(dayKey(QDate(2026, 12, 20)))->look().figure, u"Full"_s);
        desk.tap(u"cal-view"_s);
        QTRY_VERIFY(desk.named<PaintedControl>(u"cal-view-rooms"_s));
        desk.tap(u"cal-view-rooms"_s);
        QTRY_COMPARE(desk.page->view(), CalView::rooms);
        QCOMPARE(desk.desk.prefs->getString(u"calendar.view"_s), std::optional(u"rooms"_s));
        QTRY_VERIFY(desk.named<QWidget>(u"cal-body-rooms"_s));
    }

    void aMonthThatFailsKeepsItsBar()
    {
        PageDesk desk;
        // Just the January read fails; December still answers, so stepping back can show a drawn
        // month again.
        desk.failing.insert(QDate(2027, 1, 1));
        QVERIFY(desk.openPage());
        QVERIFY(desk.dayShown(today));
        desk.tap(u"cal-next"_s);
        QTRY_VERIFY(desk.named<ErrorBox>(QString()) || desk.window.findChild<ErrorBox *>());
        QVERIFY(desk.named<QWidget>(u"cal-waiting"_s));
        // The label names the month asked for, although none of its nights could be drawn.
        QCOMPARE(desk.named<TextBlock>(u"cal-label"_s)->text(), u"January 2027"_s);
        desk.tap(u"cal-prev"_s);
        QVERIFY(desk.dayShown(today));
        QVERIFY(!desk.window.findChild<ErrorBox *>());
    }

    // The same three widths as for the year: 1280 and 900 take the panel branch, 390 the sheet.
    void aNightOpensItsPanel_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("tablet") << 900;
        QTest::newRow("phone") << 390;
    }
    void aNightOpensItsPanel()
    {
        QFETCH(int, width);
        PageDesk desk;
        desk.booked.insert(QDate(2026, 12, 20), { 3, 0 });
        QVERIFY(desk.openPage({ .width = width }));
        QVERIFY(desk.dayShown(today));
        desk.tap(dayKey(QDate(2026, 12, 20)));
        QCOMPARE(desk.page->place().day, QDate(2026, 12, 20));
        QVERIFY(desk.named<DayCell>(dayKey(QDate(2026, 12, 20)))->isSelected());
        if (width >= 600) {
            QTRY_VERIFY(shownTexts(desk.named<QWidget>(u"cal-panel"_s)).contains(u"Sunday, 20 December"_s));
            QVERIFY(!desk.named<QWidget>(u"cal-sheet"_s));
            // A re-read that changed nothing keeps the panel's controls, and a focus in them.
            QWidget *create = desk.named<QWidget>(u"cal-new-booking"_s);
            // The count is taken before the provider is invalidated, so the wait below proves that
            // a new answer was asked for. Without it the comparison of pointers could pass before
            // the re-read had even begun.
            const int reads = desk.calendarReads();
            desk.desk.container.invalidate(calendarProvider);
            QTRY_COMPARE(desk.calendarReads(), reads + 1);
            settle();
            // Compares the widget itself and not its text: a button made anew would look the same
            // but would have lost the keyboard focus.
            QCOMPARE(desk.named<QWidget>(u"cal-new-booking"_s), create);
            return;
        }
        QVERIFY(!desk.named<QWidget>(u"cal-panel"_s));
        QTRY_VERIFY(desk.named<QWidget>(u"cal-sheet"_s));
        QTRY_VERIFY(shownTexts(desk.named<QWidget>(u"cal-sheet"_s)).contains(u"rooms free of 6 · 3 booked"_s));
    }

    // The chosen night stays 20 December while the grid moves to January. The panel must go on
    // showing December's 3 booked rooms, and the two reads show that it does so without asking for
    // that night again.
    void aFocusOutsideTheShownMonthKeepsItsOwnFigures()
    {
        PageDesk desk;
        desk.booked.insert(QDate(2026, 12, 20), { 3, 0 });
        QVERIFY(desk.openPage());
        QVERIFY(desk.dayShown(today));
        desk.tap(dayKey(QDate(2026, 12, 20)));
        desk.tap(u"cal-next"_s);
        QVERIFY(desk.dayShown(QDate(2027, 1, 31)));
        QTRY_VERIFY(shownTexts(desk.named<QWidget>(u"cal-panel"_s)).contains(u"rooms free of 6 · 3 booked"_s));
        QCOMPARE(desk.readFroms(), (QStringList { u"2026-12-01"_s, u"2027-01-01"_s }));
    }

    // One panel is walked through three nights: the 19th with rooms free, the 20th full and the
    // 10th gone by. The seven bookings start on the 18th for three nights, so they all cover the
    // 19th; the panel lists six and offers the rest behind cal-show-all.
    void aNightsActionsFollowItsStateAndTheRights()
    {
        CalendarDesk desk;
        desk.booked.insert(QDate(2026, 12, 20), { 4, 2 });
        for (int n = 1; n <= 7; ++n)
            desk.bookings.append(calBookingJson(n, u"Guest %1"_s.arg(n), QDate(2026, 12, 18), 3, n == 1 ? std::optional(u"r1"_s) : std::nullopt));
        QVERIFY(desk.open());
        const CalendarRange range { u"2026-12-01"_s, u"2026-12-31"_s };
        // The holder makes its panel once it has the data, so panel() is null at first and is
        // waited for before use.
        auto *holder = new NightPanelFor(desk.desk.container, desk.router, QDate(2026, 12, 19), range, &desk.window);
        desk.show({ .width = 390 });
        QTRY_VERIFY(holder->panel());
        settle();
        QVERIFY(desk.named<QWidget>(u"cal-new-booking"_s));
        QCOMPARE(desk.window.findChildren<PaintedControl *>(QRegularExpression(u"^cal-booking-"_s)).size(), 6);
        desk.named<PaintedControl>(u"cal-show-all"_s)->tap();
        settle();
        QCOMPARE(desk.window.findChildren<PaintedControl *>(QRegularExpression(u"^cal-booking-"_s)).size(), 7);
        QVERIFY(!desk.named<QWidget>(u"cal-show-all"_s));
        QVERIFY(shownTexts(holder).contains(u"Room not given yet"_s));

        // Full: no booking to start, and the guest hears that the hotel is full.
        holder->panel()->setNight(QDate(2026, 12, 20), desk.desk.container.read(calendarProvider(range)).value(),
            *desk.desk.container.read(setupProvider).valueOrNull());
        settle();
        QVERIFY(!holder->panel()->listsAll());
        QVERIFY(!desk.named<QWidget>(u"cal-new-booking"_s));
        QCOMPARE(desk.named<PaintedButton>(u"cal-send"_s)->label(), u"Tell the guest we are full"_s);
        QVERIFY(shownTexts(holder).contains(u"all 6 rooms are booked"_s));

        // Gone by: no actions at all.
        holder->panel()->setNight(QDate(2026, 12, 10), desk.desk.container.read(calendarProvider(range)).value(),
            *desk.desk.container.read(setupProvider).valueOrNull());
        settle();
        QVERIFY(!desk.named<QWidget>(u"cal-send"_s));
        QVERIFY(shownTexts(holder).contains(u"STAYED THAT NIGHT"_s));
    }

    // The desk opens with an empty set of rights. The button for a new booking goes, while sending
    // the free rooms stays, so the two do not hang on the same right.
    void withoutTheRightNoBookingIsOffered()
    {
        CalendarDesk desk;
        QVERIFY(desk.open({}));
        auto *holder = new NightPanelFor(desk.desk.container, desk.router, QDate(2026, 12, 19),
            { u"2026-12-01"_s, u"2026-12-31"_s }, &desk.window);
        desk.show({ .width = 390 });
        QTRY_VERIFY(holder->panel());
        settle();
        QVERIFY(!desk.named<QWidget>(u"cal-new-booking"_s));
        QCOMPARE(desk.named<PaintedButton>(u"cal-send"_s)->label(), u"Send free rooms on WhatsApp"_s);
    }

    void aNightWhoseSetupFailsOffersARetry()
    {
        CalendarDesk desk;
        QVERIFY(desk.open());
        // The answer is replaced after open(), then the provider is invalidated, so that the
        // panel's holder meets the 500 and not a setup read earlier.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s,
            FakeAnswer::problem(500, u"Server error"_s, u"down"_s, u"error"_s));
        desk.desk.container.invalidate(setupProvider);
        auto *holder = new NightPanelFor(desk.desk.container, desk.router, today, { u"2026-12-01"_s, u"2026-12-31"_s },
            &desk.window);
        desk.show({ .width = 390 });
        QTRY_VERIFY(desk.window.findChild<ErrorBox *>());
        // The good answer has to be in place before the click, because the retry sends the request
        // again at once or soon after.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(calSetupJson()));
        desk.window.findChild<ErrorBox *>()->retryButton()->click();
        QTRY_VERIFY(holder->panel());
    }

    // A request from outside moves day and month together and sets the rooms window to start two
    // days earlier, here 3 March for 5 March. The view stays the month, so a focus does not change
    // what the user chose to look at.
    void aFocusRequestMovesTheOpenPage()
    {
        PageDesk desk;
        QVERIFY(desk.openPage());
        QVERIFY(desk.dayShown(today));
        desk.desk.container.notifier(calFocusProvider).show(QDate(2027, 3, 5));
        QTRY_COMPARE(desk.page->place().day, QDate(2027, 3, 5));
        QCOMPARE(desk.page->place().month, QDate(2027, 3, 1));
        QCOMPARE(desk.page->place().start, QDate(2027, 3, 3));
        QVERIFY(desk.dayShown(QDate(2027, 3, 5)));
        QCOMPARE(desk.page->view(), CalView::month);
    }

    // The page and the card must both follow the clock on their own, with no tap or new read asked
    // for by the test. Both start with today chosen, and a page whose chosen day was today moves
    // on with it.
    void todayMovesAtLocalMidnight()
    {
        PageDesk desk;
        // Set before the page opens, so that whatever the page plans for midnight is counted from
        // 23:58.
        desk.desk.clock.setNow(QDateTime(today, QTime(23, 58)));
        QVERIFY(desk.openPage());
        QVERIFY(desk.dayShown(today));
        auto *card = new NextNightsCard(desk.desk.container, desk.router, Ctx {});
        card->show();
        QCOMPARE(card->tiles().first()->date(), today);
        // Goes from 23:58 to 00:01, just past midnight, without three minutes of real waiting.
        desk.desk.clock.advance(3min);
        settle();
        QCOMPARE(desk.page->place().today, today.addDays(1));
        QCOMPARE(desk.page->place().day, today.addDays(1));
        QTRY_VERIFY(desk.named<DayCell>(dayKey(today.addDays(1)))->isSelected());
        QCOMPARE(card->tiles().first()->date(), today.addDays(1));
        // Seven tiles with today as the first, so the last is today plus six: counted from the old
        // date, plus seven.
        QCOMPARE(card->tiles().last()->date(), today.addDays(7));
        // The card has no parent, so it is deleted by hand, while the desk whose container and
        // router it was given is still there.
        delete card;
    }

    // The tiles show free rooms: 6 booked leaves 0, 5 leaves 1 and none leaves 6. One read from
    // today fills them.
    void theNextNightsCardOpensTheCalendarOnANight()
    {
        CalendarDesk desk;
        desk.booked.insert(today, { 4, 2 });
        desk.booked.insert(today.addDays(1), { 3, 2 });
        QVERIFY(desk.open());
        auto *card = new NextNightsCard(desk.desk.container, desk.router, Ctx {}, &desk.window);
        desk.show();
        // A tile has no figure until the answer comes, which is a different thing from 0 free, so
        // the wait is for a value and not for a number.
        QTRY_VERIFY(card->tiles().first()->free().has_value());
        QCOMPARE(card->tiles().at(0)->free(), 0);
        QCOMPARE(card->tiles().at(1)->free(), 1);
        QCOMPARE(card->tiles().at(2)->free(), 6);
        QCOMPARE(desk.readFroms(), QStringList { u"2026-12-15"_s });
        card->tiles().at(3)->tap();
        QCOMPARE(desk.router.location().path(), u"/app/calendar"_s);
        // The tap goes to the calendar's path and leaves the night in calFocusProvider; the fourth
        // tile is today plus three, 18 December.
        QCOMPARE(desk.desk.container.notifier(calFocusProvider).take(), std::optional(today.addDays(3)));
    }

    // Item keys name what is drawn: booking, room and first night for a bar, booking and type for
    // one still waiting, room and date for an empty box. A bar keeps its booking's own first night
    // in the key even if that lies before the window, as with 21 on the 12th.
    void theTapeDrawsEachRoomAndItsBookings()
    {
        PageDesk desk;
        desk.bookings = tapeBookings();
        QVERIFY(desk.openPage({}, CalView::rooms));
        QTRY_VERIFY(desk.named<Tape>(u"cal-tape"_s));
        Tape *tape = desk.named<Tape>(u"cal-tape"_s);
        // Two days before today, fourteen days on a desktop.
        QCOMPARE(desk.readFroms(), QStringList { u"2026-12-13"_s });
        QStringList keys;
        for (const Tape::Item &item : tape->items())
            keys.append(item.key);
        for (const QString &key : { u"cal-bar-21-101-2026-12-12"_s, u"cal-bar-22-102-2026-12-17"_s,
                 u"cal-bar-23-103-2026-12-10"_s, u"cal-wait-24-t1"_s, u"cal-cell-105-2026-12-15"_s, u"cal-head-2026-12-26"_s })
            QVERIFY2(keys.contains(key), qPrintable(key));
        // The window runs from 13 to 26 December, so the 27th is the first day that must not be
        // there.
        QVERIFY(!keys.contains(u"cal-cell-101-2026-12-27"_s));

        // Screen readers hear every bar and day box, and press them.
        QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(tape);
        // The tape's items are reached through its accessible children, by the name a screen
        // reader would speak.
        QAccessibleInterface *bar = accessibleNamed(tree, u"#22 Sen"_s);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::Button);
        QVERIFY(bar->actionInterface());
        QAccessibleInterface *gone = accessibleNamed(tree, u"Room 105 · "_s + BookingWordsX::day(Ctx {}, QDate(2026, 12, 13)));
        QVERIFY(gone);
        // The 13th is before today, so the box can be read but offers no action, unlike the bar
        // above.
        QVERIFY(!gone->actionInterface());
        bar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(desk.named<QWidget>(u"cal-brief"_s));
        QVERIFY(desk.named<QWidget>(u"cal-open-booking"_s));
        // Every room of this one is given: nothing to give.
        QVERIFY(!desk.named<QWidget>(u"cal-give-rooms"_s));
    }

    // A step moves the window by seven days, half of its fourteen, so a week stays in sight. Going
    // back to today reads the 13th again, which makes the third request: unlike a stored answer,
    // the window left behind is asked for anew.
    void theWindowsBarStepsTheWindow()
    {
        PageDesk desk;
        QVERIFY(desk.openPage({}, CalView::rooms));
        QTRY_VERIFY(desk.named<Tape>(u"cal-tape"_s));
        desk.tap(u"cal-next"_s);
        QTRY_COMPARE(desk.readFroms(), (QStringList { u"2026-12-13"_s, u"2026-12-20"_s }));
        desk.tap(u"cal-today"_s);
        QTRY_COMPARE(desk.readFroms().size(), 3);
        QCOMPARE(desk.readFroms().last(), u"2026-12-13"_s);
        QTRY_VERIFY(desk.named<Tape>(u"cal-tape"_s));
    }

    void aWindowWithNoAnswerKeepsItsBarAndEndsInTheErrorBox()
    {
        PageDesk desk;
        // A request from this date gets no answer at all, neither good nor bad, so the page has to
        // wait until the limit passes.
        desk.hanging.insert(QDate(2026, 12, 13));
        QVERIFY(desk.openPage({}, CalView::rooms));
        QTRY_VERIFY(desk.named<QWidget>(u"cal-rooms-bar"_s));
        QVERIFY(desk.named<QWidget>(u"cal-next"_s));
        QVERIFY(desk.named<QWidget>(u"cal-waiting"_s));
        QVERIFY(!desk.window.findChild<ErrorBox *>());
        // The request's receive limit passes with no answer.
        desk.desk.clock.advance(26s);
        QTRY_VERIFY(desk.window.findChild<ErrorBox *>());
        QVERIFY(desk.named<QWidget>(u"cal-rooms-bar"_s));
        // The next window starts on 20 December, which is not held back, so the page recovers from
        // the error by stepping on as well as by a retry.
        desk.tap(u"cal-next"_s);
        QTRY_VERIFY(desk.named<Tape>(u"cal-tape"_s));
        QVERIFY(!desk.window.findChild<ErrorBox *>());
    }

    // Builds the page step by step and not through openPage(), which would open the desk with its
    // default rights; giving rooms is tried here with the two booking rights named. The order is
    // the same: view first, then the window's context, then the page.
    void aWaitingBookingsBriefGivesItsRooms()
    {
        PageDesk desk;
        desk.bookings = tapeBookings();
        QVERIFY(desk.open({ u"booking.create"_s, u"booking.edit"_s }));
        desk.desk.container.notifier(calViewProvider).set(CalView::rooms);
        auto *column = new QVBoxLayout(&desk.window);
        desk.show();
        desk.page = new CalendarPage(desk.desk.container, desk.router);
        column->addWidget(desk.page);
        QTRY_VERIFY(desk.named<Tape>(u"cal-tape"_s));
        // Presses the waiting booking by its item key, as the tape's items are found through
        // items() and not as widgets with names of their own.
        desk.named<Tape>(u"cal-tape"_s)->press(u"cal-wait-24-t1"_s);
        QTRY_VERIFY(desk.named<QWidget>(u"cal-give-rooms"_s));
        QVERIFY(shownTexts(desk.named<QWidget>(u"cal-brief"_s)).contains(u"Room not given yet"_s));
        // The booking cannot be read: the brief has closed and the failure is told.
        desk.desk.service.on("GET", u"/api/v1/hotels/:id/bookings/:booking"_s,
            FakeAnswer::problem(500, u"Server error"_s, u"down"_s, u"error"_s));
        // The failing answer is put in after the brief is up, so the brief itself opens normally
        // and the failure meets just the read that follows this tap.
        desk.tap(u"cal-give-rooms"_s);
        QTRY_VERIFY(!desk.named<QWidget>(u"cal-brief"_s));
        QTRY_VERIFY(!toastTexts(desk.window).isEmpty());
    }

    // Three cases: all rooms given, none given, and some of each. The mixed booking is built from
    // runs for r1, r2, r1 again and two rooms with none given, and should read as rooms 101–102
    // with 2 waiting.
    void aBriefNamesTheGivenRoomsAndTheRoomsWaiting_data()
    {
        QTest::addColumn<QJsonObject>("booking");
        QTest::addColumn<QString>("line");
        QJsonObject both = calBookingJson(30, u"Both"_s, today, 2, u"r1"_s);
        QJsonArray runs = both[u"runs"_s].toArray();
        QJsonObject second = runs[0].toObject();
        second.insert(u"roomId"_s, u"r2"_s);
        runs.append(second);
        runs.append(runs[0]); // the same room on other nights counts once
        QJsonObject waiting = runs[0].toObject();
        // A null room id marks a run with no room yet. The key stays in the object with a null
        // value; it is not removed.
        waiting.insert(u"roomId"_s, QJsonValue());
        waiting.insert(u"rooms"_s, 2);
        runs.append(waiting);
        both.insert(u"runs"_s, runs);
        QTest::newRow("given") << calBookingJson(31, u"Given"_s, today, 2, u"r1"_s) << u"Room 101"_s;
        // Three rooms are waiting, but with none given the line does not count them; the number
        // appears when some rooms are given and others are not.
        QTest::newRow("none given") << calBookingJson(32, u"None"_s, today, 2, std::nullopt, 3) << u"Room not given yet"_s;
        QTest::newRow("both") << both << u"Rooms 101–102 · 2 not given a room yet"_s;
    }

    // Calls briefRoomsLine() directly on parsed JSON, with no desk, window or clock, as the line
    // depends on the booking and the setup alone.
    void aBriefNamesTheGivenRoomsAndTheRoomsWaiting()
    {
        QFETCH(QJsonObject, booking);
        QFETCH(QString, line);
        const SetupData setup = SetupData::fromJson(calSetupJson(), u"h1"_s);
        QCOMPARE(briefRoomsLine(Ctx {}, CalBooking::fromJson(booking), setup), line);
    }

    // Also builds the page by hand, because openPage() cannot open the desk with an empty set of
    // rights.
    void withoutTheRightTheTapesBoxesTakeNoTap()
    {
        PageDesk desk;
        QVERIFY(desk.open({}));
        desk.desk.container.notifier(calViewProvider).set(CalView::rooms);
        auto *column = new QVBoxLayout(&desk.window);
        desk.show();
        desk.page = new CalendarPage(desk.desk.container, desk.router);
        column->addWidget(desk.page);
        QTRY_VERIFY(desk.named<Tape>(u"cal-tape"_s));
        // Looks at the empty day boxes alone, by their key; bars may still be pressable, since
        // reading a booking is another matter than starting one.
        for (const Tape::Item &item : desk.named<Tape>(u"cal-tape"_s)->items())
            QVERIFY2(!item.key.startsWith(u"cal-cell-"_s) || !item.pressable, qPrintable(item.key));
    }

    void tapePictures_data() { addShotRows({ 1280, 900, 390 }); }
    void tapePictures()
    {
        PageDesk desk;
        desk.bookings = tapeBookings();
        desk.bookings.append(calBookingJson(25, u"Chatterjee family"_s, QDate(2026, 12, 18), 6, u"r5"_s));
        desk.bookings.append(calBookingJson(26, u"Ghosh"_s, QDate(2026, 12, 17), 2, std::nullopt));
        // The patterns stay within the hotel's rooms, 0 to 4 for t1 and 0 to 2 for t2, and mix
        // light and heavy nights. With d = 9, the 19th gets { 4, 2 } and is full.
        for (int d = 0; d < 20; ++d)
            desk.booked.insert(QDate(2026, 12, 10 + d), { d % 5, d % 3 == 0 ? 2 : d % 2 });
        ShotSetup setup = shotRow();
        setup.height = 1100;
        QVERIFY(desk.openPage(setup, CalView::rooms));
        QTRY_VERIFY(desk.named<Tape>(u"cal-tape"_s));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"calendar-rooms"_s, setup)).isEmpty());
    }

    // The pictures are taken once per row that addShotRows() makes for the three widths; a test
    // fails if saveShot() gives back an empty name.
    void yearPictures_data() { addShotRows({ 1280, 900, 390 }); }
    void yearPictures()
    {
        PageDesk desk;
        const QDate first(2026, 12, 1);
        // Whole-number division makes the t1 count jump about between 0 and 4 from day to day, for
        // example 0, 2, 4, 2 for the first four days. t2 has at most 1 booked, so this pattern
        // gives no full night; the two added below do that.
        for (int d = 0; d < 365; ++d)
            desk.booked.insert(first.addDays(d), { (d * 7 / 3) % 5, d % 4 == 0 ? 1 : 0 });
        desk.booked.insert(QDate(2026, 12, 25), { 4, 2 });
        desk.booked.insert(QDate(2026, 12, 31), { 4, 2 });
        ShotSetup setup = shotRow();
        const int width = setup.width;
        // Narrower pages stack the months in a longer column, so the window is made taller for the
        // whole year to fit in the picture.
        setup.height = width < 600 ? 4000 : width < 1024 ? 2700 : 1900;
        QVERIFY(desk.openPage(setup, std::nullopt));
        QVERIFY(desk.yearShown(today));
        // On a phone no panel stands beside the grid, so there is nothing to wait for; on the
        // wider rows the picture has to wait for the night's panel.
        QTRY_VERIFY(width < 600 || desk.named<NightPanel>(u"cal-night"_s));
        QTest::qWait(50);
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"calendar-year"_s, setup)).isEmpty());
    }

    void typesPictures_data() { addShotRows({ 1280, 900, 390 }); }
    void typesPictures()
    {
        PageDesk desk;
        // Covers the whole of December from the 1st, so the past days before today also have
        // booked figures to show.
        for (int d = 0; d < 31; ++d)
            desk.booked.insert(QDate(2026, 12, 1 + d), { d % 5, d % 3 == 0 ? 2 : d % 2 });
        desk.booked.insert(QDate(2026, 12, 25), { 4, 2 });
        ShotSetup setup = shotRow();
        const int width = setup.width;
        setup.height = width < 600 ? 2000 : 1400;
        QVERIFY(desk.openPage(setup, CalView::types));
        QTRY_VERIFY(desk.named<QWidget>(u"cal-types"_s));
        QTRY_VERIFY(width < 600 || desk.named<NightPanel>(u"cal-night"_s));
        QTest::qWait(50);
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"calendar-types"_s, setup)).isEmpty());
    }

    void pictures_data() { addShotRows({ 1280, 900, 390 }); }
    void pictures()
    {
        PageDesk desk;
        for (int d = 0; d < 31; ++d) {
            const QDate date(2026, 12, 1 + d);
            desk.booked.insert(date, { d % 5, d % 3 == 0 ? 2 : 0 });
        }
        desk.booked.insert(QDate(2026, 12, 25), { 4, 2 });
        // Replaces the { 0, 0 } that the loop gave the 26th, so a night with one room left stands
        // next to the full 25th.
        desk.booked.insert(QDate(2026, 12, 26), { 4, 1 });
        for (int n = 1; n <= 3; ++n)
            desk.bookings.append(calBookingJson(40 + n, u"Guest %1"_s.arg(n), today, 2, n == 1 ? std::optional(u"r1"_s) : std::nullopt));
        ShotSetup setup = shotRow();
        const int width = setup.width;
        setup.height = width < 600 ? 1500 : 1300;
        QVERIFY(desk.openPage(setup));
        QVERIFY(desk.dayShown(today));
        QTRY_VERIFY(width < 600 || desk.named<NightPanel>(u"cal-night"_s));
        QTest::qWait(50);
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"calendar-month"_s, setup)).isEmpty());
        for (const QString &menu : { u"cal-view"_s, u"cal-type"_s }) {
            desk.tap(menu);
            QTRY_VERIFY(desk.named<QWidget>(menu + u"-menu"_s));
            desk.desk.clock.advance(400ms);
            settle();
            // Cutting the first four characters turns cal-view into view, so the picture is named
            // calendar-menu-view.
            QVERIFY(!saveShot(picture(&desk.window), shotName(u"calendar-menu-"_s + menu.mid(4), setup)).isEmpty());
            desk.tap(menu);
            // A second tap closes the menu. Either a removed or a hidden menu counts as closed,
            // and the loop waits for it so that the next menu is not drawn over this one.
            QTRY_VERIFY(!desk.named<QWidget>(menu + u"-menu"_s) || desk.named<QWidget>(menu + u"-menu"_s)->isHidden());
        }
        // The wide rows already show the night's panel in the first picture; a phone needs a tap
        // to bring up the sheet that holds it.
        if (width < 600) {
            desk.tap(dayKey(today));
            QTRY_VERIFY(desk.named<NightPanel>(u"cal-night"_s));
            desk.desk.clock.advance(400ms);
            settle();
            QVERIFY(!saveShot(picture(&desk.window), shotName(u"calendar-sheet"_s, setup)).isEmpty());
        }
        auto *card = new QWidget;
        auto *column = new QVBoxLayout(card);
        column->setContentsMargins(16, 16, 16, 16);
        column->addWidget(nextNightsCard(desk.desk.container, desk.router, Ctx { .language = setup.language, .width = qreal(width) }));
        ShotSetup cardSetup = setup;
        // The card is pictured at 820 at the widest: the 1280 and 900 rows both give 820, and 390
        // stays as it is. Its height is left unset, so the page's tall window height does not
        // carry over.
        cardSetup.width = std::min(width, 820);
        cardSetup.height.reset();
        showWithContext(card, cardSetup);
        QTRY_VERIFY(card->findChild<NightTile *>()->free().has_value());
        desk.desk.clock.advance(300ms);
        settle();
        QVERIFY(!saveShot(picture(card), shotName(u"next-nights"_s, cardSetup)).isEmpty());
        // The card is a window of its own with no parent, so it is deleted here, before the desk
        // it draws from goes out of scope.
        delete card;
    }
};

// The class has Q_OBJECT in a .cpp and not in a header, so its generated moc file has to be
// included below it, after the class is fully declared.
TOLLORA_TEST_MAIN(TestCalendarPage)
#include "tst_calendar_page.moc"
