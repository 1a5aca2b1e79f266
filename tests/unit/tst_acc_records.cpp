/*
 * Checks how accounts records are read from JSON: which missing or odd values are accepted with a
 * default, and which make the whole read fail. Each row of the main table takes a fixture, applies
 * one change to it, reads it as a record and then either checks the result or expects
 * std::invalid_argument. Small helpers build these changes and checks as functions, so nothing is
 * read until the row runs. The remaining tests cover writing a voucher line, sums in paise and the
 * field readers that are called directly.
 */
#include "accounts_json.h"
#include "features/accounts/books/acc_fields.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/call_results.h"
#include "features/accounts/books/day_book_page.h"
#include "features/accounts/books/figures.h"
#include "features/accounts/books/gst_month.h"
#include "features/accounts/books/parties.h"
#include "features/accounts/books/reports.h"
#include "features/accounts/books/statement.h"
#include "features/accounts/books/voucher.h"
#include "json_change.h"
#include "test_main.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// One change inside a nested object or the first item of a list.
Change accPart(const QString &key, const Change &change)
{
    // The key and the change are captured by value, since the returned function outlives the
    // arguments. Qt's JSON objects are values, so the changed part must be put back under its key
    // or the change is lost. If the key is missing or holds no object, the change starts from an
    // empty object and the key is created.
    return [=](QJsonObject &json) {
        QJsonObject part = json.value(key).toObject();
        change(part);
        json.insert(key, part);
    };
}

// Like accPart, but for the item at a given place in a list. The place must exist in the fixture:
// a missing key gives an empty list, which has no item to change.
Change accItem(const QString &key, int at, const Change &change)
{
    return [=](QJsonObject &json) {
        QJsonArray items = json.value(key).toArray();
        QJsonObject item = items[at].toObject();
        change(item);
        // Two copies have to be written back: the item into the list, and then the list into the
        // object.
        items[at] = item;
        json.insert(key, items);
    };
}

// Applies two changes in order, so the second sees what the first has done. It lets a row alter
// two fields where the helpers take a single change.
Change accBoth(const Change &first, const Change &second)
{
    return [=](QJsonObject &json) {
        first(json);
        second(json);
    };
}

// Takes the JSON by value, so the change stays in this copy and the fixture can serve the next row
// unchanged.
template <typename T> T accRead(QJsonObject json, const Change &change)
{
    change(json);
    return T::fromJson(json);
}

// What a row reads: a check of the record read, or none when the read must fail.
using AccCheck = std::function<bool()>;

// One row of the table: the name is shown when the row fails, and the check tells whether the
// reading rule was kept.
struct AccReadCase {
    const char *name;
    // Throws std::invalid_argument when the read fails.
    AccCheck holds;
};

// Puts off the read until the row runs, so an exception from a bad fixture can't stop the table
// from being built. Such an exception isn't caught here and therefore can't pass for success. T is
// named at each call, which lets a plain lambda be given as the check.
template <typename T> AccCheck accReads(QJsonObject json, Change change, std::function<bool(const T &)> holds)
{
    return [=] { return holds(accRead<T>(json, change)); };
}

// Passes only when the read throws std::invalid_argument. A read that finishes gives false, and an
// exception of another kind goes on to the caller instead of counting as the expected failure.
template <typename T> AccCheck accFails(QJsonObject json, Change change)
{
    return [=] {
        try {
            accRead<T>(json, change);
        } catch (const std::invalid_argument &) {
            return true;
        }
        return false;
    };
}

// The day the fixtures treat as today; rows below use it to build the expected time of a
// cancellation and to ask a page for one day's totals.
const QDate accToday(2025, 6, 14);

// Builds the table from fixtures that are captured by value in each row. Where a row should read
// its fixture as it stands, it drops a key called none, because the helpers always want a change.
QList<AccReadCase> accReadCases()
{
    const QJsonObject books = accBooksJson();
    const QJsonObject sale = saleVoucherJson();
    const QJsonObject page = dayBookPageJson();
    const QJsonObject desk = accDeskJson();
    const QJsonObject ledger = accLedgerJson(u"tea"_s, u"Tea and snacks"_s, u"indirect_expenses"_s);
    using L = AccLedger;
    using V = Voucher;
    using B = AccBooks;
    // Numbers are read leniently: a text is trimmed and parsed, so " 12.50 " gives 12.5, while
    // abc, true, a list or a size past counting in paise gives 0. Whole counts are cut towards
    // zero, 2.9 to 2 and -3.5 to -3. The exact comparison is sound because the expected values,
    // such as 1500.75 and -2500.125, have exact binary forms.
    const auto balance = [](double expected) { return [=](const L &read) { return read.balance == expected; }; };
    // Moves a change from the top of the books into their settings, where openingOpen and
    // deskHeads are kept.
    const auto inSettings = [](const Change &change) { return accPart(u"settings"_s, change); };
    // This flag is true unless a real false is sent: absent, null and the text "false" all give
    // true. The removed flag leans the other way, and only a real true sets it. The settings are
    // used without a check, so this belongs on rows that keep them an object.
    const auto openingOpen = [](const B &read) { return read.settings->openingOpen; };
    // Texts and days are stricter than numbers. A null name becomes empty, but a number or flag in
    // its place fails the read. A voucher needs its day, with three numeric parts: "2025-6-4" is
    // accepted without padding, while "2025-06" and the number 20250614 are refused. A list may be
    // absent or null and is then empty, but another kind of value in its place fails.
    return {
        // Objects and lists.
        { "settings null: none",
            accReads<B>(books, set(u"settings"_s, QJsonValue::Null), [](const B &read) { return !read.settings; }) },
        { "settings a text: fails", accFails<B>(books, set(u"settings"_s, u"{}"_s)) },
        { "groups absent: none",
            accReads<B>(books, drop(u"groups"_s), [](const B &read) { return read.groups.isEmpty(); }) },
        { "groups null: none",
            accReads<B>(
                books, set(u"groups"_s, QJsonValue::Null), [](const B &read) { return read.groups.isEmpty(); }) },
        { "groups an object: fails", accFails<B>(books, set(u"groups"_s, QJsonObject {})) },
        { "a group that is a number: fails", accFails<B>(books, set(u"groups"_s, QJsonArray { 1 })) },
        { "every ledger in order",
            accReads<B>(books, drop(u"none"_s),
                [](const B &read) {
                    // The count and both ends are checked, so a ledger dropped or moved to either
                    // end while reading shows up. Adding a ledger to the fixture means changing
                    // the 12.
                    return read.ledgers.size() == 12 && read.ledgers.first().id == u"cash"_s
                        && read.ledgers.last().id == u"pl"_s;
                }) },
        // Numbers.
        { "balance the text 1500.75", accReads<L>(ledger, set(u"balance"_s, u"1500.75"_s), balance(1500.75)) },
        { "balance the text abc", accReads<L>(ledger, set(u"balance"_s, u"abc"_s), balance(0)) },
        { "balance absent", accReads<L>(ledger, drop(u"balance"_s), balance(0)) },
        { "balance the text 12.50 with blanks", accReads<L>(ledger, set(u"balance"_s, u" 12.50 "_s), balance(12.5)) },
        { "balance empty", accReads<L>(ledger, set(u"balance"_s, QString()), balance(0)) },
        { "balance true", accReads<L>(ledger, set(u"balance"_s, true), balance(0)) },
        { "balance a list", accReads<L>(ledger, set(u"balance"_s, QJsonArray { 5 }), balance(0)) },
        { "balance a decimal kept", accReads<L>(ledger, set(u"balance"_s, -2500.125), balance(-2500.125)) },
        { "balance past every paisa", accReads<L>(ledger, set(u"balance"_s, 1e300), balance(0)) },
        { "editCount 2.9",
            accReads<V>(sale, set(u"editCount"_s, 2.9), [](const V &read) { return read.editCount == 2; }) },
        { "billEdits the text -3.5",
            accReads<V>(sale, set(u"billEdits"_s, u"-3.5"_s), [](const V &read) { return read.billEdits == -3; }) },
        // Texts.
        { "a name that is a number: fails", accFails<L>(ledger, set(u"name"_s, 7)) },
        { "a name that is a flag: fails", accFails<L>(ledger, set(u"name"_s, true)) },
        { "a name null: empty",
            accReads<L>(ledger, set(u"name"_s, QJsonValue::Null), [](const L &read) { return read.name.isEmpty(); }) },
        { "system absent: none", accReads<L>(ledger, drop(u"system"_s), [](const L &read) { return !read.system; }) },
        { "joinedInto a number: fails", accFails<L>(ledger, set(u"joinedInto"_s, 3)) },
        { "bookingNumber a text: fails", accFails<V>(sale, set(u"bookingNumber"_s, u"41"_s)) },
        { "bookingNumber null: none",
            accReads<V>(
                sale, set(u"bookingNumber"_s, QJsonValue::Null), [](const V &read) { return !read.bookingNumber; }) },
        { "bookingNumber 41",
            accReads<V>(sale, drop(u"none"_s), [](const V &read) { return read.bookingNumber == 41; }) },
        // Flags.
        { "removed the text true: false",
            accReads<L>(ledger, set(u"removed"_s, u"true"_s), [](const L &read) { return !read.removed; }) },
        { "removed 1: false", accReads<L>(ledger, set(u"removed"_s, 1), [](const L &read) { return !read.removed; }) },
        { "removed true", accReads<L>(ledger, set(u"removed"_s, true), [](const L &read) { return read.removed; }) },
        { "openingOpen absent: true", accReads<B>(books, inSettings(drop(u"openingOpen"_s)), openingOpen) },
        { "openingOpen false: false",
            accReads<B>(books, inSettings(set(u"openingOpen"_s, false)), std::not_fn(openingOpen)) },
        { "openingOpen the text false: true",
            accReads<B>(books, inSettings(set(u"openingOpen"_s, u"false"_s)), openingOpen) },
        { "openingOpen null: true",
            accReads<B>(books, inSettings(set(u"openingOpen"_s, QJsonValue::Null)), openingOpen) },
        { "deskHeads null: none",
            accReads<B>(books, inSettings(set(u"deskHeads"_s, QJsonValue::Null)),
                [](const B &read) { return read.settings->deskHeads.isEmpty(); }) },
        { "a desk head that is a number: fails",
            accFails<B>(books, inSettings(set(u"deskHeads"_s, QJsonArray { 4 }))) },
        // Days, months and times.
        { "a voucher without day: fails", accFails<V>(sale, drop(u"day"_s)) },
        { "a day null: fails", accFails<V>(sale, set(u"day"_s, QJsonValue::Null)) },
        { "a day of two parts: fails", accFails<V>(sale, set(u"day"_s, u"2025-06"_s)) },
        { "a day not a number: fails", accFails<V>(sale, set(u"day"_s, u"2025-06-xx"_s)) },
        { "a day that is a number: fails", accFails<V>(sale, set(u"day"_s, 20250614)) },
        { "a day unpadded",
            accReads<V>(
                sale, set(u"day"_s, u"2025-6-4"_s), [](const V &read) { return read.day == QDate(2025, 6, 4); }) },
        { "month 2025-04",
            accReads<B>(
                books, drop(u"none"_s), [](const B &read) { return read.months.first().month == QDate(2025, 4, 1); }) },
        { "a month without month: fails the books", accFails<B>(books, accItem(u"months"_s, 0, drop(u"month"_s))) },
        { "a voucher without at: fails", accFails<V>(sale, drop(u"at"_s)) },
        { "an unreadable at: fails", accFails<V>(sale, set(u"at"_s, u"yesterday"_s)) },
        // Vouchers.
        { "without status: ok",
            accReads<V>(sale, drop(u"status"_s), [](const V &read) { return read.status == u"ok"_s; }) },
        { "status null: ok",
            accReads<V>(
                sale, set(u"status"_s, QJsonValue::Null), [](const V &read) { return read.status == u"ok"_s; }) },
        { "cancel null: no reason, note, by or time",
            accReads<V>(sale, set(u"cancel"_s, QJsonValue::Null),
                [](const V &read) {
                    // A null cancel means the voucher wasn't cancelled and isn't an error, so the
                    // four fields it would fill stay empty. A cancel of the wrong kind, such as a
                    // list, fails in a row further down.
                    return read.cancelReason.isEmpty() && read.cancelNote.isEmpty() && read.cancelledBy.isEmpty()
                        && !read.cancelledAt;
                }) },
        { "cancel read whole",
            accReads<V>(sale,
                accBoth(set(u"status"_s, u"cancelled"_s),
                    set(u"cancel"_s,
                        QJsonObject { { u"reason"_s, u"twice"_s }, { u"note"_s, u"Made twice"_s },
                            { u"by"_s, u"Mita"_s }, { u"at"_s, u"2025-06-14T20:00:00"_s } })),
                [](const V &read) {
                    // The nested cancel object is spread over separate fields of the voucher. Its
                    // time is sent without an offset, so it must equal eight in the evening in
                    // local time.
                    return read.status == u"cancelled"_s && read.cancelReason == u"twice"_s
                        && read.cancelNote == u"Made twice"_s && read.cancelledBy == u"Mita"_s
                        && read.cancelledAt == QDateTime(accToday, QTime(20, 0));
                }) },
        { "cancel a list: fails", accFails<V>(sale, set(u"cancel"_s, QJsonArray {})) },
        { "a line that is a text: fails", accFails<V>(sale, set(u"lines"_s, QJsonArray { u"g1"_s })) },
        { "due absent: none", accReads<V>(sale, drop(u"due"_s), [](const V &read) { return !read.due; }) },
        { "due the text 12.5",
            accReads<V>(sale, set(u"due"_s, u"12.5"_s), [](const V &read) { return read.due == 12.5; }) },
        { "received and versions read",
            accReads<V>(expenseVoucherJson(), drop(u"none"_s),
                [](const V &read) {
                    // The version keeps the earlier amount, 204.5, as was. The expense has no
                    // received entries, and that must read as an empty list and not as a failure.
                    return read.versions.size() == 1 && read.versions.first().was == 204.5 && read.received.isEmpty();
                }) },
        { "a version without at: fails", accFails<V>(expenseVoucherJson(), accItem(u"versions"_s, 0, drop(u"at"_s))) },
        // One bad record fails the whole answer.
        { "a page holding a voucher without day: fails",
            accFails<DayBookPage>(page, accItem(u"items"_s, 1, drop(u"day"_s))) },
        { "a statement row's voucher without day: fails",
            accFails<AccStatement>(accStatementJson(), accItem(u"rows"_s, 0, accPart(u"voucher"_s, drop(u"day"_s)))) },
        { "a statement row whose voucher is a text: fails",
            accFails<AccStatement>(accStatementJson(), accItem(u"rows"_s, 0, set(u"voucher"_s, u"v1"_s))) },
        { "an expense list with a bad voucher: fails",
            accFails<AccExpenses>(accExpensesJson(), accItem(u"items"_s, 0, set(u"id"_s, 3))) },
        // Parties.
        { "a booking account without kind: number",
            accReads<BookingAccount>(bookingAccountJson(), drop(u"kind"_s),
                [](const BookingAccount &read) { return read.kind == u"number"_s; }) },
        { "a booking account's choices",
            accReads<BookingAccount>(bookingAccountJson(), drop(u"none"_s),
                [](const BookingAccount &read) {
                    // The two choices are optional by themselves: this fixture offers the number
                    // with its 2 bookings and no own account, and the check on number comes first
                    // so that its bookings can be read.
                    return read.number && read.number->bookings == 2 && !read.own && read.ledgerId == u"g1"_s;
                }) },
        { "ledger names: balance 0 and no GSTIN whatever is sent",
            accReads<AccLedgerNames>(ledgerNamesJson(),
                accItem(u"ledgers"_s, 7, accBoth(set(u"balance"_s, 900), set(u"gstin"_s, u"19AABCS1429B1Z1"_s))),
                [](const AccLedgerNames &read) {
                    // The change sends a balance of 900 and a GSTIN for an automatic ledger, and
                    // the reader must ignore both, because a list of names carries neither. The
                    // mobile number must come through, which shows that the rest of the ledger is
                    // still read. The place 7 here must match the one in the change.
                    const AccLedger &one = read.ledgers[7];
                    return one.balance == 0 && one.gstin.isEmpty() && one.isAuto && one.mobile == u"9433098765"_s
                        && !one.system && !one.joinedInto && read.groups.size() == 8;
                }) },
        { "a joined ledger without day: fails",
            accFails<AccStatement>(accStatementJson(), accItem(u"joined"_s, 0, drop(u"day"_s))) },
        // Figures.
        { "an overview without somethingElse: none to sort",
            accReads<AccOverview>(accOverviewJson(), drop(u"somethingElse"_s),
                [](const AccOverview &read) { return read.somethingElse == SomethingElse(); }) },
        { "an overview's months",
            accReads<AccOverview>(accOverviewJson(), drop(u"none"_s),
                [](const AccOverview &read) {
                    // Months are kept as their first day. The GST month is May while the
                    // overview's own month is June, so a reader that mixed up the two keys would
                    // fail here.
                    return read.gstMonth == QDate(2025, 5, 1) && read.month == QDate(2025, 6, 1)
                        && read.somethingElse.notes.size() == 2;
                }) },
        { "somethingElse a number: fails", accFails<AccOverview>(accOverviewJson(), set(u"somethingElse"_s, 2)) },
        { "a page without total: all 0",
            accReads<DayBookPage>(
                page, drop(u"total"_s), [](const DayBookPage &read) { return read.total == DayBookTotals(); }) },
        { "a page's day sent twice keeps its place and the later totals",
            accReads<DayBookPage>(page,
                set(u"days"_s,
                    QJsonArray { QJsonObject { { u"day"_s, u"2025-06-13"_s }, { u"count"_s, 1 } },
                        QJsonObject { { u"day"_s, u"2025-06-14"_s }, { u"count"_s, 2 } },
                        QJsonObject { { u"day"_s, u"2025-06-13"_s }, { u"count"_s, 3 } } }),
                [](const DayBookPage &read) {
                    // The days arrive as the 13th, 14th and 13th. The repeated day must not add a
                    // third entry: the 13th stays in first place and its count goes from 1 to 3,
                    // while the 14th keeps its 2. Both the order of the list and the lookup by day
                    // depend on this.
                    return read.days.size() == 2 && read.days[0].first == QDate(2025, 6, 13)
                        && read.days[0].second.count == 3 && read.totalsOf(accToday)->count == 2;
                }) },
        { "a page's day without day: fails", accFails<DayBookPage>(page, accItem(u"days"_s, 0, drop(u"day"_s))) },
        { "a desk without booksFrom: none",
            accReads<AccDesk>(desk, drop(u"booksFrom"_s), [](const AccDesk &read) { return !read.booksFrom; }) },
        { "a desk without payees: none",
            accReads<AccDesk>(desk, drop(u"payees"_s), [](const AccDesk &read) { return read.payees.isEmpty(); }) },
        { "a desk's payees and open months",
            accReads<AccDesk>(desk, drop(u"none"_s),
                [](const AccDesk &read) {
                    // Payees are grouped under a ledger's id, each with a list of names. A desk
                    // may have no card ledger, and this must read as none, although the cash
                    // ledger is set.
                    return read.payees.value(u"tea"_s) == QStringList { u"Gopal tea stall"_s }
                    && read.openMonths.last() == QDate(2025, 6, 1) && !read.cardLedgerId
                        && read.cashLedgerId == u"cash"_s;
                }) },
        { "payees that are a list: fails", accFails<AccDesk>(desk, set(u"payees"_s, QJsonArray {})) },
        { "a payee that is a number: fails",
            accFails<AccDesk>(desk, set(u"payees"_s, QJsonObject { { u"tea"_s, QJsonArray { 1 } } })) },
        { "a desk without day: fails", accFails<AccDesk>(desk, drop(u"day"_s)) },
        { "an open month that is a number: fails",
            accFails<AccDesk>(desk, set(u"openMonths"_s, QJsonArray { 202506 })) },
        { "a trial balance amount of -2500 is a credit",
            accReads<TrialBalance>(trialBalanceJson(), accItem(u"rows"_s, 0, set(u"amount"_s, -2500)),
                [](const TrialBalance &read) {
                    // One signed amount stands for both sides, and a negative one is a credit. The
                    // sign must survive the change to paise: -2500 becomes -250000.
                    return read.rows.first().amount == -2500 && read.rows.first().amountPaise() == -250000;
                }) },
        { "a trial balance without rows",
            accReads<TrialBalance>(
                trialBalanceJson(), drop(u"rows"_s), [](const TrialBalance &read) { return read.rows.isEmpty(); }) },
        { "a GST month without totalsB2c: fails", accFails<GstMonth>(gstMonthJson(), drop(u"totalsB2c"_s)) },
        { "a GST month without advances",
            accReads<GstMonth>(
                gstMonthJson(), drop(u"advances"_s), [](const GstMonth &read) { return read.advances.isEmpty(); }) },
        { "a GST month read whole",
            accReads<GstMonth>(gstMonthJson(), drop(u"none"_s),
                [](const GstMonth &read) {
                    // One value is taken from each of several parts of the month, so a part read
                    // from the wrong key shows up here. The GST month differs from the lists in
                    // that its totals are required: the row without totalsB2c must fail, while one
                    // without advances reads as an empty list.
                    return read.month == QDate(2025, 5, 1) && read.b2b.first().guestState == u"19"_s
                        && read.totals.bills == 5 && read.sacB2c.size() == 2 && read.last == u"SG/25-26/0009"_s
                        && read.advances.first().number == 52;
                }) },
        { "opening rows in order",
            accReads<AccOpening>(accOpeningJson(), drop(u"none"_s),
                [](const AccOpening &read) {
                    // The last row holds -3200.25, which is -320025 paise. Its place and its sign
                    // both matter, since a credit opening is told apart by the minus.
                    return read.rows.size() == 3 && read.rows.last().amountPaise() == -320025 && read.editable;
                }) },
        { "a profit and loss read whole",
            accReads<ProfitLoss>(profitLossJson(), drop(u"none"_s),
                [](const ProfitLoss &read) {
                    // Exact comparison works for 5359.5, as a half has an exact binary form. The
                    // ledger amounts inside a heading keep their ledger id, which is checked on
                    // the first indirect expense.
                    return read.sales.size() == 2 && read.netProfit == 5359.5
                        && read.indirectExpenses.first().ledgerId == u"tea"_s;
                }) },
        { "a balance sheet read whole",
            accReads<BalanceSheet>(balanceSheetJson(), drop(u"none"_s),
                [](const BalanceSheet &read) {
                    // Here booksFrom is a full day and not a month, so it must come through as 1
                    // April 2025.
                    return read.currentAssets.size() == 2 && read.assets == 67359.5
                        && read.booksFrom == QDate(2025, 4, 1);
                }) },
        { "a ledger amount that is a text: fails",
            accFails<ProfitLoss>(profitLossJson(), set(u"sales"_s, QJsonArray { u"rent"_s })) },
        { "a statement read whole",
            accReads<AccStatement>(accStatementJson(), drop(u"none"_s),
                [](const AccStatement &read) {
                    // The second row comes from g3, a ledger joined into this one, while the
                    // statement itself belongs to g1. So from must name the ledger an entry was
                    // made in, and joinedInto stays empty because g1 hasn't been joined into
                    // another.
                    return read.rows.size() == 2 && read.rows[1].from == u"g3"_s && read.ledger->id == u"g1"_s
                        && !read.joinedInto && read.lookAlikes.first().balance == 1200 && read.dues.first().due == 2600;
                }) },
        { "the join preview without moved keys: 0",
            accReads<JoinPreview>(QJsonObject {}, drop(u"none"_s),
                [](const JoinPreview &read) {
                    // An empty object is a valid preview: counts and amounts become 0, the journal
                    // number is empty and there is no error. Unlike a voucher without its day,
                    // nothing here is required.
                    return read.moves == 0 && read.intoNow == 0 && read.nextJournal.isEmpty() && !read.error;
                }) },
        { "ledger use without canMove: false",
            accReads<LedgerUse>(QJsonObject { { u"entries"_s, 3 } }, drop(u"none"_s),
                [](const LedgerUse &read) { return !read.canMove && read.entries == 3; }) },
        { "sorting without the head's id: empty",
            accReads<SortedSomethingElse>(sortedSomethingElseJson(), set(u"head"_s, QJsonObject {}),
                [](const SortedSomethingElse &read) { return read.headId.isEmpty() && read.tile; }) },
        { "sorting read whole",
            accReads<SortedSomethingElse>(sortedSomethingElseJson(), drop(u"none"_s),
                [](const SortedSomethingElse &read) {
                    // The head arrives as a nested object of which only the id is kept. When that
                    // object is empty, as in the row above, the id is empty and the read still
                    // succeeds.
                    return read.headId == u"repairs"_s && read.count == 2 && read.amount == 450;
                }) },
    };
}

} // namespace

// Qt Test pairs eachReadingRuleHolds with the slot of the same name ending in _data, which runs
// first to supply its rows. The other slots run once each.
class AccRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachReadingRuleHolds_data()
    {
        // The column holds a place in the table and not the check itself. The test slot builds the
        // table again, so the order of accReadCases must not change between calls.
        QTest::addColumn<int>("at");
        const QList<AccReadCase> cases = accReadCases();
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(cases[at].name) << at;
    }
    void eachReadingRuleHolds()
    {
        QFETCH(int, at);
        // Each run reads from fixtures built for that run. For a row made by accFails, true means
        // that the expected exception was thrown and caught.
        QVERIFY(accReadCases().at(at).holds());
    }

    // A line carries more when read than when written: the booking id is known after reading but
    // must not be sent back.
    void aLineIsWrittenAsItsThreeKeysOnly()
    {
        // The fixture's first line has a booking id, and checking that it was read makes its
        // absence from the written object below meaningful.
        const VLine line = VLine::fromJson(saleVoucherJson()[u"lines"_s].toArray().first().toObject());
        QCOMPARE(line.bookingId, u"b1"_s);
        // The comparison is with a whole object, so an extra key would fail as surely as a missing
        // one. The parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(line.toJson(), (QJsonObject { { u"ledgerId"_s, u"g1"_s }, { u"debit"_s, 5600 }, { u"credit"_s, 0 } }));
        // A line typed in by hand has no booking and is built from ledger, debit and credit in
        // that order. The side without an amount is still written, as 0.
        const VLine typed { u"tea"_s, 0, 240.5 };
        QCOMPARE(
            typed.toJson(), (QJsonObject { { u"ledgerId"_s, u"tea"_s }, { u"debit"_s, 0 }, { u"credit"_s, 240.5 } }));
    }

    // Amounts are turned into whole paise before they are added, because sums of decimals drift:
    // 0.1 + 0.2 isn't exactly 0.3 as a double.
    void amountsInPaiseAddUpAsByHand()
    {
        QJsonObject json = expenseVoucherJson();
        // The lines are chosen to be awkward: two small fractions, one of them sent as a text, and
        // 1249.99, which has no exact binary form. Each line names only one side, so the missing
        // side has to read as 0 for debits and credits to sort them rightly.
        json.insert(u"lines"_s,
            QJsonArray { QJsonObject { { u"ledgerId"_s, u"tea"_s }, { u"debit"_s, 0.1 } },
                QJsonObject { { u"ledgerId"_s, u"power"_s }, { u"debit"_s, u"0.2"_s } },
                QJsonObject { { u"ledgerId"_s, u"fish"_s }, { u"debit"_s, 1249.99 } },
                QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"credit"_s, 1250.29 } } });
        // Adds up the three debit lines as integers, so the result can be compared exactly.
        const Voucher voucher = Voucher::fromJson(json);
        qint64 debit = 0;
        for (const VLine &line : voucher.debits())
            debit += line.debitPaise();
        // 10 + 20 + 124999.
        QCOMPARE(debit, 125029);
        // The single credit of 1250.29 must equal the debits to the paisa, 125029 on both sides.
        QCOMPARE(voucher.credits().first().creditPaise(), 125029);
        // The voucher's amount is a field of its own: with the lines replaced, it is still the
        // fixture's 240.50, or 24050 paise.
        QCOMPARE(voucher.amountPaise(), 24050);

        // A page of five vouchers lets the totals sent with the page be compared with a sum made
        // from its items.
        const DayBookPage page = DayBookPage::fromJson(dayBookPageJson(5));
        QCOMPARE(page.total.debitPaise(), 1704050);
        QCOMPARE(page.total.creditPaise(), 860000);
        // The sum uses worth and not amount, as the worth of a sale comes from its first line, on
        // whichever side that stands. It must reach the page's debit total of 17040.50.
        qint64 worth = 0;
        for (const Voucher &one : page.items)
            worth += one.worthPaise();
        // 5,600 + 3,000 + 240.50 + 5,600 + 2,600.
        QCOMPARE(worth, 1704050);
        // The same rounding applies to a ledger's balance: 14759.50 becomes 1475950 paise.
        QCOMPARE(AccBooks::fromJson(accBooksJson()).ledger(u"cash"_s)->balancePaise(), 1475950);
    }

    // Calls the field readers directly, so a fault in one of them shows here without a whole
    // record around it.
    void theReadingKitReadsItsKinds()
    {
        // The month is sent without a day and the time with an offset of +05:30, unlike the plain
        // local time in the cancellation row above.
        const QJsonObject json { { u"m"_s, u"2025-04"_s }, { u"t"_s, u"2025-06-14T10:15:00+05:30"_s } };
        QCOMPARE(acc_fields::monthAt(json, u"m"_s), QDate(2025, 4, 1));
        QVERIFY(acc_fields::timeAt(json, u"t"_s).isValid());
        // A missing time is allowed for the reader ending in OrNoneAt, which gives none.
        QVERIFY(!acc_fields::timeOrNoneAt(json, u"none"_s));
        // A missing month and a null where an object is needed both throw std::invalid_argument,
        // the one exception that accFails accepts. Another type here would break the failing rows
        // of the table as well.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, acc_fields::monthAt(json, u"none"_s));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, acc_fields::object(QJsonValue::Null, u"answer"_s));
    }
};

// The .moc include has to follow the class, since the code generated for Q_OBJECT needs its full
// definition.
TOLLORA_TEST_MAIN(AccRecordsTest)
#include "tst_acc_records.moc"
