/*
 * Words a hotel's member count and its line of town and members, and narrows the hotel list by a
 * plain substring search.
 */
#include "hotel_words.h"

#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

QString memberCountText(const Ctx &ctx, qint64 count)
{
    const QString number = L10nX::n(ctx, double(count));
    if (L10nX::isBn(ctx))
        return number + u" জন"_s;
    // The singular is tested in English alone; the Bengali wording above is the same for every
    // count.
    return count == 1 ? u"1 person"_s : number + u" people"_s;
}

QString hotelLineText(const Ctx &ctx, const HotelSummary &hotel)
{
    const QString members = memberCountText(ctx, hotel.memberCount());
    return hotel.town().isEmpty() ? members : hotel.town() + u" · "_s + members;
}

QList<HotelSummary> hotelsMatching(const QList<HotelSummary> &hotels, const QString &search)
{
    // Both sides are lowered before comparing, so " DIG " finds a hotel in Digha.
    const QString wanted = search.trimmed().toLower();
    if (wanted.isEmpty())
        return hotels;
    QList<HotelSummary> shown;
    for (const HotelSummary &hotel : hotels) {
        if (hotel.name().toLower().contains(wanted) || hotel.town().toLower().contains(wanted))
            shown << hotel;
    }
    return shown;
}
