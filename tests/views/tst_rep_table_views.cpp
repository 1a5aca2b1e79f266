/*
 * Tests the report table from its width and phone rules up to whole painted windows. The rules are
 * called directly with small hand-made tables; for the rest one builder makes a guest register, a
 * RepTableView lays it out, and the tests read back painted items, sizes and pictures. The
 * register's actions append words to a list of strings, which is how a test sees what a tap ran.
 * Three tests share one window on an opened hotel, made before the first test runs, so they put
 * back its size and close its sheets for the next.
 */
#include "access_audit.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/theme/ctx_root.h"
#include "core/theme/ctx.h"
#include "features/bills/bill_paper_state.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/rep_views/rep_rows.h"
#include "features/reports/rep_views/rep_table_rules.h"
#include "features/reports/rep_views/rep_table_view.h"
#include "session_desk.h"
#include "setup_json.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace RepTableRules;

namespace {

RepCol wide(const QString &title, qreal width, Ph ph = Ph::none)
{
    return { .title = title, .width = width, .numeric = true, .ph = ph };
}
// A column with no width of its own: it shares what the fixed columns leave, by its flex. A flex
// of 0 still counts as one share, as the width test shows.
RepCol shared(const QString &title, int flex, Ph ph = Ph::none) { return { .title = title, .flex = flex, .ph = ph }; }

// A register of 14 columns: names with tags and subs, figures, a link row and totals.
RepTable registerTable(const Ctx &ctx, int rows, QStringList *tapped = nullptr)
{
    RepTable table { .key = u"register"_s, .title = tr2(ctx, u"Guest register"_s, u"অতিথির খাতা"_s),
        .subtitle = tr2(ctx, u"This month · 1–18 December 2026"_s, u"এই মাস · ১–১৮ ডিসেম্বর ২০২৬"_s),
        .note = tr2(ctx, u"Rooms without ID photos are marked."_s, u"আইডির ছবি ছাড়া রুম দাগানো।"_s) };
    table.crumbs = { { tr2(ctx, u"Guests"_s, u"অতিথি"_s), [tapped] { if (tapped) *tapped << u"crumb"_s; } },
        { table.title, {} } };
    // The phone roles matter to later tests: Due is the main figure, From and Rooms feed the
    // second line. Eight columns have fixed widths adding up to 550, and the other six make seven
    // shares, Guest counting twice.
    table.cols = { shared(tr2(ctx, u"Guest"_s, u"অতিথি"_s), 2), shared(u"From"_s, 1, Ph::sub), wide(u"Rooms"_s, 60, Ph::sub),
        wide(u"Adults"_s, 60), wide(u"Kids"_s, 50), shared(u"ID"_s, 1), shared(u"Phone"_s, 1), wide(u"Nights"_s, 60),
        wide(u"Rate"_s, 70), wide(u"Bill"_s, 80), wide(u"Paid"_s, 80), wide(u"Due"_s, 90, Ph::main), shared(u"By"_s, 1),
        shared(u"Note"_s, 0) };
    for (int at = 0; at < rows; ++at) {
        // Remainders of the index spread the variants: a sub line on rows 1, 4, 7, a tag on 1, 5,
        // 9, muted on 5, 10. Row 1 has both sub line and tag and row 2 has neither, which the
        // expected names below depend on.
        RepRow row { .cells = { rt(u"Rina Das %1"_s.arg(at + 1)), rt(u"Salt Lake"_s), rt(u"10%1"_s.arg(at % 10)),
                         nCell(ctx, 2), nCell(ctx, at % 2), rt(u"Aadhaar"_s), rt(u"98300 1234%1"_s.arg(at % 10)),
                         nCell(ctx, 3), amtCell(ctx, 2400), amtCell(ctx, 7200), amtCell(ctx, 5000), amtCell(ctx, 2200),
                         rt(u"Amit"_s), rt(QString()) },
            .sub = at % 3 == 0 ? u"From Kolkata"_s : QString(),
            .tags = at % 4 == 0 ? QList<RepTag> { { u"In now"_s, TagTone::green } } : QList<RepTag> {},
            .id = u"g%1"_s.arg(at + 1),
            .muted = at % 5 == 4 };
        if (tapped)
            row.onTap = [tapped, at] { *tapped << u"row %1"_s.arg(at + 1); };
        table.rows << row;
    }
    // This row is added whatever the count, so a register of 6 guests has 7 rows. Unlike the guest
    // rows it keeps an action even when there is no list, so the action checks the list when it
    // runs.
    table.rows << RepRow { .cells = { rt(tr2(ctx, u"12 more · Show all"_s, u"আরও ১২ · সব দেখুন"_s)) },
        .onTap = [tapped] { if (tapped) *tapped << u"all"_s; }, .id = u"more"_s, .link = true };
    // Twelve cells for fourteen columns: By and Note at the end get none. The sums follow the
    // fixed figures of each row, so six guests give 12 adults, 18 nights and 13,200 due.
    table.totals = QList<RCell> { rt(tr2(ctx, u"Total"_s, u"মোট"_s)), rt({}), rt({}), nCell(ctx, 2 * rows), {}, {}, {},
        nCell(ctx, 3 * rows), rt({}), amtCell(ctx, 7200.0 * rows), amtCell(ctx, 5000.0 * rows), amtCell(ctx, 2200.0 * rows) };
    return table;
}

// A report table shown on an open hotel, with the print sheet behind its buttons.
struct TableDesk {
    // Members are destroyed in reverse order, so the window, with the view in it, goes before the
    // container the view was built on.
    SessionDesk desk;
    QWidget window;
    QStringList tapped;
    RepTableView *view = nullptr;

    // Needed only where the print sheet is opened; a table alone is shown without it. Returns
    // false when the hotel does not open or its bill details do not arrive within qWaitFor's five
    // seconds.
    bool open()
    {
        desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, FakeAnswer::json(setupSampleJson({})));
        if (!desk.openedWith(ownHotelJson({ u"bill.print"_s, u"reports.view"_s })))
            return false;
        desk.container.watch(billHotelProvider, &window, [](const auto &) { });
        return QTest::qWaitFor([&] { return bool(desk.container.read(billHotelProvider)); });
    }

    // Call it once per desk: it puts a new layout on the window, and Qt refuses a second one on
    // the same widget. The word "back" is recorded only if the view uses this fallback.
    void show(const ShotSetup &setup, RepTableBuilder builder)
    {
        auto *column = new QVBoxLayout(&window);
        view = new RepTableView(desk.container, std::move(builder), nullptr,
            { u"Guests"_s, [this] { tapped << u"back"_s; } });
        column->addWidget(view);
        column->addStretch();
        ShotSetup sized = setup;
        sized.height = setup.height.value_or(setup.width < 600 ? 1400 : 900);
        showWithContext(&window, sized);
        settle();
    }

    template <typename T = QWidget> T *at(const QString &key) { return window.findChild<T *>(key); }
    RepRows *rows() { return window.findChild<RepRows *>(); }
    void press(const QString &key)
    {
        QWidget *control = at(key);
        QVERIFY2(control, qPrintable(key));
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        settle();
    }
};

} // namespace

class RepTableViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void widthsShareWhatTheFixedColumnsLeave()
    {
        const QList<RepCol> cols { wide(u"No."_s, 60), shared(u"Name"_s, 2), shared(u"Note"_s, 0) };
        // 60 fixed, two gaps of 12, 36 of sides, three shares of 70.
        QCOMPARE(minWidth(cols), 60 + 24 + 36 + 210.0);
        // The shared part has a floor of 140: a single share of 70 is raised to it, and the next
        // line shows that a table of fixed columns alone keeps it too.
        QCOMPARE(minWidth({ wide(u"No."_s, 60), shared(u"Name"_s, 1) }), 60 + 12 + 36 + 140.0);
        QCOMPARE(minWidth({ wide(u"A"_s, 100) }), 100 + 36 + 140.0);
        // Of 420, the fixed column, gaps and sides take 120. The remaining 300 is split into three
        // shares of 100: two for Name and one for Note, whose flex is 0.
        const QList<qreal> widths = columnWidths(cols, 60 + 24 + 36 + 300);
        QCOMPARE(widths, (QList<qreal> { 60, 200, 100 }));
    }

    void everySecondRowIsShaded()
    {
        QList<int> shadedRows;
        for (int at = 0; at < 6; ++at)
            if (shaded(at))
                shadedRows << at + 1;
        QCOMPARE(shadedRows, (QList<int> { 2, 4, 6 }));
    }

    // The crumb before the last is used only when it has an action. A single crumb falls back to
    // the group, and so does a pair whose first crumb leads nowhere, hence group, year, group in
    // the record.
    void thePhoneGoesBackByTheCrumbBeforeTheLast()
    {
        QStringList went;
        const Back fallback { u"Guests"_s, [&went] { went << u"group"_s; } };
        RepTable table;
        table.crumbs = { { u"Rooms filled"_s, {} } };
        phoneBack(table, fallback).action();
        table.crumbs = { { u"2026–27"_s, [&went] { went << u"year"_s; } }, { u"December"_s, {} } };
        const Back back = phoneBack(table, fallback);
        back.action();
        QCOMPARE(back.label, u"2026–27"_s);
        table.crumbs = { { u"2026–27"_s, {} }, { u"December"_s, {} } };
        phoneBack(table, fallback).action();
        QCOMPARE(went, (QStringList { u"group"_s, u"year"_s, u"group"_s }));
    }

    void thePhoneSecondLineTakesTheSubColumnsButTheMainOne()
    {
        RepTable table { .cols = { shared(u"Guest"_s, 2, Ph::sub), shared(u"From"_s, 1, Ph::sub),
                             wide(u"Rooms"_s, 50, Ph::sub), wide(u"Due"_s, 80, Ph::main) } };
        // Guest is left out of the second line although its role is sub, the empty From is
        // skipped, and Rooms brings its title along. The row's own sub line comes first.
        const RepRow row { .cells = { rt(u"Rina"_s), rt(QString()), rt(u"101"_s), rt(u"200.00"_s) }, .sub = u"In now"_s };
        QCOMPARE(phoneSecondLine(table, row), u"In now · Rooms 101"_s);
        QCOMPARE(phoneSecondLine(table, RepRow { .cells = { rt(u"Rina"_s) } }), QString());
        QCOMPARE(phoneMainColumn(table), 3);
        QCOMPARE(phoneHeadInset(table), 12.0);
        table.rows << RepRow { .onTap = [] {} };
        QCOMPARE(phoneHeadInset(table), 32.0);
    }

    // Qt Test runs this before the first test, wherever it is declared. The hotel is opened here
    // because the Excel and Print buttons of the shared window lead to the report sheet.
    void initTestCase()
    {
        shown = std::make_unique<TableDesk>();
        QVERIFY(shown->open());
        shown->show({ .width = 1280 }, [this](const Ctx &ctx) { return registerTable(ctx, 6, &shown->tapped); });
    }
    void cleanupTestCase() { shown.reset(); }

    void rowsAreNamedItemsAndTheTappableOnesPress()
    {
        RepRows *rows = shown->rows();
        QVERIFY(rows);
        const QList<PaintedItem> items = rows->paintedItems();
        QCOMPARE(items.size(), 7);
        QCOMPARE(items[0].key, u"rep-row-g1"_s);
        // The name is built from the first cell, the tags and the main figure; the sub line "From
        // Kolkata" is not part of it.
        QCOMPARE(items[0].name, u"Rina Das 1, In now, 2,200.00"_s);
        QVERIFY(items[6].pressable);
        shown->tapped.clear();
        rows->pressItem(u"rep-row-more"_s);
        rows->pressItem(u"rep-row-g2"_s);
        QCOMPARE(shown->tapped, (QStringList { u"all"_s, u"row 2"_s }));
        shown->press(u"rep-crumb-0"_s);
        QCOMPARE(shown->tapped.last(), u"crumb"_s);
        QCOMPARE(accessFaults(&shown->window), QStringList());
        QCOMPARE(tabWalkFaults(&shown->window), QStringList());
    }

    void aNarrowCardScrollsSideways()
    {
        auto *scroll = shown->at<QScrollArea>(u"rep-scroll"_s);
        QVERIFY(scroll);
        QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        shown->window.resize(900, 900);
        QTRY_VERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        // Once the card is too narrow the rows stay at their least width and the scroll area moves
        // over them. By the sums of the first test that is 550 fixed, 156 of gaps, 36 of sides and
        // 490 of shares: 1232, which fits in 1280 but not in 900.
        QCOMPARE(shown->rows()->width(), int(std::ceil(minWidth(registerTable({}, 1).cols))));
        // The next test presses buttons in this same window, so its width is put back.
        shown->window.resize(1280, 900);
        QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }

    void excelOpensSendOrKeepAndPrintThePrintSide()
    {
        shown->press(u"rep-excel"_s);
        QTRY_VERIFY(shown->at(u"rp-file-pdf"_s));
        // Both buttons open a sheet under the same key, so the first must be gone before the
        // second is looked for; otherwise the old one could be found instead.
        Overlay::close(shown->at(u"report-sheet"_s));
        QTRY_VERIFY(!shown->at(u"report-sheet"_s));
        shown->press(u"rep-print"_s);
        QTRY_VERIFY(shown->at(u"rp-preview"_s));
        Overlay::close(shown->at(u"report-sheet"_s));
        QTRY_VERIFY(!shown->at(u"report-sheet"_s));
    }

    void anEmptyTableSaysSoAndKeepsItsTotals()
    {
        TableDesk empty;
        empty.show({ .width = 1280 }, [](const Ctx &ctx) {
            RepTable table = registerTable(ctx, 0);
            // Takes out the "Show all" row as well, which the register adds even for no guests;
            // the totals stay.
            table.rows.clear();
            return table;
        });
        // The head, the empty line and the totals line.
        QCOMPARE(empty.rows()->paintedItems().size(), 0);
        QCOMPARE(empty.rows()->heightForWidth(1000), 36 + 48 + 42);
        QVERIFY(!saveShot(picture(&empty.window), u"rep-table-empty"_s).isEmpty());
    }

    void thePhoneShowsBlocksUnderABackPill()
    {
        TableDesk phone;
        phone.show({ .width = 390 }, [&phone](const Ctx &ctx) { return registerTable(ctx, 3, &phone.tapped); });
        QVERIFY(phone.at(u"rep-back"_s));
        phone.press(u"rep-back"_s);
        // The pill ran the crumb before the last, not the view's fallback, which would have
        // recorded "back".
        QCOMPARE(phone.tapped, (QStringList { u"crumb"_s }));
        // After the head line.
        QCOMPARE(phone.rows()->paintedItems().value(2).name, u"Rina Das 2, 2,200.00"_s);
        QCOMPARE(accessFaults(&phone.window), QStringList());
        QCOMPARE(tabWalkFaults(&phone.window), QStringList());
    }

    void anUnchangedTableIsNotLaidOutAgain()
    {
        TableDesk desk;
        int rows = 4;
        desk.show({ .width = 1280 }, [&rows, &desk](const Ctx &ctx) { return registerTable(ctx, rows, &desk.tapped); });
        // A QPointer turns null when its widget is deleted, so the end of the test can tell a kept
        // widget from a replaced one.
        const QPointer<RepRows> laid = desk.rows();
        const int height = laid->height();
        desk.view->rebuild();
        settle();
        QCOMPARE(desk.rows(), laid.data());
        QCOMPARE(laid->height(), height);
        // The new table's actions are the ones that run.
        desk.tapped.clear();
        laid->pressItem(u"rep-row-g2"_s);
        QCOMPARE(desk.tapped, QStringList { u"row 2"_s });
        // The builder reads the count by reference, so the next rebuild gives a different table.
        // That one gets a new widget, with five guests and the link row making six items.
        rows = 5;
        desk.view->rebuild();
        settle();
        QVERIFY(!laid);
        QCOMPARE(desk.rows()->paintedItems().size(), 6);
    }

    void tagsThatDoNotFitWrapOntoLinesOfTheirOwn()
    {
        const QList<RepTag> tags { { u"Checked in"_s, TagTone::green }, { u"Under repair"_s, TagTone::red },
            { u"Season"_s, TagTone::amber }, { u"No ID photo"_s, TagTone::muted } };
        const auto heightAt = [&](RepRows::Form form, int width, const QList<RepTag> &shown) {
            auto table = std::make_shared<RepTable>();
            table->cols = { shared(u"Guest"_s, 1), wide(u"Due"_s, 80, Ph::main) };
            table->rows = { RepRow { .cells = { rt(u"Rina Das"_s), rt(u"200.00"_s) }, .tags = shown } };
            QWidget window;
            new CtxRoot(&window, Ctx {});
            // Made on the stack after its parent, so it is destroyed first and leaves the window's
            // children; the other way round the window would delete it too.
            RepRows rows(table, form, &window);
            return rows.heightForWidth(width);
        };
        for (const RepRows::Form form : { RepRows::Form::card, RepRows::Form::phone }) {
            const int bare = heightAt(form, 1200, {});
            QCOMPARE(heightAt(form, 1200, tags), bare);
            // No room beside the name nor for two side by side: each tag takes a line of 24 under it.
            QCOMPARE(heightAt(form, 200, tags), bare + 4 * 24);
        }
    }

    void thePhoneHeadLineIsANamedItem()
    {
        TableDesk phone;
        phone.show({ .width = 390 }, [&phone](const Ctx &ctx) { return registerTable(ctx, 3, &phone.tapped); });
        const QList<PaintedItem> items = phone.rows()->paintedItems();
        QCOMPARE(items.value(0).key, u"rep-phone-head"_s);
        QCOMPARE(items.value(0).name, u"Guest, Due"_s);
        QVERIFY(!items.value(0).pressable);
        QCOMPARE(items.value(1).key, u"rep-row-g1"_s);
    }

    void theYearChipsChooseAnotherYear()
    {
        QStringList went;
        // The chip without an action is the year being shown. The chips are declared before the
        // desk because the table's extra widget is built from a reference to them.
        const QList<RepChip> chips { { u"2026–27"_s, u"rep-fy-2026"_s, [&went] { went << u"2026"_s; } },
            { u"2025–26"_s, u"rep-fy-2025"_s, {} }, { u"2024–25"_s, u"rep-fy-2024"_s, [&went] { went << u"2024"_s; } } };
        TableDesk desk;
        desk.show({ .width = 390 }, [&chips](const Ctx &ctx) {
            RepTable table = registerTable(ctx, 2);
            table.extra = [&chips](QWidget *parent) { return repChips(chips, parent); };
            return table;
        });
        QWidget *shownYear = desk.at(u"rep-fy-2025"_s);
        QVERIFY(shownYear && shownYear->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(shownYear)->state().selected
            || QAccessible::queryAccessibleInterface(shownYear)->state().checked);
        desk.press(u"rep-fy-2024"_s);
        // Pressing the year already shown must do nothing, so the record holds only 2024 and 2026.
        desk.press(u"rep-fy-2025"_s);
        desk.press(u"rep-fy-2026"_s);
        QCOMPARE(went, (QStringList { u"2024"_s, u"2026"_s }));
        QCOMPARE(accessFaults(&desk.window), QStringList());
        for (const bool dark : { false, true }) {
            const ShotSetup setup { .width = 390, .dark = dark };
            showWithContext(&desk.window, { .width = 390, .height = 1400, .dark = dark });
            settle();
            QVERIFY(!saveShot(picture(&desk.window), shotName(u"rep-table-years"_s, setup)).isEmpty());
        }
    }

    void shots()
    {
        // Blocks at 390, a card that scrolls sideways at 900, all columns in view at 1280. Each of
        // the twelve pictures gets its own desk, as a desk is shown once.
        for (const int width : { 390, 900, 1280 })
            for (const bool dark : { false, true })
                for (const Language language : { Language::En, Language::Bn }) {
                    TableDesk desk;
                    const ShotSetup setup { .width = width, .dark = dark, .language = language };
                    desk.show(setup, [&desk](const Ctx &ctx) { return registerTable(ctx, 8, &desk.tapped); });
                    QVERIFY(!saveShot(picture(&desk.window), shotName(u"rep-table"_s, setup)).isEmpty());
                }
        for (const bool dark : { false, true })
            for (const Language language : { Language::En, Language::Bn }) {
                QWidget window;
                auto *column = new QVBoxLayout(&window);
                const Ctx ctx { .language = language };
                column->addWidget(repElsewhere(ctx, RepKind::billsreg, [](const Location &) { }));
                column->addWidget(repElsewhere(ctx, RepKind::acc, [](const Location &) { }));
                column->addWidget(repRemind(ctx, [] { }, false), 0, Qt::AlignLeft);
                column->addWidget(repRemind(ctx, [] { }, true), 0, Qt::AlignLeft);
                const ShotSetup setup { .width = 600, .dark = dark, .language = language };
                QVERIFY(!saveShot(shoot(&window, setup), shotName(u"rep-elsewhere"_s, setup)).isEmpty());
            }
    }

    void elsewhereLeadsToTheOtherPage()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        QStringList went;
        for (RepKind kind : { RepKind::billsreg, RepKind::acc })
            column->addWidget(repElsewhere({}, kind, [&went](const Location &at) { went << at.path(); }));
        showWithContext(&window, { .width = 800 });
        // The keys are pressed in the order the widgets were added, which is the order of the
        // paths expected below.
        for (const QString &key : { u"rep-open-billsreg"_s, u"rep-open-acc"_s })
            QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(key))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(went, (QStringList { u"/app/bills"_s, u"/app/accounts/profit-loss"_s }));
        QVERIFY(window.findChild<QWidget *>(u"rep-elsewhere-acc"_s));
    }

private:
    std::unique_ptr<TableDesk> shown;
};

TOLLORA_TEST_MAIN(RepTableViewsTest)
#include "tst_rep_table_views.moc"
