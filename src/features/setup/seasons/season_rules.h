#pragma once
// The season editor's rules without views: the one-tap fills from the normal rates, the clash of
// two seasons, the bookings that already have nights in a saved season, and the year bar's
// placing of dates and month labels.

#include "features/setup/setup_data/setup_drafts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct Booking;

// The fill keys: "p10", "p15", "p20", "p25", "r500" and "clear".
// A normal rate raised by the fill: none for none or "clear"; "r500" adds ₹500 to the whole
// rupees; "pN" raises by N % to the nearest ₹50, a half going up.
DraftRate filledRate(const DraftRate &normal, const QString &key);
// The four season rates the fill gives a room type.
SeasonRateDraft filledRates(const RoomType &type, const QString &key);

// The first season of `data` other than `savedId` sharing a night with first..last.
std::optional<Season> clashOf(const SetupData &data, const std::optional<QString> &savedId, const QDate &first,
    const QDate &last);

struct SeasonBookings {
    qsizetype count = 0;
    // Each guest once, in list order, at most six.
    QStringList names;
};

// The bookings not cancelled with at least one night within the season.
SeasonBookings bookingsIn(const QList<Booking> &bookings, const Season &season);

namespace YearStripPlan {

// The share of the twelve months from `start` (the first of a month) at which `date` stands,
// between 0 and 1.
qreal at(const QDate &start, const QDate &date);
// Every month, every second or every third one is labelled at this bar width.
int labelEvery(qreal barWidth);

} // namespace YearStripPlan
