// The season calendar and the season rate table on their own: weeks of a month, past days,
// the picked range, a long press naming the season that holds a night, and the table's narrow
// and wide layouts with the changed mark.

#include "core/theme/ctx_root.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/setup_input.h"
#include "fake_clock.h"
#include "features/setup/seasons/season_calendar.h"
#include "features/setup/seasons/season_rate_table.h"
#include "features/setup/setup_data/setup_dates.h"
#include "shoot.h"
#include "test_main.h"

#include <QLineEdit>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Gives null for a date that has no cell in the shown month. The callers use the result unchecked,
// so they keep to days of December 2026.
PaintedControl *dayIn(QWidget *calendar, const QDate &date)
{
    return calendar->findChild<PaintedControl *>(u"season-day-"_s + ymdOf(date));
}

} // namespace

class SeasonPartsViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The weeks begin on Sunday. February 2026 starts on one and its 28 days fill 4 rows; August
    // starts on a Saturday, so 6 blanks and 31 days make 37 cells and 6 rows; November starts on a
    // Sunday and its 30 days need 5.
    void monthsTakeFourToSixWeeks()
    {
        QCOMPARE(SeasonCalendar::weeksOf(QDate(2026, 2, 1)), 4);
        QCOMPARE(SeasonCalendar::weeksOf(QDate(2026, 8, 1)), 6);
        QCOMPARE(SeasonCalendar::weeksOf(QDate(2026, 11, 1)), 5);
    }

    void pastDaysRestAndARangeShowsAcrossItsNights()
    {
        // Makes 15 December today: the 14th is past and cannot be tapped, the 15th still can, and
        // there is no earlier month to go back to.
        FakeClock clock(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        QList<QDate> picked;
        const Season other { u"s9"_s, u"Puja"_s, QDate(2026, 12, 24), QDate(2026, 12, 26), {} };
        // The picked range is the 20th to the 25th and the other season the 24th to the 26th. The
        // 26th therefore lies outside the range but still in Puja, its last day included.
        SeasonCalendar calendar(Ctx {}, { QDate(2026, 12, 1), QDate(2026, 12, 20), QDate(2026, 12, 25), { other },
                                             [&](const QDate &date) { picked << date; }, [](int) {} });
        showWithContext(&calendar, { .width = 420 });
        QVERIFY(!dayIn(&calendar, QDate(2026, 12, 14))->hasTap());
        QVERIFY(dayIn(&calendar, QDate(2026, 12, 15))->hasTap());
        QVERIFY(!calendar.findChild<QWidget *>(u"season-month-previous"_s)->isEnabled());
        QVERIFY(dayIn(&calendar, QDate(2026, 12, 22))->isSelected());
        QVERIFY(!dayIn(&calendar, QDate(2026, 12, 26))->isSelected());
        const QString label = QAccessible::queryAccessibleInterface(dayIn(&calendar, QDate(2026, 12, 26)))->text(QAccessible::Name);
        QVERIFY(label.endsWith(u" · Puja"_s));

        // A long press on a night of another season names it and picks nothing.
        PaintedControl *held = dayIn(&calendar, QDate(2026, 12, 26));
        QTest::mousePress(held, Qt::LeftButton);
        // The hold is measured on the fake clock, so it is moved on by hand while the button is
        // still down.
        clock.advance(600ms);
        QTRY_COMPARE(QToolTip::text(), u"Puja"_s);
        QTest::mouseRelease(held, Qt::LeftButton);
        QVERIFY(picked.isEmpty());
        // An ordinary click on the same day does pick it, which shows that the empty list above
        // came from the hold and not from a dead cell.
        QTest::mouseClick(held, Qt::LeftButton);
        QCOMPARE(picked, QList<QDate> { QDate(2026, 12, 26) });
    }

    // 459 and 460 stand on either side of the limit, and the changed mark has to behave alike in
    // both layouts.
    void theTableIsNarrowBelow460AndMarksAChangedBox()
    {
        for (const int width : { 459, 460 }) {
            auto *night = new MoneyInput({});
            night->setText(u"1500"_s);
            SeasonRateTable table(u"Room type"_s, {});
            SeasonRateRowData row;
            // The id becomes part of the object names looked up below, as in season-rate-t1-night.
            row.id = u"t1"_s;
            row.title = u"AC 2 Bed"_s;
            row.night = night;
            row.wasNight = 1500.0;
            row.saved = true;
            table.setRows({ row });
            showWithContext(&table, { .width = width });
            settle();
            QCOMPARE(table.isNarrow(), width < 460);
            QLineEdit *edit = table.findChild<QLineEdit *>(u"season-rate-t1-night"_s);
            QVERIFY(edit);
            QCOMPARE(edit->accessibleName(), u"AC 2 Bed · Season night"_s);
            QWidget *was = table.findChild<QWidget *>(u"season-rate-t1-night-was"_s);
            // isHidden asks about the mark's own state, where isVisible would depend on its
            // parents too.
            QVERIFY(was->isHidden());
            edit->setText(u"1800"_s);
            QVERIFY(!was->isHidden());
            edit->setText(u"1500"_s);
            QVERIFY(was->isHidden());
            // An empty box differs from the saved 1500 as well, so the mark comes back.
            edit->clear();
            QVERIFY(!was->isHidden());
        }
    }
};

TOLLORA_TEST_MAIN(SeasonPartsViewsTest)
#include "tst_season_parts_views.moc"
