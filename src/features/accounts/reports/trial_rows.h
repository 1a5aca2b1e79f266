#pragma once
// The trial balance as table rows: the head, the opening difference on the side that balances it,
// the groups of the books with the balances of the ledgers under them (a closed group its total
// alone; the books' walk of the ledgers section), the profit and loss ledger and the service's
// totals. Group totals are added in paise;
// every other figure is shown as the service sent it. Pure values.

#include "features/accounts/acc_widgets/table_card.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/reports.h"
#include "features/accounts/ledgers/ledger_tree.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

struct Ctx;

struct TrialTaps {
    std::function<void(const QString &code)> toggle;
    std::function<void(const QString &ledgerId)> ledger;
    std::function<void()> opening;
};

struct TrialAsk {
    QSet<QString> open;
    bool phone = false;
};

QList<TRow> trialRows(
    const Ctx &ctx, const GroupWalk &walk, const TrialBalance &trial, const TrialAsk &ask, const TrialTaps &taps);

// The summary box's words.
QString trialSummary(const Ctx &ctx, const TrialBalance &trial);

// Every top group is open: the button closes them all.
bool allTopsOpen(const GroupWalk &walk, const QSet<QString> &open);
// The codes of every group, at every level.
QSet<QString> allGroupCodes(const AccBooks &books);
// The groups open when the tab starts.
QSet<QString> trialOpenAtStart();
