#pragma once
// A board of every room state at 5 March 2026, 10:00, with the setup it stands on: free 101
// (next booking), arriving 102, staying 103 (ID due, AC off), leaving 104 (sent as "staying"),
// late 201 (sent as "staying", out at 9:50), clean 202 (held tonight), repair 203, and 301 on a
// floor the setup does not know. Two arrivals: one with its rooms given (102 ready, 103 not),
// one with none given.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace BoardFixture {

inline const QDateTime at = QDateTime(QDate(2026, 3, 5), QTime(10, 0));

// A booking as the service writes it; `rooms` are given room ids, `inRooms` the rooms with a
// guest in since its check-in.
QJsonObject booking(const QString &id, qint64 number, const QString &name, const QString &checkIn,
    const QString &checkOut, const QStringList &rooms = {}, const QStringList &inRooms = {}, double paid = 1000);
QJsonObject room(const QString &id, const QString &number, const QString &floor, const QString &state,
    const QString &bookingId = {});
QJsonObject board();
QJsonObject setup();

} // namespace BoardFixture
