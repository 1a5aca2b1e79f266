/*
 * Times two accounts pages from data already in memory to a painted screenful: the day list of a
 * cash ledger and a month of GST bills. busyYear and monthOfBills grow a sample row into as many
 * as asked, before any clock starts. MonthScreen supplies a window kept off the display, a scroll
 * area and an image to paint into; CashYear and GstScreen add their data and the timed opening.
 * The scroll step works on the list that the last opening left in place, so it has to be measured
 * after the openings.
 */
#include "month_tabs_figure.h"

#include "accounts_json.h"

#include "core/theme/ctx_root.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/reports/cash_day_list.h"
#include "features/accounts/reports/gst_tab.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int cbFewLines = 10000;
constexpr int cbManyLines = 40000;
constexpr int gstBills = 1000;
constexpr int monthPageWidth = 1200;
constexpr int monthScreenHeight = 900;

double monthMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// A year of the cash ledger: `lines` receipts and payments spread over 365 days.
AccStatement busyYear(int lines)
{
    AccStatement statement = AccStatement::fromJson(accStatementJson());
    statement.rows.clear();
    statement.lookAlikes.clear();
    statement.opening = 25000;
    const StatementRow model = statement.rows.value(0, StatementRow::fromJson(QJsonObject {
        { u"voucher"_s, receiptVoucherJson() }, { u"debit"_s, 0 }, { u"credit"_s, 0 }, { u"balance"_s, 0 } }));
    const QDate first(2024, 4, 1);
    double balance = statement.opening;
    statement.rows.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        StatementRow row = model;
        row.voucher.id = u"cb-v-%1"_s.arg(i);
        row.voucher.day = first.addDays(qint64(i) * 365 / lines);
        row.voucher.at = QDateTime(row.voucher.day, QTime(8 + i % 12, (i * 7) % 60));
        // Amounts run from 100.5 to 9099.5. Halves are exact in a double, so the running balance
        // gathers no rounding error.
        const double amount = 100 + (i * 37) % 9000 + 0.5;
        row.debit = i % 3 == 0 ? 0 : amount;
        row.credit = i % 3 == 0 ? amount : 0;
        balance += row.debit - row.credit;
        row.balance = balance;
        statement.rows.append(row);
    }
    statement.from = first;
    statement.to = first.addDays(364);
    return statement;
}

struct MonthScreen {
    MonthScreen()
    {
        new CtxRoot(&window, Ctx { .width = monthPageWidth, .reduceMotion = true });
        // Set before show(), so the window counts as visible and gets laid out while nothing
        // appears on the display.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(monthPageWidth, monthScreenHeight);
        scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        scroll->resize(monthPageWidth, monthScreenHeight);
        window.show();
    }
    void paintScreen()
    {
        // No event loop turns between a change and the painting, so the layout requests waiting
        // for any widget are delivered here. Without this the picture could show the layout from
        // before the change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scroll->viewport()->render(&painter);
    }

    QWidget window;
    QScrollArea *scroll = nullptr;
    QImage screen { monthPageWidth, monthScreenHeight, QImage::Format_ARGB32_Premultiplied };
};

struct CashYear : MonthScreen {
    explicit CashYear(int lines)
        : books(AccBooks::fromJson(accBooksJson()))
        , statement(busyYear(lines))
    { }

    double open()
    {
        QElapsedTimer clock;
        clock.start();
        auto *list = new CashDayList([](const QString &) {});
        list->setStatement(books, u"cash"_s, statement, statement.to);
        // The scroll area takes ownership of the list and deletes the one it held, so from the
        // second run on the time includes taking down the previous list.
        scroll->setWidget(list);
        paintScreen();
        return monthMsSince(clock);
    }

    double step()
    {
        QScrollBar *bar = scroll->verticalScrollBar();
        // When one more screenful would pass the end, the bar goes back to the top, so there is
        // something to scroll in any number of runs: with a maximum of 2000 the positions are 900,
        // 1800, 0. The clock starts after the move and covers the layout and painting that follow.
        bar->setValue(bar->value() + monthScreenHeight > bar->maximum() ? 0 : bar->value() + monthScreenHeight);
        QElapsedTimer clock;
        clock.start();
        paintScreen();
        return monthMsSince(clock);
    }

    const AccBooks books;
    const AccStatement statement;
};

GstMonth monthOfBills(int bills)
{
    GstMonth month = GstMonth::fromJson(gstMonthJson());
    const GstBillRow model = month.b2b.value(0);
    month.b2b.clear();
    for (int i = 0; i < bills; ++i) {
        GstBillRow bill = model;
        bill.id = u"gst-bill-%1"_s.arg(i);
        bill.number = u"SG/25-26/%1"_s.arg(i + 1, 4, 10, QChar(u'0'));
        bill.guestName = u"Company %1 Pvt Ltd"_s.arg(i);
        // The days repeat after 28, the length of the shortest month, counted from month.month.
        bill.day = month.month.addDays(i % 28);
        month.b2b.append(bill);
    }
    return month;
}

struct GstScreen : MonthScreen {
    double open()
    {
        QElapsedTimer clock;
        clock.start();
        auto *body = new QWidget;
        QVBoxLayout *column = columnOf(body, 14);
        fillGstMonth(column, Ctx { .width = monthPageWidth }, month, false, {});
        scroll->setWidget(body);
        paintScreen();
        return monthMsSince(clock);
    }

    const GstMonth month = monthOfBills(gstBills);
};

} // namespace

QList<FigureLine> measureCashBank(const RunPlan &plan)
{
    QList<FigureLine> lines;
    QList<FigureLine> opened;
    for (const int count : { cbFewLines, cbManyLines }) {
        // Built anew for each count and destroyed at the end of the turn, so the smaller year and
        // its window are gone when the larger one is measured.
        CashYear year(count);
        opened << summarise(u"accounts.cashbank.%1"_s.arg(count), u"ms"_s, repeat(plan, [&] { return year.open(); }));
        lines << opened.last();
        if (count == cbFewLines)
            lines << summarise(u"accounts.cashbank.%1.scroll_step"_s.arg(count), u"ms"_s,
                repeat(plan, [&] { return year.step(); }));
    }
    // The openings were added in the order of the loop, so index 1 is the 40,000 lines and index 0
    // the 10,000. The scroll step is kept out of this list, or the indexes would shift.
    lines << ratioOf(u"accounts.cashbank.ratio"_s, opened[1], opened[0]);
    return lines;
}

QList<FigureLine> measureGstMonth(const RunPlan &plan)
{
    GstScreen screen;
    return { summarise(u"accounts.gst.%1"_s.arg(gstBills), u"ms"_s, repeat(plan, [&] { return screen.open(); })) };
}
