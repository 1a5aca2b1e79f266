/*
 * Sends the account requests of one hotel and turns the answers into typed records. A call runs a
 * fixed course: api() yields the client or throws, the path is built on base(), the arguments
 * become a query or a body, and the awaited answer is read, usually through recordOf. The methods
 * are coroutines taking their arguments by value, so the coroutine frame owns them while the
 * request is under way. The object's members are read only before the wait; after it a method
 * works on its locals alone. Calls share just the client and the hotel id.
 */
#include "accounts_api.h"

#include "books/acc_fields.h"
#include "core/net/api_client.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Serves both as the path segment and as the name handed to the readers of the answer.
// ledgerPath() and expensePath() in the header spell the same segments themselves, so a change
// here must be made there too.
const QString ledgersSegment = u"ledgers"_s;
const QString expensesSegment = u"expenses"_s;

// The record an answer holds; an answer that is no JSON object fails the call.
template <typename T> T recordOf(const QJsonValue &answer, const QString &what)
{
    return T::fromJson(acc_fields::object(answer, what));
}

// Keeps the first seven characters, so it relies on ymdOf writing year and month first: 2025-03-17
// becomes 2025-03. Any day of a month therefore gives the same text.
QString monthText(const QDate &day) { return ymdOf(day).left(7); }

// Keeps the order of the lines; an empty list gives an empty array, not null.
QJsonArray linesJson(const QList<VLine> &lines)
{
    QJsonArray json;
    for (const VLine &line : lines)
        json.append(line.toJson());
    return json;
}

// Keeps "none" and "empty" apart: no value becomes a JSON null, an empty string stays a string.
// The key is present in the body either way.
QJsonValue textOrNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The seven keys of an expense, the change adding its reason behind them.
QJsonObject expenseJson(const QString &headLedgerId, double amount, const QString &mode, const QString &payee,
    const QString &note, const QDate &day, const std::optional<QString> &photoId)
{
    // Payee and note lose their outer blanks here, so addExpense and changeExpense cannot differ
    // in it. The mode and the ids go as given.
    return { { u"headLedgerId"_s, headLedgerId }, { u"amount"_s, amount }, { u"mode"_s, mode },
        { u"payee"_s, payee.trimmed() }, { u"note"_s, note.trimmed() }, { u"day"_s, ymdOf(day) },
        { u"photoId"_s, textOrNull(photoId) } };
}

} // namespace

SettingsDraft SettingsDraft::of(const AccSettings &current)
{
    // Filled by position, so this order must follow the fields of SettingsDraft: filing, cash,
    // UPI, card, bank, limit, heads. The ledger ids are all plain strings in the draft, and two of
    // them swapped would still compile.
    return { current.filing, current.cashLedgerId, current.upiLedgerId, current.cardLedgerId, current.bankLedgerId,
        current.deskLimit, current.deskHeads };
}

QJsonObject SettingsDraft::toJson() const
{
    // Writes the whole draft, edited or not, so a save carries the current values of the untouched
    // fields as well. A new field must be added both here and in of().
    return { { u"filing"_s, filing }, { u"cashLedgerId"_s, cashLedgerId }, { u"upiLedgerId"_s, upiLedgerId },
        { u"cardLedgerId"_s, cardLedgerId }, { u"bankLedgerId"_s, bankLedgerId }, { u"deskLimit"_s, deskLimit },
        { u"deskHeads"_s, QJsonArray::fromStringList(deskHeads) } };
}

// A null client is accepted here; it shows only when a call reaches api().
AccountsApi::AccountsApi(std::shared_ptr<ApiClient> client, QString hotelId)
    : client(std::move(client))
    , hotel(std::move(hotelId))
{ }

// The one gate to the client. It is called inside the coroutines, so its exception is kept in the
// task and thrown where the caller awaits it, not at the plain call. It returns a reference and
// takes no share of ownership: the pointer held by this object, or another owner, keeps the client
// alive.
ApiClient &AccountsApi::api() const
{
    if (!client)
        throw std::runtime_error("no accounts service");
    return *client;
}

QCoro::Task<AccBooks> AccountsApi::books()
{
    // The task sits in a named local, which lives in the coroutine frame until the answer is
    // there. The other methods follow the same pattern.
    auto request = api().get(base());
    const QJsonValue answer = co_await request;
    co_return recordOf<AccBooks>(answer, u"books"_s);
}

QCoro::Task<AccBooks> AccountsApi::start(
    QDate from, QString filing, double cash, double bank, std::optional<WriteKey> key)
{
    // Both amounts are always in the body, so a bank balance that was not typed goes as the number
    // 0 and not as a missing key. The key is moved, as it is not needed again.
    auto request = api().post(base() / u"start"_s,
        QJsonObject { { u"from"_s, ymdOf(from) }, { u"filing"_s, filing }, { u"cash"_s, cash }, { u"bank"_s, bank } },
        std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<AccBooks>(answer, u"books"_s);
}

QCoro::Task<AccBooks> AccountsApi::saveSettings(SettingsDraft settings, std::optional<WriteKey> key)
{
    // A PUT of the full set of settings, see SettingsDraft::toJson(). The answer is the books
    // again, so the caller has the saved state without a second read.
    auto request = api().put(base() / u"settings"_s, settings.toJson(), std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<AccBooks>(answer, u"books"_s);
}

QCoro::Task<AccBooks> AccountsApi::closeAgain(QDate month, std::optional<WriteKey> key)
{
    // The month is part of the path and there is no body, hence the nullopt: any date in March
    // 2025 posts to months/2025-03/close.
    auto request = api().post(base() / u"months"_s / monthText(month) / u"close"_s, std::nullopt, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<AccBooks>(answer, u"books"_s);
}

QCoro::Task<AccBooks> AccountsApi::reopen(QDate month, QString reason, std::optional<WriteKey> key)
{
    // The reason is sent just as given; a caller who wants it without outer blanks trims it first.
    auto request = api().post(
        base() / u"months"_s / monthText(month) / u"reopen"_s, QJsonObject { { u"reason"_s, reason } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<AccBooks>(answer, u"books"_s);
}

QCoro::Task<AccOverview> AccountsApi::overview()
{
    auto request = api().get(base() / u"overview"_s);
    const QJsonValue answer = co_await request;
    co_return recordOf<AccOverview>(answer, u"overview"_s);
}

QCoro::Task<AccDesk> AccountsApi::desk()
{
    auto request = api().get(base() / u"desk"_s);
    const QJsonValue answer = co_await request;
    co_return recordOf<AccDesk>(answer, u"desk"_s);
}

QCoro::Task<DayBookPage> AccountsApi::dayBook(QDate from, QDate to, QString q, QString type, bool all, qint64 skip)
{
    // Only the two dates are always sent. For 1 to 31 March with q "  rent ", no type, all false
    // and skip 50, the query holds from, to, q=rent and skip=50, and neither type nor all.
    QVariantMap query { { u"from"_s, ymdOf(from) }, { u"to"_s, ymdOf(to) } };
    // Trimmed before the test, so a search of blanks alone counts as no search.
    if (const QString search = q.trimmed(); !search.isEmpty())
        query.insert(u"q"_s, search);
    if (!type.isEmpty())
        query.insert(u"type"_s, type);
    // Zero and negative values are both left out, which asks for the list from its beginning.
    if (skip > 0)
        query.insert(u"skip"_s, QString::number(skip));
    if (all)
        query.insert(u"all"_s, u"true"_s);
    auto request = api().get(base() / u"daybook"_s, query);
    const QJsonValue answer = co_await request;
    co_return recordOf<DayBookPage>(answer, u"daybook"_s);
}

QCoro::Task<AccExpenses> AccountsApi::expenses(QDate month)
{
    // The month goes as a query value here, not as a path segment as in closeAgain() and reopen().
    auto request = api().get(base() / expensesSegment, { { u"month"_s, monthText(month) } });
    const QJsonValue answer = co_await request;
    co_return recordOf<AccExpenses>(answer, expensesSegment);
}

QCoro::Task<AccOpening> AccountsApi::opening()
{
    auto request = api().get(base() / u"opening"_s);
    const QJsonValue answer = co_await request;
    co_return recordOf<AccOpening>(answer, u"opening"_s);
}

QCoro::Task<TrialBalance> AccountsApi::trialBalance(QDate on)
{
    auto request = api().get(base() / u"trial-balance"_s, { { u"on"_s, ymdOf(on) } });
    const QJsonValue answer = co_await request;
    co_return recordOf<TrialBalance>(answer, u"trial-balance"_s);
}

QCoro::Task<ProfitLoss> AccountsApi::profitLoss(QDate from, QDate to)
{
    auto request = api().get(base() / u"profit-loss"_s, { { u"from"_s, ymdOf(from) }, { u"to"_s, ymdOf(to) } });
    const QJsonValue answer = co_await request;
    co_return recordOf<ProfitLoss>(answer, u"profit-loss"_s);
}

QCoro::Task<BalanceSheet> AccountsApi::balanceSheet(QDate on)
{
    auto request = api().get(base() / u"balance-sheet"_s, { { u"on"_s, ymdOf(on) } });
    const QJsonValue answer = co_await request;
    co_return recordOf<BalanceSheet>(answer, u"balance-sheet"_s);
}

QCoro::Task<GstMonth> AccountsApi::gst(QDate month)
{
    auto request = api().get(base() / u"gst"_s, { { u"month"_s, monthText(month) } });
    const QJsonValue answer = co_await request;
    co_return recordOf<GstMonth>(answer, u"gst"_s);
}

QCoro::Task<Voucher> AccountsApi::voucher(QString id)
{
    auto request = api().get(voucherPath(id));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<Voucher> AccountsApi::oldCopy(QString id, qint64 no)
{
    // The number becomes a segment of its own in plain digits: change 2 of an entry is read from
    // its path followed by old/2.
    auto request = api().get(voucherPath(id) / u"old"_s / QString::number(no));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<Voucher> AccountsApi::makeEntry(
    QString type, QDate day, QString narration, QList<VLine> lines, std::optional<WriteKey> key)
{
    // The type is sent only when an entry is made; changeEntry() has no such argument, so an
    // entry's type cannot be changed through it.
    auto request = api().post(base() / u"vouchers"_s,
        QJsonObject { { u"type"_s, type }, { u"day"_s, ymdOf(day) }, { u"narration"_s, narration.trimmed() },
            { u"lines"_s, linesJson(lines) } },
        std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<Voucher> AccountsApi::changeEntry(QString id, QDate day, QString narration, QList<VLine> lines,
    QString reason, QString reasonNote, std::optional<WriteKey> key)
{
    // The lines are sent as a complete list, not as differences, so the caller passes the
    // unchanged ones too. The reason is a fixed code and goes untouched, while the free text
    // beside it is trimmed.
    auto request = api().put(voucherPath(id),
        QJsonObject { { u"day"_s, ymdOf(day) }, { u"narration"_s, narration.trimmed() },
            { u"lines"_s, linesJson(lines) }, { u"reason"_s, reason }, { u"reasonNote"_s, reasonNote.trimmed() } },
        std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<Voucher> AccountsApi::cancelEntry(QString id, QString reason, QString note, std::optional<WriteKey> key)
{
    // The free text travels under "note" here, but under "reasonNote" in the two change calls; the
    // keys are not interchangeable.
    auto request = api().post(voucherPath(id) / u"cancel"_s,
        QJsonObject { { u"reason"_s, reason }, { u"note"_s, note.trimmed() } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<Voucher> AccountsApi::addExpense(QString headLedgerId, double amount, QString mode, QString payee,
    QString note, QDate day, std::optional<QString> photoId, std::optional<WriteKey> key)
{
    // A photo must be uploaded first, as the body carries only its id. Without one, photoId is
    // sent as null.
    auto request = api().post(
        base() / expensesSegment, expenseJson(headLedgerId, amount, mode, payee, note, day, photoId), std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<Voucher> AccountsApi::changeExpense(QString id, QString headLedgerId, double amount, QString mode,
    QString payee, QString note, QDate day, std::optional<QString> photoId, QString reason, QString reasonNote,
    std::optional<WriteKey> key)
{
    // Starts from the same body as a new expense, so the full expense is sent and not just what
    // was edited. A missing photoId goes as null; the request has no way to say "unchanged", so
    // pass the present id when the photo is to stay.
    QJsonObject body = expenseJson(headLedgerId, amount, mode, payee, note, day, photoId);
    body.insert(u"reason"_s, reason);
    body.insert(u"reasonNote"_s, reasonNote.trimmed());
    auto request = api().put(expensePath(id), body, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<Voucher> AccountsApi::addPhoto(QString expenseId, QString photoId, std::optional<WriteKey> key)
{
    // Takes the id that uploadPhoto() returned; that call can return an empty one, so check it
    // before coming here.
    auto request
        = api().post(expensePath(expenseId) / u"photo"_s, QJsonObject { { u"photoId"_s, photoId } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<Voucher>(answer, u"voucher"_s);
}

QCoro::Task<PhotoCode> AccountsApi::photoCode(QString expenseId, QString lang, std::optional<WriteKey> key)
{
    auto request = api().postInOrder(expensePath(expenseId) / u"photo-code"_s, { { u"lang"_s, lang } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<PhotoCode>(answer, u"photo-code"_s);
}

QCoro::Task<QString> AccountsApi::uploadPhoto(QByteArray bytes, QString contentType, std::optional<WriteKey> key)
{
    // The body is the raw bytes under the given content type, not JSON. Only the id is taken from
    // the answer, for use in addPhoto(), addExpense() or changeExpense().
    auto request = api().postBytes(base() / u"photos"_s, bytes, contentType, {}, std::move(key));
    const QJsonValue answer = co_await request;
    co_return acc_fields::text(acc_fields::object(answer, u"photos"_s), u"id"_s);
}

QCoro::Task<std::optional<QByteArray>> AccountsApi::photo(QString id)
{
    // The one read here whose answer is not JSON, so no record reader is involved and an empty
    // optional is passed on as it came.
    auto request = api().getBytes(base() / u"photos"_s / id);
    std::optional<QByteArray> bytes = co_await request;
    co_return bytes;
}

QCoro::Task<SortedSomethingElse> AccountsApi::sortSomethingElse(QStringList ids, std::optional<QString> group,
    std::optional<QString> headLedgerId, std::optional<QString> name, bool tile, std::optional<WriteKey> key)
{
    // The three optional texts are always present, as null when not given: sorting into an
    // existing head sends its id with name and group null. In the signature they stand side by
    // side with the same type, group first, so arguments in the wrong order would compile.
    auto request = api().post(base() / u"something-else"_s,
        QJsonObject { { u"ids"_s, QJsonArray::fromStringList(ids) }, { u"headLedgerId"_s, textOrNull(headLedgerId) },
            { u"name"_s, textOrNull(name) }, { u"group"_s, textOrNull(group) }, { u"tile"_s, tile } },
        std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<SortedSomethingElse>(answer, u"something-else"_s);
}

QCoro::Task<AccLedgerNames> AccountsApi::ledgerNames()
{
    auto request = api().get(base() / u"ledger-names"_s);
    const QJsonValue answer = co_await request;
    co_return recordOf<AccLedgerNames>(answer, u"ledger-names"_s);
}

QCoro::Task<QList<AccLedger>> AccountsApi::findLedgers(QString q)
{
    // The search text is sent as typed, untrimmed and even when empty, unlike the one of
    // dayBook().
    auto request = api().get(base() / ledgersSegment, { { u"q"_s, q } });
    const QJsonValue answer = co_await request;
    QList<AccLedger> found;
    // Each item passes the same check as a single record, so one item that is no object fails the
    // whole search instead of being skipped.
    for (const QJsonValue &item : json_fields::arrayOf(answer, ledgersSegment))
        found.append(recordOf<AccLedger>(item, ledgersSegment));
    co_return found;
}

QCoro::Task<AccLedger> AccountsApi::addLedger(QString name, QString group, double opening, bool openingDebit,
    QString mobile, QString gstin, std::optional<WriteKey> key)
{
    // The opening balance is an amount with its side in a separate flag: 500 in credit is opening
    // 500 with openingDebit false. saveOpening() puts the side in the sign instead, where the same
    // balance is -500.
    auto request = api().post(base() / ledgersSegment,
        QJsonObject { { u"name"_s, name }, { u"group"_s, group }, { u"opening"_s, opening },
            { u"openingDebit"_s, openingDebit }, { u"mobile"_s, mobile }, { u"gstin"_s, gstin.trimmed().toUpper() } },
        std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<AccLedger>(answer, ledgersSegment);
}

QCoro::Task<AccLedger> AccountsApi::renameLedger(
    QString id, QString name, QString gstin, QString mobile, std::optional<WriteKey> key)
{
    // All three fields are in the body even when only the name changes, so pass the present values
    // of the others. Mind the argument order: gstin comes before mobile here, after it in
    // addLedger().
    auto request = api().patch(ledgerPath(id),
        QJsonObject { { u"name"_s, name }, { u"mobile"_s, mobile }, { u"gstin"_s, gstin } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<AccLedger>(answer, ledgersSegment);
}

QCoro::Task<AccLedger> AccountsApi::setLedgerGroup(QString id, QString group, std::optional<WriteKey> key)
{
    // The group has a request of its own because the body of renameLedger() does not carry it.
    auto request = api().put(ledgerPath(id) / u"group"_s, QJsonObject { { u"group"_s, group } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<AccLedger>(answer, ledgersSegment);
}

QCoro::Task<LedgerUse> AccountsApi::ledgerUse(QString id)
{
    auto request = api().get(ledgerPath(id) / u"use"_s);
    const QJsonValue answer = co_await request;
    co_return recordOf<LedgerUse>(answer, u"use"_s);
}

QCoro::Task<AccStatement> AccountsApi::statement(QString id, QDate from, QDate to)
{
    auto request = api().get(ledgerPath(id) / u"statement"_s, { { u"from"_s, ymdOf(from) }, { u"to"_s, ymdOf(to) } });
    const QJsonValue answer = co_await request;
    co_return recordOf<AccStatement>(answer, u"statement"_s);
}

QCoro::Task<JoinPreview> AccountsApi::joinPreview(QString into, QString from)
{
    // Reads only: the ledger to be joined is the last path segment here, while join() sends it in
    // the body as ledgerId. In both, the ledger that stays comes first.
    auto request = api().get(ledgerPath(into) / u"join"_s / from);
    const QJsonValue answer = co_await request;
    co_return recordOf<JoinPreview>(answer, u"join"_s);
}

QCoro::Task<double> AccountsApi::join(QString into, QString from, std::optional<WriteKey> key)
{
    auto request = api().post(ledgerPath(into) / u"join"_s, QJsonObject { { u"ledgerId"_s, from } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return acc_fields::num(acc_fields::object(answer, u"join"_s), u"moved"_s);
}

QCoro::Task<> AccountsApi::unjoin(QString id, std::optional<WriteKey> key)
{
    // The answer is dropped, but the wait is still needed: it is what brings a failure to the
    // caller. The same holds for the other calls that return no value.
    auto request = api().post(ledgerPath(id) / u"unjoin"_s, std::nullopt, std::move(key));
    co_await request;
}

QCoro::Task<> AccountsApi::apart(QString id, QString otherId, std::optional<WriteKey> key)
{
    auto request = api().post(ledgerPath(id) / u"apart"_s, QJsonObject { { u"ledgerId"_s, otherId } }, std::move(key));
    co_await request;
}

QCoro::Task<ShareLink> AccountsApi::statementLink(
    QString ledgerId, QByteArray pdf, QDate from, QString lang, QDate till, QString to)
{
    // The PDF itself is the body, so its details go beside it as a list of pairs. The two dates
    // are not neighbours in the signature: the language stands between them.
    auto request = api().postBytesInOrder(ledgerPath(ledgerId) / u"link"_s, pdf, u"application/pdf"_s,
        { { u"to"_s, to }, { u"from"_s, ymdOf(from) }, { u"till"_s, ymdOf(till) }, { u"lang"_s, lang } });
    const QJsonValue answer = co_await request;
    co_return recordOf<ShareLink>(answer, u"link"_s);
}

QCoro::Task<std::optional<ShareLink>> AccountsApi::statementLinkOf(QString id)
{
    auto request = api().get(ledgerPath(id) / u"link"_s);
    const QJsonValue answer = co_await request;
    // An answer that is no object means "no link" here and not a failure, which is why recordOf()
    // is not used.
    if (!answer.isObject())
        co_return std::nullopt;
    co_return ShareLink::fromJson(answer.toObject());
}

QCoro::Task<ShareLink> AccountsApi::stopStatementLink(QString ledgerId, QString code)
{
    auto request = api().post(ledgerPath(ledgerId) / u"link"_s / code / u"stop"_s);
    const QJsonValue answer = co_await request;
    co_return recordOf<ShareLink>(answer, u"link"_s);
}

QCoro::Task<> AccountsApi::sent(QString ledgerId, QString to, QString code)
{
    // Takes no key from the caller, so two calls for the same sending are not tied together by
    // this method.
    auto request = api().post(
        base() / u"sent"_s, QJsonObject { { u"ledgerId"_s, ledgerId }, { u"to"_s, to }, { u"code"_s, code } });
    co_await request;
}

QCoro::Task<BookingAccount> AccountsApi::bookingAccount(QString bookingId)
{
    auto request = api().get(base() / u"bookings"_s / bookingId / u"account"_s);
    const QJsonValue answer = co_await request;
    co_return recordOf<BookingAccount>(answer, u"account"_s);
}

QCoro::Task<BookingAccount> AccountsApi::setBookingAccount(
    QString bookingId, QString to, std::optional<QString> ledgerId, std::optional<WriteKey> key)
{
    // The ledger id is sent as null when there is none, so the body has the same two keys for
    // every choice of `to`.
    auto request = api().put(base() / u"bookings"_s / bookingId / u"account"_s,
        QJsonObject { { u"to"_s, to }, { u"ledgerId"_s, textOrNull(ledgerId) } }, std::move(key));
    const QJsonValue answer = co_await request;
    co_return recordOf<BookingAccount>(answer, u"account"_s);
}

QCoro::Task<> AccountsApi::saveOpening(OpeningChanges changes, std::optional<WriteKey> key)
{
    // Built as an array to keep the order of the changes. A ledger listed twice is sent twice, and
    // an empty list still makes a request, with an empty array. The new balances do not come back;
    // opening() reads them.
    QJsonArray items;
    for (const auto &[ledgerId, amount] : changes)
        items.append(QJsonObject { { u"ledgerId"_s, ledgerId }, { u"amount"_s, amount } });
    auto request = api().put(base() / u"opening"_s, QJsonObject { { u"changes"_s, items } }, std::move(key));
    co_await request;
}

QCoro::Task<> AccountsApi::printed(QString report, QString paper, int copies, QString subject)
{
    // Reached through the ReportLog interface too, so the signature must stay that of the base
    // class.
    auto request = api().post(base() / u"printed"_s,
        QJsonObject {
            { u"report"_s, report }, { u"paper"_s, paper }, { u"copies"_s, copies }, { u"subject"_s, subject } });
    co_await request;
}

QCoro::Task<> AccountsApi::exported(QString report, QString format, QString subject)
{
    auto request = api().post(base() / u"exported"_s,
        QJsonObject { { u"report"_s, report }, { u"format"_s, format }, { u"subject"_s, subject } });
    co_await request;
}
