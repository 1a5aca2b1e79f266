#pragma once
// A small hotel's setup and calendar answers as the service writes them, for the calendar's
// tests. Two room types: "t1" AC Double (4 rooms, ₹2,500 a night, ₹3,200 over Christmas) and
// "t2" Non-AC Single (2 rooms, ₹1,200). The seasons are listed later start first.

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <optional>

QJsonObject calSetupJson();
// Rooms booked of each type on `date`.
QJsonObject calNightJson(const QDate &date, qint64 bookedT1, qint64 bookedT2 = 0);
// From `from` to `to`, with today on the fake clock's day (15 December 2026).
QJsonObject calendarJson(const QDate &from, const QDate &to, const QJsonArray &nights, const QJsonArray &bookings = {});
// Every night of the range with the same rooms booked, but those given in `booked`.
QJsonObject calendarRangeJson(const QDate &from, const QDate &to, const QMap<QDate, std::pair<qint64, qint64>> &booked = {});
// The day totals of the range from the same rooms booked per night, out of `inService` rooms.
QJsonObject calDaysJson(const QDate &from, const QDate &to, const QMap<QDate, std::pair<qint64, qint64>> &booked = {},
    qint64 inService = 6);
// A booking of "t1" rooms over `nights` nights from `first`: given room `roomId`, or waiting
// for room numbers without one; its run in `state` ("booked", "in" or "left").
QJsonObject calBookingJson(qint64 number, const QString &name, const QDate &first, int nights,
    const std::optional<QString> &roomId = std::nullopt, qint64 rooms = 1, const QString &state = QStringLiteral("booked"));
