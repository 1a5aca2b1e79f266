// The writes on a hotel's bookings: each checks the whole request, then changes one booking and
// answers it whole.

#include "demo_booking_record.h"
#include "demo_bookings.h"
#include "demo_ids.h"
#include "demo_setup.h"

#include <QRegularExpression>

#include <algorithm>

using namespace demo_booking;

namespace {

// The error code that goes with status 409 when rooms cannot be had, so a client need not read the
// message.
const QString roomsTaken = QStringLiteral("rooms_taken");
// The longest stay the desk books in one go.
constexpr qint64 longestStay = 90;

// Callers carry on below it as if the rooms were free, so it must not return; turnDown has to
// leave by itself.
[[noreturn]] void refuseTaken(const QString &detail) { turnDown(detail, 409, roomsTaken); }

// A room's number is text, while a booking's is a whole number. Reading one in the manner of the
// other gives an empty string or 0.
QString numberOf(const QJsonObject &room) { return room.value(QLatin1String("number")).toString(); }

// Takes a whole number within both bounds, ends included. With 1 to 90, both 2 and 2.0 give 2,
// while 2.5, "2", 0, 91 and a missing key are refused with the caller's message.
qint64 wholeIn(const QJsonObject &body, const QString &key, qint64 least, qint64 most, const QString &fault)
{
    const QJsonValue value = body.value(key);
    if (!value.isDouble() || value.toDouble() != std::trunc(value.toDouble()) || value.toInteger() < least
        || value.toInteger() > most)
        turnDown(fault);
    return value.toInteger();
}

// A missing key, or a value that is no list, gives an empty list. Callers that need a room must
// check for that themselves; giveRooms accepts it.
QStringList roomIdsIn(const QJsonObject &body, const QString &key = QStringLiteral("roomIds"))
{
    QStringList ids;
    for (const QJsonValue &id : body.value(key).toArray()) {
        // One entry that is not text refuses the whole list, so no caller works on part of what
        // was asked.
        if (!id.isString())
            turnDown(QStringLiteral("Rooms are a list of room ids."));
        ids << id.toString();
    }
    return ids;
}

// Unknown ids leave with 404, so callers may use the room without checking it again.
QJsonObject roomOrRefuse(const QJsonObject &setup, const QString &roomId)
{
    const QJsonObject room = roomIn(setup, roomId);
    if (room.isEmpty())
        turnDown(QStringLiteral("A room asked for is not in the hotel."), 404, QStringLiteral("not_found"));
    return room;
}

// The part of a setup room that a booking keeps in its "rooms". Changing state such as underRepair
// is left out and read from the setup when needed.
QJsonObject bookedRoom(const QJsonObject &room)
{
    return { { QStringLiteral("id"), idOf(room) }, { QStringLiteral("number"), numberOf(room) },
        { QStringLiteral("roomTypeId"), room.value(QLatin1String("roomTypeId")) } };
}

// The guest's name and mobile as the service asks for them.
std::pair<QString, QString> guestOf(const QJsonObject &body)
{
    // Ten digits, the first from 6 to 9. Country prefixes, spaces and dashes are refused. Static,
    // so the pattern is built once.
    static const QRegularExpression mobile(QStringLiteral("^[6-9]\\d{9}$"));
    const QString name = trimmedText(body, QStringLiteral("name"));
    if (name.size() < 2)
        turnDown(QStringLiteral("Write the guest's name."));
    const QString number = trimmedText(body, QStringLiteral("mobile"));
    if (!mobile.match(number).hasMatch())
        turnDown(QStringLiteral("Write the guest's 10-digit mobile number."));
    return { name, number };
}

// Makes a payment of kind "taken" with no bill number and a positive amount. billMoney starts from
// it and then sets its own kind, number and sign, so a refund passes the same checks.
QJsonObject paymentOf(
    const QJsonObject &money, const QString &by, const QJsonObject &setup, const QDateTime &now, bool advance)
{
    const QJsonValue amount = money.value(QLatin1String("amount"));
    // The amount need not be whole: 0.5 passes, while 0, negative amounts and text do not.
    if (!amount.isDouble() || amount.toDouble() <= 0 || amount.toDouble() > 9999999)
        turnDown(QStringLiteral("Write the amount in rupees."));
    const QString mode = money.value(QLatin1String("mode")).toString();
    // The mode must be one the hotel's setup lists. A setup without that list refuses every
    // payment.
    if (!setup.value(QLatin1String("hotel")).toObject().value(QLatin1String("paymentModes")).toArray().contains(mode))
        turnDown(QStringLiteral("Pick how they paid."));
    return { { QStringLiteral("id"), QStringLiteral("p-") + newId(mode, QStringLiteral("pay")) },
        { QStringLiteral("amount"), amount }, { QStringLiteral("mode"), mode }, { QStringLiteral("advance"), advance },
        { QStringLiteral("takenBy"), by }, { QStringLiteral("takenAt"), timeText(now) },
        { QStringLiteral("kind"), QStringLiteral("taken") }, { QStringLiteral("billNumber"), QJsonValue() } };
}

// The body's "payment", when it has one, added to the booking.
void addPayment(
    QJsonObject &booking, const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now)
{
    // No payment is no fault: guests may check in, check out or walk in without paying at that
    // moment.
    if (!body.value(QLatin1String("payment")).isObject())
        return;
    // toArray gives a copy, so the longer list has to be inserted back below. The same holds for
    // the lists changed in the other writes.
    QJsonArray payments = booking.value(QLatin1String("payments")).toArray();
    payments << paymentOf(body.value(QLatin1String("payment")).toObject(), by, setup, now, false);
    booking.insert(QStringLiteral("payments"), payments);
}

// The booking editor's body as a booking in short form.
QJsonObject fromDraft(const QJsonObject &body, const QJsonObject &setup)
{
    // Shared by create and update. It checks what the editor sends and leaves out id, number,
    // payments and stays, which each caller adds. Any fault refuses the whole draft.
    const QString kind = body.value(QLatin1String("kind")).toString();
    if (kind != QLatin1String("night") && kind != QLatin1String("h24"))
        turnDown(QStringLiteral("Pick a stay of nights or of 24 hours."));
    const QDate date = QDate::fromString(body.value(QLatin1String("checkInDate")).toString(), Qt::ISODate);
    // A past date passes here, because update may concern a stay that has already begun. Create
    // refuses past days itself.
    if (!date.isValid())
        turnDown(QStringLiteral("Pick the check-in date."));
    const qint64 length = wholeIn(
        body, QStringLiteral("length"), 1, longestStay, QStringLiteral("A stay is 1 to %1 nights.").arg(longestStay));
    // Stays by the night begin at the hotel's check-in time. A 24-hour stay begins when the guest
    // arrives, so its time must come with the draft.
    QTime arrive = hotelTime(setup, QStringLiteral("checkInTime"));
    if (kind == QLatin1String("h24")) {
        arrive = QTime::fromString(body.value(QLatin1String("arriveAt")).toString(), u"HH:mm");
        if (!arrive.isValid())
            turnDown(QStringLiteral("Write the arrival time as HH:MM."));
    }
    QJsonArray lines;
    for (const QJsonValue &item : body.value(QLatin1String("lines")).toArray()) {
        const QJsonObject asked = item.toObject();
        const QString typeId = asked.value(QLatin1String("roomTypeId")).toString();
        // The type may have left the setup while the editor was open.
        if (typeIn(setup, typeId).isEmpty())
            turnDown(QStringLiteral("A room type asked for is no longer in the hotel."));
        const qint64 rooms = wholeIn(asked, QStringLiteral("rooms"), 1, 999, QStringLiteral("Pick at least one room."));
        // A rate of 0 is accepted, so a room can be given free. A missing or negative one is not.
        const QJsonValue rate = asked.value(QLatin1String("rate"));
        if (!rate.isDouble() || rate.toDouble() < 0)
            turnDown(QStringLiteral("Rates are amounts of rupees."));
        // Season id to the rate agreed with the guest. If a season is sent twice, the later rate
        // stands.
        QHash<QString, double> agreed;
        for (const QJsonValue &seasonRate : asked.value(QLatin1String("seasonRates")).toArray())
            agreed.insert(seasonRate.toObject().value(QLatin1String("seasonId")).toString(),
                seasonRate.toObject().value(QLatin1String("rate")).toDouble());
        // Nothing but JSON true means without AC; a missing key, null or 1 means with it.
        const bool noAc = asked.value(QLatin1String("noAc")) == QJsonValue(true);
        // Three nights at 1500, with a season at 2000 on the last, become a part of two nights at
        // 1500 and one of a night at 2000. An agreed 1800 for that season replaces the 2000.
        lines << QJsonObject { { QStringLiteral("roomTypeId"), typeId }, { QStringLiteral("rooms"), rooms },
            { QStringLiteral("rate"), rate }, { QStringLiteral("noAc"), noAc },
            { QStringLiteral("parts"), partsFor(setup, typeId, kind, date, length, rate.toDouble(), noAc, agreed) } };
    }
    if (lines.isEmpty())
        turnDown(QStringLiteral("Pick at least one room."));
    const auto [name, mobile] = guestOf(body);
    // Still the short form: completed and then repriced fill in the rest and the money. Extra
    // guest rates that are not sent count as 0.
    return { { QStringLiteral("kind"), kind }, { QStringLiteral("checkIn"), timeText(QDateTime(date, arrive)) },
        { QStringLiteral("length"), length }, { QStringLiteral("lines"), lines },
        { QStringLiteral("adults"),
            wholeIn(body, QStringLiteral("adults"), 1, 999, QStringLiteral("At least one adult stays.")) },
        { QStringLiteral("children"),
            wholeIn(body, QStringLiteral("children"), 0, 999, QStringLiteral("Write how many children.")) },
        { QStringLiteral("extraAdultRate"), body.value(QLatin1String("extraAdultRate")).toDouble() },
        { QStringLiteral("childRate"), body.value(QLatin1String("childRate")).toDouble() },
        { QStringLiteral("name"), name }, { QStringLiteral("mobile"), mobile },
        { QStringLiteral("note"), trimmedText(body, QStringLiteral("note")) } };
}

// A room the guest has already left is not found, as just open stays are searched. The result is a
// copy, which callers change and put back with replaced.
QJsonObject openStayIn(const QJsonObject &booking, const QString &roomId)
{
    for (const QJsonValue &stay : openStays(booking)) {
        if (stay.toObject().value(QLatin1String("roomId")).toString() == roomId)
            return stay.toObject();
    }
    turnDown(QStringLiteral("No guest of this booking is in that room."));
}

// Puts the item in place of the entry with the same id and keeps the order. With no such entry the
// list comes back as it was.
QJsonArray replaced(QJsonArray list, const QJsonObject &item)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (idOf(list[i].toObject()) == idOf(item))
            list[i] = item;
    }
    return list;
}

// Nights from `from` on of one room on a line of its own, with or without AC, each priced by its
// season, else at `rate`.
QJsonObject pinned(QJsonObject booking, const QString &roomId, const QString &typeId, const QDate &from, bool noAc,
    double rate, const QJsonObject &setup)
{
    // Works in three steps: find the room's own line or split one off, cut that line's nights from
    // the given date on, then append newly priced parts up to the end of the stay.
    QJsonArray lines = booking.value(QLatin1String("lines")).toArray();
    qsizetype at = -1;
    // A room pinned before already has its line, so a second change reuses it and does not take
    // another room from the pool.
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i) {
        if (lines[i].toObject().value(QLatin1String("roomId")).toString() == roomId)
            at = i;
    }
    if (at < 0) {
        for (qsizetype i = 0; i < lines.size() && at < 0; ++i) {
            const QJsonObject line = lines[i].toObject();
            // Lines with a roomId belong to other rooms, so a room is taken just from a line that
            // is still shared.
            if (!line.contains(QLatin1String("roomId")) && line.value(QLatin1String("roomTypeId")).toString() == typeId)
                at = i;
        }
        if (at < 0)
            turnDown(QStringLiteral("This booking has no room of that type."));
        QJsonObject pool = lines[at].toObject();
        // Copies the shared line with its parts, so the nights before the change keep the price
        // they had.
        QJsonObject own = pool;
        own.insert(QStringLiteral("rooms"), 1);
        own.insert(QStringLiteral("roomId"), roomId);
        pool.insert(QStringLiteral("rooms"), pool.value(QLatin1String("rooms")).toInteger() - 1);
        // From a line of 3 rooms, 2 stay shared and the room gets a new line at the end. From a
        // line of 1, the room's line takes its place, so no line of 0 rooms is left.
        if (pool.value(QLatin1String("rooms")).toInteger() > 0) {
            lines[at] = pool;
            lines << own;
            at = lines.size() - 1;
        } else {
            lines[at] = own;
        }
    }
    QJsonObject line = lines[at].toObject();
    QJsonArray parts;
    for (const QJsonValue &item : line.value(QLatin1String("parts")).toArray()) {
        QJsonObject part = item.toObject();
        QJsonArray before;
        for (const QJsonValue &night : part.value(QLatin1String("nights")).toArray()) {
            // The night of the change itself is dropped here and priced anew below, so no night is
            // counted twice.
            if (QDate::fromString(night.toString(), Qt::ISODate) < from)
                before << night;
        }
        part.insert(QStringLiteral("nights"), before);
        // A part that lost all its nights goes, or it would stand in the record with nothing to
        // charge.
        if (!before.isEmpty())
            parts << part;
    }
    // For 5 nights from the 10th, the stay ends on the 15th. A change from the 12th leaves 3
    // nights: the 12th, 13th and 14th.
    const qint64 left = from.daysTo(checkInDate(booking).addDays(booking.value(QLatin1String("length")).toInteger()));
    // No agreed rates are passed, so a season with a rate for this choice prices its own nights
    // and the given rate covers the others.
    for (const QJsonValue &part :
        partsFor(setup, typeId, booking.value(QLatin1String("kind")).toString(), from, left, rate, noAc))
        parts << part;
    // The line's own "rate" and "noAc" stay as they were. What holds from this date on is in the
    // parts, which is why extend looks at the last part for the AC choice.
    line.insert(QStringLiteral("parts"), parts);
    lines[at] = line;
    booking.insert(QStringLiteral("lines"), lines);
    return booking;
}

// Used when no rate was typed. A type without a rate for this stay kind and AC choice is refused
// rather than charged at 0.
double rateOrRefuse(const QJsonObject &setup, const QString &typeId, const QString &kind, bool noAc)
{
    const std::optional<double> rate = typeRate(typeIn(setup, typeId), kind, noAc);
    if (!rate)
        turnDown(noAc ? QStringLiteral("This room type has no rate without AC.")
                      : QStringLiteral("This room type has no rate with AC."));
    return *rate;
}

// Parts for added nights join a part of the same season, AC choice and rate.
QJsonArray merged(QJsonArray parts, const QJsonArray &added)
{
    // Keeps a longer stay in few parts: nights 10 to 12 at 1500 and added nights 13 and 14 of the
    // same season and AC choice at 1500 become one part of five nights.
    for (const QJsonValue &item : added) {
        const QJsonObject part = item.toObject();
        bool joined = false;
        for (qsizetype i = 0; i < parts.size() && !joined; ++i) {
            QJsonObject known = parts[i].toObject();
            // Compared as JSON values, so a key missing on both sides counts as equal.
            if (known.value(QLatin1String("seasonId")) != part.value(QLatin1String("seasonId"))
                || known.value(QLatin1String("noAc")) != part.value(QLatin1String("noAc"))
                || known.value(QLatin1String("rate")) != part.value(QLatin1String("rate")))
                continue;
            QJsonArray nights = known.value(QLatin1String("nights")).toArray();
            for (const QJsonValue &night : part.value(QLatin1String("nights")).toArray())
                nights << night;
            known.insert(QStringLiteral("nights"), nights);
            parts[i] = known;
            // Ends the search, so the added nights go into one part even if several would match.
            joined = true;
        }
        if (!joined)
            parts << part;
    }
    return parts;
}

} // namespace

// Gives the held booking itself. Most writes copy it at once, so a later refusal leaves the held
// one untouched; setBills and takeRoomsBack change it in place. Let go of the reference before a
// booking is added, since the list may then move.
QJsonObject &DemoBookings::held(const QString &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        turnDown(QStringLiteral("This booking is no longer there."), 404, QStringLiteral("not_found"));
    // Whoever holds this may change the booking: the reads look at the index and work its text out again.
    changedSinceIndex.insert(at);
    // Texts run parallel to the bookings by position, so both must be changed at the same index.
    texts[at] = {};
    return bookings[at];
}

// The last step of most writes: prices the booking and stores it, as a new one when the position
// is negative, else in place of the old. Refusals belong before it, as it makes the change
// visible.
DemoBookingChange DemoBookings::kept(qsizetype at, QJsonObject booking, QStringList roomIds, const QString &action)
{
    booking = repriced(booking);
    if (at < 0) {
        keep(booking);
    } else {
        // Marked again although held did so, because the checks run since then may have read the
        // booking and brought the index and text up to its old state.
        changedSinceIndex.insert(at);
        bookings[at] = booking;
        texts[at] = {};
    }
    return { booking, std::move(roomIds), action };
}

// Asks for numbers of rooms by type, not for particular rooms. The exception is the booking being
// changed, whose own rooms must not count against it; a new booking passes an empty id.
void DemoBookings::checkFree(const QJsonObject &booking, const QString &except, const QJsonObject &setup) const
{
    const QList<QDate> nights = nightsOf(booking);
    const QHash<QString, qint64> inService = inServiceByType(setup);
    QStringList checked;
    for (const QJsonValue &line : booking.value(QLatin1String("lines")).toArray()) {
        const QString typeId = line.toObject().value(QLatin1String("roomTypeId")).toString();
        // One type can stand on several lines once a room has been pinned, and the count below is
        // for the whole type, so one look is enough.
        if (checked.contains(typeId))
            continue;
        checked << typeId;
        // A count below zero is treated as none free, so the message does not speak of a negative
        // number.
        const qint64 free = std::max<qint64>(0, freeFor(typeId, nights, except, inService));
        const QString name = typeIn(setup, typeId).value(QLatin1String("name")).toString();
        if (roomsBooked(booking, typeId) > free)
            refuseTaken(free == 0
                    ? QStringLiteral("No room of %1 is free for these nights any more.").arg(name)
                    : QStringLiteral("Only %1 rooms of %2 are free for these nights now.").arg(free).arg(name));
    }
}

// Asks about particular rooms, in two ways: who was given the room on these nights, and who is
// physically in it. Both leave out the booking itself, which may hold the room already.
void DemoBookings::checkRoomsFree(
    const QJsonObject &booking, const QStringList &roomIds, const QJsonObject &setup, const QDate &today) const
{
    for (const QString &roomId : roomIds) {
        const QJsonObject room = roomOrRefuse(setup, roomId);
        for (const QDate &night : nightsOf(booking)) {
            if (const std::optional<QJsonObject> other = holderOn(roomId, night, idOf(booking)))
                refuseTaken(QStringLiteral("Room %1 is given to booking %2 on these nights.")
                                .arg(numberOf(room))
                                .arg(other->value(QLatin1String("number")).toInteger()));
        }
        // A guest who stays past the booked nights is no longer found by night, so the room is
        // also asked who is in it.
        const std::optional<QJsonObject> guest = guestIn(roomId);
        if (guest && idOf(*guest) != idOf(booking) && holdsDuring(*guest, nightsOf(booking), today))
            refuseTaken(QStringLiteral("Room %1 has a guest in it.").arg(numberOf(room)));
    }
}

// Frees the given rooms on this booking's nights by taking them off other bookings. Those keep
// their lines and so their claim to a room of the type, but need a new number.
void DemoBookings::takeRoomsBack(const QJsonObject &booking, const QStringList &roomIds)
{
    for (const QString &roomId : roomIds) {
        for (const QDate &night : nightsOf(booking)) {
            // Asked for each night anew, since different bookings may hold the room on different
            // nights.
            const std::optional<QJsonObject> other = holderOn(roomId, night, idOf(booking));
            if (!other)
                continue;
            // Going through held marks the booking as changed, so the next holderOn does not go by
            // the old room list.
            QJsonObject &holder = held(idOf(*other));
            QJsonArray rooms;
            for (const QJsonValue &room : holder.value(QLatin1String("rooms")).toArray()) {
                if (idOf(room.toObject()) != roomId)
                    rooms << room;
            }
            holder.insert(QStringLiteral("rooms"), rooms);
        }
    }
}

DemoBookingChange DemoBookings::create(
    const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now)
{
    QJsonObject booking = fromDraft(body, setup);
    // Compares days and not times, so a booking for today is accepted after the hotel's check-in
    // time too.
    if (checkInDate(booking) < now.date())
        turnDown(QStringLiteral("Pick a check-in date from today on."));
    booking.insert(QStringLiteral("id"),
        QStringLiteral("b-") + newId(booking.value(QLatin1String("name")).toString(), QStringLiteral("guest")));
    booking.insert(QStringLiteral("number"), nextNumber());
    booking.insert(QStringLiteral("bookedBy"), by);
    booking.insert(QStringLiteral("bookedAt"), timeText(now));
    // Money taken while booking is marked as an advance. Without the key the booking simply starts
    // unpaid.
    if (body.value(QLatin1String("advance")).isObject())
        booking.insert(QStringLiteral("payments"),
            QJsonArray { paymentOf(body.value(QLatin1String("advance")).toObject(), by, setup, now, true) });
    // Made whole before the check, which reads its nights and lines. Nothing is held until kept,
    // so a refusal here leaves no trace.
    booking = completed(booking, setup);
    checkFree(booking, {}, setup);
    return kept(-1, booking, {}, QStringLiteral("booking.created"));
}

DemoBookingChange DemoBookings::update(
    const QString &id, const QJsonObject &body, const QJsonObject &setup, const QDateTime &)
{
    // A copy of the old state, from which the fields that an edit must not touch are carried over.
    const QJsonObject before = held(id);
    if (isCancelled(before))
        turnDown(QStringLiteral("This booking is cancelled."), 409, QStringLiteral("cancelled"));
    QJsonObject booking = fromDraft(body, setup);
    // The draft starts a fresh record, so a field neither listed here nor worked out again is lost
    // by an edit. A key the old booking lacks stays absent, since inserting an undefined value
    // removes the key.
    for (const QString &key : { QStringLiteral("id"), QStringLiteral("number"), QStringLiteral("status"),
             QStringLiteral("payments"), QStringLiteral("stays"), QStringLiteral("bills"), QStringLiteral("bookedBy"),
             QStringLiteral("bookedAt"), QStringLiteral("walkIn"), QStringLiteral("bookedPlatform") })
        booking.insert(key, before.value(key));
    // Room numbers stay given while their type still has rooms booked.
    QJsonArray rooms;
    // Rooms of each type the changed booking can still hold. With 3 numbers given and 2 rooms now
    // booked, the first two stay and the third is dropped.
    QHash<QString, qint64> left;
    for (const QJsonValue &room : before.value(QLatin1String("rooms")).toArray()) {
        const QString typeId = room.toObject().value(QLatin1String("roomTypeId")).toString();
        if (!left.contains(typeId))
            left.insert(typeId, roomsBooked(booking, typeId));
        // Compares first and then counts down: 2 and 1 keep a room, 0 does not.
        if (left[typeId]-- > 0)
            rooms << room;
    }
    booking.insert(QStringLiteral("rooms"), rooms);
    booking = completed(booking, setup);
    // Its own id is the exception, or a booking could not keep its rooms in a full hotel.
    checkFree(booking, id, setup);
    return kept(indexOf(id), booking, {}, QStringLiteral("booking.changed"));
}

DemoBookingChange DemoBookings::giveRooms(
    const QString &id, const QJsonObject &body, const QJsonObject &setup, const QDate &today)
{
    QJsonObject booking = held(id);
    if (isCancelled(booking))
        turnDown(QStringLiteral("This booking is cancelled."), 409, QStringLiteral("cancelled"));
    // The list replaces all numbers given before, so an empty one takes them all back.
    const QStringList roomIds = roomIdsIn(body);
    QHash<QString, qint64> ofType;
    QJsonArray rooms;
    for (const QString &roomId : roomIds) {
        const QJsonObject room = roomOrRefuse(setup, roomId);
        const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
        // Counts the room before comparing: with 1 room of the type booked the second is refused,
        // and with none booked the first is.
        if (++ofType[typeId] > roomsBooked(booking, typeId))
            turnDown(QStringLiteral("Room %1 is more than the booking has of its type.").arg(numberOf(room)));
        rooms << bookedRoom(room);
    }
    checkRoomsFree(booking, roomIds, setup, today);
    booking.insert(QStringLiteral("rooms"), rooms);
    return kept(indexOf(id), booking, roomIds, QStringLiteral("booking.rooms_assigned"));
}

DemoBookingChange DemoBookings::cancel(
    const QString &id, const QJsonObject &body, const QString &by, const QDateTime &now)
{
    QJsonObject booking = held(id);
    static const QStringList reasons { QStringLiteral("guest"), QStringLiteral("later"), QStringLiteral("mistake"),
        QStringLiteral("other") };
    const QString reason = body.value(QLatin1String("reason")).toString();
    // Checked before the booking's state, so a request with no reason gets this message even for a
    // cancelled booking.
    if (!reasons.contains(reason))
        turnDown(QStringLiteral("Pick why the booking is cancelled."));
    if (isCancelled(booking))
        turnDown(QStringLiteral("This booking is already cancelled."), 409, QStringLiteral("cancelled"));
    // Open stays block a cancellation; stays that have ended do not.
    if (!openStays(booking).isEmpty())
        turnDown(
            QStringLiteral("A guest of this booking is in. Check them out first."), 409, QStringLiteral("guest_in"));
    // The booking stays in the list with its payments and room numbers. Its state alone says that
    // it is cancelled.
    booking.insert(QStringLiteral("status"), QStringLiteral("cancelled"));
    booking.insert(QStringLiteral("cancelReason"), reason);
    booking.insert(QStringLiteral("cancelNote"), trimmedText(body, QStringLiteral("note")));
    booking.insert(QStringLiteral("cancelledBy"), by);
    booking.insert(QStringLiteral("cancelledAt"), timeText(now));
    QStringList roomIds;
    for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
        roomIds << idOf(room.toObject());
    return kept(indexOf(id), booking, roomIds, QStringLiteral("booking.cancelled"));
}

DemoBookingChange DemoBookings::pay(
    const QString &id, const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now)
{
    QJsonObject booking = held(id);
    // Money counts as an advance until the first room is entered. Ended stays count as entered
    // too.
    const bool beforeStay = booking.value(QLatin1String("stays")).toArray().isEmpty();
    QJsonArray payments = booking.value(QLatin1String("payments")).toArray();
    payments << paymentOf(body, by, setup, now, beforeStay);
    booking.insert(QStringLiteral("payments"), payments);
    return kept(indexOf(id), booking, {}, QStringLiteral("payment.received"));
}

DemoBookingChange DemoBookings::removePayment(const QString &id, const QString &paymentId)
{
    QJsonObject booking = held(id);
    QJsonArray payments = booking.value(QLatin1String("payments")).toArray();
    const qsizetype before = payments.size();
    // From the end backwards, because removing an entry shifts those after it.
    for (qsizetype i = payments.size() - 1; i >= 0; --i) {
        if (idOf(payments[i].toObject()) == paymentId)
            payments.removeAt(i);
    }
    // An unchanged length means that no payment had the id.
    if (payments.size() == before)
        turnDown(QStringLiteral("This payment is no longer there."), 404, QStringLiteral("not_found"));
    booking.insert(QStringLiteral("payments"), payments);
    return kept(indexOf(id), booking, {}, QStringLiteral("payment.removed"));
}

DemoBookingChange DemoBookings::checkIn(
    const QString &id, const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now)
{
    QJsonObject booking = held(id);
    if (isCancelled(booking))
        turnDown(QStringLiteral("This booking is cancelled."), 409, QStringLiteral("cancelled"));
    const QStringList roomIds = roomIdsIn(body);
    if (roomIds.isEmpty())
        turnDown(QStringLiteral("Pick at least one room."));
    // A first limit over all types; the limit of each type follows in the loop below.
    if (roomIds.size() > roomsToCheckIn(booking))
        turnDown(QStringLiteral("More rooms than the booking still has to check in."));
    // Entry is now unless the desk gives an earlier time today. At 14:20, "14:20" and "09:00" pass
    // and "14:30" does not.
    QDateTime in = now;
    if (body.contains(QLatin1String("at"))) {
        const QTime at = QTime::fromString(body.value(QLatin1String("at")).toString(), u"HH:mm");
        if (!at.isValid() || QDateTime(now.date(), at) > now)
            turnDown(QStringLiteral("Pick a time today, up to now."));
        in = QDateTime(now.date(), at);
    }
    // Starts from the rooms that have already come in. A stay ended by a move is left out, as the
    // stay in the new room stands for the same guest. With 2 rooms booked and one guest moved
    // once, the count is 1, so one more room may enter.
    QHash<QString, qint64> entering;
    for (const QJsonValue &stay : booking.value(QLatin1String("stays")).toArray()) {
        if (stay.toObject().value(QLatin1String("outReason")).toString() != QLatin1String("moved"))
            ++entering[stay.toObject().value(QLatin1String("roomTypeId")).toString()];
    }
    // Checks every room before the loop below begins to build stays.
    for (const QString &roomId : roomIds) {
        const QJsonObject room = roomOrRefuse(setup, roomId);
        const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
        if (room.value(QLatin1String("underRepair")).toBool())
            refuseTaken(QStringLiteral("Room %1 is under repair.").arg(numberOf(room)));
        if (++entering[typeId] > roomsBooked(booking, typeId))
            turnDown(QStringLiteral("Booking %1 has no more %2 rooms to check in.")
                         .arg(booking.value(QLatin1String("number")).toInteger())
                         .arg(typeIn(setup, typeId).value(QLatin1String("name")).toString()));
    }
    checkRoomsFree(booking, roomIds, setup, now.date());
    // A faulty payment is refused here, before the cleaning and ID lists change.
    addPayment(booking, body, by, setup, now);
    const QStringList noAcRooms = roomIdsIn(body, QStringLiteral("noAcRoomIds"));
    QJsonArray rooms = booking.value(QLatin1String("rooms")).toArray();
    QJsonArray stays = booking.value(QLatin1String("stays")).toArray();
    for (const QString &roomId : roomIds) {
        const QJsonObject room = roomIn(setup, roomId);
        const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
        // A number given in advance is already on the booking and must not be listed twice.
        if (!hasRoom(booking, roomId))
            rooms << bookedRoom(room);
        // "out" stays null until checkOut or move writes it, which is what marks the guest as in.
        stays << QJsonObject { { QStringLiteral("id"),
                                   QStringLiteral("st-") + newId(numberOf(room), QStringLiteral("stay")) },
            { QStringLiteral("roomId"), roomId }, { QStringLiteral("number"), numberOf(room) },
            { QStringLiteral("roomTypeId"), typeId }, { QStringLiteral("in"), timeText(in) },
            { QStringLiteral("inBy"), by }, { QStringLiteral("out"), QJsonValue() },
            { QStringLiteral("inPlatform"), QStringLiteral("windows") } };
        // Pins the room from tonight at the type's rate without AC, unless tonight is already
        // without it. Rooms on the AC list that are not checking in now have no effect.
        if (noAcRooms.contains(roomId) && !noAcIn(booking, roomId, typeId, now.date()))
            booking = pinned(booking, roomId, typeId, now.date(), true,
                rateOrRefuse(setup, typeId, booking.value(QLatin1String("kind")).toString(), true), setup);
        // An entered room no longer waits for cleaning, and its guests' IDs become due until
        // followIds or a check-out clears them.
        toClean.remove(roomId);
        idDue.insert(roomId);
    }
    // Inserted after the loop, because pinned returns a new booking that still has the old rooms
    // and stays.
    booking.insert(QStringLiteral("rooms"), rooms);
    booking.insert(QStringLiteral("stays"), stays);
    return kept(indexOf(id), booking, roomIds, QStringLiteral("booking.checked_in"));
}

DemoBookingChange DemoBookings::checkOut(
    const QString &id, const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now)
{
    QJsonObject booking = held(id);
    const QStringList roomIds = roomIdsIn(body);
    if (roomIds.isEmpty())
        turnDown(QStringLiteral("Pick at least one room."));
    // Ended stays are gathered in this copy while the booking keeps its old ones, so a refusal at
    // a later room changes nothing.
    QJsonArray stays = booking.value(QLatin1String("stays")).toArray();
    for (const QString &roomId : roomIds) {
        QJsonObject stay = openStayIn(booking, roomId);
        stay.insert(QStringLiteral("out"), timeText(now));
        stay.insert(QStringLiteral("outBy"), by);
        stay.insert(QStringLiteral("outReason"), QStringLiteral("checked_out"));
        stays = replaced(stays, stay);
    }
    // After the rooms are found and before the lists below change, so that a bad payment stops the
    // whole check-out.
    addPayment(booking, body, by, setup, now);
    const bool cleanOn
        = setup.value(QLatin1String("hotel")).toObject().value(QLatin1String("cleanAfterCheckOut")).toBool();
    for (const QString &roomId : roomIds) {
        idDue.remove(roomId);
        // Keeps when the room was left and who checked it out, for hotels whose setup asks for
        // cleaning after a check-out.
        if (cleanOn)
            toClean.insert(roomId, { now, by });
    }
    booking.insert(QStringLiteral("stays"), stays);
    return kept(indexOf(id), booking, roomIds, QStringLiteral("booking.checked_out"));
}

DemoBookingChange DemoBookings::extend(const QString &id, const QJsonObject &body, const QJsonObject &setup)
{
    QJsonObject booking = held(id);
    if (isOver(booking))
        turnDown(QStringLiteral("This stay has ended."), 409, QStringLiteral("ended"));
    // The bound holds for the nights added in one go and not for the length of the whole stay.
    const qint64 add = wholeIn(body, QStringLiteral("add"), 1, longestStay, QStringLiteral("Add at least one night."));
    const QString kind = booking.value(QLatin1String("kind")).toString();
    const qint64 length = booking.value(QLatin1String("length")).toInteger();
    // A stay of 3 nights from the 10th holds the 10th to the 12th, so the first added night is the
    // 13th.
    const QDate firstAdded = checkInDate(booking).addDays(length);
    QJsonObject longer = booking;
    longer.insert(QStringLiteral("checkIn"), timeText(QDateTime(firstAdded, QTime(12, 0))));
    longer.insert(QStringLiteral("length"), add);
    // Has to pass before takeRoomsBack, which changes other bookings straight away. The guest who
    // is in keeps the room, and a later booking given the same one loses its number.
    checkFree(longer, id, setup);
    QStringList given;
    for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
        given << idOf(room.toObject());
    takeRoomsBack(longer, given);

    QJsonArray lines;
    for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
        QJsonObject line = item.toObject();
        const QJsonArray parts = line.value(QLatin1String("parts")).toArray();
        // The added nights go on as the last night was, with or without AC. A line without parts
        // falls back on its own choice.
        const bool noAc = parts.isEmpty() ? line.value(QLatin1String("noAc")).toBool()
                                          : parts.last().toObject().value(QLatin1String("noAc")).toBool();
        // Rates already on the line win for the added nights too, so a guest with an agreed season
        // rate keeps it. If a season has several parts, the last one's rate counts.
        QHash<QString, double> agreed;
        for (const QJsonValue &part : parts)
            agreed.insert(part.toObject().value(QLatin1String("seasonId")).toString(),
                part.toObject().value(QLatin1String("rate")).toDouble());
        line.insert(QStringLiteral("parts"),
            merged(parts,
                partsFor(setup, line.value(QLatin1String("roomTypeId")).toString(), kind, firstAdded, add,
                    line.value(QLatin1String("rate")).toDouble(), noAc, agreed)));
        lines << line;
    }
    booking.insert(QStringLiteral("lines"), lines);
    booking.insert(QStringLiteral("length"), length + add);
    // Shifts the moment by whole days, so an agreed check-out hour is kept.
    booking.insert(QStringLiteral("checkOut"), timeText(timeOf(booking, QStringLiteral("checkOut")).addDays(add)));
    QStringList roomIds;
    for (const QJsonValue &stay : openStays(booking))
        roomIds << stay.toObject().value(QLatin1String("roomId")).toString();
    return kept(indexOf(id), booking, roomIds, QStringLiteral("booking.extended"));
}

DemoBookingChange DemoBookings::switchAc(const QString &id, const QJsonObject &body, const QJsonObject &setup)
{
    QJsonObject booking = held(id);
    const QString roomId = body.value(QLatin1String("roomId")).toString();
    // A room the guest was in counts as well, even if it is no longer on the list of given rooms.
    if (!hasRoom(booking, roomId) && !enteredRoom(booking, roomId))
        turnDown(QStringLiteral("This room is not one of the booking's."));
    const QDate from = QDate::fromString(body.value(QLatin1String("from")).toString(), Qt::ISODate);
    // Also catches a missing or unreadable date, since an invalid one is not among the nights.
    if (!nightsOf(booking).contains(from))
        turnDown(QStringLiteral("Pick a night of the stay."));
    const QString typeId = roomOrRefuse(setup, roomId).value(QLatin1String("roomTypeId")).toString();
    // A toggle: the request does not say which way, so sending it twice from the same night sets
    // the choice back.
    const bool noAc = !noAcIn(booking, roomId, typeId, from);
    const QJsonValue rate = body.value(QLatin1String("rate"));
    // Leaving the rate out is fine, but sending null is refused, as null is neither undefined nor
    // a number.
    if (!rate.isUndefined() && (!rate.isDouble() || rate.toDouble() < 0))
        turnDown(QStringLiteral("Rates are amounts of rupees."));
    booking = pinned(booking, roomId, typeId, from, noAc,
        rate.isDouble() ? rate.toDouble()
                        : rateOrRefuse(setup, typeId, booking.value(QLatin1String("kind")).toString(), noAc),
        setup);
    return kept(indexOf(id), booking, { roomId }, QStringLiteral("booking.ac"));
}

DemoBookingChange DemoBookings::move(
    const QString &id, const QJsonObject &body, const QString &by, DemoSetup &setup, const QDateTime &now)
{
    QJsonObject booking = held(id);
    const QJsonObject document = setup.document();
    const QString fromId = body.value(QLatin1String("fromRoomId")).toString();
    const QString toId = body.value(QLatin1String("toRoomId")).toString();
    QJsonObject left = openStayIn(booking, fromId);
    const QJsonObject to = roomOrRefuse(document, toId);
    if (to.value(QLatin1String("underRepair")).toBool())
        refuseTaken(QStringLiteral("Room %1 is under repair.").arg(numberOf(to)));
    // Refuses any guest in the room, one of this same booking included.
    if (guestIn(toId))
        refuseTaken(QStringLiteral("Room %1 has a guest in it.").arg(numberOf(to)));
    // Tonight is the one night asked about, and a number given to this booking itself does not
    // stand in the way.
    if (const std::optional<QJsonObject> other = holderOn(toId, now.date(), id))
        refuseTaken(QStringLiteral("Room %1 is given to booking %2 tonight.")
                        .arg(numberOf(to))
                        .arg(other->value(QLatin1String("number")).toInteger()));
    if (trimmedText(body, QStringLiteral("reason")).isEmpty())
        turnDown(QStringLiteral("Say why the guest moves."));
    const bool repair = body.value(QLatin1String("repair")) == QJsonValue(true);

    left.insert(QStringLiteral("out"), timeText(now));
    left.insert(QStringLiteral("outBy"), by);
    // This reason tells checkIn not to count the stay, or the move would use up a second room of
    // the booking.
    left.insert(QStringLiteral("outReason"), QStringLiteral("moved"));
    QJsonArray stays = replaced(booking.value(QLatin1String("stays")).toArray(), left);
    // The new stay points back to the one it follows by id and room number, so the chain of rooms
    // can be read from the stays.
    stays << QJsonObject { { QStringLiteral("id"),
                               QStringLiteral("st-") + newId(numberOf(to), QStringLiteral("stay")) },
        { QStringLiteral("roomId"), toId }, { QStringLiteral("number"), numberOf(to) },
        { QStringLiteral("roomTypeId"), to.value(QLatin1String("roomTypeId")) },
        { QStringLiteral("in"), timeText(now) }, { QStringLiteral("inBy"), by },
        { QStringLiteral("out"), QJsonValue() }, { QStringLiteral("movedFromStayId"), idOf(left) },
        { QStringLiteral("movedFrom"), left.value(QLatin1String("number")) } };
    QJsonArray rooms;
    // The new room takes the old one's place in the list, so the booking holds as many numbers as
    // before.
    for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
        rooms << (idOf(room.toObject()) == fromId ? QJsonValue(bookedRoom(to)) : room);
    booking.insert(QStringLiteral("stays"), stays);
    booking.insert(QStringLiteral("rooms"), rooms);
    // IDs still due follow the guest into the new room. If they were already settled, nothing
    // becomes due again.
    if (idDue.remove(fromId))
        idDue.insert(toId);
    if (document.value(QLatin1String("hotel")).toObject().value(QLatin1String("cleanAfterCheckOut")).toBool())
        toClean.insert(fromId, { now, by });
    // Changes the hotel's setup, so it stands after every refusal above.
    if (repair)
        setup.updateRoom(fromId, { { QStringLiteral("underRepair"), true } });
    // The order, left and then entered, matters: serveBookings takes the first id as the room to
    // repair.
    return kept(indexOf(id), booking, { fromId, toId }, QStringLiteral("booking.room_moved"));
}

DemoBookingChange DemoBookings::walkIn(
    const QJsonObject &body, const QString &by, const QJsonObject &setup, const QDateTime &now)
{
    const QString roomId = body.value(QLatin1String("roomId")).toString();
    const QJsonObject room = roomOrRefuse(setup, roomId);
    const qint64 nights
        = wholeIn(body, QStringLiteral("nights"), 1, longestStay, QStringLiteral("Pick how many nights."));
    // The board's own count of free nights from now stands in for checkFree and checkRoomsFree.
    // With 2 nights open, asking for 2 passes and asking for 3 is refused.
    const qint64 open
        = boardRoom(room, setup, inServiceByType(setup), now).value(QLatin1String("walkInNights")).toInteger();
    if (open == 0)
        refuseTaken(QStringLiteral("Room %1 is not free now.").arg(numberOf(room)));
    if (nights > open)
        refuseTaken(QStringLiteral("Room %1 is free for %2 nights only.").arg(numberOf(room)).arg(open));
    const auto [name, mobile] = guestOf(body);
    const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
    const bool noAc = body.value(QLatin1String("noAc")) == QJsonValue(true);
    // Undefined means that the type's rate is used. Zero counts as a typed rate.
    const QJsonValue typed = body.value(QLatin1String("rate"));
    if (!typed.isUndefined() && (!typed.isDouble() || typed.toDouble() < 0))
        turnDown(QStringLiteral("Rates are amounts of rupees."));
    const double rate
        = typed.isDouble() ? typed.toDouble() : rateOrRefuse(setup, typeId, QStringLiteral("night"), noAc);
    // A typed rate is the rate of every night: no season prices them.
    const QJsonArray parts = partsFor(
        typed.isDouble() ? QJsonObject() : setup, typeId, QStringLiteral("night"), now.date(), nights, rate, noAc);
    // Written in short form: the room is a bare id and the stay names just its room and times, and
    // completed adds their details from the setup. The stay is open from the start, so no check-in
    // follows.
    QJsonObject booking { { QStringLiteral("id"), QStringLiteral("b-") + newId(name, QStringLiteral("guest")) },
        { QStringLiteral("number"), nextNumber() }, { QStringLiteral("name"), name },
        { QStringLiteral("mobile"), mobile }, { QStringLiteral("kind"), QStringLiteral("night") },
        { QStringLiteral("checkIn"), timeText(now) }, { QStringLiteral("length"), nights },
        { QStringLiteral("adults"),
            wholeIn(body, QStringLiteral("adults"), 1, 99, QStringLiteral("At least one adult stays.")) },
        { QStringLiteral("children"),
            wholeIn(body, QStringLiteral("children"), 0, 99, QStringLiteral("Write how many children.")) },
        { QStringLiteral("lines"),
            QJsonArray { QJsonObject { { QStringLiteral("roomTypeId"), typeId }, { QStringLiteral("rooms"), 1 },
                { QStringLiteral("rate"), rate }, { QStringLiteral("noAc"), noAc },
                { QStringLiteral("parts"), parts } } } },
        { QStringLiteral("rooms"), QJsonArray { roomId } },
        { QStringLiteral("stays"),
            QJsonArray { QJsonObject { { QStringLiteral("roomId"), roomId }, { QStringLiteral("in"), timeText(now) },
                { QStringLiteral("inBy"), by }, { QStringLiteral("out"), QJsonValue() } } } },
        { QStringLiteral("walkIn"), true }, { QStringLiteral("bookedBy"), by },
        { QStringLiteral("bookedAt"), timeText(now) } };
    addPayment(booking, body, by, setup, now);
    // The payment is already in, so completed sees it with the rest. The cleaning and ID lists
    // change after this, once the form has been accepted.
    booking = completed(booking, setup);
    toClean.remove(roomId);
    idDue.insert(roomId);
    return kept(-1, booking, { roomId }, QStringLiteral("booking.walk_in"));
}

QStringList DemoBookings::cleaned(const QJsonObject &body, const QJsonObject &setup)
{
    const QStringList roomIds = roomIdsIn(body);
    if (roomIds.isEmpty())
        turnDown(QStringLiteral("Pick the rooms that were cleaned."));
    // Every room is looked up before one is removed, so an unknown id leaves the cleaning list as
    // it was.
    for (const QString &roomId : roomIds)
        roomOrRefuse(setup, roomId);
    for (const QString &roomId : roomIds)
        toClean.remove(roomId);
    return roomIds;
}

DemoBookingChange DemoBookings::billMoney(const QString &id, const QJsonObject &body, const QString &kind,
    const QJsonValue &billNumber, const QString &by, const QJsonObject &setup, const QDateTime &now)
{
    QJsonObject booking = held(id);
    // The body gives a positive amount for a refund too, and so passes the usual checks. 500 to be
    // given back comes in as 500 and is turned to -500 below.
    QJsonObject payment = paymentOf(body, by, setup, now, false);
    // Replaces the "taken" that paymentOf wrote.
    payment.insert(QStringLiteral("kind"), kind);
    // Money given back went out: it is held as a negative amount, so a sum of the lines is what is paid.
    if (kind == QLatin1String("refund"))
        payment.insert(QStringLiteral("amount"), -payment.value(QLatin1String("amount")).toDouble());
    payment.insert(QStringLiteral("billNumber"), billNumber);
    QJsonArray payments = booking.value(QLatin1String("payments")).toArray();
    payments << payment;
    booking.insert(QStringLiteral("payments"), payments);
    return kept(indexOf(id), booking, {},
        kind == QLatin1String("refund") ? QStringLiteral("payment.refunded") : QStringLiteral("payment.received"));
}

DemoBookingChange DemoBookings::moveAdvance(
    const QString &id, const QString &toId, const QString &by, const QDateTime &now)
{
    // Two separate copies, both changed below and stored one after the other.
    QJsonObject from = held(id);
    QJsonObject to = held(toId);
    const QString mobile = from.value(QLatin1String("mobile")).toString();
    // The same booking twice is refused first: each copy would lack the other's entry, and the
    // second one stored would overwrite the first.
    if (id == toId || isCancelled(to) || to.value(QLatin1String("mobile")).toString() != mobile)
        turnDown(QStringLiteral("An advance moves only to another booking of the same mobile number."));
    // What is paid in all as last priced, so refunds and earlier moves are already taken off.
    const double amount = from.value(QLatin1String("money")).toObject().value(QLatin1String("paid")).toDouble();
    if (amount <= 0)
        turnDown(QStringLiteral("There is no advance to move."));
    // Makes the two matching entries: for 1000 moved, -1000 on the giving booking and 1000 on the
    // receiving one, so the total over both stays the same. Each names the other's number.
    const auto moved = [&](const QString &kind, const QJsonObject &other) {
        return QJsonObject { { QStringLiteral("id"), QStringLiteral("p-") + newId(kind, QStringLiteral("move")) },
            { QStringLiteral("amount"), kind == QLatin1String("moved_out") ? -amount : amount },
            { QStringLiteral("mode"), QStringLiteral("cash") }, { QStringLiteral("advance"), true },
            { QStringLiteral("takenBy"), by }, { QStringLiteral("takenAt"), timeText(now) },
            { QStringLiteral("kind"), kind }, { QStringLiteral("billNumber"), QJsonValue() },
            { QStringLiteral("otherBooking"), other.value(QLatin1String("number")) } };
    };
    QJsonArray outs = from.value(QLatin1String("payments")).toArray();
    outs << moved(QStringLiteral("moved_out"), to);
    from.insert(QStringLiteral("payments"), outs);
    QJsonArray ins = to.value(QLatin1String("payments")).toArray();
    ins << moved(QStringLiteral("moved_in"), from);
    to.insert(QStringLiteral("payments"), ins);
    // Both refusals are behind, so the two halves are stored together. The answer is the giving
    // booking, and the change returned here is dropped.
    kept(indexOf(toId), to, {}, QStringLiteral("payment.moved"));
    return kept(indexOf(id), from, {}, QStringLiteral("payment.moved"));
}

// Replaces the whole list in place and does not price the booking again. Going through held is
// what makes the reads notice the change.
void DemoBookings::setBills(const QString &id, const QJsonArray &bills)
{
    held(id).insert(QStringLiteral("bills"), bills);
}

// Clears rooms from the list of IDs due once their guests have given them. It adds none; check-in,
// walk-in and move do that.
void DemoBookings::followIds(const QJsonObject &guests)
{
    QSet<QString> rooms;
    QSet<QString> due;
    for (const QJsonValue &value : guests.value(QLatin1String("guests")).toArray()) {
        const QJsonObject guest = value.toObject();
        const QString roomId = guest.value(QLatin1String("roomId")).toString();
        // Guests without a room say nothing about any room.
        if (roomId.isEmpty())
            continue;
        rooms.insert(roomId);
        // A guest without the key counts as due, so a room is not cleared on missing information.
        if (guest.value(QLatin1String("due")).toBool(true))
            due.insert(roomId);
    }
    // Goes over rooms with at least one guest listed, so a room nobody is entered for yet stays
    // due. Of two guests in a room, one still due is enough to keep it.
    for (const QString &roomId : std::as_const(rooms))
        if (!due.contains(roomId))
            idDue.remove(roomId);
}
