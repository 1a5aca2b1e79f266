#pragma once
// What the expense dialog works out from the desk's data and what is typed: the head an expense
// goes to, the tiles and other heads, the payment modes offered, the money ledger a mode pays
// from, and every message a save shows at once. Amounts are compared in integer paise.

#include "features/accounts/books/figures.h"

#include <QString>
#include <QStringList>

#include <optional>

struct Ctx;

namespace ExpenseHeads {
// The head "Something else".
inline constexpr char16_t otherCode[] = u"other_expenses";
bool isOther(const AccLedger &head);
// The desk's heads shown as tiles, in the service's order.
QList<AccLedger> tiles(const AccDesk &desk);
// The heads of the "Something else" drop-down: those not on a tile and "Something else" itself.
QList<AccLedger> others(const AccDesk &desk);
// The first head "Something else"; none without one.
const AccLedger *other(const AccDesk &desk);
} // namespace ExpenseHeads

// The head the expense goes to: the chosen other head (else the tile's own) under
// "Something else", else the chosen tile.
std::optional<QString> headLedger(
    const AccDesk &desk, const std::optional<QString> &chosen, const std::optional<QString> &chosenOther);

// The setup's modes in their order, else cash, UPI and bank; the current mode added when missing.
QStringList expenseModes(const QStringList &setupModes, const std::optional<QString> &current);
// The money ledger the mode pays from: UPI's, the card's, else the bank's; none when not set.
const AccLedger *modeLedger(const AccDesk &desk, const QString &mode);

struct ExpenseAsk {
    std::optional<QString> head;
    QString note;
    qint64 amountPaise = 0;
    std::optional<QString> mode;
    // The expense changed, none for a new one.
    std::optional<Voucher> change;
    std::optional<QString> reason;
    bool mayChange = false;
    bool maySetup = false;
};

struct ExpenseErrors {
    std::optional<QString> head;
    std::optional<QString> note;
    std::optional<QString> amount;
    std::optional<QString> general;
    std::optional<QString> reason;

    bool any() const { return head || note || amount || general || reason; }
    bool operator==(const ExpenseErrors &) const = default;
};

// Every check at once, each message in its place.
ExpenseErrors expenseErrors(const Ctx &ctx, const AccDesk &desk, const ExpenseAsk &ask);
// "Front desk can add up to ₹2,000 an expense."
QString deskLimitWords(const Ctx &ctx, double limit);
