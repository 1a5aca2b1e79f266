#pragma once
// The reports dashboard of a sample hotel, worked out from its setup (rooms by type, rooms under
// repair, rates and seasons) and the day asked: each night's rooms filled follows the weekday,
// the season in force and how far ahead it lies, steady for a given hotel and night, so every
// period choice agrees with every other. The hotel counts as started with the system 15 days
// into this financial year, so "year" has no year before it.

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

struct DemoDashboardAsk {
    // "today", "month", "last", "year" or "pick".
    QString per;
    // A pick's days.
    std::optional<QDate> from;
    std::optional<QDate> to;
};

// `booksFrom`: where the hotel's account books start; none while they are not started (then the
// answer carries no expenses).
QJsonObject demoDashboard(const QJsonObject &setup, const QString &hotelId, const DemoDashboardAsk &ask, const QDate &today,
    const std::optional<QDate> &booksFrom);
