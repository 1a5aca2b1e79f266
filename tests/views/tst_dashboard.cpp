/*
 * Drives the reports dashboard inside a bare window and checks its loading, failing, re-reading,
 * layout, keyboard order and looks. Most tests share one pattern: open a session on a fake
 * service, show the dashboard, wait until its content stands, then press cards or bars. The fake
 * answer is built at each request from fields the test can change, so a test sets a field first
 * and then causes the next read by a tick, a retry, a new period or the clock. Places the
 * dashboard wants to go are recorded as text instead of being visited. The label test uses the bar
 * chart alone, and the last test reads from a running demo process with real dates.
 */
#include "access_audit.h"
#include "core/async/clock.h"
#include "core/async/midnight_timer.h"
#include "core/live/live_tick.h"
#include "core/theme/ctx_root.h"
#include "demo_desk.h"
#include "demo_process.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/skeleton.h"
#include "features/reports/dashboard/dash_cards.h"
#include "features/reports/dashboard/dashboard.h"
#include "features/reports/dashboard/rep_bars.h"
#include "features/reports/reports_api/reports_state.h"
#include "report_json.h"
#include "session_desk.h"
#include "shoot.h"
#include "tab_walk.h"
#include "test_main.h"

#include <QAccessible>
#include <QJsonArray>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The same pattern registers the answer and looks up the requests made, so the two must stay equal
// or the read count would no longer match what was answered.
const QString dashPath = u"/api/v1/hotels/:h/reports/dashboard"_s;

// Nested JSON objects come out as copies, so the new total is put back level by level, money into
// period and period into the answer. Leaving out either insert would return the old total. The
// answer is taken by value, so the caller's object changes only when the result is assigned to it.
QJsonObject withMoney(QJsonObject answer, double total)
{
    QJsonObject period = answer.value(u"period"_s).toObject();
    QJsonObject money = period.value(u"money"_s).toObject();
    money.insert(u"total"_s, total);
    period.insert(u"money"_s, money);
    answer.insert(u"period"_s, period);
    return answer;
}

// A dashboard on an open hotel whose dashboard answer the test sets as it goes.
struct DashDesk {
    // Members are destroyed in reverse order, so the window and the dashboard in it go before this
    // desk, whose container the dashboard was given. Keep it declared first.
    SessionDesk desk;
    QWidget window;
    QStringList went;
    // Null until show() has run. The window owns the dashboard through its layout, so nothing here
    // deletes it.
    Dashboard *view = nullptr;
    QJsonObject answer = repDashboardJson();
    int status = 200;
    // Zero answers straight away. A longer wait holds the answer back until the desk's clock has
    // been advanced that far, which keeps the loading state in place for inspection.
    std::chrono::milliseconds wait { 0 };

    // Registers the answer before the session opens, so it is there for the first read. The
    // default rights cover reports and accounts; a test of a narrower role passes its own list.
    bool open(const QStringList &rights = { u"reports.view"_s, u"accounts.view"_s })
    {
        // The handler keeps `this` and looks at status, answer and wait when a request arrives,
        // not now. The struct must therefore stay where it is while the service can still be
        // asked.
        desk.service.on("GET", dashPath, [this](const FakeRequest &) {
            const FakeAnswer made = status == 200 ? FakeAnswer::json(answer)
                                                  : FakeAnswer::problem(status, u"Down"_s, u"The service is down"_s, u"down"_s);
            return wait.count() ? made.after(wait) : made;
        });
        return desk.openedWith(ownHotelJson(rights));
    }

    // Builds the dashboard once, after open(). Later changes of size, theme or language go through
    // showAt(), because a widget holds one layout and this method installs it.
    void show(const ShotSetup &setup = {}, RepTime time = {})
    {
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        view = new Dashboard(desk.container, std::move(time), [this](const Location &at) { went << at.text(); });
        column->addWidget(view);
        column->addStretch();
        showAt(setup);
    }

    void showAt(const ShotSetup &setup)
    {
        ShotSetup sized = setup;
        // A height in the setup wins. Otherwise a narrow window is made taller because its cards
        // stack: a width of 390 gives 3000, while 639 or 899 gives 1700.
        sized.height = setup.height.value_or(setup.width < 600 ? 3000 : 1700);
        showWithContext(&window, sized);
        settle();
    }

    // Counts requests, not successes: a failed read followed by a good retry makes two.
    int reads() const { return int(desk.service.requestsTo("GET", dashPath).size()); }
    void tick() { desk.container.notifier(liveTickProvider).bump(); }
    // Searches all descendants by object name and gives null when none has it, which the tests use
    // to tell a part that was never made from one that is hidden.
    template <typename T = QWidget> T *at(const QString &key) const { return window.findChild<T *>(key); }
    // Needs a chart card in the window, so call it once the content stands.
    RepBars *chart() const { return window.findChild<ChartCard *>()->bars(); }
    // One key figure stands for the whole content. It must exist and be visible, since a face may
    // be there while a parent hides it.
    bool showsContent() const { return at(u"kpi-filled"_s) && at(u"kpi-filled"_s)->isVisible(); }
    // Presses through the accessible action, so no position on screen is needed and the control is
    // proved usable by assistive tools too. The check inside returns from this method only; the
    // calling test goes on to its next line.
    void press(QWidget *control)
    {
        QVERIFY(control);
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle();
    }
    // The tappable card around a key figure.
    QWidget *card(const QString &key) const
    {
        QWidget *face = at(key);
        // Climbs from the face to the nearest Pressable. Null means that the key was not found or
        // that nothing tappable surrounds it, and the rights test relies on the second case.
        for (QWidget *up = face; up; up = up->parentWidget()) {
            if (up->inherits("Pressable"))
                return up;
        }
        return nullptr;
    }
};

} // namespace

// Each test makes its own desk, so rights, answers, picks and read counts never pass from one test
// to the next.
class DashboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placeholdersStandUntilTheFiguresCome()
    {
        DashDesk desk;
        // Set before opening, so that the first read is already the slow one.
        desk.wait = std::chrono::milliseconds(500);
        QVERIFY(desk.open());
        desk.show();
        // The request has to be out before the clock is moved on below, since the delay belongs to
        // its answer.
        QTRY_COMPARE(desk.reads(), 1);
        QWidget *loading = desk.at(u"rep-dash-loading"_s);
        QVERIFY(loading && loading->isVisible());
        QCOMPARE(loading->findChildren<Skeleton *>().size(), 8);
        QVERIFY(loading->findChild<BrandLoader *>());
        // Four across at 1280, each (W − 3 × 14) ÷ 4 wide.
        const QList<Skeleton *> tiles = loading->findChildren<Skeleton *>();
        QCOMPARE(tiles[0]->height(), 118);
        QCOMPARE(tiles[1]->x() - tiles[0]->x(), tiles[0]->width() + 14);
        // Index 4 is the fifth tile. It starts 118 + 14 = 132 below the first, which shows that
        // the row broke after four.
        QCOMPARE(tiles[4]->y(), tiles[0]->y() + 118 + 14);
        desk.desk.clock.advance(std::chrono::milliseconds(500));
        QTRY_VERIFY(desk.showsContent());
        QVERIFY(!loading->isVisible());
        QCOMPARE(desk.view->shownAnswer()->per, u"month"_s);
    }

    void aFailedFirstReadShowsTheErrorAndTryAgainReadsAgain()
    {
        DashDesk desk;
        desk.status = 500;
        QVERIFY(desk.open());
        desk.show();
        // The box is looked for before its visibility is asked, because the lookup gives null
        // until the failure has arrived.
        QTRY_VERIFY(desk.at(u"rep-dash-error"_s) && desk.at(u"rep-dash-error"_s)->isVisible());
        QVERIFY(!desk.at(u"rep-dash-loading"_s) || !desk.at(u"rep-dash-loading"_s)->isVisible());
        // The service must be well again before the press, as the retry takes the status that
        // stands when its request arrives.
        desk.status = 200;
        desk.press(desk.at<ErrorBox>(u"rep-dash-error"_s)->retryButton());
        QTRY_VERIFY(desk.showsContent());
        // The failed read and the retry make two, so the view did not ask again by itself in
        // between.
        QCOMPARE(desk.reads(), 2);
        QVERIFY(!desk.at(u"rep-dash-error"_s)->isVisible());
    }

    void aFailedReReadKeepsTheFigures()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        desk.status = 500;
        desk.tick();
        QTRY_COMPARE(desk.reads(), 2);
        // The count rises when the request arrives, which can be before the view has dealt with
        // the failure. Settling first keeps the checks below from passing too early.
        settle();
        QVERIFY(desk.showsContent());
        // Null, not merely hidden: a failed re-read does not even make the error box.
        QVERIFY(!desk.at(u"rep-dash-error"_s));
    }

    void aLiveTickKeepsThePickAndAnUnchangedAnswerMakesNoWidget()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        // The item's key is "rep-bar-" followed by the bar's own key, while pickedKey() gives the
        // bare key.
        desk.chart()->pressItem(u"rep-bar-2026-12-14"_s);
        settle();
        QCOMPARE(desk.view->pickedKey(), u"2026-12-14"_s);
        QVERIFY(desk.at(u"rep-open-night"_s));
        // Counted after the pick has settled, because the pick brings the night's link with it and
        // would otherwise upset the comparison.
        const qsizetype widgets = desk.window.findChildren<QWidget *>().size();
        desk.tick();
        QTRY_COMPARE(desk.reads(), 2);
        settle();
        QCOMPARE(desk.window.findChildren<QWidget *>().size(), widgets);
        QCOMPARE(desk.view->pickedKey(), u"2026-12-14"_s);
        // A changed answer is told to the cards in place.
        desk.answer = withMoney(desk.answer, 4000);
        desk.tick();
        QTRY_COMPARE(desk.at<KpiFace>(u"kpi-money"_s)->kpi().value, u"₹4,000"_s);
        QCOMPARE(desk.window.findChildren<QWidget *>().size(), widgets);
        QCOMPARE(desk.at<KpiFace>(u"kpi-money"_s)->kpi().change->text, u"100%"_s);
        // The same bar again unpicks it.
        desk.chart()->pressItem(u"rep-bar-2026-12-14"_s);
        settle();
        QVERIFY(!desk.view->pickedKey());
        QVERIFY(!desk.at(u"rep-open-night"_s));
    }

    void aNewPeriodClearsThePickAndAPickAsksItsDays()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        desk.chart()->pressItem(u"rep-bar-2026-12-15"_s);
        QCOMPARE(desk.view->pickedKey(), u"2026-12-15"_s);
        desk.view->setTime({ u"pick"_s, QDate(2025, 11, 1), QDate(2026, 12, 10) });
        // Checked without waiting: the pick goes at once with the new period, not when its answer
        // comes.
        QVERIFY(!desk.view->pickedKey());
        // Wait for the second read before taking the last request, or the last one would still be
        // the opening month's.
        QTRY_COMPARE(desk.reads(), 2);
        const FakeRequest asked = desk.desk.service.requestsTo("GET", dashPath).last();
        QCOMPARE(asked.queryValue(u"per"_s), u"pick"_s);
        QCOMPARE(asked.queryValue(u"from"_s), u"2025-11-01"_s);
        QCOMPARE(asked.queryValue(u"to"_s), u"2026-12-10"_s);
        QTRY_VERIFY(desk.showsContent());
    }

    void pastMidnightThePeriodIsReadAgain()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        QCOMPARE(desk.reads(), 1);
        // Steps just past the day's end by the current clock. At 22:00 this would move it 2 hours
        // and 5 milliseconds.
        desk.desk.clock.advance(untilMidnight(Clock::current().now()) + std::chrono::milliseconds(5));
        QTRY_COMPARE(desk.reads(), 2);
        QVERIFY(desk.showsContent());
    }

    void everyCardOpensItsReport()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        // The order of the presses in this test is the order of the expected list below, since
        // each press appends one location.
        for (const QString &key : { u"kpi-filled"_s, u"kpi-expenses"_s, u"kpi-bookings"_s })
            desk.press(desk.card(key));
        desk.press(desk.at(u"rep-chart"_s)->findChild<LinkButton *>());
        // The item shows the short name, but the link carries the full key "op:Sea Tours/Digha".
        // As a query value its colon, space and slash become %3A, %20 and %2F.
        desk.window.findChild<MiniTableView *>()->pressItem(u"mini-Sea Tours"_s);
        desk.window.findChild<BooksCard *>()->bars()->pressItem(u"rep-bar-2026-12-16"_s);
        QCOMPARE(desk.went,
            (QStringList { u"/app/reports/filled?m=2026-12"_s, u"/app/accounts/expenses"_s, u"/app/reports/register"_s,
                u"/app/reports/filled"_s, u"/app/reports/operators?who=op%3ASea%20Tours%2FDigha"_s,
                u"/app/reports/books?d=2026-12-16"_s }));
        QCOMPARE(QAccessible::queryAccessibleInterface(desk.card(u"kpi-filled"_s))->text(QAccessible::Name), u"Rooms filled 78%"_s);
        QCOMPARE(accessFaults(&desk.window), QStringList());
    }

    void withoutTheAccountsRightTheirCardsTakeNoTap()
    {
        DashDesk desk;
        QVERIFY(desk.open({ u"reports.view"_s }));
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        QVERIFY(!desk.card(u"kpi-expenses"_s));
        QVERIFY(!desk.card(u"kpi-kept"_s));
        // The dues figure keeps its tap with the reports right alone, so losing the accounts right
        // does not switch off the cards as a whole.
        QVERIFY(desk.card(u"kpi-due"_s));
    }

    void theLayoutFollowsTheWidthGiven()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        desk.show({ .width = 899 });
        QTRY_VERIFY(desk.showsContent());
        // The cards can sit in different parents, so their places are mapped into the dashboard
        // before they are compared.
        const auto leftOf = [&](const QString &key) { return desk.at(key)->mapTo(desk.view, QPoint()).x(); };
        const auto topOf = [&](const QString &key) { return desk.at(key)->mapTo(desk.view, QPoint()).y(); };
        QCOMPARE(topOf(u"kpi-filled"_s), topOf(u"kpi-average"_s));
        QVERIFY(topOf(u"kpi-earned"_s) > topOf(u"kpi-filled"_s));
        QVERIFY(topOf(u"rep-dues-card"_s) > topOf(u"rep-money-card"_s));
        QCOMPARE(topOf(u"rep-operators-card"_s), topOf(u"rep-types-card"_s));
        QCOMPARE(desk.window.findChild<MiniTableView *>()->table().head.size(), 3);
        // Resizes the same dashboard, so crossing from 899 to 900 must rearrange living widgets
        // and give the small table its fourth column.
        desk.showAt({ .width = 900 });
        QCOMPARE(topOf(u"kpi-filled"_s), topOf(u"kpi-money"_s));
        QCOMPARE(topOf(u"rep-money-card"_s), topOf(u"rep-books-card"_s));
        QVERIFY(leftOf(u"rep-dues-card"_s) > leftOf(u"rep-money-card"_s));
        QCOMPARE(desk.window.findChild<MiniTableView *>()->table().head.size(), 4);
        desk.showAt({ .width = 639 });
        QVERIFY(topOf(u"rep-types-card"_s) > topOf(u"rep-operators-card"_s));
        // The chart's bars share the width, 4 apart for three.
        const QRect first = desk.chart()->barRect(u"2026-12-14"_s);
        const QRect second = desk.chart()->barRect(u"2026-12-15"_s);
        // QRect::right() is the last pixel inside. A bar at 10 that is 20 wide ends at 29, so its
        // neighbour starts at 30 with no gap between their areas.
        QCOMPARE(second.left(), first.right() + 1);
        QVERIFY(desk.chart()->barRect(u"nope"_s).isEmpty());
    }

    void theLabelsUnderTheBarsNeverOverlap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("months");
        QTest::addColumn<int>("every");
        QTest::newRow("two years of months on a phone") << 340 << true << 1;
        QTest::newRow("two years of nights on a desk") << 1180 << false << 1;
        QTest::newRow("a month of nights on a phone") << 340 << false << 5;
    }
    void theLabelsUnderTheBarsNeverOverlap()
    {
        QFETCH(int, width);
        QFETCH(bool, months);
        QFETCH(int, every);
        QList<RepBar> bars;
        const QDate first(2025, 1, 1);
        // Gives 25 months, 30 nights or 730 nights; the step of 5 also serves to choose the 30.
        // From 1 January 2025, 730 nights end on 31 December 2026, as both years have 365 days.
        for (int at = 0; at < (months ? 25 : every == 5 ? 30 : 730); ++at)
            bars << RepBar { .key = months ? first.addMonths(at).toString(u"yyyy-MM"_s) : first.addDays(at).toString(Qt::ISODate),
                .sold = 3, .avail = 10 };
        QWidget window;
        new CtxRoot(&window, Ctx { .width = qreal(width) });
        auto *chart = new RepBars(bars, { .every = every }, [](const RepBar &) { }, &window);
        // The window is never shown and has no layout, so the chart gets its size by hand and asks
        // for its own height at that width.
        chart->setGeometry(0, 0, width, chart->heightForWidth(width));
        const QList<RepBars::Label> labels = chart->labels();
        // Guards the loop below, which would pass without comparing anything if there were one
        // label or none.
        QVERIFY(labels.size() > 4);
        QCOMPARE(labels.first().at, 0);
        for (qsizetype at = 1; at < labels.size(); ++at)
            QVERIFY2(labels[at].box.left() >= labels[at - 1].box.right() + RepBars::labelSpace, qPrintable(labels[at].text));
        if (!months) {
            // Every label is a first of a month or a step of `every`; on a desk every first shows.
            qsizetype firsts = 0;
            for (const RepBars::Label &label : labels) {
                QVERIFY(bars[label.at].date().day() == 1 || label.at % every == 0);
                firsts += bars[label.at].date().day() == 1 ? 1 : 0;
            }
            if (width > 1000) {
                // January 2025 to December 2026 holds 24 firsts of a month.
                QCOMPARE(firsts, 24);
                // Two years of nights: bars thinner than two pixels, drawn by whole pixels.
                for (qsizetype at = 0; at < bars.size(); ++at)
                    bars[at].state = at > 700 ? u"future"_s : at == 700 ? u"now"_s : QString();
                bars[40].season = bars[41].season = u"Winter"_s;
                chart->setBars(bars, { .picked = bars[300].key, .refPct = 45, .refLabel = u"2024: 45%"_s });
                QVERIFY(!saveShot(picture(chart), u"dash-chart-730"_s).isEmpty());
            }
        }
        // Thirty nights in steps of five give labels at 0, 5, 10, 15, 20 and 25.
        if (every == 5)
            // Room for every fifth night: all of them shown.
            QCOMPARE(labels.size(), 6);
    }

    void theKeyboardReachesEveryCardAndLinkInReadingOrder()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        // A night is picked first so that its link exists and takes its place in the walk, after
        // the chart.
        desk.chart()->pressItem(u"rep-bar-2026-12-14"_s);
        settle();
        QVERIFY(desk.at(u"rep-open-night"_s));
        QCOMPARE(tabWalkFaults(&desk.window), QStringList());
        QCOMPARE(accessFaults(&desk.window), QStringList());
        const QList<QWidget *> walk = tabWalk(&desk.window, 120);
        const QList<QWidget *> inOrder { desk.card(u"kpi-filled"_s), desk.card(u"kpi-bookings"_s),
            desk.at(u"rep-chart"_s)->findChild<LinkButton *>(), desk.chart(), desk.at(u"rep-open-night"_s),
            desk.window.findChild<MiniTableView *>(), desk.window.findChild<BooksCard *>()->bars() };
        // Starting at -1 lets the first stop be at 0. Each wanted widget must then come strictly
        // later than the one before; other stops may lie between them.
        qsizetype last = -1;
        for (QWidget *wanted : inOrder) {
            QVERIFY(wanted);
            const qsizetype at = reachedAt(walk, wanted);
            QVERIFY2(at > last, qPrintable(wanted->objectName() + u" "_s + QString::fromLatin1(wanted->metaObject()->className())));
            last = at;
        }
    }

    void shots()
    {
        DashDesk desk;
        QVERIFY(desk.open());
        // Takes four pictures a width, two themes by two languages, so the month alone gives
        // sixteen.
        const auto shotsOf = [&](const QString &name, const QList<int> &widths) {
            for (const int width : widths)
                for (const bool dark : { false, true })
                    for (const Language language : { Language::En, Language::Bn }) {
                        const ShotSetup setup { .width = width, .height = 4000, .dark = dark, .language = language };
                        desk.showAt(setup);
                        QVERIFY(!saveShot(picture(desk.view), shotName(name, setup)).isEmpty());
                    }
        };
        desk.show();
        QTRY_VERIFY(desk.showsContent());
        shotsOf(u"dashboard-month"_s, { 390, 700, 900, 1280 });
        desk.chart()->pressItem(u"rep-bar-2026-12-14"_s);
        shotsOf(u"dashboard-picked-night"_s, { 390, 1280 });
        desk.chart()->pressItem(u"rep-bar-2026-12-16"_s);
        shotsOf(u"dashboard-picked-future"_s, { 1280 });
    }

    // The sample lodge's periods, and a picked bar of each kind, in both themes and languages.
    void demoShots()
    {
        // Declared before the desk, so the process outlives the desk that talks to it.
        DemoProcess demo;
        ::DemoDesk desk(demo.baseUrl);
        QVERIFY(desk.openedHotel(u"sagarika-digha"_s));
        const QDate today = QDate::currentDate();
        const QList<std::pair<QString, RepTime>> periods { { u"today"_s, { u"today"_s } }, { u"month"_s, {} },
            { u"year"_s, { u"year"_s } }, { u"pick"_s, { u"pick"_s, today.addYears(-2), today } } };
        for (const auto &[name, time] : periods) {
            QWidget window;
            auto *column = new QVBoxLayout(&window);
            column->setContentsMargins(0, 0, 0, 0);
            auto *view = new Dashboard(desk.container, time, [](const Location &) { });
            column->addWidget(view);
            column->addStretch();
            showWithContext(&window, { .height = 4000 });
            // A real process answers here, not the fake service, hence the longer limit.
            QTRY_VERIFY_WITH_TIMEOUT(view->shownAnswer().has_value(), 10000);
            // Held as an own list, so the iterators found below stay valid whatever the view reads
            // later.
            const QList<RepBar> bars = view->shownAnswer()->chart.bars;
            QCOMPARE(accessFaults(&window), QStringList());
            // A month or a night before today, tonight or this month, and one ahead.
            const QList<QString> states { QString(), u"now"_s, u"future"_s };
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn })
                    for (const int width : { 390, 1280 }) {
                        const ShotSetup setup { .width = width, .height = 4000, .dark = dark, .language = language };
                        showWithContext(&window, setup);
                        settle();
                        QVERIFY(!saveShot(picture(view), shotName(u"dashboard-demo-"_s + name, setup)).isEmpty());
                    }
            for (const QString &state : states) {
                const auto bar = std::find_if(bars.cbegin(), bars.cend(), [&](const RepBar &each) { return each.state == state; });
                if (bar == bars.cend())
                    continue;
                // Pressing a bar that is already picked would unpick it, so the press is left out
                // then.
                if (view->pickedKey() != bar->key)
                    window.findChild<ChartCard *>()->bars()->pressItem(u"rep-bar-"_s + bar->key);
                QCOMPARE(view->pickedKey(), bar->key);
                const ShotSetup setup { .width = 1280, .height = 4000 };
                showWithContext(&window, setup);
                settle();
                QVERIFY(!saveShot(picture(window.findChild<ChartCard *>()),
                    shotName(u"dashboard-demo-"_s + name + u"-picked-"_s + (state.isEmpty() ? u"past"_s : state), setup)).isEmpty());
            }
        }
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp.
TOLLORA_TEST_MAIN(DashboardTest)
#include "tst_dashboard.moc"
