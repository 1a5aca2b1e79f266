#pragma once
// A stay priced night by night before it is saved: each night takes the rate of the first
// season that covers it and prices the room type, the kind of stay and the AC choice; the other
// nights take the line's own rate. The service works out a saved booking's money itself.

#include "booking.h"
#include "features/setup/setup_data/setup_records.h"

#include <QHash>

// One line of a stay being priced, per room of the line's type.
struct PricedLine {
    qint64 guestsIncluded = 0;
    qint64 maxGuests = 0;
    double rate = 0;
    qint64 rooms = 0;
};

// The nights from `from`'s date split into parts by the season that prices them, in the order
// of each part's first night. `agreed` (by season id) overrides a season's current rate.
QList<RatePart> priceParts(const QString &roomTypeId, const QString &kind, const QDate &from, qint64 count,
                           double baseRate, const QList<Season> &seasons,
                           const std::optional<QHash<QString, double>> &agreed = std::nullopt, bool noAc = false);

// The money summary of a stay; `roomAmount` is the caller's sum of the lines' parts. Nothing is
// rounded; children are all charged, adults only beyond those the rooms include.
BookingMoney bookingMoney(const QList<PricedLine> &lines, qint64 nights, qint64 adults, qint64 children,
                          double extraAdultRate, double childRate, double paid, double roomAmount);
