#pragma once
// What a walk-in costs and what it must hold before it is sent: the nights priced by season
// from the hotel's today, the extra adults and children, and the checks of the form.

#include "features/bookings/booking.h"
#include "features/setup/setup_data/setup_records.h"

#include <QMap>

struct Ctx;

struct WalkInPrice {
    QList<RatePart> parts;
    // The parts' money for one room.
    double roomsSum = 0;
    qint64 extraAdults = 0;
    double extraAdultRate = 0;
    double extraMoney = 0;
    double childMoney = 0;
    double total = 0;

    // The money of the nights no season prices.
    double ownRateMoney() const;
};

WalkInPrice walkInPrice(const RoomType &type, const QList<Season> &seasons, const QDate &firstNight, qint64 nights,
    double rate, qint64 adults, qint64 children, bool noAc);

// The type is let with AC and has a rate without it, so the desk may choose.
bool walkInOffersNoAc(const RoomType &type);
// The type's nightly rate for the AC choice, in whole rupees.
qint64 walkInDefaultRate(const RoomType &type, bool noAc);
// The first night's date moved on by the nights, at the hotel's check-out time ("HH:MM").
QDateTime walkInCheckOut(const QDate &firstNight, qint64 nights, const QString &checkOutTime);
// Trimmed, each run of white space inside as one blank.
QString walkInName(const QString &typed);

struct WalkInForm {
    // As typed.
    QString mobile;
    QString name;
    qint64 rate = 0;
    double amount = 0;
    std::optional<QString> mode;
    double total = 0;
};

// The messages by field ("mobile", "name", "rate", "amount"); empty when the walk-in may go.
QMap<QString, QString> walkInErrors(const Ctx &ctx, const WalkInForm &form);
