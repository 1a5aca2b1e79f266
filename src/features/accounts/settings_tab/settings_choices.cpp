/*
 * Works out, from the books' settings and the user's unsaved choices, which values are in force,
 * whether they differ from the books and what a save sends; it also picks the ledgers and builds
 * the month rows the settings show. The caller hands in the books and the choices on each call,
 * and an empty optional means the books' value stands. The draft and the dirty check both take the
 * limit from limitInForce, so they cannot disagree about it. The four ledgers travel as arrays
 * whose places follow settingsModes.
 */
#include "settings_choices.h"

#include "core/auth/hotel_summary.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/accounts/accounts_words.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The result refers to one of the two arguments, so both must outlive its use. A choice that holds
// an empty text still counts as a choice and wins over the books' id.
const QString &inForceId(const std::optional<QString> &choice, const QString &books)
{
    return choice ? *choice : books;
}

// The places must match settingsModes, because choices.ledgers is compared and merged with this
// array by index alone.
std::array<QString, 4> booksLedgers(const AccSettings &books)
{
    return { books.cashLedgerId, books.upiLedgerId, books.cardLedgerId, books.bankLedgerId };
}

} // namespace

const std::array<QString, 4> &settingsModes()
{
    static const std::array<QString, 4> modes { u"cash"_s, u"upi"_s, u"card"_s, u"bank"_s };
    return modes;
}

QString limitTextOf(double limit) { return QString::number(qint64(std::round(limit))); }

void SettingsChoices::fillLimit(double limit)
{
    // Text and exact limit are set together: limitInForce tells an untouched field by comparing
    // the two.
    limitText = limitTextOf(limit);
    filledLimit = limit;
}

void SettingsChoices::undo(const AccSettings &books)
{
    filing.reset();
    ledgers = {};
    heads.reset();
    fillLimit(books.deskLimit);
}

double limitInForce(const AccSettings &books, const SettingsChoices &choices)
{
    // A limit of 4999.5 is shown as "5000". While the field says "5000" the result is 4999.5, so
    // merely opening the settings changes nothing; typing 6000 and then 5000 again also returns to
    // 4999.5.
    if (choices.limitText == limitTextOf(choices.filledLimit))
        return choices.filledLimit;
    bool read = false;
    const double typed = choices.limitText.toDouble(&read);
    return read ? typed : books.deskLimit;
}

SettingsDraft inForce(const AccSettings &books, const SettingsChoices &choices)
{
    const std::array<QString, 4> ledgers = booksLedgers(books);
    return { inForceId(choices.filing, books.filing), inForceId(choices.ledgers[0], ledgers[0]),
        inForceId(choices.ledgers[1], ledgers[1]), inForceId(choices.ledgers[2], ledgers[2]),
        inForceId(choices.ledgers[3], ledgers[3]), limitInForce(books, choices),
        choices.heads.value_or(books.deskHeads) };
}

bool sameIds(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype at = 0; at < a.size(); ++at) {
        if (a[at] != b[at])
            return false;
    }
    return true;
}

bool settingsDirty(const AccSettings &books, const SettingsChoices &choices)
{
    // A choice set back to the books' own value is not a difference, so having touched a control
    // is not enough to make the settings dirty.
    if (choices.filing && *choices.filing != books.filing)
        return true;
    const std::array<QString, 4> ledgers = booksLedgers(books);
    for (std::size_t at = 0; at < ledgers.size(); ++at) {
        if (choices.ledgers[at] && *choices.ledgers[at] != ledgers[at])
            return true;
    }
    if (choices.heads && !sameIds(*choices.heads, books.deskHeads))
        return true;
    // Exact comparison of doubles works here because an untouched field gives back the very number
    // it was filled from, not one read from rounded text.
    return limitInForce(books, choices) != books.deskLimit;
}

QStringList toggledHeads(const QStringList &heads, const QString &ledgerId)
{
    QStringList next = heads;
    if (next.contains(ledgerId))
        next.removeAll(ledgerId);
    else
        next.append(ledgerId);
    return next;
}

QList<AccLedger> moneyLedgersFor(const AccBooks &books, const QString &mode)
{
    QList<AccLedger> offered;
    for (const AccLedger &ledger : books.ledgers) {
        if (ledger.removed || !G::cashOrBank(ledger.group))
            continue;
        // Cash is narrowed to the cash in hand group; the other ways of paying may land in any
        // ledger that cashOrBank accepts.
        if (mode == u"cash"_s && ledger.group != u"cash_in_hand"_s)
            continue;
        offered.append(ledger);
    }
    return offered;
}

QList<AccLedger> headCandidates(const AccBooks &books)
{
    static const QStringList notHeads { u"room_rent"_s, u"food_sales"_s, u"cancellation"_s, u"round_off"_s,
        u"discount"_s, u"profit_loss"_s };
    QList<AccLedger> heads;
    for (const AccLedger &ledger : books.ledgers) {
        // The test of ledger.system before contains matters: an ordinary ledger has no system
        // code, and reading the empty optional would be undefined.
        if (ledger.removed || ledger.isAuto || (ledger.system && notHeads.contains(*ledger.system)))
            continue;
        if (books.under(ledger.group, u"direct_expenses"_s) || books.under(ledger.group, u"indirect_expenses"_s))
            heads.append(ledger);
    }
    return heads;
}

QString headKey(const AccLedger &ledger) { return u"head-"_s + ledger.system.value_or(ledger.id); }

QList<MonthRow> monthRows(const Ctx &ctx, const AccBooks &books, bool owner)
{
    QList<MonthRow> rows;
    // Without settings the date stays invalid and the row before the books is left out. Books from
    // 15 July get a row from 1 April to 14 July.
    const QDate from = books.settings ? books.settings->booksFrom : QDate();
    // Books from 1 April have no part of their financial year before them.
    if (from.isValid() && from != fyStart(from)) {
        rows.append({ .status = u"pre"_s,
            .icon = u"history"_s,
            .title = tr2(ctx, u"Before the books: opening balances"_s, u"খাতার আগে: শুরুর ব্যালেন্স"_s),
            .subtitle = tr2(ctx, BookingWordsX::day(ctx, fyStart(from)) + u" to "_s + BookingWordsX::day(ctx, from.addDays(-1)),
                BookingWordsX::day(ctx, fyStart(from)) + u" থেকে "_s + BookingWordsX::day(ctx, from.addDays(-1))) });
    }
    // Read from the back, so the newest month comes first as long as books.months runs from oldest
    // to newest.
    for (auto month = books.months.crbegin(); month != books.months.crend(); ++month) {
        MonthRow row { .status = month->status,
            .icon = month->status == u"closed"_s ? u"lock"_s : u"edit"_s,
            .title = AccWordsX::monthName(ctx, month->month),
            .key = u"month-row-"_s + QString::number(month->month.year()) + u'-' + QString::number(month->month.month()),
            .month = month->month };
        const QString closes = BookingWordsX::day(ctx, month->closesOn);
        if (month->status == u"closed"_s) {
            row.subtitle = tr2(ctx, u"Closed on "_s + closes, u"বন্ধ হয়েছে "_s + closes);
            // A status other than "closed" or "reopened" falls to the last branch and keeps
            // Action::none, so an open month has no button even for the owner.
            row.action = owner ? MonthRow::Action::reopen : MonthRow::Action::none;
        } else if (month->status == u"reopened"_s) {
            const QString by = month->reopenedBy.value_or(u"—"_s);
            const QString why = month->reason.value_or(QString());
            row.subtitle = tr2(ctx, u"Opened again by "_s + by + u": "_s + why, by + u" আবার খুলেছেন: "_s + why);
            row.action = owner ? MonthRow::Action::close : MonthRow::Action::none;
        } else {
            row.subtitle = tr2(ctx, u"Open · closes on "_s + closes, u"খোলা · বন্ধ হবে "_s + closes);
        }
        rows.append(row);
    }
    return rows;
}

bool ownsMonths(const std::optional<HotelSummary> &hotel)
{
    return hotel && (hotel->roleKind() == u"Owner"_s || hotel->roleName() == u"Superadmin"_s);
}
