/*
 * Decides whether the take money and cancel inputs may be sent, as plain functions that keep no
 * state. Each returns at its first failing check, so the order of the checks is the order in which
 * the user meets the messages.
 */
#include "money_checks.h"

#include "core/format/l10n_x.h"
#include "core/format/money_box.h"

using namespace Qt::StringLiterals;

double takeMoneyAmount(qint64 typed, double due) { return boxAmount(typed, heldDue(due)); }

QString takeMoneyProblem(const Ctx &ctx, qint64 typed, double due, const std::optional<QString> &mode)
{
    if (typed <= 0)
        return tr2(ctx, u"Enter the amount"_s, u"টাকার অঙ্ক লিখুন"_s);
    // Compares the converted amount and not the typed number, so a box holding the rounded due is
    // judged by the due it stands for.
    if (aboveDue(takeMoneyAmount(typed, due), due)) {
        const QString shown = L10nX::money(ctx, heldDue(due));
        return tr2(ctx, u"More than the due ("_s + shown + u')', u"বাকির চেয়ে বেশি ("_s + shown + u')');
    }
    if (!mode)
        return tr2(ctx, u"Pick how they paid"_s, u"কীভাবে দিলেন বাছুন"_s);
    return {};
}

QString cancelProblem(const Ctx &ctx, const std::optional<QString> &reason, const QString &note)
{
    if (!reason)
        return tr2(ctx, u"Pick a reason"_s, u"একটা কারণ বাছুন"_s);
    if (*reason == u"other"_s && note.trimmed().isEmpty())
        return tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s);
    return {};
}
