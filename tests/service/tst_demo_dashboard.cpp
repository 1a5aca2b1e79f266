// The reports dashboard on the demo service: both sample hotels answer every period choice with
// every state the dashboard shows, and every card leads to a report that exists.

#include "demo_desk.h"
#include "demo_process.h"
#include "features/reports/dashboard/dash_words.h"
#include "features/reports/rep_kind.h"
#include "features/reports/reports_api/reports_state.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Watches the provider for the length of the call, with holder as the watch's context, and runs
// the event loop until loading ends or ten seconds pass. When no value came, the caller gets a
// default RepDashboard and a warning, so the failure shows up in the caller's own checks.
RepDashboard readDashboard(DemoDesk &desk, const RepTime &time)
{
    QObject holder;
    desk.container.watch(repDashboardProvider(time), &holder, [](const auto &) { });
    const bool done = QTest::qWaitFor([&] { return !desk.container.read(repDashboardProvider(time)).isLoading(); }, 10000);
    const AsyncValue<RepDashboard> value = desk.container.read(repDashboardProvider(time));
    if (!done || !value.hasValue())
        qWarning("no dashboard: %s", qPrintable(value.errorText()));
    return value.hasValue() ? value.value() : RepDashboard {};
}

bool hasState(const QList<RepBar> &bars, const QString &state)
{
    return std::any_of(bars.cbegin(), bars.cend(), [&](const RepBar &bar) { return bar.state == state; });
}

// A location the dashboard leads to is a report kind's page or one of the two account pages.
bool leadsSomewhere(const Location &at)
{
    // value() gives an empty string past the end of the list, so a short path falls through to the
    // stricter test below.
    const QStringList parts = at.segments();
    if (parts.value(1) == u"accounts"_s)
        return parts.value(2) == u"expenses"_s || parts.value(2) == u"profit-loss"_s;
    // The size test has to come first, since parts[1] and parts[2] must not be indexed on a
    // shorter path.
    return parts.size() == 3 && parts[1] == u"reports"_s && RepKind::of(parts[2]);
}

} // namespace

class DemoDashboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One demo process serves both hotels, with a new desk for each. A failed check returns from
    // the whole slot, so the second hotel is reached only once the first has passed.
    void bothHotelsAnswerEveryPeriod()
    {
        DemoProcess demo;
        const Ctx ctx;
        for (const QString &hotelId : { u"sagarika-digha"_s, u"ashoka-bolpur"_s }) {
            DemoDesk desk(demo.baseUrl);
            QVERIFY(desk.openedHotel(hotelId));
            // Taken from this machine's clock and held against the service's answers, so both must
            // be on the same date.
            const QDate today = QDate::currentDate();
            const RepDashboard now = readDashboard(desk, { u"today"_s });
            QCOMPARE(now.per, u"today"_s);
            QVERIFY(now.period.tonight && now.before);
            QCOMPARE(now.chart.bars.size(), 14);
            // The fourteen bars hold today and days still to come, so today is not the last of
            // them.
            QVERIFY(hasState(now.chart.bars, u"now"_s) && hasState(now.chart.bars, u"future"_s));
            QCOMPARE(Dash::kpis(ctx, now, true).last().key, u"kpi-guests"_s);

            // An empty RepTime is answered with the current month: one bar a day, so 30 bars in
            // June.
            const RepDashboard month = readDashboard(desk, {});
            QVERIFY(month.before && month.chart.ref && month.chart.refSpan);
            QCOMPARE(month.chart.bars.size(), today.daysInMonth());
            QVERIFY(std::any_of(month.chart.bars.cbegin(), month.chart.bars.cend(), [](const RepBar &bar) { return !bar.season.isEmpty(); }));
            QCOMPARE(month.operators.size(), 2);
            // The order counts here: the first operator owes something and the second does not.
            QVERIFY(month.operators[0].due && !month.operators[1].due);
            QCOMPARE(month.dues.buckets.size(), 4);
            QCOMPARE(month.books30.bars.size(), 30);
            QVERIFY(month.books30.nights > 0);
            QVERIFY(month.period.money.byMode.size() == 3 && month.period.money.back > 0);
            QVERIFY(std::any_of(month.types.cbegin(), month.types.cend(), [](const RepType &type) { return type.soldNoAc > 0; }));
            // Both sample hotels keep their books, from the days they started them.
            QVERIFY(month.period.expenses && month.period.expensesFrom);
            // The money modes add up to what was taken.
            double modes = 0;
            for (const RepMode &mode : month.period.money.byMode)
                modes += mode.amount;
            // QCOMPARE on doubles allows a tiny relative difference, so rounding in the sum does
            // no harm.
            QCOMPARE(modes, month.period.money.total);
            // The room types add up to what the rooms earned, in whole paise.
            qint64 typesPaise = 0;
            // Each type is rounded to paise before adding, so 1234.56 counts as 123456 and the
            // comparison is between whole numbers.
            for (const RepType &type : month.types)
                typesPaise += std::llround(type.earned * 100);
            QCOMPARE(typesPaise, std::llround(month.period.earned.rooms * 100));

            const RepDashboard last = readDashboard(desk, { u"last"_s });
            QVERIFY(last.before);
            // The last period is over, so none of its bars may lie ahead.
            QVERIFY(!hasState(last.chart.bars, u"future"_s));

            const RepDashboard year = readDashboard(desk, { u"year"_s });
            // The year is drawn by months and has no earlier period to compare with; the note must
            // be there as well.
            QVERIFY(year.chart.months && !year.before);
            QVERIFY(Dash::noteText(ctx, year));
            QVERIFY(hasState(year.chart.bars, u"now"_s));

            // Two years up to today is long enough for a picked span to be drawn by months.
            const RepDashboard pick = readDashboard(desk, { u"pick"_s, today.addYears(-2), today });
            QCOMPARE(pick.per, u"pick"_s);
            QVERIFY(pick.chart.months);

            for (const RepDashboard &dash : { now, month, last, year, pick }) {
                // A card must have a target, while an operator's row may go without one; a bar's
                // target comes from picking it.
                for (const Dash::Kpi &kpi : Dash::kpis(ctx, dash, true))
                    QVERIFY2(kpi.target && leadsSomewhere(*kpi.target), qPrintable(kpi.key));
                for (const Dash::MiniRow &row : Dash::operatorsTable(ctx, dash, false).rows)
                    QVERIFY(!row.target || leadsSomewhere(*row.target));
                for (const RepBar &bar : dash.chart.bars)
                    QVERIFY(leadsSomewhere(Dash::picked(ctx, bar).target));
            }
        }
    }
};

TOLLORA_TEST_MAIN(DemoDashboardTest)
#include "tst_demo_dashboard.moc"
