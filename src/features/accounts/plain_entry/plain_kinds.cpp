/*
 * Turns what the user picked and typed for an everyday entry into a balanced voucher: its type,
 * its lines and a proposed narration. plainSides settles the credited and debited ledger from the
 * choices, falling back to the books' settings or to ledgers found by system code; plainPlan feeds
 * both sides and the parsed amounts to plainLines. plainProblem runs ahead of a save and checks
 * the amounts before it tries a plan, since plainLines itself rejects nothing. Nothing here keeps
 * state between calls: results are worked out afresh from the books and choices passed in.
 */
#include "plain_kinds.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/typed_amount.h"

using namespace Qt::StringLiterals;

namespace {

struct PlainKindText {
    PlainKind kind;
    const char *name;
    const char *icon;
    const char *titleEn;
    const char *titleBn;
    const char *subEn;
    const char *subBn;
};

// textOf indexes this table by the enum's number, so the rows must stand in the order of
// PlainKind, and a new kind needs its row at the same position.
const PlainKindText plainTexts[] {
    { PlainKind::draw, "draw", "outbox", "I took money out", "নিজের জন্য টাকা তুললাম", "For home or myself, from cash or bank",
        "বাড়ি বা নিজের জন্য, নগদ বা ব্যাংক থেকে" },
    { PlainKind::loan, "loan", "account_balance", "Paid a loan instalment", "লোনের কিস্তি দিলাম",
        "The loan and its interest, from the bank", "লোন আর তার সুদ, ব্যাংক থেকে" },
    { PlainKind::credit, "credit", "shopping_cart", "Bought on credit", "ধারে কিনলাম", "From a supplier, to pay later",
        "সাপ্লায়ারের কাছ থেকে, পরে দেব" },
    { PlainKind::paySup, "paySup", "handshake", "Paid a supplier", "সাপ্লায়ারকে টাকা দিলাম", "What we owe them, by cash or bank",
        "তাদের পাওনা, নগদ বা ব্যাংকে" },
    { PlainKind::contra, "contra", "swap_horiz", "Cash into the bank", "নগদ ব্যাংকে জমা", "Or cash out of the bank",
        "বা ব্যাংক থেকে নগদ তোলা" },
    { PlainKind::charges, "charges", "receipt", "Bank charges", "ব্যাংক চার্জ কাটল", "SMS, cheque book, card fee",
        "এসএমএস, চেক বই, কার্ডের ফি" },
    { PlainKind::salary, "salary", "groups", "Paid salary", "বেতন দিলাম", "A month’s staff salary, by bank",
        "এক মাসের স্টাফের বেতন, ব্যাংকে" },
};

const PlainKindText &textOf(PlainKind kind) { return plainTexts[int(kind)]; }

// The books' own heads that nobody buys.
bool boughtHead(const AccLedger &ledger)
{
    // System codes kept out of the bought list. A ledger with no system code passes, as does one
    // whose code is not named here, such as a salary head.
    static const QStringList own { u"room_rent"_s, u"food_sales"_s, u"cancellation"_s, u"round_off"_s, u"discount"_s,
        u"profit_loss"_s };
    return !ledger.system || !own.contains(*ledger.system);
}

// One voucher line from integer paise; callers pass 0 for the side that is not used. The division
// happens only here, after all sums are done in whole paise: 150050 becomes 1500.50.
VLine lineOf(const QString &ledgerId, qint64 debitPaise, qint64 creditPaise)
{
    VLine line;
    line.ledgerId = ledgerId;
    line.debit = double(debitPaise) / 100;
    line.credit = double(creditPaise) / 100;
    return line;
}

std::optional<QString> systemId(const AccBooks &books, const QString &code)
{
    const AccLedger *found = plainSystem(books, code);
    return found ? std::optional(found->id) : std::nullopt;
}

// Takes a pointer to the settings member so that one null check serves both the cash and the bank
// ledger; books without settings give a null string.
QString settingsId(const AccBooks &books, QString AccSettings::*id) { return books.settings ? (*books.settings).*id : QString(); }

} // namespace

const QList<PlainKind> &plainKinds()
{
    static const QList<PlainKind> all { PlainKind::draw, PlainKind::loan, PlainKind::credit, PlainKind::paySup,
        PlainKind::contra, PlainKind::charges, PlainKind::salary };
    return all;
}

// Name and icon are plain ASCII, so Latin-1 reads them; the titles and subtitles hold Bengali and
// curly quotes and must go through fromUtf8.
QString plainName(PlainKind kind) { return QString::fromLatin1(textOf(kind).name); }
QString plainIcon(PlainKind kind) { return QString::fromLatin1(textOf(kind).icon); }

QString PlainWords::title(const Ctx &ctx, PlainKind kind)
{
    return tr2(ctx, QString::fromUtf8(textOf(kind).titleEn), QString::fromUtf8(textOf(kind).titleBn));
}

QString PlainWords::sub(const Ctx &ctx, PlainKind kind)
{
    return tr2(ctx, QString::fromUtf8(textOf(kind).subEn), QString::fromUtf8(textOf(kind).subBn));
}

// Sorts the ledgers in one pass, keeping book order within a group. The tests for money, loans,
// suppliers and bought are separate, so a ledger can stand in more than one list, for example a
// bank ledger whose group lies under loans.
PlainLists plainLists(const AccBooks &books)
{
    PlainLists lists;
    QList<AccLedger> otherMoney;
    QList<AccLedger> spent;
    for (const AccLedger &ledger : books.ledgers) {
        if (ledger.removed)
            continue;
        // Other cash and bank ledgers are held back and appended after the loop, which puts cash
        // in hand first wherever it stands in the books.
        if (ledger.group == u"cash_in_hand"_s)
            lists.money << ledger;
        else if (G::cashOrBank(ledger.group))
            otherMoney << ledger;
        if (books.under(ledger.group, u"loans"_s))
            lists.loans << ledger;
        // Matches the group exactly, unlike the under() tests around it, so a ledger in a subgroup
        // of the creditors is not listed.
        if (ledger.group == u"sundry_creditors"_s && !ledger.isAuto)
            lists.suppliers << ledger;
        // The else keeps a ledger from being listed twice, and boughtHead is asked only of
        // expenses and purchases, not of fixed assets.
        if (books.under(ledger.group, u"fixed_assets"_s))
            lists.bought << ledger;
        else if ((books.under(ledger.group, u"direct_expenses"_s) || books.under(ledger.group, u"indirect_expenses"_s)
                     || books.under(ledger.group, u"purchases"_s))
            && boughtHead(ledger))
            spent << ledger;
    }
    lists.banks = otherMoney;
    lists.money << otherMoney;
    lists.bought << spent;
    return lists;
}

// The pointer leads into books.ledgers, so it holds only while that list is unchanged; systemId
// copies the id out for this reason.
const AccLedger *plainSystem(const AccBooks &books, const QString &code)
{
    for (const AccLedger &ledger : books.ledgers) {
        if (!ledger.removed && ledger.system == code)
            return &ledger;
    }
    return nullptr;
}

// Fills only empty choices, so it can run again after the books are reread without undoing a pick.
// The bought ledger gets no default: a purchase on credit stays without a debit side until the
// user chooses.
void takeFirsts(PlainChoices &choices, const PlainLists &lists)
{
    if (!choices.loan && !lists.loans.isEmpty())
        choices.loan = lists.loans.first().id;
    if (!choices.supplier && !lists.suppliers.isEmpty())
        choices.supplier = lists.suppliers.first().id;
}

QString plainFrom(const AccBooks &books, const PlainChoices &choices)
{
    if (choices.from)
        return *choices.from;
    const bool fromCash = choices.kind == PlainKind::draw || choices.kind == PlainKind::paySup;
    return settingsId(books, fromCash ? &AccSettings::cashLedgerId : &AccSettings::bankLedgerId);
}

QString plainBank(const AccBooks &books, const PlainChoices &choices)
{
    return choices.bank.value_or(settingsId(books, &AccSettings::bankLedgerId));
}

// Each pair is credit first, then debit: the ledger that gives, then the one that receives. A side
// stays empty when its loan, supplier or bought ledger is unchosen, or when no live ledger has the
// system code.
PlainSides plainSides(const AccBooks &books, const PlainChoices &choices)
{
    const QString from = plainFrom(books, choices);
    const QString cash = settingsId(books, &AccSettings::cashLedgerId);
    const QString bank = plainBank(books, choices);
    switch (choices.kind) {
    case PlainKind::draw:
        return { from, systemId(books, u"drawings"_s) };
    case PlainKind::loan:
        return { from, choices.loan };
    case PlainKind::credit:
        return { choices.supplier, choices.bought };
    case PlainKind::paySup:
        return { from, choices.supplier };
    case PlainKind::contra:
        // Paying in credits cash and debits the bank; cashOut swaps the two. The bank comes from
        // choices.bank here, not from choices.from.
        return choices.cashOut ? PlainSides { bank, cash } : PlainSides { cash, bank };
    case PlainKind::charges:
        return { bank, systemId(books, u"bank_charges"_s) };
    case PlainKind::salary:
        return { from, systemId(books, u"salary"_s) };
    }
    return {};
}

// A loan of 1000000 paise with 250000 interest gives debits of 7500 and 2500 and a credit of
// 10000. Without an interest ledger the whole amount is debited to the loan. Interest must not
// exceed the amount, or debits and credit would differ; plainProblem checks this first.
PlainPlan plainLines(PlainKind kind, qint64 amountPaise, const QString &creditId, const QString &debitId,
    qint64 interestPaise, const std::optional<QString> &interestId)
{
    PlainPlan plan;
    plan.type = kind == PlainKind::credit ? u"journal"_s : kind == PlainKind::contra ? u"contra"_s : u"payment"_s;
    if (kind == PlainKind::loan && interestPaise > 0 && interestId) {
        // When the instalment is all interest, the loan's line is left out rather than written as
        // zero.
        if (amountPaise - interestPaise > 0)
            plan.lines << lineOf(debitId, amountPaise - interestPaise, 0);
        plan.lines << lineOf(*interestId, interestPaise, 0) << lineOf(creditId, 0, amountPaise);
        return plan;
    }
    plan.lines << lineOf(debitId, amountPaise, 0) << lineOf(creditId, 0, amountPaise);
    return plan;
}

std::optional<PlainPlan> plainPlan(const AccBooks &books, const PlainChoices &choices)
{
    const PlainSides sides = plainSides(books, choices);
    if (!sides.credit || !sides.debit)
        return std::nullopt;
    return plainLines(choices.kind, amountPaise(choices.amount), *sides.credit, *sides.debit,
        amountPaise(choices.interest), systemId(books, u"interest"_s));
}

QDate salaryMonth(const AccBooks &books, const PlainChoices &choices)
{
    return monthStart(choices.month.value_or(books.today));
}

QList<QDate> salaryMonths(const QDate &today)
{
    // Starting from the first of the month keeps the step back exact, and in January it lands on
    // December of the year before.
    const QDate now = monthStart(today);
    return { now.addMonths(-1), now };
}

QString plainNote(const Ctx &ctx, const AccBooks &books, const PlainChoices &choices)
{
    switch (choices.kind) {
    case PlainKind::draw:
        return tr2(ctx, u"For home"_s, u"বাড়ির জন্য"_s);
    case PlainKind::loan:
        return tr2(ctx, u"Loan instalment"_s, u"লোনের কিস্তি"_s);
    case PlainKind::credit: {
        const QString bill = choices.billNo.trimmed();
        if (bill.isEmpty())
            return tr2(ctx, u"On credit"_s, u"ধারে"_s);
        return tr2(ctx, u"Bill "_s + bill + u", on credit"_s, u"বিল "_s + bill + u", ধারে"_s);
    }
    case PlainKind::paySup: {
        const QString name = AccWordsX::ledgerName(ctx, books, choices.supplier);
        return tr2(ctx, u"Paid "_s + name, name + u"-কে দেওয়া"_s);
    }
    case PlainKind::contra:
        return choices.cashOut ? tr2(ctx, u"Cash withdrawn"_s, u"নগদ তোলা"_s) : tr2(ctx, u"Cash deposited"_s, u"নগদ জমা"_s);
    case PlainKind::charges:
        return tr2(ctx, u"Bank charges"_s, u"ব্যাংক চার্জ"_s);
    case PlainKind::salary: {
        // The month is already worded in the context's language, so the same text can go into both
        // versions.
        const QString month = formatDateSkeleton(ctx.language, salaryMonth(books, choices).startOfDay(), u"yMMMM"_s);
        return tr2(ctx, u"Salary for "_s + month, month + u"-এর বেতন"_s);
    }
    }
    return {};
}

// A loan's balance is negative while money is owed, hence the sign change. With a balance of
// -500000, an amount of 100000 and interest of 20000, 80000 comes off and 420000 is left. The
// result falls below zero when more is paid than owed, or when no loan is found.
qint64 loanLeftAfterPaise(const AccBooks &books, const PlainChoices &choices)
{
    const AccLedger *loan = books.ledger(choices.loan);
    const qint64 owed = loan ? -loan->balancePaise() : 0;
    // Held at zero so that interest typed above the amount does not make the loan appear to grow.
    const qint64 offLoan = std::max<qint64>(amountPaise(choices.amount) - amountPaise(choices.interest), 0);
    return owed - offLoan;
}

// The order decides which message the user sees: amount, then interest, then ledgers. Interest
// equal to the amount is allowed, and interest is looked at only for a loan, so text left from
// another kind does not block a save.
std::optional<PlainProblem> plainProblem(const AccBooks &books, const PlainChoices &choices)
{
    const qint64 amount = amountPaise(choices.amount);
    if (amount <= 0)
        return PlainProblem::noAmount;
    if (choices.kind == PlainKind::loan && amountPaise(choices.interest) > amount)
        return PlainProblem::interestAbove;
    if (!plainPlan(books, choices))
        return PlainProblem::noLedger;
    return std::nullopt;
}

QString plainProblemWords(const Ctx &ctx, PlainProblem problem)
{
    switch (problem) {
    case PlainProblem::noAmount:
        return tr2(ctx, u"Write the amount"_s, u"টাকার অঙ্ক লিখুন"_s);
    case PlainProblem::interestAbove:
        return tr2(ctx, u"The interest can’t be more than the instalment."_s, u"সুদ কিস্তির চেয়ে বেশি হতে পারে না।"_s);
    case PlainProblem::noLedger:
        return tr2(ctx, u"Choose the ledger"_s, u"খাতা বাছুন"_s);
    }
    return {};
}
