/*
 * Turns what is typed and chosen for an entry into voucher lines, names the problem that stops it,
 * and spreads an amount over a guest's due bills. Typed texts go through entryPaise into integer
 * paise, and sums and comparisons stay in integers. A journal is judged by the very lines
 * draftLines would send, so the check and the sent voucher agree.
 */
#include "entry_draft.h"

#include "core/format/number_format.h"
#include "core/whatsapp/mobile_number.h"
#include "features/accounts/typed_amount.h"

using namespace Qt::StringLiterals;

namespace {

// Paise become rupees here: 12550 goes out as 125.5.
VLine lineOf(const QString &ledgerId, qint64 debit, qint64 credit)
{
    return { .ledgerId = ledgerId, .debit = double(debit) / 100, .credit = double(credit) / 100 };
}

bool journal(const EntryDraft &draft) { return draft.type == u"journal"_s; }

} // namespace

const QStringList &entryTypes()
{
    static const QStringList types { u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s };
    return types;
}

int entryKeyNumber(const QString &type)
{
    if (type == u"contra"_s)
        return 4;
    if (type == u"payment"_s)
        return 5;
    if (type == u"receipt"_s)
        return 6;
    return 7;
}

qint64 EntryDraft::debitPaise() const
{
    qint64 sum = 0;
    for (const Line &line : lines)
        sum += entryPaise(line.dr);
    return sum;
}

qint64 EntryDraft::creditPaise() const
{
    qint64 sum = 0;
    for (const Line &line : lines)
        sum += entryPaise(line.cr);
    return sum;
}

qint64 EntryDraft::totalPaise() const { return journal(*this) ? debitPaise() : entryPaise(amount); }

QList<VLine> draftLines(const EntryDraft &draft)
{
    // A row without a ledger, or with nothing above zero on either side, is left out here, though
    // debitPaise and creditPaise still count its amounts.
    if (journal(draft)) {
        QList<VLine> lines;
        for (const EntryDraft::Line &line : draft.lines) {
            const qint64 dr = entryPaise(line.dr);
            const qint64 cr = entryPaise(line.cr);
            if (line.ledger && (dr > 0 || cr > 0))
                lines << lineOf(line.ledger->id, dr, cr);
        }
        return lines;
    }
    const qint64 amount = entryPaise(draft.amount);
    if (!draft.first || !draft.second || amount <= 0)
        return {};
    const bool receipt = draft.type == u"receipt"_s;
    // A receipt credits the first ledger and debits the second; payment and contra do the reverse.
    // A receipt of 500 debits 500 to second and credits 500 to first.
    const AccLedger &debited = receipt ? *draft.second : *draft.first;
    const AccLedger &credited = receipt ? *draft.first : *draft.second;
    return { lineOf(debited.id, amount, 0), lineOf(credited.id, 0, amount) };
}

std::optional<EntryProblem> entryProblem(const EntryDraft &draft)
{
    std::optional<EntryProblem> problem;
    if (journal(draft)) {
        const QList<VLine> lines = draftLines(draft);
        qint64 debit = 0;
        qint64 credit = 0;
        for (const VLine &line : lines) {
            debit += line.debitPaise();
            credit += line.creditPaise();
        }
        // Later checks overwrite earlier ones: a single line debiting 100 is fewLines here, then
        // ends as unequal.
        if (lines.size() < 2 || debit == 0)
            problem = EntryProblem::fewLines;
        if (debit != credit)
            problem = EntryProblem::unequal;
    } else {
        if (!draft.first)
            problem = EntryProblem::noLedger;
        if (!draft.second)
            problem = EntryProblem::noMoneyLedger;
        if (entryPaise(draft.amount) <= 0)
            problem = EntryProblem::noAmount;
    }
    if (draft.changing && draft.reason.isEmpty())
        problem = EntryProblem::noReason;
    return problem;
}

bool keepsFirstLedger(const QString &type, const AccLedger &ledger)
{
    const bool money = G::cashOrBank(ledger.group);
    return type == u"contra"_s ? money : !money;
}

GuestBills guestBills(const QList<DueGroup> &dues, const QString &mobile, qint64 amountPaise, const QDate &day)
{
    GuestBills shown;
    if (!isMobile(mobile))
        return shown;
    const DueGroup *group = nullptr;
    for (const DueGroup &one : dues) {
        if (one.mobile == mobile) {
            group = &one;
            break;
        }
    }
    qint64 left = amountPaise;
    if (group) {
        // With 50000 paise over dues of 30000 and 40000 the shares are 30000 and 20000, and the
        // rest is 0. Bills reached after the money runs out are still listed, with a share of 0.
        for (const DueBill &bill : group->bills) {
            if (bill.madeAt.toLocalTime().date() > day)
                continue;
            // A due below zero is none.
            const qint64 due = std::max<qint64>(0, paiseOf(bill.due));
            const qint64 share = left <= 0 ? 0 : std::min(due, left);
            left -= share;
            shown.rows << BillShare { bill, due, share };
        }
    }
    // Without a listed bill the rest is 0, not the whole amount.
    shown.restPaise = shown.rows.isEmpty() ? 0 : std::max<qint64>(0, left);
    return shown;
}
