#pragma once
// How the hotel chooser words and narrows its list.

#include "core/auth/hotel_summary.h"

#include <QList>
#include <QString>

struct Ctx;

// "1 person", "0 people", "12 people"; Bengali "১২ জন".
QString memberCountText(const Ctx &ctx, qint64 count);
// The town and " · " when there is a town, then the number of members.
QString hotelLineText(const Ctx &ctx, const HotelSummary &hotel);
// The hotels whose name, or else town, contains the trimmed search in any case, in their order;
// every hotel for a blank search.
QList<HotelSummary> hotelsMatching(const QList<HotelSummary> &hotels, const QString &search);
