/*
 * Times how long accounts answers take to become records. Each figure makes its JSON text once,
 * before any clock starts, then repeats a body that reads the text, takes its own time and hands
 * back milliseconds for summarise. The two public functions read at two sizes, one double the
 * other, and set the ratio beside them. A body throws when its result is plainly wrong, so a
 * broken read cannot pass for a fast one.
 */
#include "accounts_books_figure.h"

#include "accounts_json.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/day_book_page.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int groupCount = 200;
constexpr int lookups = 10000;

// The small books grown to this many ledgers over 200 groups, as the service writes them.
QByteArray booksText(int ledgers)
{
    QJsonObject books = accBooksJson();
    QJsonArray groups = accGroupsJson();
    // Starts after the sample's own groups, so those stay as they are and the total comes to 200.
    for (int at = groups.size(); at < groupCount; ++at)
        groups.append(accGroupJson(u"group_%1"_s.arg(at), u"expense"_s, u"indirect_expenses"_s, at + 1));
    QJsonArray all;
    for (int at = 0; at < ledgers; ++at) {
        // The group ids run from group_8 to group_199: ledger 0 is in group_8, ledger 191 in
        // group_199, and ledger 192 in group_8 again.
        QJsonObject ledger
            = accLedgerJson(u"L%1"_s.arg(at), u"Guest %1"_s.arg(at), u"group_%1"_s.arg(8 + at % (groupCount - 8)));
        ledger.insert(u"mobile"_s, u"98%1"_s.arg(at, 8, 10, QChar(u'0')));
        // Both forms of a balance get read: text for two ledgers in three, a negative number for
        // the third, such as -3.5 for ledger 3.
        ledger.insert(u"balance"_s, at % 3 ? u"1500.75"_s : QJsonValue(-(at % 9000) - 0.5));
        all.append(ledger);
    }
    books.insert(u"groups"_s, groups);
    books.insert(u"ledgers"_s, all);
    return QJsonDocument(books).toJson(QJsonDocument::Compact);
}

// A page of that many entries, the five kinds of the sample in turn.
QByteArray pageText(int entries)
{
    const QJsonArray kinds { saleVoucherJson(), receiptVoucherJson(), expenseVoucherJson(), saleReversalJson(),
        journalVoucherJson() };
    QJsonObject page = dayBookPageJson(3);
    QJsonArray items;
    for (int at = 0; at < entries; ++at) {
        // A copy, so each entry can have its own id while the sample stays unchanged for its next
        // turn.
        QJsonObject item = kinds[at % kinds.size()].toObject();
        item.insert(u"id"_s, u"v%1"_s.arg(at));
        items.append(item);
    }
    page.insert(u"items"_s, items);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// Parsing is part of the time. Text that does not parse gives an empty object, which then shows up
// as a wrong count.
template <typename T> T readText(const QByteArray &text) { return T::fromJson(QJsonDocument::fromJson(text).object()); }

double msOfRead(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

FigureLine booksReadLine(const RunPlan &plan, int ledgers)
{
    const QByteArray text = booksText(ledgers);
    return summarise(u"accounts.books.read.%1"_s.arg(ledgers), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        const AccBooks books = readText<AccBooks>(text);
        const double ms = msOfRead(clock);
        if (books.ledgers.size() != ledgers)
            throw std::runtime_error("the books lost ledgers");
        return ms;
    }));
}

FigureLine lookupsLine(const RunPlan &plan)
{
    const QByteArray text = booksText(5000);
    // Some ids the books do not hold, as a row of another hotel's entry would ask.
    QList<std::optional<QString>> ids;
    // Steps of 7 through 6000 ids, of which the books hold 5000: at 715 the id is L5005, which
    // finds nothing.
    for (int at = 0; at < lookups; ++at)
        ids.append(u"L%1"_s.arg(at * 7 % 6000));
    return summarise(u"accounts.books.ledger_lookups.%1"_s.arg(lookups), u"ms"_s, repeat(plan, [&] {
        // Read anew for each run but before the clock, so every run pays for the index and none
        // for the read.
        const AccBooks books = readText<AccBooks>(text);
        int found = 0;
        QElapsedTimer clock;
        clock.start();
        for (const std::optional<QString> &id : ids)
            found += books.ledger(id) != nullptr;
        const double ms = msOfRead(clock);
        if (found == 0)
            throw std::runtime_error("no ledger was found");
        return ms;
    }));
}

FigureLine pageReadLine(const RunPlan &plan, int entries)
{
    const QByteArray text = pageText(entries);
    return summarise(u"accounts.daybook.page.%1"_s.arg(entries), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        const DayBookPage page = readText<DayBookPage>(text);
        const double ms = msOfRead(clock);
        if (page.items.size() != entries)
            throw std::runtime_error("the page lost entries");
        return ms;
    }));
}

} // namespace

QList<FigureLine> measureAccountsBooks(const RunPlan &plan)
{
    const FigureLine small = booksReadLine(plan, 5000);
    const FigureLine large = booksReadLine(plan, 10000);
    return { small, large, ratioOf(u"accounts.books.read.ratio"_s, large, small), lookupsLine(plan) };
}

QList<FigureLine> measureDayBookPage(const RunPlan &plan)
{
    const FigureLine small = pageReadLine(plan, 500);
    const FigureLine large = pageReadLine(plan, 1000);
    return { small, large, ratioOf(u"accounts.daybook.page.ratio"_s, large, small) };
}
