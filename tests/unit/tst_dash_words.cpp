#include "core/theme/ctx.h"
#include "fake_clock.h"
#include "features/reports/dashboard/dash_words.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/reports_words/rep_words.h"
#include "report_json.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Dash;

Q_DECLARE_METATYPE(Dash::Cmp)
Q_DECLARE_METATYPE(Dash::Tone)

namespace {

const Ctx dashEn {};
const Ctx dashBn { .language = Language::Bn };

using OptNumber = std::optional<double>;

RepDashboard sample() { return RepDashboard::fromJson(repDashboardJson()); }

RepBar night(const QString &key, qint64 sold, const QString &state = {}, const QString &season = {}, qint64 avail = 10)
{
    return { .key = key, .sold = sold, .avail = avail, .earned = double(sold) * 2500, .state = state, .season = season };
}

QList<RepBar> nights(const QDate &from, int count)
{
    QList<RepBar> bars;
    for (int at = 0; at < count; ++at)
        bars << night(from.addDays(at).toString(Qt::ISODate), at % 10);
    return bars;
}

QStringList labels(const QList<RepBar> &bars, int every, bool mini)
{
    QStringList shown;
    for (qsizetype at = 0; at < bars.size(); ++at)
        shown << barLabel(dashEn, bars, at, every, mini);
    return shown;
}

} // namespace

class DashWordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changes_data()
    {
        QTest::addColumn<Cmp>("measure");
        QTest::addColumn<OptNumber>("now");
        QTest::addColumn<OptNumber>("before");
        QTest::addColumn<bool>("costs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Dash::Tone>("tone");
        QTest::addColumn<int>("arrow");
        // arrow: 1 up, -1 down, 0 none.
        QTest::newRow("nothing before") << Cmp::percent << OptNumber(500) << OptNumber(0) << false << u"—"_s << Dash::Tone::same << 0;
        QTest::newRow("both nothing") << Cmp::percent << OptNumber(0) << OptNumber(0) << false << u"= 0%"_s << Dash::Tone::same << 0;
        QTest::newRow("40 paise more") << Cmp::rupees << OptNumber(3333.73) << OptNumber(3333.33) << false << u"= ₹0"_s << Dash::Tone::same << 0;
        QTest::newRow("one point up") << Cmp::points << OptNumber(60) << OptNumber(59) << false << u"1 point"_s << Dash::Tone::up << 1;
        QTest::newRow("two points down") << Cmp::points << OptNumber(58) << OptNumber(60) << false << u"2 points"_s << Dash::Tone::down << -1;
        QTest::newRow("same points") << Cmp::points << OptNumber(60) << OptNumber(60) << false << u"= 0 points"_s << Dash::Tone::same << 0;
        QTest::newRow("costs rose") << Cmp::percent << OptNumber(1500) << OptNumber(1000) << true << u"50%"_s << Dash::Tone::warn << 1;
        QTest::newRow("costs fell") << Cmp::percent << OptNumber(800) << OptNumber(1000) << true << u"20%"_s << Dash::Tone::up << -1;
        QTest::newRow("no figure now") << Cmp::rupees << OptNumber() << OptNumber(100) << false << u"—"_s << Dash::Tone::same << 0;
        QTest::newRow("no figure before") << Cmp::percent << OptNumber(100) << OptNumber() << false << u"—"_s << Dash::Tone::same << 0;
        QTest::newRow("half up rounds away") << Cmp::percent << OptNumber(1005) << OptNumber(1000) << false << u"1%"_s << Dash::Tone::up << 1;
        QTest::newRow("half down rounds away") << Cmp::percent << OptNumber(995) << OptNumber(1000) << false << u"1%"_s << Dash::Tone::down << -1;
        QTest::newRow("on a loss") << Cmp::percent << OptNumber(-500) << OptNumber(-1000) << false << u"50%"_s << Dash::Tone::up << 1;
        QTest::newRow("rupees by paise") << Cmp::rupees << OptNumber(1234.55) << OptNumber(0.05) << false << u"₹1,235"_s << Dash::Tone::up << 1;
        QTest::newRow("rupees fell") << Cmp::rupees << OptNumber(2000) << OptNumber(2500.5) << false << u"₹501"_s << Dash::Tone::down << -1;
    }
    void changes()
    {
        QFETCH(Cmp, measure);
        QFETCH(OptNumber, now);
        QFETCH(OptNumber, before);
        QFETCH(bool, costs);
        QFETCH(QString, text);
        QFETCH(Dash::Tone, tone);
        QFETCH(int, arrow);
        const Change got = change(dashEn, measure, now, before, costs);
        QCOMPARE(got.text, text);
        QCOMPARE(got.tone, tone);
        QCOMPARE(got.up, arrow == 0 ? std::nullopt : std::optional(arrow > 0));
    }

    void changesInBengali()
    {
        QCOMPARE(change(dashBn, Cmp::points, 60, 59).text, u"১ পয়েন্ট"_s);
        QCOMPARE(change(dashBn, Cmp::points, 58, 60).text, u"২ পয়েন্ট"_s);
        QCOMPARE(change(dashBn, Cmp::percent, 0, 0).text, u"= ০%"_s);
    }

    void fillRoundsHalvesAwayFromZero()
    {
        QCOMPARE(pctOf(1, 8), 13);
        QCOMPARE(pctOf(7, 9), 78);
        QCOMPARE(pctOf(1, 200), 1);
        QCOMPARE(pctOf(-1, 8), -13);
        QCOMPARE(pctOf(3, 0), std::nullopt);
    }

    void theEarlierPeriodIsNamedForEveryChoice_data()
    {
        QTest::addColumn<QString>("per");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("bn");
        QTest::newRow("today") << u"today"_s << QDate(2026, 12, 14) << QDate(2026, 12, 14) << u"vs yesterday"_s << u"গতকালের তুলনায়"_s;
        QTest::newRow("month") << u"month"_s << QDate(2026, 11, 1) << QDate(2026, 11, 15) << u"vs 1–15 November"_s
                               << u"১–১৫ নভেম্বর-এর তুলনায়"_s;
        QTest::newRow("last") << u"last"_s << QDate(2026, 10, 1) << QDate(2026, 10, 31) << u"vs October"_s << u"অক্টোবর-এর তুলনায়"_s;
        QTest::newRow("last of another year") << u"last"_s << QDate(2025, 12, 1) << QDate(2025, 12, 31) << u"vs December 2025"_s
                                              << u"ডিসেম্বর ২০২৫-এর তুলনায়"_s;
        QTest::newRow("year") << u"year"_s << QDate(2025, 4, 1) << QDate(2025, 12, 15) << u"vs 2025–26"_s << u"২০২৫–২৬-এর তুলনায়"_s;
        QTest::newRow("year from january") << u"year"_s << QDate(2026, 1, 10) << QDate(2026, 3, 31) << u"vs 2025–26"_s
                                           << u"২০২৫–২৬-এর তুলনায়"_s;
        QTest::newRow("pick") << u"pick"_s << QDate(2026, 10, 28) << QDate(2026, 11, 3) << u"vs 28 October – 3 November"_s
                              << u"২৮ অক্টোবর – ৩ নভেম্বর-এর তুলনায়"_s;
    }
    void theEarlierPeriodIsNamedForEveryChoice()
    {
        FakeClock clock;
        QFETCH(QString, per);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, en);
        QFETCH(QString, bn);
        QCOMPARE(vsWords(dashEn, per, { from, to }), en);
        QCOMPARE(vsWords(dashBn, per, { from, to }), bn);
    }

    void shortSpansLeaveOutThePresentYear()
    {
        FakeClock clock;
        QCOMPARE(RepWordsX::spanShort(dashEn, { QDate(2026, 12, 15), QDate(2026, 12, 15) }), u"Tue 15 December"_s);
        QCOMPARE(RepWordsX::spanShort(dashBn, { QDate(2026, 12, 15), QDate(2026, 12, 15) }), u"মঙ্গল, ১৫ ডিসেম্বর"_s);
        QCOMPARE(RepWordsX::spanShort(dashEn, { QDate(2026, 5, 1), QDate(2026, 5, 13) }), u"1–13 May"_s);
        QCOMPARE(RepWordsX::spanShort(dashEn, { QDate(2026, 4, 28), QDate(2026, 5, 3) }), u"28 April – 3 May"_s);
        QCOMPARE(RepWordsX::spanShort(dashEn, { QDate(2025, 5, 1), QDate(2025, 5, 13) }), u"1–13 May 2025"_s);
        QCOMPARE(RepWordsX::spanShort(dashEn, { QDate(2025, 12, 28), QDate(2026, 1, 3) }), u"28 Dec 2025 – 3 Jan 2026"_s);
    }

    void theKeyFiguresSayTheirSubTexts()
    {
        FakeClock clock;
        const RepDashboard dash = sample();
        const QList<Kpi> en = kpis(dashEn, dash, true);
        QStringList keys;
        for (const Kpi &card : en)
            keys << card.key;
        QCOMPARE(keys, (QStringList { u"kpi-filled"_s, u"kpi-average"_s, u"kpi-earned"_s, u"kpi-money"_s, u"kpi-due"_s,
                           u"kpi-expenses"_s, u"kpi-kept"_s, u"kpi-bookings"_s }));
        QCOMPARE(en[0].value, u"78%"_s);
        QCOMPARE(en[0].sub, u"7 of 9 room nights"_s);
        QCOMPARE(en[0].vs, u"vs 1–15 November"_s);
        QCOMPARE(en[0].change->text, u"= 0 points"_s);
        QCOMPARE(en[1].value, u"₹1,429"_s);
        QCOMPARE(en[1].sub, u"Winter nights ₹3,333"_s);
        QCOMPARE(en[2].value, u"₹11,251"_s);
        QCOMPARE(en[2].sub, u"Rooms ₹10,000 · Food and other ₹1,251\nBills made ₹9,800"_s);
        QCOMPARE(en[3].sub, u"Cash ₹1,200 · UPI ₹800"_s);
        QCOMPARE(en[4].value, u"₹850"_s);
        QCOMPARE(en[4].sub, u"31 days or more: ₹150"_s);
        QVERIFY(!en[4].change && en[4].vs.isEmpty() && en[4].alarm);
        QCOMPARE(en[5].sub, u"From Accounts, since 1 Apr"_s);
        QCOMPARE(en[6].value, u"₹9,751"_s);
        QCOMPARE(en[7].sub, u"2 walk-ins · 1 cancelled · 11 guests"_s);
        const QList<Kpi> bn = kpis(dashBn, dash, true);
        QCOMPARE(bn[0].sub, u"৯ রুম-রাতের ৭টি"_s);
        QCOMPARE(bn[1].sub, u"Winter-র রাতে ₹৩,৩৩৩"_s);
        QCOMPARE(bn[2].sub, u"রুম ₹১০,০০০ · খাবার ও অন্য ₹১,২৫১\nবিল হয়েছে ₹৯,৮০০"_s);
        QCOMPARE(bn[5].sub, u"হিসাব থেকে, ১ এপ্রিল থেকে"_s);
        QCOMPARE(bn[7].sub, u"২টি ওয়াক-ইন · ১টি বাতিল · ১১ জন অতিথি"_s);
        QCOMPARE(bn[0].vs, u"১–১৫ নভেম্বর-এর তুলনায়"_s);

        // Today with tonight's house: guests in tonight, and the filled link goes to that day.
        RepDashboard today = dash;
        today.per = u"today"_s;
        const QList<Kpi> tonight = kpis(dashEn, today, true);
        QCOMPARE(tonight[7].key, u"kpi-guests"_s);
        QCOMPARE(tonight[7].value, u"3"_s);
        QCOMPARE(tonight[7].sub, u"1 rooms arrived · 2 left · 1 to clean"_s);
        QCOMPARE(tonight[7].change->text, u"—"_s);
        QCOMPARE(tonight[0].sub, u"7 of 9 rooms tonight"_s);
        QCOMPARE(kpis(dashBn, today, true)[7].sub, u"১টি রুমে এলেন · ২টি গেলেন · ১টি পরিষ্কার বাকি"_s);
        QCOMPARE(kpis(dashBn, today, true)[0].sub, u"আজ রাতে ৯টির ৭টি রুম"_s);
        today.period.tonight.reset();
        QCOMPARE(kpis(dashEn, today, true)[7].key, u"kpi-bookings"_s);
    }

    void theKeyFiguresGoWhereTheirReportIs()
    {
        FakeClock clock;
        RepDashboard dash = sample();
        const auto targets = [&](bool accounts) {
            QStringList at;
            for (const Kpi &card : kpis(dashEn, dash, accounts))
                at << (card.target ? card.target->text() : u"-"_s);
            return at;
        };
        QCOMPARE(targets(true),
            (QStringList { u"/app/reports/filled?m=2026-12"_s, u"/app/reports/seasons"_s, u"/app/reports/filled?m=2026-12"_s,
                u"/app/reports/money"_s, u"/app/reports/dues"_s, u"/app/accounts/expenses"_s, u"/app/accounts/profit-loss"_s,
                u"/app/reports/register"_s }));
        const QStringList without = targets(false);
        QCOMPARE(without[5], u"-"_s);
        QCOMPARE(without[6], u"-"_s);
        QCOMPARE(without.count(u"-"_s), 2);
        const QList<std::pair<QString, QString>> filled { { u"today"_s, u"/app/reports/filled?d=2026-12-15"_s },
            { u"last"_s, u"/app/reports/filled?m=2026-12"_s }, { u"year"_s, u"/app/reports/filled"_s },
            { u"pick"_s, u"/app/reports/filled"_s } };
        for (const auto &[per, target] : filled) {
            dash.per = per;
            QCOMPARE(kpis(dashEn, dash, true)[0].target->text(), target);
        }
    }

    void aYearWithNoneBeforeShowsTheNote()
    {
        FakeClock clock;
        RepDashboard dash = sample();
        QVERIFY(!noteText(dashEn, dash));
        dash.per = u"year"_s;
        QVERIFY(!noteText(dashEn, dash));
        dash.before.reset();
        QCOMPARE(*noteText(dashEn, dash),
            u"Last year: none yet. Tollora started on Wed, 1 Apr; from next April this year compares with the one before."_s);
        for (const Kpi &card : kpis(dashEn, dash, true))
            QVERIFY2(!card.change && card.vs.isEmpty(), qPrintable(card.key));
    }

    void theFullestNightIsTheFirstOfTheHighestThatIsNotAhead()
    {
        FakeClock clock;
        RepChart chart { .bars = { night(u"2026-12-13"_s, 5), night(u"2026-12-14"_s, 8), night(u"2026-12-15"_s, 8, u"now"_s),
                             night(u"2026-12-16"_s, 10, u"future"_s) } };
        QCOMPARE(fullestLine(dashEn, chart), u"Fullest night: Mon 14 Dec, 8 of 10 rooms. Tap a night to see it."_s);
        QCOMPARE(fullestLine(dashBn, chart), u"সবচেয়ে ভরা রাত: সোম, ১৪ ডিসে, ১০টির ৮টি রুম। একটা রাতে চাপুন।"_s);
        chart.bars = { night(u"2026-12-16"_s, 10, u"future"_s), night(u"2026-12-17"_s, 0, {}, {}, 0) };
        QCOMPARE(fullestLine(dashEn, chart), u"Tap a night to see it."_s);
        RepChart months { .months = true, .bars = { night(u"2026-04"_s, 3), night(u"2026-05"_s, 9), night(u"2026-06"_s, 9) } };
        QCOMPARE(fullestLine(dashEn, months), u"Fullest month: May, 90%. Tap a month to see it."_s);
    }

    void barsStandFartherApartWhenFewer()
    {
        QCOMPARE(barGap(20), 4);
        QCOMPARE(barGap(21), 2);
        QCOMPARE(barGap(40), 2);
        QCOMPARE(barGap(41), 1);
        QCOMPARE(labelEvery(true, 30), 5);
        QCOMPARE(labelEvery(true, 16), 1);
        QCOMPARE(labelEvery(false, 30), 1);
    }

    void nightLabelsFollowTheirStep()
    {
        FakeClock clock;
        // 20 November to 19 December: positions 0, 5 … 25, and the first of December (11).
        const QList<RepBar> bars = nights(QDate(2026, 11, 20), 30);
        const QStringList phone = labels(bars, 5, false);
        QStringList expected(30);
        for (int at : { 0, 5, 10, 15, 20, 25 })
            expected[at] = QString::number(bars[at].date().day());
        expected[11] = u"1"_s;
        QCOMPARE(phone, expected);
        QCOMPARE(labels(bars, 1, false).count(QString()), 0);
        QStringList mini(30);
        mini[0] = u"20 Nov"_s;
        mini[7] = u"27"_s;
        mini[14] = u"4"_s;
        mini[21] = u"11"_s;
        mini[28] = u"18"_s;
        QCOMPARE(labels(bars, 1, true), mini);
        // A first of the month at a seventh place is named with its month.
        QCOMPARE(barLabel(dashEn, nights(QDate(2026, 11, 24), 8), 7, 1, true), u"1 Dec"_s);
        QCOMPARE(barLabel(dashBn, { night(u"2026-05"_s, 1) }, 0, 1, false), u"মে"_s);
        QCOMPARE(barName(dashEn, night(u"2026-12-14"_s, 7)), u"Mon 14 Dec 70%"_s);
        QCOMPARE(barName(dashEn, night(u"2026-05"_s, 0, {}, {}, 0)), u"May —"_s);
    }

    void theLegendListsEachSeasonOnce()
    {
        RepChart chart { .bars = { night(u"2026-12-13"_s, 5, {}, u"Puja"_s), night(u"2026-12-14"_s, 5),
                             night(u"2026-12-15"_s, 5, u"now"_s, u"Winter"_s), night(u"2026-12-16"_s, 5, {}, u"Puja"_s) } };
        const QList<LegendEntry> past = legend(dashEn, chart);
        QCOMPARE(past, (QList<LegendEntry> { { Swatch::stayed, u"Stayed"_s }, { Swatch::now, u"Tonight"_s },
                           { Swatch::season, u"Puja"_s }, { Swatch::season, u"Winter"_s } }));
        chart.bars << night(u"2026-12-17"_s, 2, u"future"_s);
        QCOMPARE(legend(dashEn, chart)[2], (LegendEntry { Swatch::books, u"On the books"_s }));
        chart.months = true;
        QCOMPARE(legend(dashBn, chart)[1].label, u"এই মাস, এখন পর্যন্ত"_s);
    }

    void aPickedBarTellsItsFigures()
    {
        FakeClock clock;
        RepBar past = night(u"2026-12-14"_s, 7, {}, u"Winter"_s);
        past.repair = 1;
        Picked line = picked(dashEn, past);
        QCOMPARE(line.title, u"Mon 14 Dec"_s);
        QCOMPARE(line.figures, u"· 7 of 10 rooms (70%) · rooms ₹17,500 · Winter · 1 under repair"_s);
        QCOMPARE(line.linkKey, u"rep-open-night"_s);
        QCOMPARE(line.target.text(), u"/app/reports/filled?d=2026-12-14"_s);
        QCOMPARE(picked(dashBn, past).figures, u"· ১০টির ৭টি রুম (৭০%) · রুম ₹১৭,৫০০ · Winter · ১টি মেরামতে"_s);
        QCOMPARE(picked(dashEn, night(u"2026-12-15"_s, 2, u"now"_s)).title, u"Tue 15 Dec, tonight"_s);
        line = picked(dashEn, night(u"2026-12-20"_s, 3, u"future"_s, u"Winter"_s));
        QCOMPARE(line.figures, u"· on the books: 3 of 10 rooms (30%) · ₹7,500 booked"_s);
        QCOMPARE(line.target.text(), u"/app/reports/books?d=2026-12-20"_s);
        QCOMPARE(picked(dashBn, night(u"2026-12-20"_s, 3, u"future"_s)).figures, u"· আগাম বুকিং: ১০টির ৩টি রুম (৩০%) · ₹৭,৫০০-এর বুকিং"_s);
        line = picked(dashEn, night(u"2026-12"_s, 40, u"now"_s, {}, 100));
        QCOMPARE(line.title, u"December, so far"_s);
        QCOMPARE(line.figures, u"· 40 of 100 room nights (40%) · ₹1,00,000"_s);
        QCOMPARE(line.linkKey, u"rep-open-month"_s);
        QCOMPARE(line.target.text(), u"/app/reports/filled?m=2026-12"_s);
        QCOMPARE(picked(dashBn, night(u"2025-11"_s, 40, {}, {}, 100)).title, u"নভেম্বর ২০২৫"_s);
    }

    void theReferenceLineIsLabelledOnlyWithItsSpan()
    {
        FakeClock clock;
        RepDashboard dash = sample();
        QCOMPARE(refPct(dash.chart), 50);
        QCOMPARE(*refLabel(dashEn, dash), u"1–31 December 2025: 50%"_s);
        dash.per = u"last"_s;
        QCOMPARE(*refLabel(dashEn, dash), u"December 2025: 50%"_s);
        dash.chart.refSpan.reset();
        QCOMPARE(refPct(dash.chart), 50);
        QVERIFY(!refLabel(dashEn, dash));
        dash.chart.ref = RepFilled { 15, 10 };
        dash.chart.refSpan = RepSpan { QDate(2026, 11, 1), QDate(2026, 11, 30) };
        QCOMPARE(refPct(dash.chart), 150);
        QCOMPARE(*refLabel(dashEn, dash), u"November: 150%"_s);
        dash.chart.ref = RepFilled { 0, 0 };
        QVERIFY(!refPct(dash.chart) && !refLabel(dashEn, dash));
    }

    void theOperatorAndTypeTablesAddUpInPaise()
    {
        FakeClock clock;
        RepDashboard dash = sample();
        dash.operators << RepParty { .key = u"op:Hill"_s, .name = u"Hill Trips"_s, .nights = 3, .earned = 0.55 };
        dash.others.earned = 131000.50;
        MiniTable wide = operatorsTable(dashEn, dash, false);
        QCOMPARE(wide.widths, (QList<qreal> { 0, 74, 104, 92 }));
        QCOMPARE(wide.head.size(), 4);
        QCOMPARE(wide.rows[0].cells, (QStringList { u"Sea Tours"_s, u"11"_s, u"₹27,500"_s, u"₹4,000"_s }));
        QCOMPARE(wide.rows[0].target->text(), u"/app/reports/operators?who=op%3ASea%20Tours%2FDigha"_s);
        QCOMPARE(wide.rows[1].cells[3], u"—"_s);
        QCOMPARE(wide.rows[2].cells, (QStringList { u"Other guests"_s, u"52"_s, u"₹1,31,001"_s, QString() }));
        QVERIFY(!wide.rows[2].target);
        // 27,500 + 0.55 + 1,31,000.50 = 1,58,501.05: ₹1,58,501.
        QCOMPARE(wide.foot, (QStringList { u"Total"_s, u"66"_s, u"₹1,58,501"_s, QString() }));
        const MiniTable compact = operatorsTable(dashBn, dash, true);
        QCOMPARE(compact.widths, (QList<qreal> { 0, 64, 96 }));
        QCOMPARE(compact.rows[0].cells.size(), 3);
        QCOMPARE(compact.foot[0], u"মোট"_s);
        dash.operators.clear();
        QCOMPARE(operatorsTable(dashEn, dash, true).rows.size(), 1);
        QCOMPARE(operatorsTable(dashEn, dash, true).foot, (QStringList { u"Total"_s, u"52"_s, u"₹1,31,001"_s }));

        dash.types = { RepType { .name = u"Deluxe"_s, .rooms = 4, .sold = 3, .avail = 8, .earned = 10000.01, .soldNoAc = 2,
                           .earnedNoAc = -250.4 },
            RepType { .name = u"Suite"_s, .rooms = 1, .sold = 0, .avail = 0, .earned = 0 },
            RepType { .name = u"Dorm"_s, .rooms = 3, .sold = 0, .avail = 9, .earned = 0.01 } };
        const MiniTable types = typesTable(dashEn, dash, false);
        QCOMPARE(types.widths, (QList<qreal> { 0, 64, 56, 84, 100 }));
        // 10,000.01 ÷ 3 = 3,333.34 a night.
        QCOMPARE(types.rows[0].cells, (QStringList { u"Deluxe"_s, u"3"_s, u"38%"_s, u"₹3,333"_s, u"₹10,000"_s }));
        QCOMPARE(types.rows[0].sub, u"4 rooms · 2 nights without AC, −₹250"_s);
        QCOMPARE(types.rows[1].cells, (QStringList { u"Suite"_s, u"0"_s, u"—"_s, u"—"_s, u"₹0"_s }));
        QCOMPARE(types.rows[1].sub, u"1 room"_s);
        QCOMPARE(types.rows[2].cells[2], u"0%"_s);
        // 3 of 17 is 18 %; 10,000.02 over 3 nights.
        QCOMPARE(types.foot, (QStringList { u"Total"_s, u"3"_s, u"18%"_s, u"₹3,333"_s, u"₹10,000"_s }));
        QCOMPARE(typesTable(dashBn, dash, false).rows[0].sub, u"৪টি রুম · এসি ছাড়া ২ রাত, −₹২৫০"_s);
        QCOMPARE(typesTable(dashEn, dash, true).rows[0].cells, (QStringList { u"Deluxe"_s, u"38%"_s, u"₹10,000"_s }));
        dash.types.clear();
        QCOMPARE(typesTable(dashEn, dash, false).foot, (QStringList { u"Total"_s, u"0"_s, u"—"_s, u"—"_s, u"₹0"_s }));
    }

    void moneyWeightsAreHeldToThousandths()
    {
        const auto weights = [](QList<RepMode> modes, double total) { return moneyWeights({ modes, total, 0 }); };
        QCOMPARE(weights({ { u"cash"_s, 1200 }, { u"upi"_s, 800 } }, 2000), (QList<int> { 600, 400 }));
        QCOMPARE(weights({ { u"cash"_s, 0 }, { u"upi"_s, 0 } }, 0), (QList<int> { 1, 1 }));
        QCOMPARE(weights({ { u"cash"_s, 3000 }, { u"card"_s, -500 } }, 2500), (QList<int> { 1000, 1 }));
        // 1 of 3: 333.33… thousandths, to 333; 0.5 thousandths to 1.
        QCOMPARE(weights({ { u"cash"_s, 1 }, { u"upi"_s, 2 } }, 3), (QList<int> { 333, 667 }));
        QCOMPARE(weights({ { u"cash"_s, 1 } }, 2000), (QList<int> { 1 }));
        QCOMPARE(signedMoney(dashEn, -499.5), u"−₹500"_s);
        QCOMPARE(signedMoney(dashBn, 1500), u"₹১,৫০০"_s);
    }

    void duesAreScaledToTheLargestAge()
    {
        const QList<DueLine> four = dueLines(dashEn, { { 500, 200, 0, -50 }, 650, 2 });
        QCOMPARE(four.size(), 4);
        QCOMPARE(four[0], (DueLine { u"0–7 days"_s, 1.0, u"₹500"_s }));
        QCOMPARE(four[1].share, 0.4);
        QCOMPARE(four[2], (DueLine { u"31–60 days"_s, 0, u"—"_s }));
        QCOMPARE(four[3], (DueLine { u"61 days or more"_s, 0, u"−₹50"_s }));
        const QList<DueLine> two = dueLines(dashBn, { { 0, 0 }, 0, 3 });
        QCOMPARE(two.size(), 2);
        QCOMPARE(two[1], (DueLine { u"৮–৩০ দিন"_s, 0, u"—"_s }));
        QCOMPARE(duesTotalLabel(dashEn, { {}, 0, 3 }), u"Total · 3 guests"_s);
        QCOMPARE(duesTotalLabel(dashBn, { {}, 0, 3 }), u"মোট · ৩ জন"_s);
    }

    void theComingNightsSayTheirFullest()
    {
        FakeClock clock;
        RepBooks books { 9, 22500, { night(u"2026-12-16"_s, 2, u"future"_s), night(u"2026-12-17"_s, 4, u"future"_s),
                                      night(u"2026-12-18"_s, 4, u"future"_s) } };
        QCOMPARE(booksSentence(dashEn, books), u"9 room nights booked, ₹22,500. Fullest: Thu 17 Dec, 4 of 10."_s);
        QCOMPARE(booksSentence(dashBn, books), u"৯ রুম-রাত বুক, ₹২২,৫০০। সবচেয়ে ভরা: বৃহস্পতি, ১৭ ডিসে, ১০টির ৪টি।"_s);
        books.bars = { night(u"2026-12-16"_s, 0, u"future"_s) };
        QCOMPARE(booksSentence(dashEn, books), u"Nothing booked yet for the coming 30 nights."_s);
        books.bars.clear();
        QCOMPARE(booksSentence(dashBn, books), u"সামনের ৩০ রাতে এখনো কোনো বুকিং নেই।"_s);
    }
};

TOLLORA_TEST_MAIN(DashWordsTest)
#include "tst_dash_words.moc"
