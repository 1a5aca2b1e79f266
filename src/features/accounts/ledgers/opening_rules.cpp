/*
 * Keeps the opening balances as signed whole paise and turns them into what the screen shows or a
 * save sends. openingLines merges the service's rows with ledgers added by hand, an edit then
 * stands in for a line's own amount, and openingTotals sums the result by side. Typing runs the
 * other way: openingBoxPaise reads a box, cellEdit decides the new signed amount, and the caller
 * sets or removes the edit. Amounts become rupees in a double where they are sent or put into
 * words.
 */
#include "opening_rules.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/typed_amount.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

// An edit to 0 is a real edit, so "no edit" has to be nullopt; only then does a line fall back to
// the service's amount.
std::optional<qint64> OpeningEdits::of(const QString &ledgerId) const
{
    for (const auto &[id, paise] : all) {
        if (id == ledgerId)
            return paise;
    }
    return std::nullopt;
}

void OpeningEdits::set(const QString &ledgerId, qint64 paise)
{
    // Overwriting in place holds the edit's position and keeps one entry per ledger, so of() can
    // stop at the first match.
    for (auto &[id, value] : all) {
        if (id == ledgerId) {
            value = paise;
            return;
        }
    }
    all.append({ ledgerId, paise });
}

void OpeningEdits::remove(const QString &ledgerId)
{
    all.removeIf([&](const std::pair<QString, qint64> &edit) { return edit.first == ledgerId; });
}

OpeningChanges OpeningEdits::changes() const
{
    OpeningChanges out;
    // 120050 paise goes out as 1200.5 rupees; dividing as a double keeps the paise.
    for (const auto &[id, paise] : all)
        out.append({ id, double(paise) / 100 });
    return out;
}

void OpeningEdits::dropSent(const QList<std::pair<QString, qint64>> &sent)
{
    // Id and amount must both match. If 50000 was sent and the ledger was changed to 60000 during
    // the save, the new pair is not in sent and the edit survives.
    all.removeIf([&](const std::pair<QString, qint64> &edit) { return sent.contains(edit); });
}

QString OpeningLine::shownName(const Ctx &ctx) const { return L10nX::isBn(ctx) && !nameBn.isEmpty() ? nameBn : name; }

qint64 openingOrder(const AccBooks &books, const QString &group)
{
    if (group.isEmpty())
        return 1;
    const AccGroup *top = books.group(books.root(group));
    const AccGroup *own = books.group(group);
    // A top group at position 2 and its subgroup at 3 give 203, so subgroups stay beside their top
    // group as long as positions are below 100.
    return 100 * (top ? top->position : 99) + (own ? own->position : 0);
}

QList<OpeningLine> openingLines(const AccBooks &books, const AccOpening &opening, const QStringList &added)
{
    QList<OpeningLine> lines;
    for (const OpeningRow &row : opening.rows)
        lines.append({ row.ledgerId, row.name, row.nameBn, row.group, row.amountPaise(), row.isAuto });
    QStringList more = added;
    if (opening.editable && books.settings && books.settings->cashOpeningMissing
        && !more.contains(books.settings->cashLedgerId))
        more.append(books.settings->cashLedgerId);
    for (const QString &id : std::as_const(more)) {
        // A ledger the service answered with keeps that row and its amount; a second line for it
        // would count its edit twice in the totals.
        if (std::any_of(lines.cbegin(), lines.cend(), [&](const OpeningLine &line) { return line.ledgerId == id; }))
            continue;
        // An id the books don't know still gets a line, with no name and no group, which
        // openingOrder puts at 1.
        const AccLedger *ledger = books.ledger(id);
        lines.append({ id, ledger ? ledger->name : QString(), ledger ? ledger->nameBn : QString(),
            ledger ? ledger->group : QString(), 0, false });
    }
    // Stable, so lines with the same key stay as joined above: the service's rows first, then the
    // added ones.
    std::stable_sort(lines.begin(), lines.end(), [&](const OpeningLine &a, const OpeningLine &b) {
        return openingOrder(books, a.group) < openingOrder(books, b.group);
    });
    return lines;
}

QString openingSub(const Ctx &ctx, const AccBooks &books, const OpeningLine &line)
{
    return AccWordsX::groupName(ctx, books, line.group) + u" · "_s
        + (line.isAuto ? tr2(ctx, u"From Tollora"_s, u"Tollora থেকে"_s) : tr2(ctx, u"Typed"_s, u"লেখা"_s));
}

QList<AccLedger> openingCandidates(const AccBooks &books, const QList<OpeningLine> &lines)
{
    QList<AccLedger> found;
    for (const AccLedger &ledger : books.ledgers) {
        if (ledger.isAuto || ledger.removed || ledger.group.isEmpty())
            continue;
        const QString nature = books.natureOf(ledger.group);
        if (nature != u"asset"_s && nature != u"liability"_s)
            continue;
        // The lines already hold added ledgers, so the caller must pass the current ones or a
        // ledger is offered twice.
        if (std::any_of(lines.cbegin(), lines.cend(), [&](const OpeningLine &line) { return line.ledgerId == ledger.id; }))
            continue;
        found.append(ledger);
    }
    return found;
}

qint64 sideFigure(qint64 current, OpeningSide side)
{
    if (side == OpeningSide::debit)
        return current > 0 ? current : 0;
    return current < 0 ? -current : 0;
}

std::optional<qint64> cellEdit(qint64 current, OpeningSide side, qint64 typed, qint64 service)
{
    // What remains when this side is emptied. With current 50000, typing 0 in credit keeps 50000
    // and typing 0 in debit gives 0; typing 20000 in credit gives -20000.
    const qint64 kept = side == OpeningSide::debit ? std::min<qint64>(current, 0) : std::max<qint64>(current, 0);
    const qint64 next = typed == 0 ? kept : side == OpeningSide::debit ? typed : -typed;
    if (next == service)
        return std::nullopt;
    return next;
}

OpeningTotals openingTotals(const QList<OpeningLine> &lines, const OpeningEdits &edits)
{
    OpeningTotals totals;
    for (const OpeningLine &line : lines) {
        // Each amount falls on one side: 50000 and -30000 make debit 50000 and credit 30000.
        const qint64 current = line.current(edits);
        totals.debit += std::max<qint64>(current, 0);
        totals.credit += std::max<qint64>(-current, 0);
    }
    return totals;
}

QString openingTotalsWords(const Ctx &ctx, const OpeningTotals &totals)
{
    if (totals.equal()) {
        const QString amount = AccWordsX::rupees2(ctx, double(totals.debit) / 100);
        return tr2(ctx, u"Debit and credit are equal: "_s + amount, u"ডেবিট আর ক্রেডিট সমান: "_s + amount);
    }
    const QString amount = AccWordsX::rupees2(ctx, double(std::llabs(totals.debit - totals.credit)) / 100);
    return tr2(ctx,
        u"Difference: "_s + amount + u". The trial balance shows it as \"Difference in opening balances\" until it is 0."_s,
        u"তফাত: "_s + amount + u"। ০ না হওয়া পর্যন্ত ট্রায়াল ব্যালেন্সে এটা “শুরুর ব্যালেন্সে তফাত” হয়ে দেখায়।"_s);
}

QString openingHint(const Ctx &ctx, const QDate &booksFrom)
{
    const QString date = BookingWordsX::longDate(ctx, booksFrom);
    return tr2(ctx,
        u"The books started on "_s + date
            + u". These are the balances of that morning: from the CA's balance sheet, and from Tollora itself for guests and tour operators."_s,
        u"খাতা শুরু "_s + date + u"। এগুলো সেই সকালের ব্যালেন্স: সিএ-র ব্যালেন্স শিট থেকে, আর অতিথি ও ট্যুর অপারেটরের জন্য Tollora থেকেই।"_s);
}

QString openingLockNote(const Ctx &ctx, const AccOpening &opening, bool setup)
{
    // Asked first, since closesOn is worded only while the opening is editable; after that, setup
    // tells a closed month from a missing permission.
    if (opening.editable) {
        const QString day = BookingWordsX::day(ctx, opening.closesOn);
        return tr2(ctx,
            u"The first month is open, so opening balances can still change. They lock on "_s + day + u"."_s,
            u"প্রথম মাস খোলা, তাই শুরুর ব্যালেন্স এখনও বদলানো যায়। "_s + day + u"-এ লক হবে।"_s);
    }
    if (setup)
        return tr2(ctx, u"The first month is closed, so opening balances are locked. Put things right with a Journal."_s,
            u"প্রথম মাস বন্ধ, তাই শুরুর ব্যালেন্স লক। ঠিক করতে Journal করুন।"_s);
    return tr2(ctx, u"Only the owner and an admin change opening balances."_s,
        u"শুধু মালিক আর অ্যাডমিন শুরুর ব্যালেন্স বদলাতে পারেন।"_s);
}

QString openingBoxText(qint64 paise) { return paise == 0 ? QString() : plainAmount(paise); }

qint64 openingBoxPaise(const QString &text) { return readPaise(text).value_or(0); }

QValidator *openingBoxFilter(QObject *parent)
{
    // Each part is optional, so an empty box and half-typed text such as "12." are accepted.
    // Thirteen digits and two decimals make at most 999999999999999 paise, which fits a qint64 and
    // is exact in a double.
    return new QRegularExpressionValidator(QRegularExpression(u"^[0-9]{0,13}(\\.[0-9]{0,2})?$"_s), parent);
}
