#pragma once
// A hotel for check-in tests at 5 March 2026, 10:00: Deluxe (AC) and Standard rooms on the
// Ground floor (101, 102 Deluxe; 103, 104 Standard, 104 under repair) and the First floor (201,
// 202 Deluxe; 203 Standard), and 301 Deluxe on a floor the setup does not know. Booking b7
// (number 7, Rina Das) arrives today; other bookings may hold or fill rooms on the board.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace CheckInScene {

inline const QDateTime at = QDateTime(QDate(2026, 3, 5), QTime(10, 0));

QJsonObject setup(const QStringList &paymentModes = { QStringLiteral("cash"), QStringLiteral("upi") });

struct Line {
    QString typeId;
    int rooms = 1;
    bool noAc = false;
    QString pinnedRoomId;
};

struct Stay {
    QString roomId;
    bool out = false;
    bool moved = false;
};

// Booking b7 with these lines, given rooms and stays; room ids are "r" + the number.
QJsonObject booking(const QList<Line> &lines, const QStringList &given = {}, const QList<Stay> &stays = {},
    double total = 6000, double paid = 1000, const QString &id = QStringLiteral("b7"));

struct BoardRoom {
    QString id;
    QString state = QStringLiteral("free");
    QString bookingId;
    bool dirty = false;
};

// Every setup room on the board, free unless listed.
QJsonObject board(const QList<BoardRoom> &rooms, const QJsonArray &bookings, bool cleanOn = true);

// A booking of someone else in a room.
QJsonObject guestBooking(const QString &id, const QString &name, const QString &roomId);

} // namespace CheckInScene
