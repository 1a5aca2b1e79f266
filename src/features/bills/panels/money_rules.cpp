/*
 * Plain rules for the money windows: how an amount spreads over bills, what the amount box means,
 * and which message stops a save. An empty message means there is no problem.
 */
#include "money_rules.h"

#include "core/format/l10n_x.h"
#include "core/widgets/form/setup_input.h"

using namespace Qt::StringLiterals;

// Gives one share per due, at the same index. Paying 700 on dues of 500, 300 and 400 with the
// first and third ticked gives 500, 0 and 200. Anything above the ticked dues is in no share.
QList<double> splitOldestFirst(double amount, const QList<double> &dues, const QSet<int> &ticked)
{
    QList<double> shares;
    shares.reserve(dues.size());
    double left = amount;
    for (int at = 0; at < dues.size(); ++at) {
        if (!ticked.contains(at) || left <= 0) {
            shares.append(0);
            continue;
        }
        const double share = dues[at] < left ? dues[at] : left;
        shares.append(share);
        left -= share;
    }
    return shares;
}

double boxStandsFor(bool typed, const QString &text, double exact)
{
    // Typed text that is not an amount counts as 0, which amountProblem then refuses.
    return typed ? double(moneyOf(text).value_or(0)) : exact;
}

QString amountProblem(const Ctx &ctx, double amount, double most)
{
    if (amount <= 0)
        return tr2(ctx, u"Enter the amount"_s, u"টাকার অঙ্ক লিখুন"_s);
    if (amount > most) {
        const QString shown = L10nX::money(ctx, most);
        return tr2(ctx, u"More than the due ("_s + shown + u')', u"বাকির চেয়ে বেশি ("_s + shown + u')');
    }
    return {};
}

QString paymentProblem(const Ctx &ctx, double amount, double most, const std::optional<QString> &mode)
{
    if (const QString problem = amountProblem(ctx, amount, most); !problem.isEmpty())
        return problem;
    if (!mode)
        return tr2(ctx, u"Pick how they paid"_s, u"কীভাবে দিলেন বাছুন"_s);
    return {};
}

QString cancelBillProblem(const Ctx &ctx, const std::optional<QString> &reason, const QString &note)
{
    if (!reason)
        return tr2(ctx, u"Pick a reason"_s, u"একটা কারণ বাছুন"_s);
    // Only the reason "other" needs a note, and spaces alone do not count as one.
    if (*reason == u"other"_s && note.trimmed().isEmpty())
        return tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s);
    return {};
}

