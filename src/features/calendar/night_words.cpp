/*
 * Turns the figures of one night and the records of one booking into short texts. The wording goes
 * to tr2 as an English and a Bangla version, with counts, money and clock times formatted by L10nX
 * beforehand, so a new phrase needs both. Nothing is kept between calls: the result rests on the
 * arguments. Lines made of several parts collect them in a list and join them last, so an absent
 * part leaves no stray separator.
 */
#include "night_words.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"

using namespace Qt::StringLiterals;

QString stayHours(const Ctx &ctx, const SetupData &setup, const QDate &date)
{
    const QString in = L10nX::clock(ctx, setup.hotel().checkInTime);
    const QString out = L10nX::clock(ctx, setup.hotel().checkOutTime);
    // The guest leaves the day after `date`: a night of 15 Dec gives 16 Dec, and addDays carries
    // over the end of a month.
    const QString next = BookingWordsX::day(ctx, date.addDays(1));
    return tr2(ctx, u"From "_s + in + u" · out by "_s + out + u" on "_s + next,
        in + u" থেকে · "_s + next + u" "_s + out + u" পর্যন্ত"_s);
}

// The past is tested first, so a past night tells what was booked even if rooms stayed free. With
// free 3, cap 4 and booked 1, a night still to come gives "3" and "rooms free of 4 · 1 booked";
// the same night once past gives "1" and "room was booked, of 4".
NightFigure nightFigure(const Ctx &ctx, qint64 free, qint64 cap, qint64 booked, bool past)
{
    const QString capText = L10nX::n(ctx, double(cap));
    const QString bookedText = L10nX::n(ctx, double(booked));
    if (past)
        return { bookedText, tr2(ctx, (booked == 1 ? u"room was booked, of "_s : u"rooms were booked, of "_s) + capText, u"রুম বুক ছিল, মোট "_s + capText + u"টির মধ্যে"_s) };
    if (free > 0)
        return { L10nX::n(ctx, double(free)),
            tr2(ctx, (free == 1 ? u"room free of "_s : u"rooms free of "_s) + capText + u" · "_s + bookedText + u" booked"_s,
                u"রুম খালি, মোট "_s + capText + u"টির মধ্যে · "_s + bookedText + u"টি বুক"_s) };
    return { tr2(ctx, u"Full"_s, u"ভর্তি"_s), tr2(ctx, u"all "_s + capText + u" rooms are booked"_s, capText + u"টি রুমই বুক"_s) };
}

QString typeDetails(const Ctx &ctx, const RoomType &type, const SetupData &setup, const QDate &date)
{
    QStringList parts;
    if (const std::optional<double> rate = nightRate(type, setup.seasons(), date))
        parts.append(L10nX::money(ctx, *rate) + u' ' + tr2(ctx, u"a night"_s, u"প্রতি রাত"_s));
    // The second rate is asked for only when the type has AC and also carries a rate without it;
    // the last argument `true` picks that rate.
    if (type.ac && type.rateNightNoAc) {
        if (const std::optional<double> plain = nightRate(type, setup.seasons(), date, true))
            parts.append(tr2(ctx, u"Without AC "_s, u"এসি ছাড়া "_s) + L10nX::money(ctx, *plain));
    }
    qint64 repair = 0;
    for (const Room &room : setup.ofType(type.id))
        repair += room.underRepair ? 1 : 0;
    if (repair > 0) {
        const QString count = L10nX::n(ctx, double(repair));
        parts.append(tr2(ctx, count + u" under repair"_s, count + u"টি মেরামতে"_s));
    }
    return parts.join(u" · "_s);
}

QString typeStanding(const Ctx &ctx, qint64 free, qint64 cap, qint64 booked, bool past)
{
    if (past) {
        const QString count = L10nX::n(ctx, double(booked));
        return tr2(ctx, count + u" booked"_s, count + u"টি বুক"_s);
    }
    if (free == 0)
        return tr2(ctx, u"Full"_s, u"ভর্তি"_s);
    const QString freeText = L10nX::n(ctx, double(free));
    const QString capText = L10nX::n(ctx, double(cap));
    return tr2(ctx, freeText + u" free of "_s + capText, capText + u"টির "_s + freeText + u"টি খালি"_s);
}

QString givenRoomsWords(const Ctx &ctx, const QStringList &numbers)
{
    return tr2(ctx, numbers.size() == 1 ? u"Room "_s : u"Rooms "_s, u"রুম "_s) + roomRanges(numbers);
}

RoomsLine bookingRooms(const Ctx &ctx, const CalBooking &booking, const SetupData &setup, const QDate &date)
{
    QStringList numbers;
    // A room id the setup doesn't know is skipped, so it adds no number to the line.
    for (const QString &id : booking.roomsOn(date)) {
        if (const std::optional<Room> room = setup.room(id))
            numbers.append(room->number);
    }
    RoomsLine line;
    if (!numbers.isEmpty())
        line.given = givenRoomsWords(ctx, numbers);
    if (const qint64 waiting = booking.waitingOn(date); waiting > 0) {
        const QString count = L10nX::n(ctx, double(waiting));
        // The count is told only beside given rooms. With 101 given and 2 waiting it reads "2 not
        // given a room yet"; with none given it is "Room not given yet", whatever the count.
        line.waiting = numbers.isEmpty()
            ? tr2(ctx, u"Room not given yet"_s, u"রুম এখনো দেওয়া হয়নি"_s)
            : tr2(ctx, count + u" not given a room yet"_s, count + u"টির রুম এখনো দেওয়া হয়নি"_s);
    }
    return line;
}

QString calLinesWords(const Ctx &ctx, const CalBooking &booking, const SetupData &setup)
{
    QStringList parts;
    for (const CalLine &line : booking.lines) {
        const std::optional<RoomType> type = setup.typeOf(line.typeId);
        if (!type)
            continue;
        parts.append(type->name + (line.noAc ? tr2(ctx, u" without AC"_s, u" এসি ছাড়া"_s) : QString()) + u" × "_s
            + L10nX::n(ctx, double(line.rooms)));
    }
    return parts.join(u", "_s);
}

QList<FreeRoomsRow> nightRows(const CalendarData &data, const SetupData &setup, const QDate &date)
{
    QList<FreeRoomsRow> rows;
    for (const RoomType &type : setup.roomTypes()) {
        const std::optional<double> rate = nightRate(type, setup.seasons(), date);
        // One night has one rate, so both ends of the row's price range hold it; both stay empty
        // when the type has no rate that night.
        rows.append({ .free = data.free(date, type.id), .high = rate, .low = rate, .type = type });
    }
    return rows;
}
