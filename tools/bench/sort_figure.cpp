/*
 * Times the panel that sorts the expenses booked under "Something else": how long it takes to open
 * with its rows ticked, and how long one press on a row takes to show. SortBench feeds the panel
 * sample data through provider overrides and paints its window into an image. Opening is timed
 * with a close after each run, while the presses all share one open panel. A result that does not
 * appear on the panel throws instead of giving a figure.
 */
#include "sort_figure.h"

#include "accounts_json.h"
#include "bench_state.h"
#include "wait.h"

#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/desk/desk_frame.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/something_else/something_else.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QPainter>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int sortExpenses = 500;
constexpr int sortPayees = 40;
constexpr int sortWidth = 1280;
constexpr int sortHeight = 900;
// The limit for the panel to appear or to go; running past it is an error, not a slow figure.
constexpr auto sortLongest = 5s;
const QDate sortMonth(2025, 6, 1);

double sortMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// The desk's heads with "Something else" among them.
AccDesk sortDesk()
{
    QJsonObject desk = accDeskJson();
    QJsonArray heads = desk[u"heads"_s].toArray();
    QJsonObject other = accLedgerJson(u"other"_s, u"Something else"_s, u"indirect_expenses"_s);
    // The `system` key is set apart from the ledger's own fields, and the ledger id `other` is the
    // one the sample expenses debit.
    other.insert(u"system"_s, u"other_expenses"_s);
    heads.insert(1, other);
    desk.insert(u"heads"_s, heads);
    return AccDesk::fromJson(desk);
}

// 500 expenses under "Something else" over the month, from 40 payees; the first payee's most.
AccExpenses sortMonthOf(int count)
{
    QJsonObject month = accExpensesJson();
    QJsonArray items;
    for (int at = 0; at < count; ++at) {
        QJsonObject one = expenseVoucherJson(u"e%1"_s.arg(at));
        for (const char *key : { "versions", "editCount", "photoId" })
            one.remove(QString::fromLatin1(key));
        // Amounts run from 60 to 959: expense 25 gives 60 + 925 % 900 = 85.
        const double amount = 60 + (at * 37) % 900;
        // Every third expense goes to payee 0, as do the other multiples of 40. That makes 175 of
        // the 500, while expense 41 goes to payee 1.
        const int payee = at % 3 == 0 ? 0 : at % sortPayees;
        // Days wrap after 30, so e29 falls on 30 June and e30 on 1 June again; none leaves the
        // month the panel is opened for.
        one.insert(u"day"_s, sortMonth.addDays(at % 30).toString(Qt::ISODate));
        one.insert(u"amount"_s, amount);
        one.insert(u"payee"_s, u"Supplier %1"_s.arg(payee));
        one.insert(u"narration"_s, u"Goods, lot %1"_s.arg(at));
        one.insert(u"madeBy"_s, u"Papiya Sen"_s);
        // The two lines carry the same amount, so the voucher balances: debit the head being
        // sorted, credit cash.
        one.insert(u"lines"_s,
            QJsonArray { QJsonObject { { u"ledgerId"_s, u"other"_s }, { u"debit"_s, amount }, { u"credit"_s, 0 } },
                QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"debit"_s, 0 }, { u"credit"_s, amount } } });
        items.append(one);
    }
    month.insert(u"items"_s, items);
    return AccExpenses::fromJson(month);
}

// The order of the members matters. `month` comes before `container`, whose expenses reader copies
// from it through `this`, and `window` comes after `container`, so the widgets are destroyed while
// the providers still exist.
struct SortBench {
    SortBench()
        : month(sortMonthOf(sortExpenses))
        , container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
              currentHotelProvider.overrideWith([] {
                  return std::make_unique<OpenHotel>(QStringList { u"accounts.view"_s, u"accounts.change"_s });
              }),
              accBooksProvider.overrideWithValue(AccBooks::fromJson(accBooksJson())),
              deskProvider.overrideWithValue(sortDesk()),
              expensesProvider.overrideWith(
                  // A copy each time: the answer is moved out of the reader.
                  [this](Ref &, const QString &) -> QCoro::Task<AccExpenses> { co_return AccExpenses(month); }) })
    {
        new CtxRoot(&window, Ctx { .width = sortWidth, .reduceMotion = true });
        // Set before show(), so the widgets count as visible without a window coming up on the
        // screen. row() relies on that visibility.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(sortWidth, sortHeight);
        window.show();
    }

    // Finds an expense's row in a visible desk frame, or gives null. Hidden frames and rows are
    // passed over, so null also tells close() that the panel has gone. Look the row up afresh
    // after the panel changes, and do not keep the pointer.
    PaintedControl *row(const QString &id) const
    {
        for (QWidget *frame : window.findChildren<QWidget *>(u"desk-frame"_s))
            if (frame->isVisible())
                if (auto *found = dynamic_cast<PaintedControl *>(frame->findChild<QWidget *>(u"se-row-"_s + id));
                    found && found->isVisible())
                    return found;
        return nullptr;
    }

    // The time runs from the call until the first expense shows as ticked and the window has been
    // painted, including the event loop's turns in between.
    double open()
    {
        QElapsedTimer clock;
        clock.start();
        openSortSomethingElse(container, &window, sortMonth);
        if (!spinUntil([&] { return row(u"e0"_s) && row(u"e0"_s)->isSelected(); }, sortLongest))
            throw std::runtime_error("the sorting panel did not show the month's expenses ticked");
        // Pending layout is carried out now, so the picture is painted with the rows in their
        // final places and the layout work is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        return sortMsSince(clock);
    }

    // Needs an open panel. Each press flips the same row, so runs alternate between ticking and
    // unticking; the check compares with the state before the press, not with a fixed one.
    double tick()
    {
        PaintedControl *one = row(u"e1"_s);
        if (!one)
            throw std::runtime_error("the sorting panel lost its rows");
        const bool was = one->isSelected();
        QElapsedTimer clock;
        clock.start();
        one->tap();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        const double ms = sortMsSince(clock);
        if (row(u"e1"_s)->isSelected() == was)
            throw std::runtime_error("the press did not tick the expense");
        return ms;
    }

    void close()
    {
        // The panel is closed through its frames, since open() keeps no handle to it.
        for (QWidget *frame : window.findChildren<DeskFrame *>())
            Overlay::close(frame);
        if (!waitFor([&] { return !row(u"e0"_s); }, sortLongest))
            throw std::runtime_error("the sorting panel did not close");
        // Gives leftover events time to run, so they do not fall into the next timed opening.
        runFor(100ms);
    }

    void paintScreen()
    {
        // The image is kept between runs, so it is cleared first; its allocation is never part of
        // a figure.
        screen.fill(Qt::white);
        QPainter painter(&screen);
        window.render(&painter);
    }

    AccExpenses month;
    ProviderContainer container;
    QWidget window;
    QImage screen { sortWidth, sortHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureSortSomethingElse(const RunPlan &plan)
{
    SortBench bench;
    const FigureLine opened = summarise(u"accounts.sort.%1.open"_s.arg(sortExpenses), u"ms"_s, repeat(plan, [&] {
        // The time is taken before the close, which therefore stays out of the figure.
        const double ms = bench.open();
        bench.close();
        return ms;
    }));
    // Opened once more, untimed, because the loop above left the panel closed and tick() needs its
    // rows.
    bench.open();
    const FigureLine ticked
        = summarise(u"accounts.sort.%1.tick"_s.arg(sortExpenses), u"ms"_s, repeat(plan, [&] { return bench.tick(); }));
    bench.close();
    return { opened, ticked };
}
