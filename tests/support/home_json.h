#pragma once
// Small setup documents and today's answers as the service writes them, for the home page's tests.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// `rooms` rooms of one type on the floors "Ground" (f1) and "First" (f2); no type without rooms
// when `types` is false.
QJsonObject setupDocJson(int rooms, bool types = true, const QString &hotelName = QStringLiteral("Sagarika"));
// Today's answer with the given arrivals and departures.
QJsonObject todayAnswerJson(qint64 bookings, const QJsonArray &arriving = {}, const QJsonArray &leaving = {},
    qint64 freeTonight = 4, qint64 inService = 12);
