/*
 * Prices a stay that is still being edited. priceParts groups the nights of one line by the season
 * that prices them; the caller sums the parts and passes that sum to bookingMoney, which adds the
 * guest charges. Both work on their arguments alone and keep no state.
 */
#include "booking_prices.h"

#include <algorithm>

namespace {

// The first season covering the night that has a rate for it; none for the line's own rate.
const Season *pricingSeason(const QList<Season> &seasons, const QDate &night, const QString &roomTypeId,
                            const QString &kind, bool noAc)
{
    // Covering the night is not enough: a season without a rate for this type, kind and AC choice
    // is passed over and the next one tried. Where seasons overlap, list order decides.
    const auto found = std::find_if(seasons.cbegin(), seasons.cend(), [&](const Season &season) {
        return season.covers(night) && season.rateFor(roomTypeId, kind, noAc).has_value();
    });
    // Points into the caller's list, so it holds only while that list is unchanged.
    return found == seasons.cend() ? nullptr : &*found;
}

} // namespace

QList<RatePart> priceParts(const QString &roomTypeId, const QString &kind, const QDate &from, qint64 count,
                           double baseRate, const QList<Season> &seasons,
                           const std::optional<QHash<QString, double>> &agreed, bool noAc)
{
    QList<RatePart> parts;
    for (const QDate &night : rateNights(from, count)) {
        const Season *season = pricingSeason(seasons, night, roomTypeId, kind, noAc);
        const std::optional<QString> seasonId = season ? std::optional(season->id) : std::nullopt;
        // Parts need not be unbroken runs: if a season prices only the second of three nights, the
        // result is an own-rate part with nights one and three, then the season's part. Two empty
        // ids compare equal, which keeps own-rate nights together.
        auto part = std::find_if(parts.begin(), parts.end(), [&](const RatePart &known) { return known.seasonId == seasonId; });
        if (part == parts.end()) {
            RatePart fresh{seasonId, QString(), {}, baseRate, noAc};
            if (season) {
                fresh.seasonName = season->name;
                // The dereference relies on pricingSeason having found a rate with these same
                // arguments.
                fresh.rate = agreed && agreed->contains(season->id) ? agreed->value(season->id)
                                                                     : *season->rateFor(roomTypeId, kind, noAc);
            }
            // Inserting can move the list's storage, so `part` is taken anew from the result.
            part = parts.insert(parts.end(), fresh);
        }
        part->nights.append(night);
    }
    return parts;
}

BookingMoney bookingMoney(const QList<PricedLine> &lines, qint64 nights, qint64 adults, qint64 children,
                          double extraAdultRate, double childRate, double paid, double roomAmount)
{
    BookingMoney money;
    for (const PricedLine &line : lines) {
        money.rooms += line.rooms;
        money.guestsIncluded += line.guestsIncluded * line.rooms;
        money.maxGuests += line.maxGuests * line.rooms;
    }
    // With two rooms including 2 guests each, 5 adults leave 1 extra, charged for each night.
    // Fewer adults give 0, never a credit, and unused places do not offset children.
    money.extraAdults = std::max<qint64>(0, adults - money.guestsIncluded);
    money.extraAmount = extraAdultRate * double(money.extraAdults * nights);
    money.childAmount = childRate * double(children * nights);
    money.roomAmount = roomAmount;
    money.total = roomAmount + money.extraAmount + money.childAmount;
    money.paid = paid;
    return money;
}
