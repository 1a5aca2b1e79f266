/*
 * Turns a set of books, a typed text and a kind into the short list a ledger field offers. The
 * shared LedgerOptions object keeps the names lower-cased, local() filters the books' ledgers with
 * them in book order, and ledgerChoices() then adds the service's finds, sorts by the shown name
 * and cuts the list. Both steps ask ledgerFits(), so a ledger from the service meets the same rule
 * as one from the books.
 */
#include "ledger_options.h"

#include "features/accounts/ledgers/ledger_tree.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Ledgers the books keep for their own sums: no entry is written to them by hand.
bool keptByBooks(const std::optional<QString> &system)
{
    static const std::array codes { u"room_rent"_s, u"food_sales"_s, u"cancellation"_s, u"round_off"_s,
        u"discount"_s, u"profit_loss"_s };
    return system && std::find(codes.begin(), codes.end(), *system) != codes.end();
}

} // namespace

bool ledgerFits(const AccLedger &ledger, LedgerKind kind)
{
    if (ledger.removed || keptByBooks(ledger.system))
        return false;
    const bool money = G::cashOrBank(ledger.group);
    switch (kind) {
    case LedgerKind::cashBank:
        return money;
    case LedgerKind::notCashBank:
        return !money;
    case LedgerKind::journal:
        return !money && !ledger.guest();
    }
    return false;
}

std::shared_ptr<const LedgerOptions> LedgerOptions::of(const AccBooks &books)
{
    // Only the last books are remembered. Asking for others replaces them here, while whoever
    // still holds the earlier pointer keeps that object alive.
    static std::shared_ptr<const LedgerOptions> last;
    if (!last || !last->books().sameAs(books))
        last = std::make_shared<const LedgerOptions>(books);
    return last;
}

LedgerOptions::LedgerOptions(AccBooks books)
    : shape(std::move(books))
{
    lowered.reserve(size_t(shape.ledgers.size()));
    // Read through a const view: a detached copy would be other books.
    for (const AccLedger &ledger : std::as_const(shape.ledgers))
        lowered.push_back(ledger.name.toLower());
}

QList<AccLedger> LedgerOptions::local(const QString &typed, LedgerKind kind) const
{
    const QString q = ledgerQuery(typed);
    const bool byMobile = q.size() >= mobileFrom;
    QList<AccLedger> taken;
    for (qsizetype at = 0; at < shape.ledgers.size(); ++at) {
        const AccLedger &ledger = shape.ledgers[at];
        if (!ledgerFits(ledger, kind))
            continue;
        if (q.isEmpty()) {
            // A settled guest is found by typing, not offered unasked.
            if (!(ledger.guest() && ledger.balancePaise() == 0))
                taken << ledger;
            continue;
        }
        // The lowered names run in step with the ledgers, so one index serves both lists.
        if (lowered[size_t(at)].contains(q) || ledger.nameBn.contains(q) || (byMobile && ledger.mobile.contains(q)))
            taken << ledger;
    }
    return taken;
}

QList<AccLedger> ledgerChoices(
    QList<AccLedger> local, const QList<AccLedger> &found, LedgerKind kind, const QString &lang)
{
    QSet<QString> ids;
    for (const AccLedger &ledger : std::as_const(local))
        ids.insert(ledger.id);
    for (const AccLedger &ledger : found) {
        if (ledgerFits(ledger, kind) && !ids.contains(ledger.id)) {
            // Noted at once, so a ledger the service returns twice is added once.
            ids.insert(ledger.id);
            local << ledger;
        }
    }
    QList<QString> names;
    names.reserve(local.size());
    for (const AccLedger &ledger : std::as_const(local))
        names << ledger.nameIn(lang);
    std::vector<qsizetype> order(size_t(local.size()));
    std::iota(order.begin(), order.end(), 0);
    // Only the places that will be shown are put in order: with 14 ledgers the sort settles the
    // first 10, with 4 it settles all 4.
    const auto shown = order.begin() + std::min<qsizetype>(LedgerOptions::shownAtMost, local.size());
    // QString's order is the UTF-16 code units'; equal names keep their first place.
    std::partial_sort(order.begin(), shown, order.end(), [&names](qsizetype a, qsizetype b) {
        const int by = QString::compare(names[a], names[b], Qt::CaseSensitive);
        return by != 0 ? by < 0 : a < b;
    });
    QList<AccLedger> choices;
    for (auto at = order.begin(); at != shown; ++at)
        choices << local[*at];
    return choices;
}
