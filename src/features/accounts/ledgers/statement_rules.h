#pragma once
// What the statement tab says and lays out, apart from its widgets: the period it opens on, the
// balance in plain words, the opening's second line, the closing sums, the tags of joined
// ledgers, and the lines of the desktop table and of the phone list, each worded only once it is
// first drawn. Sums are made in whole paise.

#include "features/accounts/acc_widgets/phone_rows.h"
#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/books/statement.h"
#include "features/accounts/ledgers/ledger_kinds.h"
#include "features/accounts/period.h"

#include <QString>

#include <functional>
#include <memory>

struct Ctx;

// A year for a party ledger or one the books do not hold, else the month; never before the
// books' start.
Period statementStart(const AccBooks &books, const QString &ledgerId);

// "Owes us ₹1,500" and the others by group and closing balance; paise only when there are.
QString balanceWords(const Ctx &ctx, const QString &group, double closing);
// A debtor who owes: the balance words take the accent ink.
bool owesUs(const QString &group, double closing);
// Under "Opening balance": before the books, typed, or nothing.
QString openingNote(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger, const AccStatement &statement);

// The closing row's Debit and Credit: the period's sums with the opening on its side.
struct ClosingSums {
    qint64 debit = 0;
    qint64 credit = 0;
    bool operator==(const ClosingSums &) const = default;
};
ClosingSums closingSums(const AccStatement &statement);

// A joined ledger's tag in the header: "98765 43210 · joined 3 Mar".
QString joinedTagWords(const Ctx &ctx, const JoinedLedger &joined);

struct StatementLineTaps {
    // An entry's id.
    std::function<void(const QString &)> open;
};

// Head, opening, a row per line (or "Nothing in this period.") and closing; 96 px, then 30 : 14 :
// 11 : 11 : 13.
TRowSource statementTable(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger,
    std::shared_ptr<const AccStatement> statement, StatementLineTaps taps);
// Opening, a row per line (or "Nothing in this period.") and closing.
PhoneRowSource statementPhone(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger,
    std::shared_ptr<const AccStatement> statement, StatementLineTaps taps);
// One line as the phone list words it.
PhoneRowOptions statementPhoneLine(const Ctx &ctx, const AccBooks &books, const AccLedger &ledger,
    const AccStatement &statement, const StatementRow &line);
