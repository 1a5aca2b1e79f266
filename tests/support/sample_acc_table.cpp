/*
 * Generates a ledger statement of any length in one pass, keeping a running balance and both
 * totals as it goes, so the total row agrees with the entries above it. Amounts, dates and names
 * come from the entry's index, which makes every run alike.
 */
#include "sample_acc_table.h"

#include "core/format/l10n_x.h"
#include "features/accounts/accounts_words.h"

using namespace Qt::StringLiterals;

QList<TCol> sampleAccColumns()
{
    return { { .width = 84 }, { .flex = 3 }, { .width = 84 }, { .flex = 1 }, { .flex = 1 }, { .flex = 1 } };
}

QList<TRow> sampleAccRows(const Ctx &ctx, int entries, std::function<void(int)> tapped)
{
    const QList<TCol> cols = sampleAccColumns();
    const auto figure = [](QString text) { return NumWords { .text = std::move(text) }; };
    QList<TRow> rows;
    rows.reserve(entries + 2);
    rows.append({ .cols = cols,
        .cells = { tr2(ctx, u"Date"_s, u"তারিখ"_s), tr2(ctx, u"Particulars"_s, u"বিবরণ"_s), tr2(ctx, u"Vch Type"_s, u"ধরন"_s),
            figure(tr2(ctx, u"Debit"_s, u"ডেবিট"_s)), figure(tr2(ctx, u"Credit"_s, u"ক্রেডিট"_s)),
            figure(tr2(ctx, u"Balance"_s, u"ব্যালেন্স"_s)) },
        .kind = TRowKind::head,
        .key = u"stmt-head"_s });
    const QStringList names { u"Ravi Das"_s, u"Sunrise Tours"_s, u"Digha Fish Supply"_s, u"অমিত সেনগুপ্ত"_s, u"Cash"_s };
    double balance = 0;
    double debits = 0;
    double credits = 0;
    const QDate first(2025, 4, 1);
    for (int i = 0; i < entries; ++i) {
        const bool sale = i % 2 == 0;
        // Amounts vary but repeat from run to run, with paise in quarters: entry 3 gives 850 +
        // 2,931 + 0.75 = 3,781.75.
        const double amount = 850 + (i * 977) % 24000 + (i % 4) * 0.25;
        const bool cancelled = i % 7 == 6;
        // A cancelled entry still shows its amount, but moves neither the balance nor the totals,
        // so its row repeats the balance before it.
        if (!cancelled) {
            balance += sale ? amount : -amount;
            (sale ? debits : credits) += amount;
        }
        const QString type = sale ? u"sales"_s : u"receipt"_s;
        // Twelve entries share a day, so entry 12 is the first on 2 April. A sale fills only the
        // debit cell, a receipt only the credit.
        TRow row { .cols = cols,
            .cells = { AccWordsX::tallyDate(ctx, first.addDays(i / 12)),
                NameSubWords { .name = names[i % names.size()],
                    .sub = sale ? tr2(ctx, u"Booking "_s, u"বুকিং "_s) + L10nX::n(ctx, 1200 + i) : tr2(ctx, u"Into Cash"_s, u"নগদ-এ জমা"_s),
                    .struck = cancelled },
                AccWordsX::vType(ctx, type), figure(sale ? AccWordsX::amt(ctx, amount) : QString()),
                figure(sale ? QString() : AccWordsX::amt(ctx, amount)), figure(AccWordsX::drcr(ctx, balance)) },
            .muted = cancelled,
            .key = u"stmt-row-"_s + QString::number(i) };
        // Without a callback no row is made tappable.
        if (tapped && i % 3 == 0)
            row.onTap = [tapped, i] { tapped(i); };
        rows.append(std::move(row));
    }
    rows.append({ .cols = cols,
        .cells = { QString(), tr2(ctx, u"Total"_s, u"মোট"_s), QString(), figure(AccWordsX::amt(ctx, debits)),
            figure(AccWordsX::amt(ctx, credits)), figure(AccWordsX::drcr(ctx, balance)) },
        .kind = TRowKind::total,
        .key = u"stmt-total"_s });
    return rows;
}
