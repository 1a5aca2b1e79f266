#pragma once
// The account books' answers as the service writes them: every key filled, so a test changes or
// drops the one it is about. Small books of 8 groups and 12 ledgers (lodge "h1", books from
// 1 April 2025, April closed, May reopened, June open, today 14 June 2025), their vouchers and
// day-book pages, the figures, and the edge answers of the calls.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

QJsonObject accGroupJson(const QString &code, const QString &nature, const QJsonValue &parent, int position);
QJsonObject accLedgerJson(const QString &id, const QString &name, const QString &group);
QJsonArray accGroupsJson();
QJsonArray accLedgersJson();
QJsonObject accSettingsJson();
QJsonObject accBooksJson();

// A sale of a stay: the guest Dr 5,600; room rent Cr 5,000, food Cr 600.
QJsonObject saleVoucherJson(const QString &id = QStringLiteral("v1"));
// Cash received from the guest against the sale.
QJsonObject receiptVoucherJson(const QString &id = QStringLiteral("v2"));
// Tea and snacks paid from cash at the desk.
QJsonObject expenseVoucherJson(const QString &id = QStringLiteral("v3"));
// The sale cancelled: the guest Cr 5,600; room rent and food Dr.
QJsonObject saleReversalJson(const QString &id = QStringLiteral("v4"));
// A journal moving a booking's money to another ledger.
QJsonObject journalVoucherJson(const QString &id = QStringLiteral("v5"));
// A page of the first `entries` of those five (3 to 5), from `skip`, with its cards and totals.
QJsonObject dayBookPageJson(int entries = 4, int skip = 0, bool more = false);

QJsonObject accOverviewJson();
QJsonObject accDeskJson();
QJsonObject accExpensesJson();
QJsonObject accOpeningJson();
QJsonObject accStatementJson();
QJsonObject trialBalanceJson();
QJsonObject profitLossJson();
QJsonObject balanceSheetJson();
QJsonObject gstMonthJson();
QJsonObject bookingAccountJson();
QJsonObject ledgerNamesJson();
QJsonObject joinPreviewJson();
QJsonObject ledgerUseJson();
QJsonObject sortedSomethingElseJson();
QJsonObject accShareLinkJson();
QJsonObject photoCodeJson();
// The books with what the everyday entries need: two banks, a bank loan under a group below
// "loans" with its interest ledger, the owner's drawings, bank charges, salary, fixed assets,
// things bought and two suppliers (one the service's own). Today is 14 June 2025.
QJsonObject plainBooksJson();
