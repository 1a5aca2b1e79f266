#pragma once
// One small answer of each report as the service writes it, over December 2026 (the fake clock's
// month), and the fake service's report routes answering them.

#include <QJsonObject>
#include <QString>

class FakeService;

QJsonObject repSpanJson(const QString &from = QStringLiteral("2026-12-01"), const QString &to = QStringLiteral("2026-12-15"));
QJsonObject repWorkJson();
QJsonObject repDuesJson();
QJsonObject repMoneyJson();
QJsonObject repPersonJson();
QJsonObject repCancelledJson();
QJsonObject repOperatorsJson();
QJsonObject repOperatorJson();
// `rows` stays of the sample's kinds in turn: a walk-in in the house, a booked stay with a bill,
// a 24-hour stay.
QJsonObject repRegisterJson(int rows = 3);
QJsonObject repSeasonsJson();
QJsonObject repRoomsJson();
QJsonObject repBooksJson();
QJsonObject repFilledJson();
QJsonObject repFilledMonthJson();
QJsonObject repNightJson();
QJsonObject repDashboardJson();
// The day's figures at 6:30 PM on 15 December 2026: 7 of 9 rooms sold, cash and a UPI refund,
// Ananya without a number of her own, and three members: one with a mobile, one without a user
// id or mobile, one with a nine-digit number.
QJsonObject repSummaryJson();
// December 2026 for the accountant's workbook: a record on each sheet, the books started.
QJsonObject repMonthExcelJson();

// Every report of every hotel, answered with the answers above.
void answerReports(FakeService &service);
