/*
 * Registers a canned answer for each accounts path on the fake service, chaining to nearly every
 * route the right it needs. Most answers are fixed JSON from the account builders, made once when
 * serveAccounts() runs, while a few are worked out per request from the path or the query. Nothing
 * a test writes is kept, so a read after a write still answers with the same books. Tests
 * therefore check what was sent and how an answer is shown, not a changed state.
 */
#include "accounts_routes.h"

#include "accounts_json.h"
#include "fake_service.h"

using namespace Qt::StringLiterals;

namespace {

// Segments that start with a colon are path parameters; a handler reads them back by name, as
// voucherFor() does with "id".
const QString base = u"/api/v1/hotels/:h/accounts"_s;
const QString view = u"accounts.view"_s;
const QString expense = u"accounts.expense"_s;
const QString entry = u"accounts.entry"_s;
const QString change = u"accounts.change"_s;
const QString setup = u"accounts.setup"_s;

// A voucher answer carrying the id of the path, when it has one.
FakeAnswer voucherFor(const FakeRequest &request)
{
    // POST /vouchers has no ":id" in its path, so the parameter is empty and the new voucher is
    // answered as "v9". With an id only that key follows the path: GET /vouchers/v2 answers "v2",
    // but its body is still the sale, not the receipt.
    const QString id = request.param(u"id"_s);
    return FakeAnswer::json(saleVoucherJson(id.isEmpty() ? u"v9"_s : id));
}

} // namespace

namespace {

// The ledgers whose name, Bengali name or mobile holds the text, among the books' own and a
// settled guest only the service holds.
FakeAnswer foundLedgers(const FakeRequest &request)
{
    // Lowering the text and the name makes the match ignore case. An empty or missing "q" is
    // contained in every name, so it answers with all the ledgers.
    const QString q = request.queryValue(u"q"_s).trimmed().toLower();
    QJsonArray every = accLedgersJson();
    every.append(settledGuestJson());
    QJsonArray found;
    for (const QJsonValue &one : every) {
        const QJsonObject ledger = one.toObject();
        // The mobile counts only from three characters on: "98" finds nobody by number, while
        // "983" finds the settled guest's 9830077777. Names match from the first character.
        if (ledger[u"name"_s].toString().toLower().contains(q) || ledger[u"nameBn"_s].toString().contains(q)
            || (q.size() >= 3 && ledger[u"mobile"_s].toString().contains(q)))
            found.append(ledger);
    }
    return FakeAnswer::json(found);
}

} // namespace

QJsonObject settledGuestJson()
{
    // insert() replaces a key that is there already, so these values win over whatever
    // accLedgerJson() filled in.
    QJsonObject guest = accLedgerJson(u"g7"_s, u"Mitra Settled"_s, u"sundry_debtors"_s);
    guest.insert(u"auto"_s, true);
    guest.insert(u"mobile"_s, u"9830077777"_s);
    return guest;
}

QStringList accountsRights() { return { view, expense, entry, change, setup }; }

// The size is given by hand and takes in the literal's closing null: 4 escaped bytes, a space, 7
// letters and the null make 13. Change the number together with the text.
QByteArray receiptPhotoBytes() { return QByteArray("\xff\xd8\xff\xe0 receipt", 13); }

void serveAccounts(FakeService &service)
{
    const FakeAnswer books = FakeAnswer::json(accBooksJson());
    // An empty JSON object, which is not the same as the empty body answered for a missing share
    // link below.
    const FakeAnswer nothing = FakeAnswer::json(QJsonObject {});
    // The tenth ledger of the books answers each ledger create, change and group move, whatever
    // the request asked for. Reordering accLedgersJson() changes what those three calls return.
    const FakeAnswer ledger = FakeAnswer::json(accLedgersJson()[9]);
    const FakeAnswer link = FakeAnswer::json(accShareLinkJson());
    const FakeAnswer account = FakeAnswer::json(bookingAccountJson());
    service.on("GET", base, books).needs(view);
    service.on("POST", base + u"/start"_s, books).needs(setup);
    service.on("PUT", base + u"/settings"_s, books).needs(setup);
    service.on("POST", base + u"/months/:month/close"_s, books).needs(setup);
    service.on("POST", base + u"/months/:month/reopen"_s, books).needs(setup);
    service.on("GET", base + u"/overview"_s, FakeAnswer::json(accOverviewJson())).needs(view);
    service.on("GET", base + u"/desk"_s, FakeAnswer::json(accDeskJson())).needs(expense);
    service
        .on("GET", base + u"/daybook"_s,
            [](const FakeRequest &request) {
                // A missing or unreadable "skip" becomes 0, the first page. The page is cut from
                // the first four vouchers, so the journal, the fifth, does not appear here.
                return FakeAnswer::json(dayBookPageJson(4, request.queryValue(u"skip"_s).toInt()));
            })
        .needs(view);
    service.on("GET", base + u"/vouchers/:id"_s, voucherFor).needs(view);
    service.on("GET", base + u"/vouchers/:id/old/:no"_s, voucherFor).needs(view);
    service.on("POST", base + u"/vouchers"_s, voucherFor).needs(entry);
    service.on("PUT", base + u"/vouchers/:id"_s, voucherFor).needs(change);
    service.on("POST", base + u"/vouchers/:id/cancel"_s, voucherFor).needs(change);
    service.on("GET", base + u"/expenses"_s, FakeAnswer::json(accExpensesJson())).needs(view);
    // Adding an expense or its photo takes only "accounts.expense"; changing a saved expense takes
    // "accounts.change".
    service.on("POST", base + u"/expenses"_s, FakeAnswer::json(expenseVoucherJson())).needs(expense);
    service.on("PUT", base + u"/expenses/:id"_s, FakeAnswer::json(expenseVoucherJson())).needs(change);
    service.on("POST", base + u"/expenses/:id/photo"_s, FakeAnswer::json(expenseVoucherJson())).needs(expense);
    service.on("POST", base + u"/expenses/:id/photo-code"_s, FakeAnswer::json(photoCodeJson())).needs(expense);
    service.on("POST", base + u"/photos"_s, FakeAnswer::json(QJsonObject { { u"id"_s, u"ph9"_s } })).needs(expense);
    service
        .on("GET", base + u"/photos/:id"_s,
            [](const FakeRequest &request) {
                // Only "ph1" has bytes. The "ph9" that an upload answers with is not found when it
                // is asked for afterwards.
                return request.param(u"id"_s) == u"ph1"_s ? FakeAnswer::bytes(receiptPhotoBytes(), "image/jpeg")
                                                          : FakeAnswer::notFound();
            })
        .needs(view);
    service.on("POST", base + u"/something-else"_s, FakeAnswer::json(sortedSomethingElseJson())).needs(change);
    service.on("GET", base + u"/ledger-names"_s, FakeAnswer::json(ledgerNamesJson())).needs(view);
    service.on("GET", base + u"/ledgers"_s, foundLedgers).needs(view);
    service.on("POST", base + u"/ledgers"_s, ledger).needs(entry);
    service.on("PATCH", base + u"/ledgers/:id"_s, ledger).needs(entry);
    service.on("PUT", base + u"/ledgers/:id/group"_s, ledger).needs(entry);
    service.on("GET", base + u"/ledgers/:id/use"_s, FakeAnswer::json(ledgerUseJson())).needs(view);
    service.on("GET", base + u"/ledgers/:id/statement"_s, FakeAnswer::json(accStatementJson())).needs(view);
    // The GET with both ledgers in the path only previews the join; the POST below does it and
    // names just the ledger that stays.
    service.on("GET", base + u"/ledgers/:into/join/:from"_s, FakeAnswer::json(joinPreviewJson())).needs(view);
    service.on("POST", base + u"/ledgers/:into/join"_s, FakeAnswer::json(QJsonObject { { u"moved"_s, 3 } }))
        .needs(change);
    service.on("POST", base + u"/ledgers/:id/unjoin"_s, nothing).needs(change);
    service.on("POST", base + u"/ledgers/:id/apart"_s, nothing).needs(change);
    service.on("POST", base + u"/ledgers/:id/link"_s, link).needs(view);
    // No link yet: an empty answer.
    service.on("GET", base + u"/ledgers/:id/link"_s, FakeAnswer::jsonText({})).needs(view);
    service.on("POST", base + u"/ledgers/:id/link/:code/stop"_s, link).needs(view);
    service.on("POST", base + u"/sent"_s, nothing).needs(view);
    service.on("GET", base + u"/bookings/:id/account"_s, account).needs(view);
    service.on("PUT", base + u"/bookings/:id/account"_s, account).needs(change);
    service.on("GET", base + u"/opening"_s, FakeAnswer::json(accOpeningJson())).needs(view);
    service.on("PUT", base + u"/opening"_s, nothing).needs(setup);
    service.on("GET", base + u"/trial-balance"_s, FakeAnswer::json(trialBalanceJson())).needs(view);
    service.on("GET", base + u"/profit-loss"_s, FakeAnswer::json(profitLossJson())).needs(view);
    service.on("GET", base + u"/balance-sheet"_s, FakeAnswer::json(balanceSheetJson())).needs(view);
    service.on("GET", base + u"/gst"_s, FakeAnswer::json(gstMonthJson())).needs(view);
    service.on("POST", base + u"/printed"_s, nothing);
    service.on("POST", base + u"/exported"_s, nothing);
}
