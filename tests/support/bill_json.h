#pragma once
// Bills and the answers of the bill calls as the service writes them: every key filled, so a
// test changes or drops the one it is about.

#include <QJsonArray>
#include <QJsonObject>

// A GST bill of two nights in two rooms, part paid, changed once, with a late check-out.
QJsonObject billJson(const QString &id = QStringLiteral("bl1"));
QJsonObject billRowJson();
QJsonObject billPaymentJson();
QJsonObject billEditJson();
QJsonObject timeChargeJson();
QJsonObject billBriefJson(const QString &id = QStringLiteral("bl1"));
QJsonObject billListJson();
QJsonArray duesJson();
QJsonObject moneyTodayJson();
QJsonArray toBillJson();
QJsonObject billSettingsJson();
QJsonObject shareLinkJson();
