/*
 * Small workings over an expense and a month's heads, none of which keeps state. The first debit
 * line decides an expense's head and so its name; bars and counts work on heads already added up.
 */
#include "expense_heads.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const AccLedger *expenseHeadLedger(const AccBooks &books, const Voucher &expense)
{
    for (const VLine &line : expense.lines) {
        if (paiseOf(line.debit) > 0)
            return books.ledger(line.ledgerId);
    }
    return nullptr;
}

QString expenseHeadName(const Ctx &ctx, const AccBooks &books, const Voucher &expense)
{
    const AccLedger *head = expenseHeadLedger(books, expense);
    return head ? head->nameIn(AccWordsX::lang(ctx)) : u"—"_s;
}

QString headCountLine(const Ctx &ctx, const AccBooks &books, const ExpenseHead &head)
{
    if (head.count > 0) {
        if (ctx.language == Language::Bn)
            return L10nX::n(ctx, double(head.count)) + u" বার"_s;
        return head.count == 1 ? u"once"_s : L10nX::n(ctx, double(head.count)) + u" times"_s;
    }
    const AccLedger *ledger = books.ledger(head.ledgerId);
    return ledger ? AccWordsX::groupName(ctx, books, ledger->group) : QString();
}

double headBarShare(const ExpenseHead &head, const QList<ExpenseHead> &heads)
{
    // Starting at 100 paise keeps the division below off zero when there are no heads or all are
    // nil.
    qint64 largest = 100;
    for (const ExpenseHead &one : heads)
        largest = std::max(largest, paiseOf(one.amount));
    // ₹500 against a largest of ₹2,000 gives 0.25; ₹10 gives 0.005, raised to 0.02 so that a
    // sliver still shows.
    return std::clamp(double(paiseOf(head.amount)) / double(largest), 0.02, 1.0);
}

QList<Voucher> withoutPhoto(const QList<Voucher> &items)
{
    QList<Voucher> waiting;
    for (const Voucher &item : items) {
        // Cancelled entries are left out, as they wait for no photo.
        if (item.status != QLatin1String("cancelled") && !item.photoId)
            waiting << item;
    }
    return waiting;
}
