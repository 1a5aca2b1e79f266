/*
 * Checks the accounts service from both sides: the exact request each operation sends, and what
 * callers get back from good, odd and refused answers. A fake service inside AccountsDesk answers
 * the requests and logs them, so most cases bring the desk to ready(), clear the log, run a call
 * and read the log. The later cases work one level up, on the providers: which of them read again
 * after a live tick or refreshAccounts(), what they keep when a re-read fails, and how they follow
 * the open hotel.
 */
#include "accounts_json.h"
#include "accounts_routes.h"
#include "bill_json.h"
#include "core/live/live_tick.h"
#include "core/net/api_exception.h"
#include "core/state/provider_container.h"
#include "features/accounts/accounts_state.h"
#include "features/bills/bill_state.h"
#include "hotel_desk.h"
#include "hotel_paths.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QJsonDocument>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An id that would add a segment, a query and a fragment unless it were encoded.
const QString strangeId = u"v 1/x?y#z"_s;
// The same id percent-encoded as one path segment: the space becomes %20, the slash %2F, the
// question mark %3F and the hash %23.
const QString strangeSegment = u"v%201%2Fx%3Fy%23z"_s;
const QString accounts = h1Path + u"/accounts"_s;
// A day given where the operation works on a month: closeAgain() with this date has to send
// months/2025-04, without the day.
const QDate lastOfApril(2025, 4, 30);
const QDate june14(2025, 6, 14);

using AccCall = std::function<QCoro::Task<>(AccountsApi &)>;

// One row of the request table: what should arrive at the service, and the call that should cause
// it.
struct WireCase {
    const char *name;
    QByteArray method;
    QString path;
    // Written in order of the names, because the request's query is sorted before it is compared.
    // The order on the wire has its own test.
    QueryItems query;
    QJsonValue body; // undefined: no body
    // Returns a task without a value, so operations with different results fit one table; ended()
    // wraps those that return something.
    AccCall call;
    // A body of bytes: its content type.
    QByteArray contentType = {};
};

// The length is given because of the zero byte: nine bytes up to the line break and two after it
// make 11. Without it the array would stop at the zero.
QByteArray statementPdf() { return QByteArray("%PDF-1.4\n\x00\xff", 11); }

// A balanced entry: 500.5 debited to cash and 500.5 credited to g1.
QList<VLine> entryLines() { return { VLine { u"cash"_s, 500.5, 0 }, VLine { u"g1"_s, 0, 500.5 } }; }

// The same two lines as the service expects them. The empty side is sent as 0, not left out.
QJsonArray entryLinesJson()
{
    return { QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"debit"_s, 500.5 }, { u"credit"_s, 0 } },
        QJsonObject { { u"ledgerId"_s, u"g1"_s }, { u"debit"_s, 0 }, { u"credit"_s, 500.5 } } };
}

// Takes a JSON value rather than a string, so that an expense without a photo can carry an
// explicit null.
QJsonObject expenseBody(const QJsonValue &photoId)
{
    return { { u"headLedgerId"_s, u"tea"_s }, { u"amount"_s, 240.5 }, { u"mode"_s, u"cash"_s },
        { u"payee"_s, u"Gopal"_s }, { u"note"_s, u"Tea"_s }, { u"day"_s, u"2025-06-14"_s }, { u"photoId"_s, photoId } };
}

// The 46 operations, each with the request it sends.
QList<WireCase> wireCases()
{
    const QJsonObject none;
    const QJsonValue noBody;
    // Made from the sample books, so the body in the "save settings" row has to agree with the
    // settings in accBooksJson().
    const SettingsDraft settings = SettingsDraft::of(AccBooks::fromJson(accBooksJson()).settings.value());
    // A change sends the whole expense again with the reason for it, so the body is the plain one
    // plus two fields.
    QJsonObject changedExpense = expenseBody(u"ph1"_s);
    changedExpense.insert(u"reason"_s, u"bill"_s);
    changedExpense.insert(u"reasonNote"_s, u"Paper said 240.50"_s);
    return {
        { "books", "GET", accounts, {}, noBody, [](AccountsApi &api) { return ended(api.books()); } },
        { "start", "POST", accounts + u"/start"_s, {},
            QJsonObject { { u"from"_s, u"2025-04-01"_s }, { u"filing"_s, u"quarterly"_s }, { u"cash"_s, 12000.5 },
                { u"bank"_s, 0 } },
            [](AccountsApi &api) { return ended(api.start(QDate(2025, 4, 1), u"quarterly"_s, 12000.5, 0)); } },
        { "save settings", "PUT", accounts + u"/settings"_s, {},
            QJsonObject { { u"filing"_s, u"monthly"_s }, { u"cashLedgerId"_s, u"cash"_s },
                { u"upiLedgerId"_s, u"upi"_s }, { u"cardLedgerId"_s, u"card"_s }, { u"bankLedgerId"_s, u"sbi"_s },
                { u"deskLimit"_s, 2000 }, { u"deskHeads"_s, QJsonArray { u"tea"_s, u"power"_s } } },
            [settings](AccountsApi &api) { return ended(api.saveSettings(settings)); } },
        { "close a month again, from its last day", "POST", accounts + u"/months/2025-04/close"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.closeAgain(lastOfApril)); } },
        { "reopen a month", "POST", accounts + u"/months/2025-04/reopen"_s, {},
            QJsonObject { { u"reason"_s, u"A bill was wrong"_s } },
            [](AccountsApi &api) { return ended(api.reopen(lastOfApril, u"A bill was wrong"_s)); } },
        { "overview", "GET", accounts + u"/overview"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.overview()); } },
        { "desk", "GET", accounts + u"/desk"_s, {}, noBody, [](AccountsApi &api) { return ended(api.desk()); } },
        { "day book, only the period", "GET", accounts + u"/daybook"_s,
            { { u"from"_s, u"2025-06-01"_s }, { u"to"_s, u"2025-06-14"_s } }, noBody,
            [](AccountsApi &api) {
                // A search of nothing but spaces, an empty type, false and a skip of 0 are all
                // left out, which leaves just the two dates.
                return ended(api.dayBook(QDate(2025, 6, 1), june14, u"   "_s, QString(), false, 0));
            } },
        { "day book, searched, typed, paged and whole", "GET", accounts + u"/daybook"_s,
            { { u"all"_s, u"true"_s }, { u"from"_s, u"2025-06-01"_s }, { u"q"_s, u"Ravi & 98+"_s },
                { u"skip"_s, u"40"_s }, { u"to"_s, u"2025-06-14"_s }, { u"type"_s, u"receipt"_s } },
            noBody,
            [](AccountsApi &api) {
                // The search text loses its outer spaces, but the ampersand and the plus inside it
                // must arrive as typed.
                return ended(api.dayBook(QDate(2025, 6, 1), june14, u" Ravi & 98+ "_s, u"receipt"_s, true, 40));
            } },
        { "voucher, the id one segment", "GET", accounts + u"/vouchers/"_s + strangeSegment, {}, noBody,
            [](AccountsApi &api) { return ended(api.voucher(strangeId)); } },
        { "an old copy", "GET", accounts + u"/vouchers/"_s + strangeSegment + u"/old/2"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.oldCopy(strangeId, 2)); } },
        { "make an entry", "POST", accounts + u"/vouchers"_s, {},
            QJsonObject { { u"type"_s, u"receipt"_s }, { u"day"_s, u"2025-06-14"_s }, { u"narration"_s, u"Advance"_s },
                { u"lines"_s, entryLinesJson() } },
            [](AccountsApi &api) { return ended(api.makeEntry(u"receipt"_s, june14, u" Advance "_s, entryLines())); } },
        { "change an entry", "PUT", accounts + u"/vouchers/"_s + strangeSegment, {},
            QJsonObject { { u"day"_s, u"2025-06-14"_s }, { u"narration"_s, u"Advance"_s },
                { u"lines"_s, entryLinesJson() }, { u"reason"_s, u"wrong"_s }, { u"reasonNote"_s, u"Typed twice"_s } },
            [](AccountsApi &api) {
                // The note is trimmed on its way out: " Typed twice " is sent as "Typed twice".
                return ended(
                    api.changeEntry(strangeId, june14, u"Advance"_s, entryLines(), u"wrong"_s, u" Typed twice "_s));
            } },
        { "cancel an entry", "POST", accounts + u"/vouchers/v2/cancel"_s, {},
            QJsonObject { { u"reason"_s, u"twice"_s }, { u"note"_s, u"Made twice"_s } },
            [](AccountsApi &api) { return ended(api.cancelEntry(u"v2"_s, u"twice"_s, u" Made twice"_s)); } },
        { "expenses of the month of a day", "GET", accounts + u"/expenses"_s, { { u"month"_s, u"2025-04"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.expenses(lastOfApril)); } },
        { "add an expense without a photo", "POST", accounts + u"/expenses"_s, {}, expenseBody(QJsonValue::Null),
            [](AccountsApi &api) {
                // Payee and note are trimmed, and the missing photo goes out as null, not as an
                // absent field.
                return ended(api.addExpense(u"tea"_s, 240.5, u"cash"_s, u" Gopal"_s, u"Tea "_s, june14, std::nullopt));
            } },
        { "change an expense", "PUT", accounts + u"/expenses/"_s + strangeSegment, {}, changedExpense,
            [](AccountsApi &api) {
                // The photo id comes before the reason and its note. All three are strings, so the
                // compiler would not notice a swap.
                return ended(api.changeExpense(strangeId, u"tea"_s, 240.5, u"cash"_s, u"Gopal"_s, u"Tea"_s, june14,
                    u"ph1"_s, u"bill"_s, u"Paper said 240.50"_s));
            } },
        { "add a photo", "POST", accounts + u"/expenses/v3/photo"_s, {}, QJsonObject { { u"photoId"_s, u"ph9"_s } },
            [](AccountsApi &api) { return ended(api.addPhoto(u"v3"_s, u"ph9"_s)); } },
        { "a photo code", "POST", accounts + u"/expenses/"_s + strangeSegment + u"/photo-code"_s,
            { { u"lang"_s, u"bn"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.photoCode(strangeId, u"bn"_s)); } },
        { "upload a photo", "POST", accounts + u"/photos"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.uploadPhoto(receiptPhotoBytes(), u"image/jpeg"_s)); },
            "image/jpeg" },
        { "a photo", "GET", accounts + u"/photos/ph1"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.photo(u"ph1"_s)); } },
        { "sort under an existing head", "POST", accounts + u"/something-else"_s, {},
            QJsonObject { { u"ids"_s, QJsonArray { u"v7"_s, u"v8"_s } }, { u"headLedgerId"_s, u"power"_s },
                { u"name"_s, QJsonValue::Null }, { u"group"_s, QJsonValue::Null }, { u"tile"_s, false } },
            [](AccountsApi &api) {
                // Both values that are not given go out as null, and the tile flag is sent even
                // when it is false.
                return ended(
                    api.sortSomethingElse({ u"v7"_s, u"v8"_s }, std::nullopt, u"power"_s, std::nullopt, false));
            } },
        { "ledger names", "GET", accounts + u"/ledger-names"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.ledgerNames()); } },
        { "find ledgers", "GET", accounts + u"/ledgers"_s, { { u"q"_s, u"ravi 98/3?"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.findLedgers(u"ravi 98/3?"_s)); } },
        { "add a ledger", "POST", accounts + u"/ledgers"_s, {},
            QJsonObject { { u"name"_s, u"Laundry"_s }, { u"group"_s, u"sundry_creditors"_s }, { u"opening"_s, 1200 },
                { u"openingDebit"_s, false }, { u"mobile"_s, u"9830012345"_s }, { u"gstin"_s, u"19AABCL1234A1Z5"_s } },
            [](AccountsApi &api) {
                // The GSTIN is trimmed and put in capitals before it is sent, so typing it in
                // small letters gives the same body.
                return ended(api.addLedger(
                    u"Laundry"_s, u"sundry_creditors"_s, 1200, false, u"9830012345"_s, u" 19aabcl1234a1z5 "_s));
            } },
        { "rename a ledger, the GSTIN before the mobile", "PATCH", accounts + u"/ledgers/"_s + strangeSegment, {},
            QJsonObject {
                { u"name"_s, u"Ravi Das"_s }, { u"mobile"_s, u"9830012345"_s }, { u"gstin"_s, u"19AABCU9603R1ZM"_s } },
            [](AccountsApi &api) {
                // The parameters take the GSTIN before the mobile, the other way round from
                // addLedger(). Both are strings, so only this row shows a mix-up.
                return ended(api.renameLedger(strangeId, u"Ravi Das"_s, u"19AABCU9603R1ZM"_s, u"9830012345"_s));
            } },
        { "move a ledger to a group", "PUT", accounts + u"/ledgers/fish/group"_s, {},
            QJsonObject { { u"group"_s, u"sundry_debtors"_s } },
            [](AccountsApi &api) { return ended(api.setLedgerGroup(u"fish"_s, u"sundry_debtors"_s)); } },
        { "a ledger's use", "GET", accounts + u"/ledgers/fish/use"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.ledgerUse(u"fish"_s)); } },
        { "a statement", "GET", accounts + u"/ledgers/"_s + strangeSegment + u"/statement"_s,
            { { u"from"_s, u"2025-06-01"_s }, { u"to"_s, u"2025-06-14"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.statement(strangeId, QDate(2025, 6, 1), june14)); } },
        { "a join preview", "GET", accounts + u"/ledgers/g1/join/"_s + strangeSegment, {}, noBody,
            [](AccountsApi &api) { return ended(api.joinPreview(u"g1"_s, strangeId)); } },
        { "join", "POST", accounts + u"/ledgers/g1/join"_s, {}, QJsonObject { { u"ledgerId"_s, u"g3"_s } },
            [](AccountsApi &api) { return ended(api.join(u"g1"_s, u"g3"_s)); } },
        { "unjoin", "POST", accounts + u"/ledgers/g3/unjoin"_s, {}, noBody,
            [](AccountsApi &api) { return api.unjoin(u"g3"_s); } },
        { "apart", "POST", accounts + u"/ledgers/g1/apart"_s, {}, QJsonObject { { u"ledgerId"_s, u"g9"_s } },
            [](AccountsApi &api) { return api.apart(u"g1"_s, u"g9"_s); } },
        { "a statement link", "POST", accounts + u"/ledgers/g1/link"_s,
            { { u"from"_s, u"2025-04-30"_s }, { u"lang"_s, u"en"_s }, { u"till"_s, u"2025-06-14"_s },
                { u"to"_s, u"9830012345"_s } },
            noBody,
            [](AccountsApi &api) {
                // The PDF is the body, so the dates, the language and the receiver travel in the
                // query.
                return ended(api.statementLink(u"g1"_s, statementPdf(), lastOfApril, u"en"_s, june14, u"9830012345"_s));
            },
            "application/pdf" },
        { "a ledger's link", "GET", accounts + u"/ledgers/"_s + strangeSegment + u"/link"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.statementLinkOf(strangeId)); } },
        { "stop a link", "POST", accounts + u"/ledgers/g1/link/"_s + strangeSegment + u"/stop"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.stopStatementLink(u"g1"_s, strangeId)); } },
        { "sent", "POST", accounts + u"/sent"_s, {},
            QJsonObject { { u"ledgerId"_s, u"g1"_s }, { u"to"_s, u"9830012345"_s }, { u"code"_s, u"s9K1"_s } },
            [](AccountsApi &api) { return api.sent(u"g1"_s, u"9830012345"_s, u"s9K1"_s); } },
        { "a booking's account", "GET", accounts + u"/bookings/"_s + strangeSegment + u"/account"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.bookingAccount(strangeId)); } },
        { "the guest's own account: no ledger", "PUT", accounts + u"/bookings/b1/account"_s, {},
            QJsonObject { { u"to"_s, u"own"_s }, { u"ledgerId"_s, QJsonValue::Null } },
            [](AccountsApi &api) { return ended(api.setBookingAccount(u"b1"_s, u"own"_s, std::nullopt)); } },
        { "opening balances", "GET", accounts + u"/opening"_s, {}, noBody,
            [](AccountsApi &api) { return ended(api.opening()); } },
        { "save opening balances in the order changed", "PUT", accounts + u"/opening"_s, {},
            QJsonObject { { u"changes"_s,
                QJsonArray { QJsonObject { { u"ledgerId"_s, u"sbi"_s }, { u"amount"_s, 50000 } },
                    QJsonObject { { u"ledgerId"_s, u"fish"_s }, { u"amount"_s, -3200.25 } },
                    QJsonObject { { u"ledgerId"_s, u"cash"_s }, { u"amount"_s, 12000 } } } } },
            [](AccountsApi &api) {
                // The ids are in no alphabetical order on purpose of the check: the array must
                // keep the order sbi, fish, cash. The amount below zero keeps its sign.
                return api.saveOpening({ { u"sbi"_s, 50000 }, { u"fish"_s, -3200.25 }, { u"cash"_s, 12000 } });
            } },
        { "trial balance", "GET", accounts + u"/trial-balance"_s, { { u"on"_s, u"2025-06-14"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.trialBalance(june14)); } },
        { "profit and loss", "GET", accounts + u"/profit-loss"_s,
            { { u"from"_s, u"2025-04-01"_s }, { u"to"_s, u"2025-06-14"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.profitLoss(QDate(2025, 4, 1), june14)); } },
        { "balance sheet", "GET", accounts + u"/balance-sheet"_s, { { u"on"_s, u"2025-06-14"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.balanceSheet(june14)); } },
        { "GST of the month of a day", "GET", accounts + u"/gst"_s, { { u"month"_s, u"2025-04"_s } }, noBody,
            [](AccountsApi &api) { return ended(api.gst(lastOfApril)); } },
        { "printed", "POST", accounts + u"/printed"_s, {},
            QJsonObject { { u"report"_s, u"daybook"_s }, { u"paper"_s, u"a4"_s }, { u"copies"_s, 2 },
                { u"subject"_s, u"June"_s } },
            [](AccountsApi &api) { return api.printed(u"daybook"_s, u"a4"_s, 2, u"June"_s); } },
        { "exported", "POST", accounts + u"/exported"_s, {},
            QJsonObject { { u"report"_s, u"trial"_s }, { u"format"_s, u"xlsx"_s }, { u"subject"_s, u"14 June"_s } },
            [](AccountsApi &api) { return api.exported(u"trial"_s, u"xlsx"_s, u"14 June"_s); } },
    };
}

// A signed-in desk with hotel h1 open, every accounts route answered and every right granted.
struct AccountsDesk : HotelDesk {
    // The answers are in place before a test signs in or opens a hotel. A test that needs another
    // answer sets its own for the same route afterwards.
    AccountsDesk()
    {
        serveAccounts(service);
        service.grant(accountsRights());
        // The bill routes are served too, because refreshing the accounts leads to bill reads.
        service.on("GET", u"/api/v1/hotels/:h/bills/:id"_s, FakeAnswer::json(billJson()));
        service.on("GET", u"/api/v1/hotels/:h/bills"_s, FakeAnswer::json(billListJson()));
        service.on("GET", u"/api/v1/hotels/:h/bills/dues"_s, FakeAnswer::json(duesJson()));
    }

    // The provider holds null until a hotel is open, so call this after ready(). The reference
    // lasts as long as the container keeps that service, and opening another hotel replaces it.
    AccountsApi &api() { return *container.read(accountsApiProvider); }

    // Watches them all at once; true once each holds a value or an error.
    template <typename... S> bool watchedAll(const S &...sources)
    {
        (container.watch(sources, &views, [](const auto &) {}), ...);
        // Runs the event loop until every source has settled. A value alone is not enough: during
        // a re-read the old value is there while the source is still loading.
        return QTest::qWaitFor([&] {
            return ([&] {
                const auto value = container.read(sources);
                return !value.isLoading() && (value.hasValue() || value.hasError());
            }() && ...);
        });
    }

    // Every accounts read of the providers.
    bool watchingAll()
    {
        // These 18 reads are the ones sorted into refreshedReads (14), tickedOnly (2) and
        // leftAlone (2). A provider added here needs its path in one of those lists, or the counts
        // in the tests no longer match.
        return watchedAll(accBooksProvider, accOverviewProvider, deskProvider, openingProvider, accLedgerNamesProvider,
            dayBookProvider(dayBookKey), voucherProvider(u"v1"_s), expensesProvider(u"2025-06-01"_s),
            statementProvider(statementKey), trialBalanceProvider(u"2025-06-14"_s), profitLossProvider(period),
            balanceSheetProvider(u"2025-06-14"_s), gstMonthProvider(u"2025-05-20"_s), bookingAccountProvider(u"b1"_s),
            ledgerUseProvider(u"fish"_s), statementLinkProvider(u"g1"_s), photoProvider(u"ph1"_s),
            joinPreviewProvider(JoinKey { u"g1"_s, u"g3"_s }));
    }

    // The keys name the provider instances. The two empty strings and the 0 stand for no search,
    // no type and the first page.
    const DayBookKey dayBookKey { u"2025-06-01"_s, u"2025-06-14"_s, QString(), QString(), 0 };
    const StatementKey statementKey { u"g1"_s, u"2025-06-01"_s, u"2025-06-14"_s };
    const PeriodKey period { u"2025-04-01"_s, u"2025-06-14"_s };
};

// Every read that refreshAccounts marks, in its order, then the bill reads it leads to.
const QStringList refreshedReads { accounts + u"/bookings/b1/account"_s, accounts, accounts + u"/overview"_s,
    accounts + u"/daybook"_s, accounts + u"/ledger-names"_s, accounts + u"/vouchers/v1"_s,
    accounts + u"/ledgers/g1/statement"_s, accounts + u"/trial-balance"_s, accounts + u"/profit-loss"_s,
    accounts + u"/balance-sheet"_s, accounts + u"/gst"_s, accounts + u"/expenses"_s, accounts + u"/desk"_s,
    accounts + u"/opening"_s };
// Read again on the live tick, but not by refreshAccounts().
const QStringList tickedOnly { accounts + u"/ledgers/fish/use"_s, accounts + u"/ledgers/g1/link"_s };
// Read again by neither of the two.
const QStringList leftAlone { accounts + u"/photos/ph1"_s, accounts + u"/ledgers/g1/join/g3"_s };

// Keeps the order and any repeats, and drops the queries, so reads of one path with different
// queries look alike.
QStringList pathsOf(const QList<FakeRequest> &requests)
{
    QStringList paths;
    for (const FakeRequest &request : requests)
        paths.append(request.path);
    return paths;
}

} // namespace

// Lets a call be stored in a test table column and fetched again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(AccCall)

class AccountsServiceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<AccountsDesk> tableDesk;

private Q_SLOTS:
    // Each row carries just its index into wireCases(). The test builds the list again and takes
    // its case from there, so the row itself needs no more than an int.
    void eachOperationSendsItsRequest_data()
    {
        QTest::addColumn<int>("at");
        const QList<WireCase> cases = wireCases();
        // 47 rows for 46 operations. A new operation needs a row here and a higher number.
        QCOMPARE(cases.size() - 1, 46); // the day book has two rows
        for (int at = 0; at < cases.size(); ++at)
            QTest::newRow(cases[at].name) << at;
    }
    // Runs one operation and compares the single request it causes, first its address and body,
    // then its headers.
    void eachOperationSendsItsRequest()
    {
        QFETCH(int, at);
        // A copy, because the list is a temporary that is gone after this line.
        const WireCase wire = wireCases().at(at);
        // One desk for the table: its routes stay as served.
        if (!tableDesk) {
            // Kept in the test object across rows, so the sign-in is done once and not 47 times.
            // This works because no row changes the served answers.
            tableDesk = std::make_unique<AccountsDesk>();
            QVERIFY(tableDesk->ready());
        }
        AccountsDesk &desk = *tableDesk;
        // The shared desk still has the requests of the sign-in and of the rows before this one.
        desk.service.clearLog();
        auto running = wire.call(desk.api());
        QVERIFY(finishes(running));
        if (const std::exception_ptr failure = failureOf(running))
            QFAIL("the call failed");
        // Exactly one: an operation that retried or read something extra would fail here.
        QCOMPARE(desk.service.log().size(), 1);
        const FakeRequest &sent = desk.service.log().first();
        // An upload's body is bytes and not JSON, so its address is compared here and the bytes
        // further down.
        if (wire.contentType.isEmpty()) {
            compareSent(sent, wire.method, wire.path, wire.query, wire.body);
        } else {
            QCOMPARE(sent.method, wire.method);
            QCOMPARE(sent.path, wire.path);
            QCOMPARE(sortedQuery(sent), wire.query);
        }
        // Everything but a GET carries the key that lets the service recognise a repeated write,
        // including writes without a body such as "unjoin".
        QCOMPARE(sent.hasHeader("idempotency-key"), wire.method != "GET");
        if (!wire.contentType.isEmpty()) {
            // The table has two upload types, and each has its own fixed bytes. A third type would
            // need its own branch.
            const QByteArray bytes = wire.contentType == "image/jpeg" ? receiptPhotoBytes() : statementPdf();
            QCOMPARE(sent.body, bytes);
            QCOMPARE(sent.header("content-type"), wire.contentType);
            // The length proves that the zero byte did not cut the body short: the PDF must say
            // 11.
            QCOMPARE(sent.header("content-length"), QByteArray::number(bytes.size()));
        }
    }

    // The request table compares sorted queries, so it cannot see the order on the wire. This test
    // reads the encoded query text instead.
    void theQueriesWrittenInOrderKeepIt()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        desk.service.clearLog();
        // The receiver holds a plus, a space and an ampersand, which must arrive as %2B, %20 and
        // %26. A bare plus could be read as a space, and a bare ampersand would start a new
        // parameter.
        auto linking
            = desk.api().statementLink(u"g1"_s, statementPdf(), lastOfApril, u"bn"_s, june14, u"+91 98300&12345"_s);
        // Started before the first call has finished, so the two run side by side.
        auto coding = desk.api().photoCode(u"v3"_s, u"e n"_s);
        QVERIFY(finishes(linking) && finishes(coding));
        QCOMPARE(valueOf(linking)->code(), u"s9K1"_s);
        QCOMPARE(valueOf(coding)->url(), u"https://tollora.example/p/q4"_s);
        // In the order the service reads them, each value encoded whole.
        QCOMPARE(
            desk.service.requestsTo("POST", accounts + u"/ledgers/g1/link"_s).first().query.query(QUrl::FullyEncoded),
            u"to=%2B91%2098300%2612345&from=2025-04-30&till=2025-06-14&lang=bn"_s);
        QCOMPARE(desk.service.requestsTo("POST", accounts + u"/expenses/v3/photo-code"_s)
                     .first()
                     .query.query(QUrl::FullyEncoded),
            u"lang=e%20n"_s);
    }

    void theAnswersEdgesAreRead_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<AccCall>("call");
        // Wraps a check as a table call. The returned lambda is a coroutine that reaches `check`
        // through its closure, so the AccCall must outlive the task it returns. A check reports a
        // wrong result by throwing, which ends the task with a failure.
        const auto expect
            = [](auto check) { return AccCall([check](AccountsApi &api) -> QCoro::Task<> { co_await check(api); }); };
        // A missing id is read as an empty string. An id of the wrong type is another matter and
        // fails the call, as the next table shows.
        QTest::newRow("an upload answer without id: empty")
            << QByteArray("POST") << u"/photos"_s << QByteArray("{}") << expect([](AccountsApi &api) -> QCoro::Task<> {
                   if (!(co_await api.uploadPhoto("x", u"image/png"_s)).isEmpty())
                       throw std::logic_error("an id");
               });
        // No body at all is a valid answer here and means that the ledger has no link.
        QTest::newRow("an empty link answer: no link") << QByteArray("GET") << u"/ledgers/:id/link"_s << QByteArray()
                                                       << expect([](AccountsApi &api) -> QCoro::Task<> {
                                                              if (co_await api.statementLinkOf(u"g1"_s))
                                                                  throw std::logic_error("a link");
                                                          });
        QTest::newRow("a link answer: the link")
            << QByteArray("GET") << u"/ledgers/:id/link"_s << QJsonDocument(accShareLinkJson()).toJson()
            << expect([](AccountsApi &api) -> QCoro::Task<> {
                   if ((co_await api.statementLinkOf(u"g1"_s)).value().code() != u"s9K1"_s)
                       throw std::logic_error("another link");
               });
        // The text 404 is a mark for the test, which turns it into a not-found answer. A photo
        // that is gone is an empty result for the caller, not an exception.
        QTest::newRow("a photo not found: none") << QByteArray("GET") << u"/photos/:id"_s << QByteArray("404")
                                                 << expect([](AccountsApi &api) -> QCoro::Task<> {
                                                        if (co_await api.photo(u"ph7"_s))
                                                            throw std::logic_error("a photo");
                                                    });
        QTest::newRow("a join without moved: 0") << QByteArray("POST") << u"/ledgers/:into/join"_s << QByteArray("{}")
                                                 << expect([](AccountsApi &api) -> QCoro::Task<> {
                                                        if (co_await api.join(u"g1"_s, u"g3"_s) != 0)
                                                            throw std::logic_error("moved");
                                                    });
        // An absent permission is read as false, while the count beside it is still taken from the
        // answer.
        QTest::newRow("a ledger use without canMove")
            << QByteArray("GET") << u"/ledgers/:id/use"_s << QByteArray(R"({"entries":2})")
            << expect([](AccountsApi &api) -> QCoro::Task<> {
                   const LedgerUse use = co_await api.ledgerUse(u"fish"_s);
                   if (use.canMove || use.entries != 2)
                       throw std::logic_error("can move");
               });
    }
    // Puts one unusual answer on a route and lets the row's check judge what the service makes of
    // it.
    void theAnswersEdgesAreRead()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, route);
        QFETCH(QByteArray, answer);
        QFETCH(AccCall, call);
        AccountsDesk desk;
        QVERIFY(desk.ready());
        // Set once the desk is ready, so it takes the place of the sample answer on this route.
        desk.service.on(method, u"/api/v1/hotels/:h/accounts"_s + route,
            answer == "404" ? FakeAnswer::notFound() : FakeAnswer::jsonText(answer));
        // `call` is declared before the task and so outlives it, which the coroutine in the table
        // needs.
        auto running = call(desk.api());
        QVERIFY(finishes(running));
        if (const std::exception_ptr failure = failureOf(running))
            QFAIL("the answer was not read as it should be");
    }

    // Answers that are valid JSON but not of the expected type. The rows cover the outer value, an
    // item in a list and a single field.
    void answersOfTheWrongShapeFailTheCall_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<AccCall>("call");
        // The books are served at the accounts path itself, hence the empty route.
        QTest::newRow("books that are a list") << QByteArray("GET") << QString() << QByteArray("[]")
                                               << AccCall([](AccountsApi &api) { return ended(api.books()); });
        QTest::newRow("a voucher that is null")
            << QByteArray("GET") << u"/vouchers/:id"_s << QByteArray("null")
            << AccCall([](AccountsApi &api) { return ended(api.voucher(u"v1"_s)); });
        QTest::newRow("ledgers that are an object")
            << QByteArray("GET") << u"/ledgers"_s << QByteArray("{}")
            << AccCall([](AccountsApi &api) { return ended(api.findLedgers(u"r"_s)); });
        QTest::newRow("a ledger found that is a number")
            << QByteArray("GET") << u"/ledgers"_s << QByteArray("[1]")
            << AccCall([](AccountsApi &api) { return ended(api.findLedgers(u"r"_s)); });
        QTest::newRow("a day-book page with a voucher without day")
            << QByteArray("GET") << u"/daybook"_s
            << QJsonDocument([] {
                   // Takes the day from the item at index 2. toArray() and toObject() give copies,
                   // so the changed voucher is put back into the list and the list back into the
                   // page. One bad voucher fails the whole page instead of being dropped.
                   QJsonObject page = dayBookPageJson(3);
                   QJsonArray items = page[u"items"_s].toArray();
                   QJsonObject bad = items[2].toObject();
                   bad.remove(u"day"_s);
                   items[2] = bad;
                   page.insert(u"items"_s, items);
                   return page;
               }())
                   .toJson()
            << AccCall([](AccountsApi &api) { return ended(api.dayBook(june14, june14, {}, {})); });
        QTest::newRow("an upload id that is a number")
            << QByteArray("POST") << u"/photos"_s << QByteArray(R"({"id":7})")
            << AccCall([](AccountsApi &api) { return ended(api.uploadPhoto("x", u"image/png"_s)); });
    }
    void answersOfTheWrongShapeFailTheCall()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, route);
        QFETCH(QByteArray, answer);
        QFETCH(AccCall, call);
        AccountsDesk desk;
        QVERIFY(desk.ready());
        desk.service.on(method, u"/api/v1/hotels/:h/accounts"_s + route, FakeAnswer::jsonText(answer));
        auto running = call(desk.api());
        QVERIFY(finishes(running));
        // The kind of exception matters: the service did answer, so this is not an API failure but
        // an answer that could not be read. finishes() just waits, and the exception comes out
        // here.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, rethrowFailure(running));
    }

    // Each refusal reaches the caller as an API failure with status 403, for a read as for a
    // write.
    void aWriteWithoutItsRightIsRefused()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        // Taken away after the desk is ready, because the constructor grants every accounts right.
        desk.service.revoke({ u"accounts.entry"_s, u"accounts.view"_s });
        auto making = desk.api().makeEntry(u"receipt"_s, june14, QString(), entryLines());
        auto reading = desk.api().books();
        auto logging = desk.api().printed(u"daybook"_s, u"a4"_s, 1, u"June"_s);
        QVERIFY(finishes(making) && finishes(reading) && finishes(logging));
        QCOMPARE(apiFailureOf(making).value().status(), 403);
        QCOMPARE(apiFailureOf(reading).value().status(), 403);
        // Noting a print ends without a failure although both rights are gone.
        QVERIFY(!failureOf(logging));
    }

    // Shows the use of a write key: the same key twice makes one entry, and a call without a given
    // key makes a new one.
    void aRepeatedActionGetsTheFirstAnswer()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        // Counts how often the route's handler really runs, and names the vouchers v1, v2 and so
        // on.
        int made = 0;
        desk.service
            .on("POST", u"/api/v1/hotels/:h/accounts/vouchers"_s,
                [&made](const FakeRequest &) { return FakeAnswer::json(receiptVoucherJson(u"v%1"_s.arg(++made))); })
            .needs(u"accounts.entry"_s);
        const WriteKey press = WriteKey::fresh();
        auto first = desk.api().makeEntry(u"receipt"_s, june14, QString(), entryLines(), press);
        // The first call has to be finished before the repeat is sent, so that there is an answer
        // to give again.
        QVERIFY(finishes(first));
        auto again = desk.api().makeEntry(u"receipt"_s, june14, QString(), entryLines(), press);
        auto another = desk.api().makeEntry(u"receipt"_s, june14, QString(), entryLines());
        QVERIFY(finishes(again) && finishes(another));
        QCOMPARE(valueOf(first)->id, u"v1"_s);
        QCOMPARE(valueOf(again)->id, u"v1"_s);
        // v2 and not v3: the repeated call was answered without running the handler.
        QCOMPARE(valueOf(another)->id, u"v2"_s);
        const QList<FakeRequest> sent = desk.service.requestsTo("POST", accounts + u"/vouchers"_s);
        QCOMPARE(sent[0].header("idempotency-key"), press.text());
        QCOMPARE(sent[1].header("idempotency-key"), press.text());
        // Without a key from the caller, makeEntry() sends one of its own.
        QVERIFY(sent[2].header("idempotency-key") != press.text());
    }

    void withoutAClientEveryCallFailsBeforeSending()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        desk.service.clearLog();
        // Built without a client. The calls still return tasks, and the failure is found in the
        // task rather than thrown at the call.
        AccountsApi bare;
        auto reading = bare.books();
        auto writing = bare.start(june14, u"monthly"_s, 0, 0);
        QVERIFY(finishes(reading) && finishes(writing));
        QVERIFY(failureOf(reading) && failureOf(writing));
        // The desk is there to show that nothing was sent, and its log stays empty.
        QVERIFY(desk.service.log().isEmpty());
    }

    void theProvidersReadAgainOnTheLiveTickButThePhotoAndTheJoinPreview()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        // The providers have to be watched and settled first, so that the tick finds each of them
        // in use and the log then holds nothing but re-reads.
        QVERIFY(desk.watchingAll());
        desk.service.clearLog();
        desk.container.notifier(liveTickProvider).bump();
        // 14 and 2 make 16 requests, one for each path.
        const int ticked = int(refreshedReads.size() + tickedOnly.size());
        QTRY_COMPARE(desk.service.log().size(), ticked);
        // The check above passes as soon as the count is reached. The wait and the second
        // comparison catch a request too many.
        QTest::qWait(50); // nothing further follows
        QCOMPARE(desk.service.log().size(), ticked);
        for (const QString &path : refreshedReads + tickedOnly)
            QCOMPARE(desk.reads(path), 1);
        for (const QString &path : leftAlone)
            QCOMPARE(desk.reads(path), 0);
        // The photo was not read again, yet its value is still there.
        QVERIFY(desk.container.read(photoProvider(u"ph1"_s)).value() == receiptPhotoBytes());
    }

    // Covers two states of a re-read: one that failed and one that is still under way. In both,
    // the earlier value must stay readable so that a screen has something to show.
    void aFailedReReadKeepsTheLastAnswerAndAReReadKeepsTheEntryShown()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watchingAll());
        desk.service.on(
            "GET", u"/api/v1/hotels/:h/accounts"_s, FakeAnswer::problem(500, u"Broken"_s, u"Try later"_s, u"error"_s));
        // A held answer leaves the voucher's re-read open, so the loading state can be looked at
        // without a race.
        desk.service.on("GET", u"/api/v1/hotels/:h/accounts/vouchers/:id"_s, FakeAnswer::hold());
        desk.container.notifier(liveTickProvider).bump();
        QTRY_VERIFY(desk.container.read(accBooksProvider).hasError());
        // Error and value are present together, so code that reads these states must not take an
        // error to mean that there is no value.
        QVERIFY(desk.container.read(accBooksProvider).hasValue());
        QCOMPARE(desk.container.read(accBooksProvider).errorText(), u"Try later"_s);
        // The 12 ledgers come from the first answer, since the second one carried no books.
        QCOMPARE(desk.container.read(accBooksProvider).value().ledgers.size(), 12);
        const AsyncValue<Voucher> entry = desk.container.read(voucherProvider(u"v1"_s));
        QVERIFY(entry.isLoading());
        QCOMPARE(entry.value().id, u"v1"_s);
    }

    void refreshAccountsReadsAgainEveryBooksViewAndTheBills()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watchingAll());
        // The bill list and the dues are watched as well, so that the refresh has bill reads to
        // repeat.
        QVERIFY(desk.watched(billListProvider(BillListQuery { u"all"_s, {} })));
        QVERIFY(desk.watched(duesProvider));
        desk.service.clearLog();
        refreshAccounts(desk.container);
        // The 14 accounts reads and the two bill reads make 16.
        QTRY_COMPARE(desk.service.log().size(), int(refreshedReads.size()) + 2);
        QTest::qWait(50);
        // The container starts the re-reads together at the end of the turn.
        const QStringList paths = pathsOf(desk.service.log());
        // Compared as sets because the order of the requests is not fixed. Together with the count
        // of 16 this also proves that no path was read twice.
        QSet<QString> expected(refreshedReads.begin(), refreshedReads.end());
        expected << h1Path + u"/bills"_s << h1Path + u"/bills/dues"_s;
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()), expected);
        for (const QString &path : tickedOnly + leftAlone)
            QCOMPARE(desk.reads(path), 0);
    }

    void withoutAnOpenHotelNothingIsSentAndTheReadsFail()
    {
        AccountsDesk desk;
        // Signed in with a hotel on the list but none opened, which is the state in which there is
        // no accounts service.
        QVERIFY(desk.signedInWith({ hotelJson(u"h1"_s, u"Hotel"_s) }));
        QVERIFY(!desk.container.read(accountsApiProvider));
        QVERIFY(desk.watched(accBooksProvider));
        // Without a service the read ends with an error. If it stayed loading, a screen would wait
        // for ever.
        QVERIFY(desk.container.read(accBooksProvider).hasError());
        QVERIFY(desk.watched(photoProvider(u"ph1"_s)));
        QVERIFY(desk.container.read(photoProvider(u"ph1"_s)).hasError());
        QCOMPARE(desk.service.requestsTo("GET", u"/api/v1/hotels/:h/accounts"_s).size(), 0);
        QCOMPARE(desk.service.requestsTo("GET", u"/api/v1/hotels/:h/accounts/photos/:id"_s).size(), 0);
    }

    void anotherHotelRebuildsTheServiceAndARenameDoesNot()
    {
        AccountsDesk desk;
        QVERIFY(desk.ready());
        QVERIFY(desk.watched(accBooksProvider));
        // Holding the pointer keeps the first service alive, so a new one cannot get the same
        // address and the comparisons below mean what they say.
        const std::shared_ptr<AccountsApi> first = desk.container.read(accountsApiProvider);
        // Opening a hotel now answers with the asked id and a new name, so opening h1 again
        // changes the name and nothing else in the id.
        desk.service.on("POST", u"/api/v1/hotels/:id/open"_s, [](const FakeRequest &request) {
            return FakeAnswer::json(hotelJson(request.param(u"id"_s), u"Renamed"_s));
        });
        QVERIFY(desk.openHotel(u"h1"_s));
        QCOMPARE(desk.container.read(currentHotelProvider)->name(), u"Renamed"_s);
        // The service depends on the hotel's id. A new name keeps the same object, and so the
        // references that callers hold stay good.
        QCOMPARE(desk.container.read(accountsApiProvider), first);

        QVERIFY(desk.openHotel(u"h2"_s));
        QVERIFY(desk.container.read(accountsApiProvider) != first);
        QCOMPARE(desk.container.read(accountsApiProvider)->hotelId(), u"h2"_s);
        // The books are still watched, so the change of hotel alone makes them read again, now
        // under the path of h2.
        QTRY_COMPARE(desk.reads(u"/api/v1/hotels/h2/accounts"_s), 1);
    }
};

TOLLORA_TEST_MAIN(AccountsServiceTest)
#include "tst_accounts_service.moc"
