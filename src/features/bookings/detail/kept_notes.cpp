/*
 * Compares the rate parts a booked line was priced by with the parts the same stay would get now,
 * and words the differences on season nights in the user's language. keptNotes walks today's
 * parts, looks each season up by its id among the booked ones and hands the result to one of two
 * note builders. Equal rates give no note.
 */
#include "kept_notes.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/bookings/booking_prices.h"
#include "features/setup/setup_data/setup_data.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The booked part a season's nights were priced by when the season did not exist yet: the base
// part, else the first.
const RatePart &priorPart(const QList<RatePart> &booked)
{
    // booked must not be empty, because first() is the fallback; keptNotes returns early on an
    // empty list before it can get here.
    const auto base = std::find_if(booked.cbegin(), booked.cend(), [](const RatePart &part) { return !part.seasonId; });
    return base != booked.cend() ? *base : booked.first();
}

QString bookedBeforeNote(const Ctx &ctx, const RatePart &current, const RatePart &kept)
{
    const QString nights = BookingWordsX::nightList(ctx, current.nights);
    const QString rate = L10nX::money(ctx, kept.rate);
    return tr2(ctx, u"Booked before the "_s + current.seasonName + u" rate was set, so "_s + nights + u" stay at "_s + rate + u"."_s,
        current.seasonName + u"-এর ভাড়া ঠিক হওয়ার আগে বুক হয়েছে, তাই "_s + nights + u" "_s + rate + u"-তেই থাকবে।"_s);
}

QString rateRaisedNote(const Ctx &ctx, const RatePart &current)
{
    const QString rate = L10nX::money(ctx, current.rate);
    return tr2(ctx, u"New bookings now pay "_s + rate + u" on "_s + current.seasonName + u" nights. This booking keeps its rate."_s,
        u"নতুন বুকিংয়ে এখন "_s + current.seasonName + u"-এর রাতে "_s + rate + u"। এই বুকিংয়ের ভাড়া একই থাকবে।"_s);
}

} // namespace

QStringList keptNotes(const Ctx &ctx, const Booking &booking, const BookingLine &line, const SetupData &setup)
{
    const QList<RatePart> booked = booking.partsOf(line);
    if (booked.isEmpty())
        return {};
    // Priced as the same stay would be today; a line without AC is compared with rates without AC.
    const QList<RatePart> current = priceParts(line.roomTypeId, booking.kind, booking.checkIn.date(), booking.length,
        line.rate, setup.seasons(), std::nullopt, line.noAc);
    QStringList notes;
    // Only today's parts are walked, so a season that was booked but no longer applies gives no
    // note.
    for (const RatePart &part : current) {
        if (!part.seasonId)
            continue;
        const auto same = std::find_if(
            booked.cbegin(), booked.cend(), [&](const RatePart &b) { return b.seasonId == part.seasonId; });
        // Booked at a base rate of 2000 with a season now at 2500, the nights are said to stay at
        // 2000. A season booked at 2500 and now at 3000 gives the other note, with 3000 in it; a
        // lowered rate does the same, since the test is for any difference.
        if (same == booked.cend())
            notes << bookedBeforeNote(ctx, part, priorPart(booked));
        else if (same->rate != part.rate)
            notes << rateRaisedNote(ctx, part);
    }
    return notes;
}
