#pragma once
// The details the history keeps of a write the demo keeps: the keys its sentence reads, so the
// entry reads as a sentence and not as the service's summary.

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

// A booking, front-desk or booking-money write, from the booking as it stands after it: its
// number and guest, its dates, lines, seasons and rooms, the rooms it names, when and what is due.
QJsonObject bookingDetails(const QString &action, const QJsonObject &booking, const QStringList &roomIds,
    const QDateTime &now);

// A setup or season write, from the setup before and after it, the rooms it touched and the id
// its path named: the rooms by number with their floor and type, a room type's changed fields,
// a season's nights and rates.
QJsonObject setupDetails(const QString &action, const QJsonObject &before, const QJsonObject &after,
    const QStringList &roomIds, const QString &id);
