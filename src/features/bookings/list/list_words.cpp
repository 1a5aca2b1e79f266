/*
 * Chooses the phrases the bookings list shows for a booking, a day and a tab. Nothing is stored:
 * the day is passed in, so the notes change only with their arguments. stayNote and roomsNote are
 * ladders of checks where the first match wins, so the order of the checks is part of the result.
 * dayGroups cuts the list into runs by index, and dayHeadLine words the head of such a run.
 */
#include "list_words.h"

#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"

using namespace Qt::StringLiterals;

std::optional<StayNote> stayNote(const Ctx &ctx, const Booking &booking, const QDate &today)
{
    if (booking.cancelled())
        return std::nullopt;
    if (booking.anyIn()) {
        // Asked before the check-out date; otherwise guests who have already gone would read as
        // leaving today.
        if (booking.allOut())
            return StayNote { tr2(ctx, u"Checked out"_s, u"চেক-আউট হয়েছে"_s) };
        // A check-out date already past counts too, so an overdue stay keeps the leaving note.
        if (booking.checkOut.date() <= today)
            return StayNote { tr2(ctx, u"Leaves today"_s, u"আজ যাবেন"_s), true };
        const qint64 in = booking.checkedIn().size();
        const qint64 rooms = booking.roomCount();
        // With 3 rooms booked, 3 in gives "Staying now" and 1 in gives "1 of 3 rooms in".
        if (in >= rooms)
            return StayNote { tr2(ctx, u"Staying now"_s, u"এখন আছেন"_s) };
        const QString inText = L10nX::n(ctx, double(in));
        const QString roomsText = L10nX::n(ctx, double(rooms));
        return StayNote { tr2(ctx, inText + u" of "_s + roomsText + u" rooms in"_s,
            roomsText + u"টির মধ্যে "_s + inText + u"টি রুমে আছেন"_s) };
    }
    if (booking.checkIn.date() == today)
        return StayNote { tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s) };
    return std::nullopt;
}

RoomsNote roomsNote(const Ctx &ctx, const Booking &booking, const QDate &today)
{
    if (booking.cancelled())
        return { RoomsNote::Kind::cancelled, tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), {} };
    if (!booking.rooms.isEmpty()) {
        QStringList numbers;
        for (const BookedRoom &room : booking.rooms)
            numbers.append(room.number);
        QString toGive;
        // With 3 rooms booked and 2 numbered, the rest is mentioned; with 3 numbered, toGive stays
        // empty.
        if (booking.roomCount() > booking.rooms.size()) {
            const QString left = L10nX::n(ctx, double(booking.toGive()));
            toGive = tr2(ctx, left + u" to give"_s, left + u"টি নম্বর বাকি"_s);
        }
        return { RoomsNote::Kind::numbers, roomRanges(numbers), toGive };
    }
    if (booking.checkIn.date() == today)
        return { RoomsNote::Kind::giveToday, tr2(ctx, u"Give numbers today"_s, u"আজই নম্বর দিন"_s), {} };
    return { RoomsNote::Kind::noNumbers, tr2(ctx, u"No numbers yet"_s, u"নম্বর দেওয়া হয়নি"_s), {} };
}

QList<DayGroup> dayGroups(const QList<Booking> &items)
{
    QList<DayGroup> groups;
    for (int i = 0; i < items.size(); ++i) {
        const QDate day = items[i].checkIn.date();
        // Compares with the last group only: days 5, 5, 6 give runs (first 0, count 2) and (first
        // 2, count 1), while 5, 6, 5 gives three groups.
        if (groups.isEmpty() || groups.last().day != day)
            groups.append({ day, i, 0 });
        ++groups.last().count;
    }
    return groups;
}

QString dayHeadLine(const Ctx &ctx, qint64 bookings, qint64 rooms, std::optional<qint64> free)
{
    const QString count = L10nX::n(ctx, double(bookings));
    QString line = tr2(ctx, bookings == 1 ? u"1 booking"_s : count + u" bookings"_s, count + u"টি বুকিং"_s);
    if (!free)
        return line;
    const QString roomsText = L10nX::rooms(ctx, int(rooms));
    const QString freeText = L10nX::n(ctx, double(*free));
    return line
           + tr2(ctx, u" · "_s + roomsText + u" · "_s + freeText + u" free that night"_s,
               u" · "_s + roomsText + u" · সেই রাতে "_s + freeText + u"টি খালি"_s);
}

QString tabLabel(const Ctx &ctx, int tab, std::optional<qint64> count)
{
    static const std::array<std::pair<QString, QString>, 3> words { {
        { u"Upcoming"_s, u"সামনের"_s },
        { u"Past"_s, u"আগের"_s },
        { u"Cancelled"_s, u"বাতিল"_s },
    } };
    // Clamped so `at` cannot throw: -1 reads as the first tab and 7 as the last.
    const auto &[en, bn] = words.at(std::size_t(std::clamp(tab, 0, 2)));
    const QString word = tr2(ctx, en, bn);
    return count ? word + u' ' + L10nX::n(ctx, double(*count)) : word;
}
