/*
 * Times two parts of the accounts pages: wording entries and showing a statement's table. The
 * wording figures make their entries up front and go through all of them in each run. The table
 * figures use TablePage, a window kept off the screen and painted into an image; build puts a
 * fresh card in it and scrollAndPaint moves that card on, so a build has to come first. Both are
 * taken at two sizes, four times apart, for the ratio.
 */
#include "accounts_figure.h"

#include "accounts_json.h"
#include "sample_acc_table.h"

#include "core/theme/ctx_root.h"
#include "features/accounts/accounts_words.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int accFewEntries = 10000;
constexpr int accManyEntries = 40000;
constexpr int accFewRows = 5000;
constexpr int accManyRows = 20000;
constexpr int accPageWidth = 1200;
constexpr int accScreenHeight = 900;
constexpr int accScrollStep = 120;

double accMsSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

VLine accLineOf(const QString &ledger, double debit, double credit, std::optional<QString> payment = std::nullopt)
{
    return { .ledgerId = ledger, .debit = debit, .credit = credit, .paymentId = std::move(payment) };
}

// Sales, receipts (some made by the service), payments, desk expenses, contras and journals,
// a seventh of them reversals.
QList<Voucher> entriesOfEveryKind(int count)
{
    const QStringList types { u"sales"_s, u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s };
    QList<Voucher> entries;
    entries.reserve(count);
    // The remainders overlap so that the kinds mix: entry 6 is a receipt made by the service and
    // also a reversal, entry 12 a payment that is a desk expense.
    for (int i = 0; i < count; ++i) {
        Voucher v;
        v.type = types[i % types.size()];
        v.reversal = i % 7 == 6;
        v.isAuto = v.type == u"receipt" && i % 2 == 0;
        v.expense = v.type == u"payment" && i % 3 == 0;
        // Stays between 500.5 and 9499.5, so the 100 split off for rent below leaves a positive
        // sum.
        v.amount = 500 + (i * 37) % 9000 + 0.5;
        v.partyName = i % 4 == 0 ? QString() : u"Guest %1"_s.arg(i);
        v.partyLedgerId = u"g1"_s;
        v.billNumber = i % 3 == 0 ? u"B-%1"_s.arg(i) : QString();
        v.bookingNumber = 1000 + i;
        v.payee = v.expense ? u"Gopal"_s : QString();
        // Debit and credit agree: entry 12 has 944.5 on cash against 844.5 and 100. A payment id
        // falls on every fifth entry, which is a sale.
        v.lines = { accLineOf(u"cash"_s, v.amount, 0, i % 5 == 0 ? std::optional(u"p%1"_s.arg(i)) : std::nullopt),
            accLineOf(u"g1"_s, 0, v.amount - 100), accLineOf(u"rent"_s, 0, 100) };
        entries.append(std::move(v));
    }
    return entries;
}

double msToWord(const Ctx &ctx, const AccBooks &books, const QList<Voucher> &entries)
{
    qsizetype letters = 0;
    QElapsedTimer clock;
    clock.start();
    for (const Voucher &entry : entries) {
        const Particulars lines = particulars(ctx, books, entry);
        const DayBookSides sides = dayBookSide(entry);
        letters += lines.first.size() + lines.second.size() + AccWordsX::amt(ctx, sides.debit + sides.credit).size();
    }
    const double ms = accMsSince(clock);
    // The words were made: the loop is not left out.
    if (letters == 0)
        throw std::runtime_error("the entries gave no words");
    return ms;
}

FigureLine wordsLine(const RunPlan &plan, const AccBooks &books, int count)
{
    const Ctx ctx;
    const QList<Voucher> entries = entriesOfEveryKind(count);
    return summarise(u"accounts.words.particulars.%1"_s.arg(count), u"ms"_s,
        repeat(plan, [&] { return msToWord(ctx, books, entries); }));
}

// A report page: the statement's card in a scroll view of a desktop window.
struct TablePage {
    // In the initialiser the name rows passed on is the parameter, a count; in the methods it is
    // the list made from it.
    explicit TablePage(int rows)
        : rows(sampleAccRows(Ctx {}, rows, [](int) {}))
    {
        new CtxRoot(&window, Ctx { .width = accPageWidth, .reduceMotion = true });
        // Set before show, so the window is laid out like a shown one without appearing on the
        // desktop.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(accPageWidth, accScreenHeight);
        scroll = new QScrollArea(&window);
        scroll->setWidgetResizable(true);
        scroll->resize(accPageWidth, accScreenHeight);
        window.show();
    }

    // From the rows in hand to the first screenful painted.
    double build()
    {
        QElapsedTimer clock;
        clock.start();
        auto *card = new TableCard({ .rows = rows, .title = u"Statement"_s });
        // The scroll area takes over the card and deletes the one from the run before, so from the
        // second run on that deletion is part of the time.
        scroll->setWidget(card);
        // Delivers the waiting layout requests now; otherwise the painting could come before the
        // rows had their places.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        paintScreen();
        const double ms = accMsSince(clock);
        table = card->table();
        return ms;
    }

    double scrollAndPaint()
    {
        QScrollBar *bar = scroll->verticalScrollBar();
        QElapsedTimer clock;
        clock.start();
        // Goes back to the top when the next step would reach the end, so repeated runs keep
        // scrolling: with a maximum of 1000 it goes 0, 120 and on to 960, then 0.
        bar->setValue(bar->value() + accScrollStep >= bar->maximum() ? 0 : bar->value() + accScrollStep);
        paintScreen();
        return accMsSince(clock);
    }

    void paintScreen()
    {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        scroll->viewport()->render(&painter);
    }

    QWidget window;
    QScrollArea *scroll = nullptr;
    TableRows *table = nullptr;
    const QList<TRow> rows;
    QImage screen { accPageWidth, accScreenHeight, QImage::Format_ARGB32_Premultiplied };
};

} // namespace

QList<FigureLine> measureAccountWords(const RunPlan &plan)
{
    // The same small books serve both sizes, so only the number of entries differs.
    const AccBooks books = AccBooks::fromJson(accBooksJson());
    const FigureLine few = wordsLine(plan, books, accFewEntries);
    const FigureLine many = wordsLine(plan, books, accManyEntries);
    return { few, many, ratioOf(u"accounts.words.particulars.ratio"_s, many, few) };
}

QList<FigureLine> measureAccountTable(const RunPlan &plan)
{
    TablePage few(accFewRows);
    const FigureLine built = summarise(u"accounts.table.%1"_s.arg(accFewRows), u"ms"_s, repeat(plan, [&] { return few.build(); }));
    TablePage many(accManyRows);
    const FigureLine builtMany
        = summarise(u"accounts.table.%1"_s.arg(accManyRows), u"ms"_s, repeat(plan, [&] { return many.build(); }));
    // few still holds the card of its last build, and that is what gets scrolled.
    const FigureLine step = summarise(u"accounts.table.%1.scroll_step"_s.arg(accFewRows), u"ms"_s,
        repeat(plan, [&] { return few.scrollAndPaint(); }));
    return { built, builtMany, ratioOf(u"accounts.table.ratio"_s, builtMany, built), step };
}
