/*
 * Turns a season and a day into a state, and that state into a tone and English or Bengali
 * wording. seasonState makes the one comparison of dates, and both the tone and the label follow
 * from it. The wording functions hold no data of their own: they take the language from the Ctx,
 * and only localToday reads the clock.
 */
#include "season_words.h"

#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/setup/setup_data/setup_dates.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QDate localToday() { return Clock::current().now().toLocalTime().date(); }

std::pair<SeasonState, qint64> seasonState(const Season &season, const QDate &today)
{
    // Both ends of a season are inclusive, so one whose last night is today is still on now and
    // turns over tomorrow.
    if (season.lastNight < today)
        return { SeasonState::over, 0 };
    // nightsBetween counts both ends: from the 3th to the 5th it gives 3, and taking off 1 leaves
    // the 2 days still to wait.
    if (season.firstNight > today)
        return { SeasonState::soon, nightsBetween(today, season.firstNight) - 1 };
    return { SeasonState::now, 0 };
}

Tone seasonStateTone(SeasonState state)
{
    switch (state) {
    case SeasonState::now:
        return Tone::Season;
    case SeasonState::soon:
        return Tone::Blue;
    // Leaves the switch for the shared return below, so a value outside the enum would also come
    // out muted.
    case SeasonState::over:
        break;
    }
    return Tone::Muted;
}

QString nightsWords(const Ctx &ctx, qint64 nights)
{
    const QString n = L10nX::n(ctx, double(nights));
    return tr2(ctx, nights == 1 ? u"1 night"_s : n + u" nights"_s, n + u" রাত"_s);
}

namespace SeasonWordsX {

QString seasonDates(const Ctx &ctx, const Season &season)
{
    return BookingWordsX::dayRange(ctx, season.firstNight, season.lastNight) + u" · "_s
        + nightsWords(ctx, nightsBetween(season.firstNight, season.lastNight));
}

QString seasonRates(const Ctx &ctx, const Season &season, const SetupData &data)
{
    QList<double> rates;
    for (const RoomType &type : data.roomTypes()) {
        // The loop runs over the document's room types, so a type without a night rate is left out
        // of both the count and the range.
        if (const std::optional<double> night = season.rateFor(type.id, u"night"_s))
            rates << *night;
    }
    // This has to come before the minimum and maximum are read: on an empty list both iterators
    // would be the end and could not be dereferenced.
    if (rates.isEmpty())
        return tr2(ctx, u"No season rates yet"_s, u"সিজনের ভাড়া এখনও দেওয়া হয়নি"_s);
    const auto [low, high] = std::minmax_element(rates.cbegin(), rates.cend());
    const qsizetype n = rates.size();
    const QString count = tr2(ctx, n == 1 ? u"1 room type"_s : L10nX::n(ctx, double(n)) + u" room types"_s,
        L10nX::n(ctx, double(n)) + u" ধরনের রুম"_s);
    const QString min = L10nX::money(ctx, *low);
    // One price for all types is said once, not as a range from a sum to itself.
    if (*low == *high)
        return tr2(ctx, count + u" · "_s + min + u" a night"_s, count + u" · রাতে "_s + min);
    const QString max = L10nX::money(ctx, *high);
    return tr2(ctx, count + u" · "_s + min + u" to "_s + max + u" a night"_s, count + u" · রাতে "_s + min + u" থেকে "_s + max);
}

QString seasonStateLabel(const Ctx &ctx, const Season &season) { return seasonStateLabel(ctx, season, localToday()); }

QString seasonStateLabel(const Ctx &ctx, const Season &season, const QDate &today)
{
    const auto [state, ahead] = seasonState(season, today);
    switch (state) {
    case SeasonState::now:
        return tr2(ctx, u"On now"_s, u"এখন চলছে"_s);
    case SeasonState::soon: {
        if (ahead <= 1)
            return tr2(ctx, u"Starts tomorrow"_s, u"কাল থেকে"_s);
        const QString n = L10nX::n(ctx, double(ahead));
        return tr2(ctx, u"In "_s + n + u" days"_s, n + u" দিন পরে"_s);
    }
    case SeasonState::over:
        break;
    }
    return tr2(ctx, u"Over"_s, u"শেষ হয়েছে"_s);
}

} // namespace SeasonWordsX
