#pragma once
// The seven everyday entries that owners and managers write without knowing double entry: what
// each one asks, which ledgers it debits and credits, the lines of the voucher it makes and the
// narration it proposes. Every amount is read as integer paise.

#include "features/accounts/books/books.h"
#include "features/accounts/books/voucher.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct Ctx;

// In the order of the chooser's tiles and the palette's items.
enum class PlainKind { draw, loan, credit, paySup, contra, charges, salary };

const QList<PlainKind> &plainKinds();
// "draw", "loan", "credit", "paySup", "contra", "charges", "salary": the keys' endings.
QString plainName(PlainKind kind);
QString plainIcon(PlainKind kind);

namespace PlainWords {
QString title(const Ctx &ctx, PlainKind kind);
QString sub(const Ctx &ctx, PlainKind kind);
} // namespace PlainWords

// The ledgers the forms offer, from the live ledgers in book order.
struct PlainLists {
    // Cash in hand first, then the other cash and bank ledgers.
    QList<AccLedger> money;
    QList<AccLedger> banks;
    QList<AccLedger> loans;
    // The hotel's own creditors, not the ones the service made.
    QList<AccLedger> suppliers;
    // Fixed assets first, then what is bought or spent on, without the books' own heads.
    QList<AccLedger> bought;
};

PlainLists plainLists(const AccBooks &books);
// The first live ledger the books keep for that code ("drawings", "bank_charges", "salary",
// "interest"), or none.
const AccLedger *plainSystem(const AccBooks &books, const QString &code);

// What the form holds of the user's choices; none where nothing is chosen yet.
struct PlainChoices {
    PlainKind kind = PlainKind::draw;
    QString amount;
    QString interest;
    QString billNo;
    bool cashOut = false;
    std::optional<QString> from;
    std::optional<QString> loan;
    std::optional<QString> supplier;
    std::optional<QString> bought;
    std::optional<QString> bank;
    std::optional<QDate> day;
    std::optional<QDate> month;
};

// While none is chosen, the first loan and the first supplier.
void takeFirsts(PlainChoices &choices, const PlainLists &lists);

struct PlainSides {
    std::optional<QString> credit;
    std::optional<QString> debit;
};

// The credited and the debited ledger; an unset ledger of the settings stands as its empty id.
PlainSides plainSides(const AccBooks &books, const PlainChoices &choices);
// The From ledger: the chosen one, else cash for taking out and paying a supplier, else the bank.
QString plainFrom(const AccBooks &books, const PlainChoices &choices);
QString plainBank(const AccBooks &books, const PlainChoices &choices);

struct PlainPlan {
    QList<VLine> lines;
    QString type;
};

// The voucher's lines: a loan paid with interest the books can hold gives the loan's part, the
// interest and the money paid; every other entry one debit and one credit of the amount.
PlainPlan plainLines(PlainKind kind, qint64 amountPaise, const QString &creditId, const QString &debitId,
    qint64 interestPaise, const std::optional<QString> &interestId);
// None while either side has no ledger.
std::optional<PlainPlan> plainPlan(const AccBooks &books, const PlainChoices &choices);

// The narration proposed until the user writes their own.
QString plainNote(const Ctx &ctx, const AccBooks &books, const PlainChoices &choices);
// The salary month: the chosen one, else the month of the books' today.
QDate salaryMonth(const AccBooks &books, const PlainChoices &choices);
// The month before today's and today's, both as their first day.
QList<QDate> salaryMonths(const QDate &today);

// What the chosen loan still owes after this instalment: its part above the interest comes off.
qint64 loanLeftAfterPaise(const AccBooks &books, const PlainChoices &choices);

enum class PlainProblem { noAmount, interestAbove, noLedger };

// The first failing check of a save, none when it may be sent.
std::optional<PlainProblem> plainProblem(const AccBooks &books, const PlainChoices &choices);
QString plainProblemWords(const Ctx &ctx, PlainProblem problem);
