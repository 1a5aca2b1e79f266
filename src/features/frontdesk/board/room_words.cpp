/*
 * Puts the state of board rooms and today's arrivals into short texts. roomWords takes a state the
 * caller has already worked out and passes the room on to the helper that words it, falling back
 * to the type's name as title. arrivalWarnings and idDueWarning go over the whole board instead. A
 * warning keeps a mark where the guest's name belongs, and withBoldName later swaps the mark for
 * the name in rich text. Nothing is remembered between calls: the language, the board and the
 * moment come in as arguments.
 */
#include "room_words.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/widgets/desk/clock_words.h"
#include "core/widgets/rooms/room_state.h"
#include "features/setup/setup_data/setup_data.h"

using namespace Qt::StringLiterals;

namespace {

// The dash stands in for a type the setup does not have, so the title still shows something.
QString typeName(const SetupData &setup, const BoardRoom &room)
{
    const std::optional<RoomType> type = setup.typeOf(room.roomTypeId);
    return type ? type->name : u"—"_s;
}

// The two lines are independent, so the list may hold both, one or none. A type missing from the
// setup costs only the price line.
QStringList freeLines(const Ctx &ctx, const BoardRoom &room, const SetupData &setup)
{
    QStringList lines;
    if (const std::optional<RoomType> type = setup.typeOf(room.roomTypeId))
        lines << L10nX::money(ctx, type->rateNight) + u' ' + tr2(ctx, u"a night"_s, u"প্রতি রাত"_s);
    if (room.next)
        lines << tr2(ctx, u"Next: "_s, u"পরে: "_s) + room.next->name + u", "_s + dayInLine(ctx, room.next->checkInDate);
    return lines;
}

// The states are ruled out one by one, and whatever is left is worded as late. roomWords calls
// this only for arriving and guest-in states; a further guest-in state would need its own branch
// here, or it would read "Was due".
QStringList guestLines(const Ctx &ctx, const BoardData &board, const Booking &booking, const QString &state,
    const QDateTime &at)
{
    const QString out = BookingWordsX::time(ctx, booking.checkOut);
    if (state == RoomState::arriving)
        return { tr2(ctx, u"Arrives "_s, u"আসবেন "_s) + BookingWordsX::time(ctx, booking.checkIn),
            BookingWordsX::bookingNo(ctx, booking.number) };
    if (state == RoomState::staying) {
        const QString till = BookingWordsX::dayTime(ctx, booking.checkOut);
        return { tr2(ctx, u"Till "_s + till, till + u" পর্যন্ত"_s) };
    }
    if (state == RoomState::leaving)
        return { tr2(ctx, u"Leaves "_s, u"যাবেন "_s) + out };
    const QString late = BookingWordsX::lateWords(ctx, board.lateMinutes(booking, at));
    return { tr2(ctx, u"Was due "_s + out + u" · "_s + late, u"যাওয়ার কথা "_s + out + u" · "_s + late + u" পার"_s) };
}

// The given rooms of the arrival that are on the board and not ready for it, with their states.
QStringList roomsNotReady(const Ctx &ctx, const BoardData &board, const Booking &booking, const QDateTime &at)
{
    QStringList listed;
    // Rooms that the board does not list are passed over. Of the rest, only the arriving state
    // counts as ready, so a room that is still occupied or waiting to be cleaned is listed as its
    // number with the word for its state in brackets.
    for (const BookedRoom &given : booking.waiting()) {
        const std::optional<BoardRoom> room = board.room(given.id);
        if (!room)
            continue;
        const QString state = board.stateOf(*room, at);
        if (state != RoomState::arriving)
            listed << room->number + u" ("_s + stateWord(ctx, state) + u')';
    }
    return listed;
}

} // namespace

RoomWords roomWords(const Ctx &ctx, const BoardData &board, const BoardRoom &room, const SetupData &setup,
    const QString &state, const QDateTime &at)
{
    if (state == RoomState::free)
        return { freeLines(ctx, room, setup), typeName(setup, room) };
    if (state == RoomState::clean)
        return { { leftWords(ctx, room) }, typeName(setup, room) };
    // If the booking is not on the board, control drops out of this block and the room gets its
    // type's name and no lines.
    if (state == RoomState::arriving || RoomState::guestIn(state)) {
        if (const std::optional<Booking> booking = board.booking(room.bookingId))
            return { guestLines(ctx, board, *booking, state, at), booking->name };
    }
    return { {}, typeName(setup, room) };
}

QString leftWords(const Ctx &ctx, const BoardRoom &room, bool bare)
{
    if (!room.cleanSince)
        return {};
    const QString since = BookingWordsX::sinceTime(ctx, *room.cleanSince);
    // A missing name and an empty one are treated alike, so no separator is left hanging after the
    // time.
    const QString who = room.leftBy && !room.leftBy->isEmpty() ? u" · "_s + *room.leftBy : QString();
    if (bare)
        return since + who;
    return tr2(ctx, u"Left "_s + since, since + u"-এ গেছেন"_s) + who;
}

// nearDay gives an empty text for a day it has no word for, and then the date is used. English
// words are lowered because they stand inside a sentence, as in "Next: Rina Das, tomorrow";
// Bengali has no letter case.
QString dayInLine(const Ctx &ctx, const QDate &date)
{
    const QString near = BookingWordsX::nearDay(ctx, date);
    if (near.isEmpty())
        return BookingWordsX::dayDate(ctx, date);
    return L10nX::isBn(ctx) ? near : near.toLower();
}

std::optional<QString> nextGuestWords(const Ctx &ctx, const BoardData &board, const BoardRoom &room)
{
    if (!room.heldTonight)
        return std::nullopt;
    const BoardHolder &holder = *room.heldTonight;
    const std::optional<Booking> booking = board.booking(holder.bookingId);
    // The arrival time is known only from the booking. When the board does not carry that booking,
    // the holder's check-in day is shown in place of the time.
    const QString time = booking ? BookingWordsX::time(ctx, booking->checkIn) : dayInLine(ctx, holder.checkInDate);
    return tr2(ctx, u"next: "_s, u"এরপর: "_s) + holder.name + u", "_s + time;
}

QList<ArrivalWarning> arrivalWarnings(const Ctx &ctx, const BoardData &board, const QDateTime &at)
{
    QList<ArrivalWarning> warnings;
    for (const Booking &booking : board.arriving) {
        const QString who = QString(nameMark) + u" ("_s + tr2(ctx, u"booking "_s, u"বুকিং "_s)
            + L10nX::n(ctx, double(booking.number)) + u')';
        // Two kinds of warning part here. A booking with given rooms is judged by whether those
        // rooms are ready and may yield nothing; one with no rooms given always yields a warning,
        // and only that kind offers check-in.
        if (!booking.rooms.isEmpty()) {
            const QStringList listed = roomsNotReady(ctx, board, booking, at);
            if (listed.isEmpty())
                continue;
            const QString rooms = listed.join(u", "_s);
            warnings << ArrivalWarning { who
                    + tr2(ctx, u" arrives today. Not ready yet: "_s + rooms + u'.',
                        u" আজ আসছেন। এখনও তৈরি নয়: "_s + rooms + u'।'),
                booking.name, booking, false };
            continue;
        }
        // Rooms booked less rooms already checked in: 3 booked with none checked in is worded as 3
        // rooms.
        const QString count = L10nX::rooms(ctx, int(booking.roomCount() - booking.checkedIn().size()));
        warnings << ArrivalWarning { who
                + tr2(ctx, u" arrives today: "_s + count + u", no room numbers yet."_s,
                    u" আজ আসছেন: "_s + count + u", রুম নম্বর এখনও দেওয়া হয়নি।"_s),
            booking.name, booking, true };
    }
    return warnings;
}

QString idDueWarning(const Ctx &ctx, const BoardData &board)
{
    QStringList numbers;
    for (const BoardRoom &room : board.idDue())
        numbers << room.number;
    if (numbers.isEmpty())
        return {};
    return roomListWords(numbers) + tr2(ctx, u": a guest’s ID still to add."_s, u": অতিথির আইডি এখনো দেওয়া বাকি।"_s);
}

// Splitting at the mark gives one piece more than there are marks, and the name goes before each
// piece but the first. A sentence that starts with the mark has an empty first piece, so the
// result starts with the bold name. Pieces and name are escaped one by one, so a "<" in a name
// shows as a character while the bold tags still work. Without a mark the sentence comes back
// merely escaped.
QString withBoldName(const QString &sentence, const QString &name)
{
    const QStringList pieces = sentence.split(nameMark);
    QString rich = pieces.first().toHtmlEscaped();
    for (qsizetype i = 1; i < pieces.size(); ++i)
        rich += u"<b>"_s + name.toHtmlEscaped() + u"</b>"_s + pieces[i].toHtmlEscaped();
    return rich;
}

QString roomTitle(const Ctx &ctx, const QString &number) { return tr2(ctx, u"Room "_s, u"রুম "_s) + number; }
