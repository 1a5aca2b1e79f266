/*
 * Works out the choices and messages of an expense form as plain functions over the desk's data,
 * keeping no state between calls. The head functions sort the desk's heads by their flag and code,
 * and headLedger turns the two selections into one head id. expenseErrors takes the whole form in
 * one ExpenseAsk and fills a separate slot for each problem, so several messages can come back
 * together.
 */
#include "expense_rules.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

using namespace Qt::StringLiterals;

bool ExpenseHeads::isOther(const AccLedger &head) { return head.system == QStringView(otherCode); }

QList<AccLedger> ExpenseHeads::tiles(const AccDesk &desk)
{
    QList<AccLedger> shown;
    for (const AccLedger &head : desk.heads) {
        if (head.deskHead)
            shown << head;
    }
    return shown;
}

QList<AccLedger> ExpenseHeads::others(const AccDesk &desk)
{
    QList<AccLedger> shown;
    for (const AccLedger &head : desk.heads) {
        // The "Something else" head passes even when it is flagged as a desk head, so it can
        // appear both here and among the tiles.
        if (!head.deskHead || isOther(head))
            shown << head;
    }
    return shown;
}

const AccLedger *ExpenseHeads::other(const AccDesk &desk)
{
    // The result points into desk.heads, so it holds only as long as that desk lives and its list
    // is not changed.
    for (const AccLedger &head : desk.heads) {
        if (isOther(head))
            return &head;
    }
    return nullptr;
}

std::optional<QString> headLedger(
    const AccDesk &desk, const std::optional<QString> &chosen, const std::optional<QString> &chosenOther)
{
    // The second selection counts only while the tile is "Something else"; one left over from
    // before is ignored under another tile. An id the desk does not know comes back as it was
    // given.
    const AccLedger *tile = desk.ledger(chosen);
    if (tile && ExpenseHeads::isOther(*tile))
        return chosenOther ? chosenOther : chosen;
    return chosen;
}

QStringList expenseModes(const QStringList &setupModes, const std::optional<QString> &current)
{
    QStringList modes = setupModes.isEmpty() ? QStringList { u"cash"_s, u"upi"_s, u"bank"_s } : setupModes;
    // An expense already paid by a mode that has since left the setup keeps that mode on offer;
    // with upi and bank set up and a current cash, the list is upi, bank, cash.
    if (current && !modes.contains(*current))
        modes << *current;
    return modes;
}

const AccLedger *modeLedger(const AccDesk &desk, const QString &mode)
{
    if (mode == u"upi"_s)
        return desk.ledger(desk.upiLedgerId);
    if (mode == u"card"_s)
        return desk.ledger(desk.cardLedgerId);
    // Cash has no branch of its own, so it ends here like any mode other than upi and card.
    return desk.ledger(desk.bankLedgerId);
}

QString deskLimitWords(const Ctx &ctx, double limit)
{
    const QString most = AccWordsX::rupees(ctx, limit);
    return tr2(ctx, u"Front desk can add up to "_s + most + u" an expense."_s,
        u"ফ্রন্ট ডেস্ক একবারে "_s + most + u" পর্যন্ত খরচ লিখতে পারেন।"_s);
}

ExpenseErrors expenseErrors(const Ctx &ctx, const AccDesk &desk, const ExpenseAsk &ask)
{
    ExpenseErrors errors;
    const AccLedger *head = desk.ledger(ask.head);
    if (!ask.head)
        errors.head = tr2(ctx, u"Choose what it was for"_s, u"কিসের জন্য, বাছুন"_s);
    if (head && ExpenseHeads::isOther(*head) && ask.note.trimmed().isEmpty())
        errors.note = tr2(ctx, u"Write what it was for, so the owner can sort it later."_s,
            u"কী কেনা হলো লিখুন, যাতে মালিক পরে সাজাতে পারেন।"_s);
    // Zero or less asks for an amount, and the desk limit is looked at only for someone without
    // mayChange. An amount equal to the limit passes.
    if (ask.amountPaise <= 0) {
        errors.amount = tr2(ctx, u"Write the amount"_s, u"টাকার অঙ্ক লিখুন"_s);
    } else if (!ask.mayChange && ask.amountPaise > paiseOf(desk.deskLimit)) {
        const QString most = AccWordsX::rupees(ctx, desk.deskLimit);
        errors.amount = tr2(ctx, u"Front desk can add up to "_s + most + u" an expense. Ask the manager for more."_s,
            u"ফ্রন্ট ডেস্ক একবারে "_s + most + u" পর্যন্ত খরচ লিখতে পারেন। বেশি হলে ম্যানেজারকে বলুন।"_s);
    }
    const QString mode = ask.mode.value_or(u"cash"_s);
    // The old amount of a cash expense is already out of the cash figure, so it is added back
    // before comparing: with 500 rupees in the books and an old expense of 300, a change may go up
    // to 80000 paise. An expense formerly paid another way adds nothing.
    const qint64 oldCash = ask.change && ask.change->mode == u"cash"_s ? ask.change->amountPaise() : 0;
    const qint64 cash = paiseOf(desk.cashNow) + oldCash;
    // Left out when the amount already has a message, so one wrong figure is not reported twice.
    if (!errors.amount && mode == u"cash"_s && ask.amountPaise > cash) {
        const QString shown = AccWordsX::rupees2(ctx, double(cash) / 100);
        errors.general = ask.maySetup
            ? tr2(ctx, u"The books show "_s + shown + u" in cash. Check the cash, or put the opening cash in Opening balances."_s,
                  u"খাতায় নগদ "_s + shown + u"। নগদ মিলিয়ে দেখুন, অথবা শুরুর ব্যালেন্সে শুরুর নগদ লিখুন।"_s)
            : tr2(ctx, u"The books show "_s + shown + u" in cash. Ask the owner to check the cash or put the opening cash."_s,
                  u"খাতায় নগদ "_s + shown + u"। মালিককে নগদ মিলিয়ে দেখতে বা শুরুর নগদ লিখতে বলুন।"_s);
    }
    if (ask.change && !ask.reason)
        errors.reason = tr2(ctx, u"Why change it?"_s, u"কেন বদলাচ্ছেন?"_s);
    return errors;
}
