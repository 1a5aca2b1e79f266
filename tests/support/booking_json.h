#pragma once
// Small bookings and boards as the service writes them, for the tests of their readers and
// calls. The booking leaves on 7 March 2026 at 11:00 after four nights from the 3rd.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

QJsonObject bookingMoneyJson(double total = 6000, double paid = 1000);
QJsonObject bookingLineJson(const QString &typeId, double rooms, const QJsonArray &parts = {}, bool noAc = false,
                            const QString &roomId = {});
// Every required key of a booking and no optional one.
QJsonObject bookingJson(const QJsonArray &lines = {bookingLineJson(QStringLiteral("t1"), 2)},
                        const QString &id = QStringLiteral("b1"));
QJsonObject boardRoomJson(const QString &id, const QString &state, const QString &bookingId = {});
// A board at 5 March 2026, 10:00.
QJsonObject boardJson(const QJsonArray &rooms, const QJsonArray &bookings = {bookingJson()},
                      const QJsonArray &arriving = {});
