/*
 * Times the merging of day-book pages and the desk table that shows the result, and reads the
 * memory held while that table is up. dayBookPages makes the entries in code, mergeShown joins
 * them, and DayBookDesk sets them in a scroll view whose viewport is painted into an image. One
 * desk serves the build, scroll and detailed figures in turn; build has to come first, as it makes
 * the table the other two use. The memory figures use a desk of their own in residentInside.
 */
#include "daybook_figure.h"

#include "accounts_json.h"
#include "inside_run.h"
#include "process_use.h"

#include "core/theme/ctx_root.h"
#include "features/accounts/day_book/desk_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int dayBookPageSize = 50;
constexpr int dayBookFew = 5000;
constexpr int dayBookMany = 10000;
constexpr int dayBookWidth = 1280;
constexpr int dayBookScreen = 900;
constexpr int dayBookStep = 120;
constexpr int dayBookBoxHeight = 150;

double dayBookMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// Pages of 50 over 100 days, every kind of entry, each page's first entry again at the start of
// the next (as a shift between pages brings), so the merge has ids to leave out.
QList<DayBookPage> dayBookPages(int entries)
{
    const QStringList types { u"sales"_s, u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s };
    const QDate first(2025, 4, 1);
    // Entry i falls on day i / perDay, so with 5000 entries the last, 4999, lands on day 99. The
    // floor of 1 keeps fewer than 100 entries from making that a division by zero.
    const int perDay = std::max(1, entries / 100);
    QList<DayBookPage> pages;
    for (int start = 0; start < entries; start += dayBookPageSize) {
        DayBookPage page;
        page.skip = start;
        page.more = start + dayBookPageSize < entries;
        page.total.count = entries;
        // Starting one entry early repeats the last entry of the page before under the same id:
        // page one covers 0 to 49, page two 49 to 99, which is 51 entries.
        for (int i = std::max(0, start - 1); i < std::min(entries, start + dayBookPageSize); ++i) {
            Voucher v;
            v.id = u"v"_s + QString::number(i);
            v.type = types[i % types.size()];
            v.number = QString::number(1 + i);
            v.day = first.addDays(i / perDay);
            v.at = QDateTime(v.day, QTime(9 + i % 12, i % 60));
            v.amount = 500 + (i * 37) % 9000 + 0.5;
            v.partyName = u"Guest %1"_s.arg(i);
            v.isAuto = i % 3 == 0;
            v.status = i % 41 == 0 ? u"cancelled"_s : u"ok"_s;
            v.madeBy = u"Ananya Sen"_s;
            page.items.append(std::move(v));
        }
        pages.append(std::move(page));
    }
    // Only the first page carries the day totals, for the same 100 days the entries are spread
    // over.
    for (int d = 0; d < 100; ++d)
        pages.first().days.append({ first.addDays(d), DayBookTotals { .count = perDay, .debit = 1000, .credit = 500 } });
    return pages;
}

DayBookShown mergedOf(const QList<DayBookPage> &pages)
{
    QList<const DayBookPage *> read;
    for (const DayBookPage &page : pages)
        read.append(&page);
    return *mergeShown(read);
}

// The count is checked after the clock is read, so it adds nothing to the time, and a merge with
// the wrong number of entries throws instead of giving a figure.
double msToMerge(const QList<DayBookPage> &pages, int entries)
{
    QElapsedTimer clock;
    clock.start();
    const DayBookShown shown = mergedOf(pages);
    const double ms = dayBookMsSince(clock);
    if (shown.vouchers.size() != entries)
        throw std::runtime_error("the merge kept an entry twice or lost one");
    return ms;
}

FigureLine mergeLine(const RunPlan &plan, int entries)
{
    const QList<DayBookPage> pages = dayBookPages(entries);
    return summarise(u"accounts.daybook.merge.%1"_s.arg(entries), u"ms"_s, repeat(plan, [&] { return msToMerge(pages, entries); }));
}

// The desk table in a scroll view of a desktop window, its boxes plain blocks.
struct DayBookDesk {
    explicit DayBookDesk(int entries)
        : shown(mergedOf(dayBookPages(entries)))
    {
        new CtxRoot(&window, Ctx { .width = dayBookWidth, .reduceMotion = true });
        // Has to be set before show(), which then lays the window out without putting it on the
        // screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(dayBookWidth, dayBookScreen);
        scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        scroll->resize(dayBookWidth, dayBookScreen);
        window.show();
    }

    // Makes a new table on each call. QScrollArea::setWidget deletes the table set before, so from
    // the second call on the time also holds the old table's removal.
    double build()
    {
        QElapsedTimer clock;
        clock.start();
        table = new DeskTable({ .row = [](int) {}, .arrow = [](int) {}, .more = [] {}, .box = [this](const Voucher &) {
            ++boxes;
            auto *box = new QWidget;
            box->setFixedHeight(dayBookBoxHeight);
            return box;
        } });
        table->show(view, shown);
        scroll->setWidget(table);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        return dayBookMsSince(clock);
    }

    double scrollAndPaint()
    {
        QScrollBar *bar = scroll->verticalScrollBar();
        QElapsedTimer clock;
        clock.start();
        // Moves down 120 pixels a run, and back to the top once a step would reach the end: with a
        // maximum of 1000, 840 goes to 960 and 960 goes to 0.
        bar->setValue(bar->value() + dayBookStep >= bar->maximum() ? 0 : bar->value() + dayBookStep);
        paintScreen();
        return dayBookMsSince(clock);
    }

    // Flips the detailed view. The return to the top and the zeroed count come before the clock
    // starts, so a run begins at the same place and `boxes` then holds this call's boxes alone.
    double detailed()
    {
        scroll->verticalScrollBar()->setValue(0);
        view.detailed = !view.detailed;
        boxes = 0;
        QElapsedTimer clock;
        clock.start();
        table->show(view, shown);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        return dayBookMsSince(clock);
    }

    void paintScreen()
    {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scroll->viewport()->render(&painter);
    }

    QWidget window;
    QScrollArea *scroll = nullptr;
    DeskTable *table = nullptr;
    DeskTableView view { .books = AccBooks::fromJson(accBooksJson()), .manyDays = true };
    const DayBookShown shown;
    int boxes = 0;
    QImage screen { dayBookWidth, dayBookScreen, QImage::Format_ARGB32_Premultiplied };
};

// Each run asks valuesInside for one reading without warm-ups; the plan's own warm-ups and runs
// are applied out here.
QList<FigureLine> residentOf(const QString &name, const RunPlan &plan)
{
    const RunPlan once { .warmups = 0, .runs = 1 };
    return { summarise(name, u"MiB"_s, repeat(plan, [&] { return valuesInside(name, once).constFirst(); })) };
}

QList<double> residentInside(int entries, const RunPlan &plan)
{
    // Kept until the readings are done, so the table and its entries are in memory at each of
    // them.
    DayBookDesk desk(entries);
    desk.build();
    return repeat(plan, residentMiB);
}

} // namespace

QList<FigureLine> measureDayBookTable(const RunPlan &plan)
{
    const FigureLine few = mergeLine(plan, dayBookFew);
    const FigureLine many = mergeLine(plan, dayBookMany);
    DayBookDesk desk(dayBookMany);
    const FigureLine built = summarise(u"accounts.daybook.%1.build"_s.arg(dayBookMany), u"ms"_s, repeat(plan, [&] { return desk.build(); }));
    const FigureLine step = summarise(u"accounts.daybook.%1.scroll_step"_s.arg(dayBookMany), u"ms"_s,
        repeat(plan, [&] { return desk.scrollAndPaint(); }));
    QList<double> made;
    const FigureLine detailed = summarise(u"accounts.daybook.%1.detailed"_s.arg(dayBookMany), u"ms"_s, repeat(plan, [&] {
        // Each run turns "Detailed" on from off.
        if (desk.view.detailed)
            desk.detailed();
        const double ms = desk.detailed();
        made.append(desk.boxes);
        return ms;
    }));
    // `made` holds the warm-up runs too, so only its last plan.runs counts are summarised: with 2
    // warm-ups and 5 runs, mid(2) leaves 5 of 7.
    return { few, many, ratioOf(u"accounts.daybook.merge.ratio"_s, many, few), built, step, detailed,
        summarise(u"accounts.daybook.%1.detailed.boxes"_s.arg(dayBookMany), u"boxes"_s, made.mid(made.size() - plan.runs)) };
}

QList<FigureLine> measureDayBookResident5000(const RunPlan &plan) { return residentOf(u"memory.rss.daybook5000"_s, plan); }
QList<double> dayBookResident5000Inside(const RunPlan &plan) { return residentInside(dayBookFew, plan); }
QList<FigureLine> measureDayBookResident10000(const RunPlan &plan) { return residentOf(u"memory.rss.daybook10000"_s, plan); }
QList<double> dayBookResident10000Inside(const RunPlan &plan) { return residentInside(dayBookMany, plan); }
