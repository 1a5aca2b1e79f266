/*
 * Words the calendar's replies to a guest and finds the night rate behind them. freeRoomsText puts
 * the hotel line first, keeps the rows with rooms left, and then lets either withRooms or whenFull
 * write the rest, so an answer with no free row becomes an apology. Rates in the message come from
 * the low and high already in each row; nightRate is not called here.
 */
#include "calendar_words.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Used both to look up season rates and to word a stay's length, so the two agree on the kind of
// stay.
const QString nightKind = u"night"_s;

QString hotelLine(const HotelDetails &hotel)
{
    return hotel.town.isEmpty() ? hotel.name : hotel.name + u", "_s + hotel.town;
}

// Entries that are blank or only spaces are skipped; the one found is returned as typed,
// untrimmed.
std::optional<QString> firstPhone(const HotelDetails &hotel)
{
    const auto found = std::find_if(hotel.phones.cbegin(), hotel.phones.cend(),
        [](const QString &phone) { return !phone.trimmed().isEmpty(); });
    return found == hotel.phones.cend() ? std::nullopt : std::optional(*found);
}

QStringList withRooms(const Ctx &ctx, const QString &stay, const QString &nights, const QList<FreeRoomsRow> &free,
    const std::optional<QString> &phone)
{
    QStringList lines { tr2(ctx, u"Rooms free for "_s + stay + u" ("_s + nights + u"):"_s,
        stay + u" ("_s + nights + u") খালি রুম:"_s) };
    for (const FreeRoomsRow &row : free) {
        const QString rooms = L10nX::rooms(ctx, int(row.free));
        const QString rate = CalendarWordsX::rateWords(ctx, row);
        lines.append(tr2(ctx, u"• "_s + row.type.name + u": "_s + rooms + u", "_s + rate + u" a night"_s,
            u"• "_s + row.type.name + u": "_s + rooms + u", রাতে "_s + rate));
    }
    lines.append(phone ? tr2(ctx, u"To book, reply here or call "_s + *phone + u"."_s,
                             u"বুক করতে এখানে লিখুন বা ফোন করুন "_s + *phone + u"।"_s)
                       : tr2(ctx, u"To book, reply here."_s, u"বুক করতে এখানে লিখুন।"_s));
    return lines;
}

// Without a phone number the apology stands alone.
QStringList whenFull(const Ctx &ctx, const QString &stay, const std::optional<QString> &phone)
{
    QStringList lines { tr2(ctx, u"Sorry, we are full for "_s + stay + u"."_s,
        u"দুঃখিত, "_s + stay + u" আমাদের সব রুম ভর্তি।"_s) };
    if (phone)
        lines.append(tr2(ctx, u"Call "_s + *phone + u" for other dates."_s,
            u"অন্য তারিখের জন্য ফোন করুন "_s + *phone + u"।"_s));
    return lines;
}

} // namespace

// The type must have a rate of its own for the AC choice, or no season is asked at all. After that
// the order of the seasons decides: with a base of 2000, a first covering season without a rate
// for this type is passed over, and a second one at 2500 gives 2500.
std::optional<double> nightRate(const RoomType &type, const QList<Season> &seasons, const QDate &date, bool noAc)
{
    const std::optional<double> base = noAc ? type.rateNightNoAc : std::optional(type.rateNight);
    if (!base)
        return std::nullopt;
    for (const Season &season : seasons) {
        if (!season.covers(date))
            continue;
        if (const std::optional<double> rate = season.rateFor(type.id, nightKind, noAc))
            return rate;
    }
    return base;
}

namespace CalendarWordsX {

QString nightsWords(const Ctx &ctx, qint64 nights) { return BookingWordsX::stayLength(ctx, nightKind, nights); }

QString askDateWords(const Ctx &ctx, AskDateError error)
{
    switch (error) {
    case AskDateError::empty:
        return tr2(ctx, u"Type a date or pick one."_s, u"একটা তারিখ লিখুন বা বাছুন।"_s);
    case AskDateError::unclear:
        return tr2(ctx, u"Write it like 16 jan or 16/1."_s, u"এভাবে লিখুন: ১৬ জানুয়ারি বা ১৬/১।"_s);
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case AskDateError::past:
        break;
    }
    return tr2(ctx, u"That date has gone by. Pick today or later."_s, u"এই তারিখ চলে গেছে। আজ বা পরের তারিখ বাছুন।"_s);
}

// The low rate decides: without it the text is empty even if a high one is set. Equal rates, or a
// missing high, give a single amount.
QString rateWords(const Ctx &ctx, const FreeRoomsRow &row)
{
    if (!row.low)
        return {};
    if (row.low == row.high || !row.high)
        return L10nX::money(ctx, *row.low);
    return L10nX::money(ctx, *row.low) + u"–"_s + L10nX::money(ctx, *row.high);
}

QString freeRoomsText(const Ctx &ctx, const QDate &date, const HotelDetails &hotel, qint64 nights,
    const QList<FreeRoomsRow> &rows)
{
    // The second date is the day of leaving, not the last night: 3 nights from 10 March read as 10
    // to 13 March.
    const QString stay = BookingWordsX::dayDate(ctx, date) + u" – "_s + BookingWordsX::dayDate(ctx, date.addDays(nights));
    const QString nightWords = nightsWords(ctx, nights);
    const std::optional<QString> phone = firstPhone(hotel);
    QList<FreeRoomsRow> free;
    // Rows with no room left are dropped, so full types are not named to the guest.
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(free), [](const FreeRoomsRow &row) { return row.free > 0; });
    QStringList lines { hotelLine(hotel) };
    lines += free.isEmpty() ? whenFull(ctx, stay, phone) : withRooms(ctx, stay, nightWords, free, phone);
    return lines.join(u'\n');
}

} // namespace CalendarWordsX
