#pragma once
// The cards of the profit and loss and the balance sheet: a head row with the card's title and
// "Amount", then lines (a section head or result in bold, its ledgers indented under it, a tone
// for profit or loss) and total rows. Amounts are kept in paise.

#include "features/accounts/acc_widgets/table_card.h"

#include <QList>
#include <QString>

#include <functional>
#include <variant>

struct Ctx;

struct PlLine {
    QString name;
    QString sub;
    qint64 paise = 0;
    bool head = false;
    std::function<void()> onTap;
    // "gp" a gross profit, "np" a net profit, "nl" any loss; else none.
    QString tone;
    QString key;
};

// A line, or a bare number: a total row.
using PlItem = std::variant<PlLine, qint64>;

struct PlCard {
    static constexpr qreal headIndent = 16;
    static constexpr qreal lineIndent = 30;
    static constexpr int mostFigureWidth = 170;

    QString title;
    QList<PlItem> items;
    QString key;

    QList<TRow> rows(const Ctx &ctx) const;
    TableCard *build(const Ctx &ctx) const;
};

// What the report's lines open.
struct PlTaps {
    std::function<void(const QString &ledgerId)> ledger;
    std::function<void()> opening;
    std::function<void()> profitLoss;
    std::function<void()> dues;
};

struct AccBooks;
struct LedgerAmount;

// One line per ledger amount, in order: the name in the context's language ("—" for a ledger the
// books do not know), opening the ledger's statement.
QList<PlItem> ledgerLines(
    const Ctx &ctx, const AccBooks &books, const QList<LedgerAmount> &entries, const PlTaps &taps);
// The sum of the amounts.
qint64 sumPaise(const QList<LedgerAmount> &entries);
