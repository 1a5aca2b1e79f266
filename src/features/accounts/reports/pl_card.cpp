/*
 * Builds the rows of a two-column amount table from a list holding either a named line or a bare
 * total, and makes such lines from ledger amounts. Amounts are whole paise throughout and become
 * rupees just when worded.
 */
#include "pl_card.h"

#include "core/format/l10n_x.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/books/reports.h"

using namespace Qt::StringLiterals;

namespace {

const QList<TCol> &columns()
{
    static const QList<TCol> cols { { .flex = 3 }, { .flex = 1 } };
    return cols;
}

QString signedAmount(const Ctx &ctx, qint64 paise)
{
    const QString minus = paise < 0 ? QString(QChar(0x2212)) : QString();
    return minus + AccWordsX::amt(ctx, double(paise) / 100);
}

TRow line(const Ctx &ctx, const PlLine &item)
{
    // The tone decides two things together, the colour of the amount here and the tint of the row
    // below; a tone other than these three leaves both unset.
    const bool good = item.tone == u"gp"_s || item.tone == u"np"_s;
    const bool loss = item.tone == u"nl"_s;
    TRow row { .cols = columns(),
        .cells = { NameSubWords { .name = item.name, .sub = item.sub, .bold = item.head },
            NumWords { .text = signedAmount(ctx, item.paise),
                .bold = item.head,
                .color = good ? std::optional<ThemedColor>(&TolloraColors::ok)
                    : loss    ? std::optional<ThemedColor>(&TolloraColors::danger)
                              : std::nullopt } },
        .onTap = item.onTap,
        // Inside the row's own padding.
        .indent = (item.head ? PlCard::headIndent : PlCard::lineIndent) - TableRows::padX,
        .key = item.key };
    if (good)
        row.tint = ThemedColor(&TolloraColors::okSoft);
    else if (loss)
        row.tint = ThemedColor(&TolloraColors::dangerSoft);
    return row;
}

} // namespace

QList<TRow> PlCard::rows(const Ctx &ctx) const
{
    QList<TRow> all;
    all.append({ .cols = columns(),
        .cells = { title, NumWords { .text = tr2(ctx, u"Amount"_s, u"টাকার অঙ্ক"_s) } },
        .kind = TRowKind::head,
        .key = key + u"-head"_s });
    int totals = 0;
    for (const PlItem &item : items) {
        // An item that is not a line is a total, held as plain paise, so the read after this
        // branch relies on the "continue".
        if (const auto *one = std::get_if<PlLine>(&item)) {
            all.append(line(ctx, *one));
            continue;
        }
        const qint64 paise = std::get<qint64>(item);
        // Totals have no name to make a key from, so they are numbered from 1 down the card, which
        // keeps their keys apart.
        all.append({ .cols = columns(),
            .cells = { QString(), NumWords { .text = AccWordsX::amt(ctx, double(paise) / 100), .bold = true } },
            .kind = TRowKind::total,
            .key = key + u"-total-"_s + QString::number(++totals) });
    }
    return all;
}

TableCard *PlCard::build(const Ctx &ctx) const { return new TableCard({ .rows = rows(ctx), .key = key }); }

QList<PlItem> ledgerLines(const Ctx &ctx, const AccBooks &books, const QList<LedgerAmount> &entries, const PlTaps &taps)
{
    QList<PlItem> lines;
    const QString language = AccWordsX::lang(ctx);
    for (const LedgerAmount &entry : entries) {
        // A ledger id that is not in the books still gets its line, named with a dash, so its
        // amount is not lost from the list; the tap passes on the id all the same.
        const AccLedger *ledger = books.ledger(entry.ledgerId);
        lines.append(PlLine { .name = ledger ? ledger->nameIn(language) : u"—"_s,
            .paise = entry.amountPaise(),
            .onTap = [open = taps.ledger, id = entry.ledgerId] { open(id); },
            .key = u"line-"_s + entry.ledgerId });
    }
    return lines;
}

qint64 sumPaise(const QList<LedgerAmount> &entries)
{
    // Adds whole paise, so nothing is rounded here; an empty list gives 0.
    qint64 sum = 0;
    for (const LedgerAmount &entry : entries)
        sum += entry.amountPaise();
    return sum;
}
