#pragma once
// The open hotel's books for every screen: the accounts service object, the cached answers (each
// dropped once no screen watches it, but the ledger names, which the command palette needs at
// once; each read again on the live tick, but a receipt photo and a join preview), and
// refreshAccounts, which every write in the books ends with. Day keys are "yyyy-mm-dd" texts.
//
//     container.watch(voucherProvider(id), this, [this](const AsyncValue<Voucher> &entry) { show(entry); });
//     refreshAccounts(container);

#include "accounts_api.h"
#include "core/state/provider.h"

#include <QString>

#include <compare>
#include <memory>
#include <optional>

class ProviderContainer;

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<AccountsApi>> accountsApiProvider;

// A day-book page: the period, the search text, the voucher type ("" all) and the skip.
struct DayBookKey {
    QString from;
    QString to;
    QString q;
    QString type;
    qint64 skip = 0;

    std::strong_ordering operator<=>(const DayBookKey &) const = default;
    bool operator==(const DayBookKey &) const = default;
};

struct StatementKey {
    QString ledgerId;
    QString from;
    QString to;

    std::strong_ordering operator<=>(const StatementKey &) const = default;
    bool operator==(const StatementKey &) const = default;
};

struct PeriodKey {
    QString from;
    QString to;

    std::strong_ordering operator<=>(const PeriodKey &) const = default;
    bool operator==(const PeriodKey &) const = default;
};

// The ledger that stays and the one joined into it.
struct JoinKey {
    QString into;
    QString from;

    std::strong_ordering operator<=>(const JoinKey &) const = default;
    bool operator==(const JoinKey &) const = default;
};

extern const AsyncProvider<AccBooks> accBooksProvider;
extern const AsyncProvider<AccOverview> accOverviewProvider;
extern const AsyncProvider<AccDesk> deskProvider;
extern const AsyncProvider<AccOpening> openingProvider;
extern const AsyncProvider<AccLedgerNames> accLedgerNamesProvider;
// Never with "all": the day book's print asks the service itself.
extern const AsyncFamily<DayBookPage, DayBookKey> dayBookProvider;
// Keeps the entry shown while it is read again.
extern const AsyncFamily<Voucher, QString> voucherProvider;
// By the first day of the month.
extern const AsyncFamily<AccExpenses, QString> expensesProvider;
extern const AsyncFamily<AccStatement, StatementKey> statementProvider;
extern const AsyncFamily<TrialBalance, QString> trialBalanceProvider;
extern const AsyncFamily<ProfitLoss, PeriodKey> profitLossProvider;
extern const AsyncFamily<BalanceSheet, QString> balanceSheetProvider;
// By any day of the month.
extern const AsyncFamily<GstMonth, QString> gstMonthProvider;
extern const AsyncFamily<BookingAccount, QString> bookingAccountProvider;
extern const AsyncFamily<LedgerUse, QString> ledgerUseProvider;
// A ledger's current statement link by its id; none when it has none.
extern const AsyncFamily<std::optional<ShareLink>, QString> statementLinkProvider;
// Left alone by the live tick and by refreshAccounts.
extern const AsyncFamily<std::optional<QByteArray>, QString> photoProvider;
extern const AsyncFamily<JoinPreview, JoinKey> joinPreviewProvider;

// After any write in the books: the booking account, books, overview, day book, ledger names,
// entries, statements, trial balance, profit and loss, balance sheet, GST, expenses, desk and
// opening balances are read again wherever watched (the others when next watched), in that
// order; then the bills' providers, with no bill or booking. Nothing is awaited.
void refreshAccounts(ProviderContainer &container);
