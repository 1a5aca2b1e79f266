/*
 * Tests the head of the reports page: which reports belong to which group, how a period becomes a
 * span of days and words, where tabs and palette entries lead, and how the pills behave. The rules
 * are checked on plain values with a fixed today, so the results do not move with the calendar.
 * For the widgets, ControlsDesk stands them in one window and writes each move and each chosen
 * period into lists instead of acting on them. The day picker is replaced by a PickerSeam, which
 * answers in its place.
 */
#include "access_audit.h"
#include "core/auth/hotel_summary.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/pickers/day_picker.h"
#include "features/reports/rep_controls/band_pill.h"
#include "features/reports/rep_controls/rep_controls.h"
#include "features/reports/reports_screens.h"
#include "features/reports/reports_words/rep_words.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Lets RepTime be a column type in the test tables.
Q_DECLARE_METATYPE(RepTime)

namespace {

// repEn keeps the default width, which the location tests treat as a wide screen; repPhone differs
// from it by width alone.
const Ctx repEn {};
const Ctx repBn { .language = Language::Bn };
const Ctx repPhone { .width = 390 };

HotelSummary repHotel(QSet<QString> rights)
{
    return HotelSummary(u"h1"_s, u"Sagarika"_s, u"Digha"_s, u"Owner"_s, u"Owner"_s, std::move(rights), 3);
}

// Presses through the accessibility interface, as a screen reader would, so the control has to
// offer a press action as well as react to the mouse.
void pressRep(QWidget *control)
{
    QVERIFY(control);
    QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

// Every control of the reports page's head, on the band colour, as the page stands them.
struct ControlsDesk {
    explicit ControlsDesk(const ShotSetup &setup, RepTime time = {})
        : today(2026, 12, 18)
    {
        // The controls get the same width and language as the window, so that they choose the
        // layout that fits it.
        const Ctx ctx { .language = setup.language, .width = qreal(setup.width) };
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new BandBackground(content, setup.width < 600 ? 260 : 170, 20));
        // Moves are written down as text and nothing is opened, so a test can press several tabs
        // in a row on the same page.
        const RepGo go = [this](const Location &at) { went << at.text(); };
        column->addWidget(new GroupTabs(ctx, RepGroup::money, setup.width < 600, go));
        column->addWidget(new ReportPills(ctx, RepGroup::money, RepKind(RepKind::dues), go));
        // The period pills stand twice, with their flag on and off, so that both forms are drawn
        // and checked; both report into the same list.
        column->addWidget(new TimePills(ctx, time, today, true, [this](RepTime t) { chosen << t; }));
        column->addWidget(new TimePills(ctx, time, today, false, [this](RepTime t) { chosen << t; }));
        column->addWidget(new GroupList(ctx, RepGroup::money, go));
        column->addStretch();
        showWithContext(&window, setup);
    }

    template <typename T = QWidget> T *at(const QString &key) { return window.findChild<T *>(key); }

    // The constructor fixes this at 18 December 2026, and the pills work from it, not from the
    // computer's date.
    QDate today;
    QWidget window;
    QStringList went;
    QList<RepTime> chosen;
};

} // namespace

class RepControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kindsKeepToTheirGroupsWithIconsOfTheirOwn()
    {
        QSet<QString> icons;
        for (RepKind kind : RepKind::all())
            icons << kind.icon();
        // A set drops repeats, so 13 icons mean that no two reports share one: 4 for rooms, 4 for
        // guests, 4 for money and 1 for staff.
        QCOMPARE(icons.size(), 13);
        QVERIFY(RepKind::inGroup(RepGroup::dash).isEmpty());
        const auto names = [](RepGroup group) {
            QStringList list;
            for (RepKind kind : RepKind::inGroup(group))
                list << kind.name();
            return list.join(u' ');
        };
        QCOMPARE(names(RepGroup::rooms), u"filled books rooms seasons"_s);
        QCOMPARE(names(RepGroup::guests), u"register police operators cancelled"_s);
        QCOMPARE(names(RepGroup::money), u"money dues billsreg acc"_s);
        QCOMPARE(names(RepGroup::staff), u"work"_s);
        QCOMPARE(repGroupOf(u"guests"_s), RepGroup::guests);
        // Group words are matched by case, and an unknown word gives no group.
        QVERIFY(!repGroupOf(u"Guests"_s));
    }

    void namesAndHintsAreWordedAsWritten()
    {
        QCOMPARE(RepWordsX::repName(repBn, RepKind::guestRegister), u"অতিথির খাতা"_s);
        QVERIFY(RepWordsX::repHint(repEn, RepKind::filled).contains(u"that night\u2019s rooms"_s));
        QVERIFY(RepWordsX::repHint(repEn, RepKind::acc).startsWith(u"The books\u2019 reports"_s));
        // Numbers inside the Bengali hint are written in Bengali digits.
        QVERIFY(RepWordsX::repHint(repBn, RepKind::books).contains(u"৩০"_s));
        QCOMPARE(RepWordsX::elsewhereName(repEn, RepKind::billsreg), u"Bills & dues"_s);
        QCOMPARE(RepWordsX::elsewhereName(repBn, RepKind::acc), u"হিসাব"_s);
        // A report with no other home in the app gives no name at all.
        QVERIFY(!RepWordsX::elsewhereName(repEn, RepKind::dues));
    }

    // The rows cover the edges of a period: its first day, a change of year, an end after today,
    // and words or dates that are missing. "So far" is added when a span of several days ends
    // today.
    void spansAndSideTexts_data()
    {
        QTest::addColumn<RepTime>("time");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("side");
        const QDate dec18(2026, 12, 18);
        QTest::newRow("the first of a month") << RepTime {} << QDate(2026, 12, 1) << QDate(2026, 12, 1)
                                              << QDate(2026, 12, 1) << u"Tue, 1 December 2026"_s;
        QTest::newRow("this month") << RepTime {} << dec18 << QDate(2026, 12, 1) << dec18
                                    << u"1–18 December 2026, so far"_s;
        QTest::newRow("today") << RepTime { .per = u"today"_s } << dec18 << dec18 << dec18
                               << u"Fri, 18 December 2026"_s;
        // The year runs from April to March, so 15 February 2027 still belongs to the one begun on
        // 1 April 2026, while 15 April 2027 is in a new one.
        QTest::newRow("year on 15 Feb") << RepTime { .per = u"year"_s } << QDate(2027, 2, 15) << QDate(2026, 4, 1)
                                        << QDate(2027, 2, 15) << u"1 Apr 2026 – 15 Feb 2027, so far"_s;
        QTest::newRow("year on 15 Apr") << RepTime { .per = u"year"_s } << QDate(2027, 4, 15) << QDate(2027, 4, 1)
                                        << QDate(2027, 4, 15) << u"1–15 April 2027, so far"_s;
        // Going back from January crosses into the year before; the month is complete, so "so far"
        // is left out.
        QTest::newRow("last in January") << RepTime { .per = u"last"_s } << QDate(2027, 1, 10) << QDate(2026, 12, 1)
                                         << QDate(2026, 12, 31) << u"1–31 December 2026"_s;
        // An end after today is cut back to today, from 5 January to 18 December.
        QTest::newRow("a pick past today")
            << RepTime { .per = u"pick"_s, .from = QDate(2026, 11, 20), .to = QDate(2027, 1, 5) } << dec18
            << QDate(2026, 11, 20) << dec18 << u"20 November – 18 December 2026, so far"_s;
        // A pick without dates falls back to the current month, and so does a period word that is
        // not known.
        QTest::newRow("a pick without dates") << RepTime { .per = u"pick"_s } << dec18 << QDate(2026, 12, 1) << dec18
                                              << u"1–18 December 2026, so far"_s;
        QTest::newRow("an unknown word") << RepTime { .per = u"week"_s } << dec18 << QDate(2026, 12, 1) << dec18
                                         << u"1–18 December 2026, so far"_s;
    }
    void spansAndSideTexts()
    {
        QFETCH(RepTime, time);
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, side);
        QCOMPARE(time.span(today), (RepSpan { from, to }));
        QCOMPARE(RepWordsX::sideText(repEn, time.per, time.span(today), today), side);
        // The full text is the period's name, a dot between spaces, and the same side text.
        QCOMPARE(RepWordsX::timeText(repEn, time.per, time.span(today), today),
            RepWordsX::perName(repEn, time.per) + u" · "_s + side);
    }

    // Periods have to be equal and hash alike for the same days, or one period would take two
    // places in a hash.
    void periodsOfTheSameDaysAreOneKey()
    {
        // The times 8:00 and 21:30 are dropped by date(), so both periods start on the same day.
        const RepTime morning { .per = u"pick"_s, .from = QDateTime(QDate(2026, 12, 1), QTime(8, 0)).date(),
            .to = QDate(2026, 12, 5) };
        const RepTime evening { .per = u"pick"_s, .from = QDateTime(QDate(2026, 12, 1), QTime(21, 30)).date(),
            .to = QDate(2026, 12, 5) };
        QCOMPARE(morning, evening);
        QCOMPARE(qHash(morning), qHash(evening));
        // The key is the period's word and two places for dates, both empty here.
        QCOMPARE(RepTime {}.key(), u"month||"_s);
        QCOMPARE(qHash(RepTime {}), qHash(RepTime {}));
        // A pick without dates covers the same days as the month, yet stays a different period.
        QVERIFY(!(RepTime {} == RepTime { .per = u"pick"_s }));
        QCOMPARE(qHash(RepSpan { QDate(2026, 1, 1), QDate(2026, 1, 2) }),
            qHash(RepSpan { QDate(2026, 1, 1), QDate(2026, 1, 2) }));
    }

    // The first day is 1 April of the calendar year two before today's: 2026 - 2 = 2024. The
    // current span is offered as the starting choice.
    void thePickerOffersFromAprilTwoYearsBackToToday()
    {
        const RangePickAsk ask = pickAsk(RepTime {}, QDate(2026, 2, 10));
        QCOMPARE(ask.first, QDate(2024, 4, 1));
        QCOMPARE(ask.last, QDate(2026, 2, 10));
        QCOMPARE(ask.initial, (DayRange { QDate(2026, 2, 1), QDate(2026, 2, 10) }));
    }

    // On a phone a group leads to a list of its reports; on a wide screen it opens its first
    // report at once, so guests leads to register. The dashboard has one address for both.
    void aGroupTabLeadsByTheScreen()
    {
        QCOMPARE(groupLocation(repPhone, RepGroup::money).text(), u"/app/reports?g=money"_s);
        QCOMPARE(groupLocation(repEn, RepGroup::money).text(), u"/app/reports/money"_s);
        QCOMPARE(groupLocation(repEn, RepGroup::guests).text(), u"/app/reports/register"_s);
        QCOMPARE(groupLocation(repPhone, RepGroup::dash).text(), u"/app/reports"_s);
        QCOMPARE(groupLocation(repEn, RepGroup::dash).text(), u"/app/reports"_s);
    }

    void thePaletteOffersEveryReportToWhoMaySeeThem()
    {
        QStringList went;
        const auto go = [&went](const QString &path) { went << path; };
        // The right to export the register is not enough; reports.view is what opens these
        // entries.
        QVERIFY(reportsPalette(repEn, repHotel({ u"register.export"_s }), go, { [] {}, [] {} }).isEmpty());
        const QList<PaletteItem> items = reportsPalette(repEn, repHotel({ u"reports.view"_s }), go, { [] {}, [] {} });
        // The dashboard and the 13 reports make 14 places to go to, followed by 2 actions.
        QCOMPARE(items.size(), 16);
        QCOMPARE(std::count_if(items.cbegin(), items.cend(), [](const PaletteItem &i) { return i.group == PaletteGroup::goTo; }), 14);
        QCOMPARE(items.last().group, PaletteGroup::actions);
        QCOMPARE(items[0].label, u"Reports · Dashboard"_s);
        QCOMPARE(items[5].label, u"Reports · Guest register"_s);
        QCOMPARE(items[5].keywords, u"report reports রিপোর্ট register"_s);
        QCOMPARE(items[14].label, u"Today’s summary"_s);
        items[0].action();
        // Entry 0 is the dashboard, 1 to 4 are the rooms reports and 5 begins the guests group, so
        // 6 is police.
        items[6].action();
        QCOMPARE(went, (QStringList { u"/app/reports"_s, u"/app/reports/police"_s }));
        // Without the two callbacks their actions are left out and the 14 places remain.
        QCOMPARE(reportsPalette(repBn, repHotel({ u"reports.view"_s }), go).size(), 14);
    }

    void pillsChooseThePeriodAndTabsMove()
    {
        ControlsDesk desk({ .width = 1280 });
        auto *month = desk.at<BandPill>(u"rep-per-month"_s);
        QVERIFY(month && month->isSelected());
        // Either state tells a screen reader that the pill is the chosen one.
        QVERIFY(QAccessible::queryAccessibleInterface(month)->state().checked
            || QAccessible::queryAccessibleInterface(month)->state().selected);
        QCOMPARE(month->minimumHeight(), 34.0);
        pressRep(desk.at(u"rep-per-today"_s));
        QCOMPARE(desk.chosen.last(), RepTime { .per = u"today"_s });
        // Answers in place of the day picker for as long as it is in scope. The first day offered
        // is 1 April 2024, so three days later gives the 4 April expected below.
        const PickerSeam seam({ .days = [](const RangePickAsk &ask) {
            return std::optional(DayRange { ask.first.addDays(3), ask.last });
        } });
        pressRep(desk.at(u"rep-per-pick"_s));
        // The picker's answer comes back after the press has returned, so the test waits for the
        // second choice.
        QTRY_COMPARE(desk.chosen.size(), 2);
        QCOMPARE(desk.chosen.last(), (RepTime { .per = u"pick"_s, .from = QDate(2024, 4, 4), .to = desk.today }));
        // The staff tab opens work, the one report of its group.
        pressRep(desk.at(u"rep-tab-staff"_s));
        pressRep(desk.at(u"rep-chip-acc"_s));
        pressRep(desk.at(u"rep-list-billsreg"_s));
        QCOMPARE(desk.went,
            (QStringList { u"/app/reports/work"_s, u"/app/reports/acc"_s, u"/app/reports/billsreg"_s }));
        QCOMPARE(desk.at<TextBlock>(u"rep-per-side"_s)->text(), u"1–18 December 2026, so far"_s);
    }

    void aDismissedPickerChangesNothing()
    {
        ControlsDesk desk({ .width = 1280 });
        // No value stands for a picker closed without a choice; the period then stays as it was
        // and nothing is reported.
        const PickerSeam seam({ .days = [](const RangePickAsk &) { return std::optional<DayRange>(); } });
        pressRep(desk.at(u"rep-per-pick"_s));
        settle();
        QVERIFY(desk.chosen.isEmpty());
    }

    void phonePillsAreTapHighAndEveryControlIsReached()
    {
        ControlsDesk desk({ .width = 390 });
        // Pills are 44 high on a phone, against 34 on the wide screen above, so that a finger can
        // hit them.
        QCOMPARE(desk.at<BandPill>(u"rep-tab-dash"_s)->minimumHeight(), 44.0);
        // Both checks return lists of faults, so comparing with an empty list prints what was
        // wrong when one fails.
        QCOMPARE(accessFaults(&desk.window), QStringList());
        QCOMPARE(tabWalkFaults(&desk.window), QStringList());
    }

    void shots()
    {
        for (const int width : { 390, 1280 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn }) {
                    const ShotSetup setup { .width = width, .dark = dark, .language = language };
                    // A picked range in a past month makes the side text show two dates instead of
                    // the default month.
                    ControlsDesk desk(setup, RepTime { .per = u"pick"_s, .from = QDate(2026, 11, 3), .to = QDate(2026, 11, 20) });
                    QVERIFY(!saveShot(picture(&desk.window), shotName(u"rep-controls"_s, setup)).isEmpty());
                }
    }
};

TOLLORA_TEST_MAIN(RepControlsTest)
#include "tst_rep_controls.moc"
