/*
 * Times the work behind one keystroke in a plain entry form, without any widget: the ledger lists,
 * the first choices, the plan, the note and the loan left. plainFormBooks grows the sample books
 * to the wanted size, and plainFormLine repeats the calls over them for a loan entry. The books
 * are made once per size, outside the clock.
 */
#include "plain_form_figure.h"

#include "accounts_json.h"
#include "core/theme/ctx.h"
#include "features/accounts/plain_entry/plain_kinds.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The everyday books grown to this many ledgers: banks, loans, suppliers, guests and things bought.
AccBooks plainFormBooks(int ledgers)
{
    QJsonObject books = plainBooksJson();
    QJsonArray all = books.value(u"ledgers"_s).toArray();
    const QString groups[] { u"sundry_debtors"_s, u"sundry_creditors"_s, u"indirect_expenses"_s, u"fixed_assets"_s,
        u"secured_loans"_s, u"bank_accounts"_s, u"purchases"_s };
    // Numbering goes on from the ledgers already there, and the seven groups take turns. Balances
    // run from -0.5 to -8999.5, so no added ledger stands at zero.
    for (int at = all.size(); at < ledgers; ++at) {
        QJsonObject ledger = accLedgerJson(u"L%1"_s.arg(at), u"Ledger %1"_s.arg(at), groups[at % 7]);
        ledger.insert(u"balance"_s, -(at % 9000) - 0.5);
        all.append(ledger);
    }
    books.insert(u"ledgers"_s, all);
    return AccBooks::fromJson(books);
}

FigureLine plainFormLine(const RunPlan &plan, int ledgers)
{
    const AccBooks books = plainFormBooks(ledgers);
    Ctx ctx;
    PlainChoices choices;
    choices.kind = PlainKind::loan;
    choices.amount = u"12,000"_s;
    choices.interest = u"2000"_s;
    return summarise(u"accounts.plainform.%1"_s.arg(ledgers), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        const PlainLists lists = plainLists(books);
        // A fresh copy for each run, so what takeFirsts settles does not carry over into the next.
        PlainChoices now = choices;
        takeFirsts(now, lists);
        const std::optional<PlainPlan> made = plainPlan(books, now);
        const QString note = plainNote(ctx, books, now);
        const qint64 left = loanLeftAfterPaise(books, now);
        // Read before the check, which needs three plan lines, a note, a loan not at zero and some
        // money ledger. A form that gave up early would otherwise pass as a fast one.
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!made || made->lines.size() != 3 || note.isEmpty() || left == 0 || lists.money.isEmpty())
            throw std::runtime_error("the form worked out nothing");
        return ms;
    }));
}

} // namespace

QList<FigureLine> measurePlainForm(const RunPlan &plan)
{
    const FigureLine small = plainFormLine(plan, 5000);
    const FigureLine large = plainFormLine(plan, 10000);
    return { small, large, ratioOf(u"accounts.plainform.ratio"_s, large, small) };
}
