#pragma once
// What the opening balances tab works out, apart from its widgets: the edits in the order they
// were made, the rows shown and their order, each row's second line, the candidates to add, the
// rule of a debit or credit box, both totals and whether they agree, the words of the lock note,
// and the amount box's text and filter. Every amount here is whole paise, positive a debit.

#include "features/accounts/accounts_api.h"
#include "features/accounts/books/figures.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QObject;
class QValidator;
struct Ctx;

// Ledger ids with their new amounts, in the order the edits were made: a changed edit keeps its
// place, one removed and made again goes last.
class OpeningEdits {
public:
    std::optional<qint64> of(const QString &ledgerId) const;
    void set(const QString &ledgerId, qint64 paise);
    void remove(const QString &ledgerId);
    bool isEmpty() const { return all.isEmpty(); }
    const QList<std::pair<QString, qint64>> &entries() const { return all; }
    // What a save sends: rupees, in the edits' order.
    OpeningChanges changes() const;
    // After a save of `sent`: each edit whose value went out is dropped; one made or changed
    // meanwhile stays.
    void dropSent(const QList<std::pair<QString, qint64>> &sent);

    bool operator==(const OpeningEdits &) const = default;

private:
    QList<std::pair<QString, qint64>> all;
};

struct OpeningLine {
    QString ledgerId;
    QString name;
    QString nameBn;
    QString group;
    // The service's amount.
    qint64 amount = 0;
    bool isAuto = false;

    // The edit when there is one, else the service's amount.
    qint64 current(const OpeningEdits &edits) const { return edits.of(ledgerId).value_or(amount); }
    QString shownName(const Ctx &ctx) const;

    bool operator==(const OpeningLine &) const = default;
};

// The answer's rows, then the added ledgers and (editable, its opening missing) the cash ledger
// the answer lacks, at 0; ordered by group.
QList<OpeningLine> openingLines(const AccBooks &books, const AccOpening &opening, const QStringList &added);
// 1 for no group; else 100 × the top group's position (99 when unknown) + the group's own (0).
qint64 openingOrder(const AccBooks &books, const QString &group);
// The group's name, then "From Tollora" or "Typed".
QString openingSub(const Ctx &ctx, const AccBooks &books, const OpeningLine &line);
// The books' ledgers that may be added: typed, not removed, in a group of the assets or the
// liabilities (an unknown top group counts as one), not shown yet; in the books' order.
QList<AccLedger> openingCandidates(const AccBooks &books, const QList<OpeningLine> &lines);

enum class OpeningSide { debit, credit };
// The figure a side shows: the amount when it stands on that side, else 0.
qint64 sideFigure(qint64 current, OpeningSide side);
// A figure typed on one side clears the other; 0 leaves the other. None when the new amount is
// the service's own: the edit goes.
std::optional<qint64> cellEdit(qint64 current, OpeningSide side, qint64 typed, qint64 service);

struct OpeningTotals {
    qint64 debit = 0;
    qint64 credit = 0;
    bool equal() const { return debit == credit; }
    bool operator==(const OpeningTotals &) const = default;
};
OpeningTotals openingTotals(const QList<OpeningLine> &lines, const OpeningEdits &edits);
// "Debit and credit are equal: ₹…" or "Difference: ₹…. The trial balance shows it as …".
QString openingTotalsWords(const Ctx &ctx, const OpeningTotals &totals);
// "The books started on …": the frame's hint.
QString openingHint(const Ctx &ctx, const QDate &booksFrom);
// Open, locked for an owner or admin, or only theirs to change.
QString openingLockNote(const Ctx &ctx, const AccOpening &opening, bool setup);

// A box's text for its amount: empty for 0, "1200" for a whole amount, else "1200.50".
QString openingBoxText(qint64 paise);
// What a box's text counts as: 0 for an empty or unreadable one.
qint64 openingBoxPaise(const QString &text);
// Latin digits and at most one point with at most two digits after it: what the box shows is
// always what it gives.
QValidator *openingBoxFilter(QObject *parent);
