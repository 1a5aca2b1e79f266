/*
 * Builds one hotel's bookings from sample data and answers the reads over them: the room board,
 * the day's arrivals and departures, the searched list, free rooms and the calendar. Reads by
 * night, type or room go through index(), whose facts share their positions with the bookings.
 * Free rooms follow one chain: inServiceByType counts the setup's rooms, bookedOn asks the index,
 * freeOn subtracts, and answers cut a negative result to zero. The list and the calendar join JSON
 * texts kept per booking, so bookings, texts and positions must stay in step. Const reads fill
 * those texts and replace the index, so they must not run at the same time.
 */
#include "demo_bookings.h"

#include "demo_booking_record.h"
#include "demo_data.h"
#include "demo_json_text.h"
#include "demo_threads.h"

#include <QRegularExpression>

#include <algorithm>

using namespace demo_booking;

namespace {

// Walk-ins are offered for at most this many nights.
constexpr qint64 walkInLimit = 14;
// The most days one request of free rooms by day may span.
constexpr qint64 daysLimit = 400;

QString ymd(const QDate &date) { return date.toString(Qt::ISODate); }

bool underRepair(const QJsonObject &room) { return room.value(QLatin1String("underRepair")).toBool(); }

// The order of the setup's room types carries through to the type arrays of the answers.
QStringList typeIdsOf(const QJsonObject &setup)
{
    QStringList ids;
    for (const QJsonValue &type : setup.value(QLatin1String("roomTypes")).toArray())
        ids << idOf(type.toObject());
    return ids;
}

QJsonObject holderJson(const QJsonObject &booking)
{
    return { { QStringLiteral("bookingId"), idOf(booking) },
        { QStringLiteral("number"), booking.value(QLatin1String("number")) },
        { QStringLiteral("name"), booking.value(QLatin1String("name")) },
        { QStringLiteral("checkInDate"), ymd(checkInDate(booking)) } };
}

// The check-out moment itself already counts as late: with check-out at 11:00 today, 10:59 gives
// "leaving" and 11:00 gives "late". Before that, only the date decides between leaving and
// staying.
QString guestState(const QDateTime &checkOut, const QDateTime &now)
{
    if (now >= checkOut)
        return QStringLiteral("late");
    return checkOut.date() == now.date() ? QStringLiteral("leaving") : QStringLiteral("staying");
}

QString digitsOf(const QString &text)
{
    // Static, so the pattern is built once and not on each search.
    static const QRegularExpression others(QStringLiteral("[^0-9]"));
    return QString(text).remove(others);
}

bool matches(const QJsonObject &booking, const QString &search)
{
    if (search.isEmpty())
        return true;
    const QString digits = digitsOf(search);
    // Only a search made wholly of digits looks at the number and the mobile, and any part of them
    // will do: "12" finds booking 312. One space or letter makes the sizes differ, and the search
    // then goes by name.
    if (!digits.isEmpty() && digits.size() == search.size())
        return QString::number(booking.value(QLatin1String("number")).toInteger()).contains(digits)
            || booking.value(QLatin1String("mobile")).toString().contains(digits);
    return booking.value(QLatin1String("name")).toString().contains(search, Qt::CaseInsensitive);
}

bool sharesNight(const QList<QDate> &nights, const QList<QDate> &theirs)
{
    return std::any_of(nights.begin(), nights.end(), [&](const QDate &night) { return theirs.contains(night); });
}

} // namespace

DemoBookings::DemoBookings(const QJsonObject &sample, const QJsonObject &setup)
{
    for (const QJsonObject &booking : allCompleted(sample.value(QLatin1String("bookings")).toArray(), SetupIndex(setup)))
        keep(booking);
    // Keyed by room id, so a room listed twice keeps its last entry.
    for (const QJsonValue &item : sample.value(QLatin1String("toClean")).toArray()) {
        const QJsonObject room = item.toObject();
        toClean.insert(room.value(QLatin1String("roomId")).toString(),
            { timeOf(room, QStringLiteral("since")), room.value(QLatin1String("by")).toString() });
    }
    for (const QJsonValue &roomId : sample.value(QLatin1String("idDue")).toArray())
        idDue.insert(roomId.toString());
}

QJsonObject DemoBookings::board(const QJsonObject &setup, const QDateTime &now) const
{
    const QHash<QString, qint64> inService = inServiceByType(setup);
    QJsonArray rooms;
    for (const QJsonValue &room : setup.value(QLatin1String("rooms")).toArray())
        rooms << boardRoom(room.toObject(), setup, inService, now);
    QJsonArray types;
    qint64 freeTonight = 0;
    for (const QString &typeId : typeIdsOf(setup)) {
        // Bookings can outnumber the rooms of a type, so each type is cut to zero before it joins
        // the sum. Otherwise an overbooked type would hide free rooms of another.
        const qint64 free = std::max<qint64>(0, freeOn(typeId, now.date(), {}, inService));
        freeTonight += free;
        types << QJsonObject { { QStringLiteral("roomTypeId"), typeId },
            { QStringLiteral("inService"), inService.value(typeId) }, { QStringLiteral("freeTonight"), free } };
    }
    QJsonArray onBoard;
    QSet<QString> ids;
    // The same booking can qualify both by its nights and as an arrival, so the ids already added
    // keep it from being listed twice.
    const auto add = [&](const QJsonObject &booking) {
        if (!ids.contains(idOf(booking))) {
            ids.insert(idOf(booking));
            onBoard << booking;
        }
    };
    // Every booking a room names: guests in, and those holding rooms tonight.
    for (qsizetype at = 0; at < bookings.size(); ++at) {
        const DemoBookingFacts &facts = index().facts(at);
        // Guests still in count whatever their nights say, so a room whose guest has overstayed
        // still finds its booking here. The nights matter only for bookings with nobody in.
        if (!facts.cancelled && (facts.guestsIn || (!facts.over && facts.nights.contains(now.date()))))
            add(bookings[at]);
    }
    const QJsonArray arrivals = arriving(now);
    const QJsonArray departures = leaving(now);
    QJsonArray arrivingIds;
    QJsonArray leavingIds;
    for (const QJsonValue &booking : arrivals) {
        add(booking.toObject());
        arrivingIds << idOf(booking.toObject());
    }
    // Departures need no add(): leaving() takes only uncancelled bookings with guests in, and the
    // loop above has added all of those.
    for (const QJsonValue &booking : departures)
        leavingIds << idOf(booking.toObject());
    return { { QStringLiteral("now"), timeText(now) }, { QStringLiteral("today"), ymd(now.date()) },
        { QStringLiteral("rooms"), rooms }, { QStringLiteral("bookings"), onBoard },
        { QStringLiteral("arriving"), arrivingIds }, { QStringLiteral("leaving"), leavingIds },
        { QStringLiteral("types"), types }, { QStringLiteral("freeTonight"), freeTonight },
        { QStringLiteral("inService"), inService.value(QString()) },
        { QStringLiteral("cleanOn"),
            setup.value(QLatin1String("hotel")).toObject().value(QLatin1String("cleanAfterCheckOut")).toBool() } };
}

QHash<QString, qint64> DemoBookings::inServiceByType(const QJsonObject &setup)
{
    // The empty id holds the hotel's total. Each type of the setup starts at zero, so a type whose
    // rooms are all under repair still has an entry.
    QHash<QString, qint64> inService { { QString(), 0 } };
    for (const QString &typeId : typeIdsOf(setup))
        inService.insert(typeId, 0);
    for (const QJsonValue &item : setup.value(QLatin1String("rooms")).toArray()) {
        const QJsonObject room = item.toObject();
        if (underRepair(room))
            continue;
        const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
        ++inService[typeId];
        // A room without a type was already counted in the total by the line above, as its type id
        // is the empty key. Without this test it would count twice.
        if (!typeId.isEmpty())
            ++inService[QString()];
    }
    return inService;
}

QJsonObject DemoBookings::boardRoom(const QJsonObject &room, const QJsonObject &setup,
    const QHash<QString, qint64> &inService, const QDateTime &now) const
{
    const QString roomId = idOf(room);
    const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
    const QDate today = now.date();
    const std::optional<QJsonObject> guest = guestIn(roomId);
    const std::optional<QJsonObject> holder = holderOn(roomId, today, {});
    std::optional<QJsonObject> next;
    QDate nextDate;
    // Finds the earliest later booking that has this room and has not entered it yet. Today's
    // arrivals are left out, since the holder covers tonight, and of two on the same date the
    // first one met stays.
    for (const qsizetype at : index().naming(roomId)) {
        const QJsonObject &booking = bookings[at];
        const DemoBookingFacts &facts = index().facts(at);
        const QDate date = facts.checkIn.date();
        if (!facts.over && hasRoom(booking, roomId) && !enteredRoom(booking, roomId) && date > today
            && (!next || date < nextDate)) {
            next = booking;
            nextDate = date;
        }
    }
    const bool cleanOn
        = setup.value(QLatin1String("hotel")).toObject().value(QLatin1String("cleanAfterCheckOut")).toBool();
    // The order of the tests is the rule: a guest in the room outranks repair, repair outranks
    // cleaning, and cleaning outranks tonight's holder. With cleaning after check-out switched
    // off, entries in toClean are passed over and the room can show as free.
    QString state = QStringLiteral("free");
    if (guest)
        state = guestState(timeOf(*guest, QStringLiteral("checkOut")), now);
    else if (underRepair(room))
        state = QStringLiteral("repair");
    else if (cleanOn && toClean.contains(roomId))
        state = QStringLiteral("clean");
    else if (holder)
        state = QStringLiteral("arriving");

    // The guest's booking comes before the holder's in "bookingId", and "heldTonight" is filled
    // only while no guest is in. A room under repair or waiting to be cleaned can therefore still
    // name who holds it tonight.
    QJsonObject answer { { QStringLiteral("id"), roomId },
        { QStringLiteral("number"), room.value(QLatin1String("number")) },
        { QStringLiteral("floorId"), room.value(QLatin1String("floorId")) }, { QStringLiteral("roomTypeId"), typeId },
        { QStringLiteral("state"), state },
        { QStringLiteral("bookingId"),
            guest        ? QJsonValue(idOf(*guest))
                : holder ? QJsonValue(idOf(*holder))
                         : QJsonValue() },
        { QStringLiteral("heldTonight"), holder && !guest ? QJsonValue(holderJson(*holder)) : QJsonValue() },
        { QStringLiteral("next"), next ? QJsonValue(holderJson(*next)) : QJsonValue() },
        { QStringLiteral("idDue"), guest.has_value() && idDue.contains(roomId) },
        { QStringLiteral("acOff"), guest.has_value() && noAcIn(*guest, roomId, typeId, today) } };
    if (state == QLatin1String("clean")) {
        answer.insert(QStringLiteral("cleanSince"), timeText(toClean.value(roomId).since));
        answer.insert(QStringLiteral("leftBy"), toClean.value(roomId).by);
    }
    // Counts the unbroken run of nights from tonight that a walk-in could have this room; a room
    // in any other state keeps 0. The type must have a room left as well, because bookings without
    // a room number use up its rooms too. With the next arrival three days from now and nothing
    // else in the way, nights 0, 1 and 2 pass and the answer is 3.
    qint64 nights = 0;
    while (state == QLatin1String("free") && nights < walkInLimit) {
        const QDate night = today.addDays(nights);
        if ((next && night >= nextDate) || holderOn(roomId, night, {})
            || inService.value(typeId) - bookedOn(typeId, night, {}) <= 0)
            break;
        ++nights;
    }
    answer.insert(QStringLiteral("walkInNights"), nights);
    return answer;
}

QJsonArray DemoBookings::arriving(const QDateTime &now) const
{
    QList<qsizetype> arrivals;
    for (qsizetype at = 0; at < bookings.size(); ++at) {
        const DemoBookingFacts &facts = index().facts(at);
        // A booking with only some of its rooms checked in stays among the arrivals until none are
        // left to check in.
        if (!facts.cancelled && facts.checkIn.date() == now.date() && roomsToCheckIn(bookings[at]) > 0)
            arrivals << at;
    }
    // Stable, so bookings arriving at the same time keep the order in which they were kept.
    std::stable_sort(arrivals.begin(), arrivals.end(),
        [this](qsizetype a, qsizetype b) { return index().facts(a).checkIn < index().facts(b).checkIn; });
    return listOf(arrivals);
}

QJsonArray DemoBookings::leaving(const QDateTime &now) const
{
    QList<qsizetype> departures;
    for (qsizetype at = 0; at < bookings.size(); ++at) {
        const DemoBookingFacts &facts = index().facts(at);
        // Compares with "up to today" and not "today", so guests who should have left on an
        // earlier day stay listed until they are out.
        if (!facts.cancelled && facts.guestsIn && facts.checkOut.date() <= now.date())
            departures << at;
    }
    return listOf(departures);
}

QJsonArray DemoBookings::listOf(const QList<qsizetype> &positions) const
{
    QJsonArray list;
    for (const qsizetype at : positions)
        list << bookings[at];
    return list;
}

QJsonObject DemoBookings::today(const QJsonObject &setup, const QDateTime &now) const
{
    const QHash<QString, qint64> inService = inServiceByType(setup);
    qint64 freeTonight = 0;
    for (const QString &typeId : typeIdsOf(setup))
        freeTonight += std::max<qint64>(0, freeOn(typeId, now.date(), {}, inService));
    // Here "bookings" is the count of all bookings kept, cancelled ones included, while board()
    // gives an array under the same key.
    return { { QStringLiteral("date"), ymd(now.date()) }, { QStringLiteral("arriving"), arriving(now) },
        { QStringLiteral("leaving"), leaving(now) }, { QStringLiteral("freeTonight"), freeTonight },
        { QStringLiteral("inService"), inService.value(QString()) }, { QStringLiteral("bookings"), bookings.size() } };
}

// Puts each booking in exactly one tab, the first that fits. Cancelled wins over everything, and
// guests still in keep a booking under "upcoming" even after its check-out time. A booking nobody
// is in turns "past" once it is over or its check-out has gone by.
QString DemoBookings::tabOf(qsizetype at, const QDateTime &now) const
{
    const DemoBookingFacts &facts = index().facts(at);
    if (facts.cancelled)
        return QStringLiteral("cancelled");
    if (!facts.guestsIn && (facts.over || facts.checkOut < now))
        return QStringLiteral("past");
    return QStringLiteral("upcoming");
}

QByteArray DemoBookings::list(
    const QString &tab, const QString &search, const QJsonObject &setup, const QDateTime &now) const
{
    const QString wanted = search.trimmed();
    QHash<QString, qint64> counts { { QStringLiteral("upcoming"), 0 }, { QStringLiteral("past"), 0 },
        { QStringLiteral("cancelled"), 0 } };
    QList<qsizetype> items;
    for (qsizetype at = 0; at < bookings.size(); ++at) {
        if (!matches(bookings[at], wanted))
            continue;
        // Counted before the tab is compared, so the three counts cover every booking that matches
        // the search and not just the tab shown.
        const QString of = tabOf(at, now);
        ++counts[of];
        if (of == tab)
            items << at;
    }
    // Coming stays soonest first; past and cancelled ones latest first.
    const auto key = [&](qsizetype at) {
        const DemoBookingFacts &facts = index().facts(at);
        return tab == QLatin1String("upcoming") ? facts.checkIn
            : tab == QLatin1String("past")      ? facts.checkOut
                                                : facts.cancelledAt;
    };
    const bool soonestFirst = tab == QLatin1String("upcoming");
    // The comparison is turned round for latest first instead of reversing the sorted list, so
    // equal times keep the kept order in both directions.
    std::stable_sort(items.begin(), items.end(),
        [&](qsizetype a, qsizetype b) { return soonestFirst ? key(a) < key(b) : key(a) > key(b); });
    const QHash<QString, qint64> inService = inServiceByType(setup);
    const QStringList typeIds = typeIdsOf(setup);
    QJsonObject freeByDate;
    for (const qsizetype at : std::as_const(items)) {
        const QDate date = index().facts(at).checkIn.date();
        // Several bookings often share a check-in date, so the figure is worked out once per date.
        // Dates before today get no entry.
        if (date >= now.date() && !freeByDate.contains(ymd(date)))
            freeByDate.insert(ymd(date), freeOnNight(date, {}, typeIds, inService));
    }
    QList<QByteArray> listed;
    listed.reserve(items.size());
    for (const qsizetype at : std::as_const(items))
        listed << textOf(at);
    const QJsonObject countsJson { { QStringLiteral("upcoming"), counts.value(QStringLiteral("upcoming")) },
        { QStringLiteral("past"), counts.value(QStringLiteral("past")) },
        { QStringLiteral("cancelled"), counts.value(QStringLiteral("cancelled")) } };
    return objectText({ { QStringLiteral("counts"), jsonText(countsJson) },
        { QStringLiteral("items"), arrayText(listed) }, { QStringLiteral("freeByDate"), jsonText(freeByDate) } });
}

// Writes the text on the first ask and returns the kept one afterwards. An empty text means "not
// written yet", so whatever changes a booking has to empty its texts, or the list would go on
// showing the old one.
QByteArray DemoBookings::textOf(qsizetype at) const
{
    if (texts[at].whole.isEmpty())
        texts[at].whole = jsonText(bookings[at]);
    return texts[at].whole;
}

std::optional<QJsonObject> DemoBookings::booking(const QString &id) const
{
    const qsizetype at = indexOf(id);
    return at < 0 ? std::nullopt : std::optional(bookings[at]);
}

QJsonValue DemoBookings::lookup(const QString &mobile) const
{
    // The last ten digits drop a country code or a leading zero: "0 12345-67890" becomes
    // "1234567890". With fewer than ten digits nothing matches and the answer is null. Cancelled
    // bookings count too, and the latest check-in wins.
    const QString digits = digitsOf(mobile).right(10);
    std::optional<QJsonObject> latest;
    for (const QJsonObject &booking : bookings) {
        if (digits.size() == 10 && booking.value(QLatin1String("mobile")).toString() == digits
            && (!latest || timeOf(booking, QStringLiteral("checkIn")) > timeOf(*latest, QStringLiteral("checkIn"))))
            latest = booking;
    }
    if (!latest)
        return QJsonValue::Null;
    return QJsonObject { { QStringLiteral("name"), latest->value(QLatin1String("name")) },
        { QStringLiteral("number"), latest->value(QLatin1String("number")) },
        { QStringLiteral("checkInDate"), ymd(checkInDate(*latest)) } };
}

QJsonObject DemoBookings::availability(const DemoStayAsked &stay, const QJsonObject &setup) const
{
    // An "h24" stay runs in blocks of 24 hours from the arrival time asked for, or from the
    // hotel's check-in time if that cannot be read. Arriving at 18:30 for a length of 2 ends at
    // 18:30 two days later. Other kinds use the hotel's own times at both ends.
    const bool h24 = stay.kind == QLatin1String("h24");
    const QTime arrive = QTime::fromString(stay.arrive, u"HH:mm");
    const QDateTime in(stay.date, h24 && arrive.isValid() ? arrive : hotelTime(setup, QStringLiteral("checkInTime")));
    const QDateTime out = h24
        ? in.addSecs(stay.length * 24 * 3600)
        : QDateTime(stay.date.addDays(stay.length), hotelTime(setup, QStringLiteral("checkOutTime")));
    // Both kinds of stay take one night per unit of length, from the first date on: 5 May with
    // length 2 takes the nights of 5 and 6 May.
    QList<QDate> nights;
    QJsonArray nightTexts;
    for (qint64 n = 0; n < stay.length; ++n) {
        nights << stay.date.addDays(n);
        nightTexts << ymd(stay.date.addDays(n));
    }
    const QHash<QString, qint64> inService = inServiceByType(setup);
    // Picked once before the types are gone through, as the nights are the same for each. The
    // booking being changed is left out, so it does not stand in its own way.
    QList<qsizetype> during;
    for (qsizetype at = 0; at < bookings.size(); ++at) {
        const DemoBookingFacts &facts = index().facts(at);
        if (!facts.over && idOf(bookings[at]) != stay.except && sharesNight(nights, facts.nights))
            during << at;
    }
    QJsonArray types;
    for (const QString &typeId : typeIdsOf(setup)) {
        QJsonArray heldBy;
        for (const qsizetype at : std::as_const(during)) {
            const QJsonObject &booking = bookings[at];
            const qint64 rooms = roomsBooked(booking, typeId);
            if (rooms > 0)
                heldBy << QJsonObject { { QStringLiteral("number"), booking.value(QLatin1String("number")) },
                    { QStringLiteral("name"), booking.value(QLatin1String("name")) },
                    { QStringLiteral("rooms"), rooms } };
        }
        types << QJsonObject { { QStringLiteral("roomTypeId"), typeId },
            { QStringLiteral("inService"), inService.value(typeId) },
            { QStringLiteral("free"), std::max<qint64>(0, freeFor(typeId, nights, stay.except, inService)) },
            { QStringLiteral("heldBy"), heldBy } };
    }
    return { { QStringLiteral("checkIn"), timeText(in) }, { QStringLiteral("checkOut"), timeText(out) },
        { QStringLiteral("nights"), nightTexts }, { QStringLiteral("types"), types } };
}

QJsonArray DemoBookings::days(const QDate &from, const QDate &to, const QString &except, const QJsonObject &setup) const
{
    // Both ends are included, so a difference of 399 makes 400 days and is the most allowed. A
    // `to` before `from` passes this test and gives an empty list, unlike in checkRange.
    if (from.daysTo(to) >= daysLimit)
        turnDown(QStringLiteral("Ask for at most %1 days at a time.").arg(daysLimit));
    const QHash<QString, qint64> inService = inServiceByType(setup);
    const QStringList typeIds = typeIdsOf(setup);
    QJsonArray list;
    for (QDate day = from; day <= to; day = day.addDays(1))
        list << QJsonObject { { QStringLiteral("date"), ymd(day) },
            { QStringLiteral("free"), freeOnNight(day, except, typeIds, inService) } };
    return list;
}

// Each type is cut to zero before it is added, because a free room of one type does not make up
// for a shortage in another: types at 2 and -1 give 2, not 1.
qint64 DemoBookings::freeOnNight(const QDate &night, const QString &except, const QStringList &typeIds,
    const QHash<QString, qint64> &inService) const
{
    qint64 free = 0;
    for (const QString &typeId : typeIds)
        free += std::max<qint64>(0, freeOn(typeId, night, except, inService));
    return free;
}

namespace {

// The calendar reads refuse a range that runs backwards as well as one that is too long. A single
// day, with both ends equal, is the shortest that passes.
void checkRange(const QDate &from, const QDate &to)
{
    if (to < from || from.daysTo(to) >= daysLimit)
        turnDown(QStringLiteral("Ask for 1 to %1 days at a time.").arg(daysLimit));
}

// Tells three stages apart: never entered is "booked", an open stay in the room is "in", and
// entered with no open stay left is "out".
QString runState(const QJsonObject &booking, const QString &roomId)
{
    if (!enteredRoom(booking, roomId))
        return QStringLiteral("booked");
    const QJsonArray open = openStays(booking);
    const bool in = std::any_of(open.begin(), open.end(),
        [&](const QJsonValue &stay) { return stay.toObject().value(QLatin1String("roomId")).toString() == roomId; });
    return in ? QStringLiteral("in") : QStringLiteral("out");
}

// `nights` must not be empty, as its first date is read. The calendar keeps to this by writing
// only bookings with at least one night in the range.
QJsonObject runJson(
    const QJsonValue &roomId, const QString &typeId, const QList<QDate> &nights, qint64 rooms, const QString &state)
{
    return { { QStringLiteral("roomId"), roomId }, { QStringLiteral("typeId"), typeId },
        { QStringLiteral("first"), ymd(nights.first()) }, { QStringLiteral("nights"), nights.size() },
        { QStringLiteral("rooms"), rooms }, { QStringLiteral("state"), state } };
}

// Each numbered room over the whole stay, then per type the rooms still without a number.
QJsonArray runsOf(const QJsonObject &booking, const QList<QDate> &nights)
{
    QJsonArray runs;
    QHash<QString, qint64> numbered;
    for (const QJsonValue &item : booking.value(QLatin1String("rooms")).toArray()) {
        const QJsonObject room = item.toObject();
        const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
        ++numbered[typeId];
        runs << runJson(room.value(QLatin1String("id")), typeId, nights, 1, runState(booking, idOf(room)));
    }
    for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
        const QString typeId = item.toObject().value(QLatin1String("roomTypeId")).toString();
        const qint64 waiting = roomsBooked(booking, typeId) - numbered.value(typeId);
        if (waiting > 0)
            runs << runJson(QJsonValue::Null, typeId, nights, waiting, QStringLiteral("booked"));
        // Marks the waiting rooms as dealt with, since two lines can name the same type. With 3
        // rooms booked of a type and 1 numbered, the first line adds a run of 2 and raises the
        // count to 3, so the second line finds 0 waiting.
        numbered[typeId] += std::max<qint64>(0, waiting);
    }
    return runs;
}

// The result is kept as text and reused for any range and any day, so it may depend only on the
// booking and its nights. Anything taken from today or from the range asked for would go stale.
QJsonObject calendarBookingJson(const QJsonObject &booking, const QList<QDate> &itsNights)
{
    QJsonArray nights;
    for (const QDate &night : itsNights)
        nights << ymd(night);
    QJsonArray lines;
    for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
        const QJsonObject line = item.toObject();
        lines << QJsonObject { { QStringLiteral("typeId"), line.value(QLatin1String("roomTypeId")) },
            { QStringLiteral("rooms"), line.value(QLatin1String("rooms")) },
            { QStringLiteral("noAc"), line.value(QLatin1String("noAc")).toBool() } };
    }
    QJsonObject answer;
    // A key the booking lacks reads as undefined, and inserting that adds nothing, so the key
    // stays out of the answer too.
    for (const char *key : { "id", "number", "name", "mobile", "kind", "walkIn", "checkIn", "checkOut" })
        answer.insert(QLatin1String(key), booking.value(QLatin1String(key)));
    answer.insert(QStringLiteral("nights"), nights);
    answer.insert(QStringLiteral("lines"), lines);
    answer.insert(QStringLiteral("runs"), runsOf(booking, itsNights));
    answer.insert(QStringLiteral("toCheckIn"), std::max<qint64>(0, roomsToCheckIn(booking)));
    return answer;
}

} // namespace

QByteArray DemoBookings::calendar(
    const QDate &from, const QDate &to, const QJsonObject &setup, const QDate &today) const
{
    checkRange(from, to);
    const QHash<QString, qint64> rooms = inServiceByType(setup);
    const QStringList typeIds = typeIdsOf(setup);
    QJsonObject inService;
    for (const QString &typeId : typeIds)
        inService.insert(typeId, rooms.value(typeId));
    QJsonArray nights;
    for (QDate night = from; night <= to; night = night.addDays(1)) {
        QJsonObject booked;
        for (const QString &typeId : typeIds)
            booked.insert(typeId, bookedOn(typeId, night, {}));
        // Arrivals and departures count rooms, as the calendar words them.
        nights << QJsonObject { { QStringLiteral("date"), ymd(night) }, { QStringLiteral("booked"), booked },
            { QStringLiteral("arriving"), index().arriving(night) },
            { QStringLiteral("leaving"), index().leaving(night) } };
    }
    QList<QByteArray> touching;
    for (qsizetype at = 0; at < bookings.size(); ++at) {
        const DemoBookingFacts &facts = index().facts(at);
        const QList<QDate> &theirs = facts.nights;
        // Goes by nights and not by whether the stay is over, so past stays still show when the
        // calendar is turned back.
        if (!facts.cancelled
            && std::any_of(theirs.cbegin(), theirs.cend(), [&](const QDate &d) { return d >= from && d <= to; }))
            touching << calendarTextOf(at);
    }
    return objectText({ { QStringLiteral("from"), jsonText(ymd(from)) }, { QStringLiteral("to"), jsonText(ymd(to)) },
        { QStringLiteral("today"), jsonText(ymd(today)) }, { QStringLiteral("inService"), jsonText(inService) },
        { QStringLiteral("nights"), jsonText(nights) }, { QStringLiteral("bookings"), arrayText(touching) } });
}

QByteArray DemoBookings::calendarTextOf(qsizetype at) const
{
    if (texts[at].onCalendar.isEmpty())
        texts[at].onCalendar = jsonText(calendarBookingJson(bookings[at], index().facts(at).nights));
    return texts[at].onCalendar;
}

QJsonObject DemoBookings::calendarDays(
    const QDate &from, const QDate &to, const QJsonObject &setup, const QDate &today) const
{
    checkRange(from, to);
    const QHash<QString, qint64> inService = inServiceByType(setup);
    const QStringList typeIds = typeIdsOf(setup);
    QJsonArray nights;
    for (QDate night = from; night <= to; night = night.addDays(1)) {
        qint64 booked = 0;
        for (const QString &typeId : typeIds)
            booked += bookedOn(typeId, night, {});
        // Booked and free need not add up to the rooms in service. With two types of 2 rooms each,
        // one booked 3 times and the other not at all, booked is 3 and free is 2 out of 4.
        nights << QJsonObject { { QStringLiteral("date"), ymd(night) }, { QStringLiteral("booked"), booked },
            { QStringLiteral("free"), freeOnNight(night, {}, typeIds, inService) } };
    }
    return { { QStringLiteral("today"), ymd(today) }, { QStringLiteral("inService"), inService.value(QString()) },
        { QStringLiteral("nights"), nights } };
}

QJsonArray DemoBookings::holders(const QString &id, const QDate &today) const
{
    const qsizetype at = indexOf(id);
    // The position is used as an index right below, so this refusal has to leave the method.
    if (at < 0)
        turnDown(QStringLiteral("This booking is no longer there."), 404, QStringLiteral("not_found"));
    const QList<QDate> nights = nightsOf(bookings[at]);
    QJsonArray list;
    QStringList listed;
    for (const QJsonObject &other : bookings) {
        if (idOf(other) == id || !holdsDuring(other, nights, today))
            continue;
        QStringList roomIds;
        for (const QJsonValue &room : other.value(QLatin1String("rooms")).toArray())
            roomIds << idOf(room.toObject());
        // A room can be both among the booking's rooms and in an open stay, and other bookings can
        // name it as well. `listed` spans all of them, so each room appears once, under the first
        // booking kept that has it.
        for (const QJsonValue &stay : openStays(other))
            roomIds << stay.toObject().value(QLatin1String("roomId")).toString();
        for (const QString &roomId : std::as_const(roomIds)) {
            if (listed.contains(roomId))
                continue;
            listed << roomId;
            list << QJsonObject { { QStringLiteral("roomId"), roomId }, { QStringLiteral("bookingId"), idOf(other) },
                { QStringLiteral("number"), other.value(QLatin1String("number")) },
                { QStringLiteral("name"), other.value(QLatin1String("name")) } };
        }
    }
    return list;
}

qsizetype DemoBookings::indexOf(const QString &id) const { return positions.value(id, -1); }

void DemoBookings::keep(const QJsonObject &booking)
{
    // Ids are unique; were one kept twice, the first answers.
    if (!positions.contains(idOf(booking)))
        positions.insert(idOf(booking), bookings.size());
    // Both lists grow together, because a position found for a booking is also used to find its
    // texts.
    bookings << booking;
    texts << Texts();
}

// Takes the `except` booking back out of the index's count instead of counting again: 5 rooms
// booked, 2 of them its own, leaves 3. The conditions have to match those on which the index
// counted it, or the result would be too low. An empty or unknown id takes nothing off.
qint64 DemoBookings::bookedOn(const QString &typeId, const QDate &night, const QString &except) const
{
    qint64 rooms = index().booked(typeId, night);
    const qsizetype left = except.isEmpty() ? -1 : indexOf(except);
    if (left >= 0 && !index().facts(left).over && index().facts(left).nights.contains(night))
        rooms -= roomsBooked(bookings[left], typeId);
    return rooms;
}

// Goes below zero when more rooms are booked than are in service, so callers cut it to zero or
// test for `<= 0`.
qint64 DemoBookings::freeOn(
    const QString &typeId, const QDate &night, const QString &except, const QHash<QString, qint64> &inService) const
{
    return inService.value(typeId) - bookedOn(typeId, night, except);
}

// A stay needs the room on every night, so the tightest night decides: 3, 1 and 2 free give 1.
// Without nights the answer is all the type's rooms in service. It can be negative, as freeOn can.
qint64 DemoBookings::freeFor(const QString &typeId, const QList<QDate> &nights, const QString &except,
    const QHash<QString, qint64> &inService) const
{
    qint64 fewest = inService.value(typeId);
    for (const QDate &night : nights)
        fewest = std::min(fewest, freeOn(typeId, night, except, inService));
    return fewest;
}

std::optional<QJsonObject> DemoBookings::guestIn(const QString &roomId) const
{
    const std::optional<qsizetype> at = index().guestIn(roomId);
    return at ? std::optional(bookings[*at]) : std::nullopt;
}

// With an empty `except`, any booking that has an id will do, and the first one the index lists is
// returned.
std::optional<QJsonObject> DemoBookings::holderOn(
    const QString &roomId, const QDate &night, const QString &except) const
{
    for (const qsizetype at : index().holding(roomId, night)) {
        if (idOf(bookings[at]) != except)
            return bookings[at];
    }
    return std::nullopt;
}

// Takes an index made ahead if there is one, checks that it still holds for the bookings, and
// otherwise makes a new one on this thread. The reference, and any facts read from it, last only
// until a call after a change replaces the index, so do not keep them across a write.
const DemoBookingIndex &DemoBookings::index() const
{
    // Waits if the other thread is not done yet. The future is emptied before get(), so it is
    // taken only once, and if get() throws, the next read makes the index itself.
    if (indexMade.valid())
        readIndex = std::exchange(indexMade, {}).get();
    if (!readIndex || !readIndex->holdsFor(bookings, changedSinceIndex))
        readIndex = std::make_shared<const DemoBookingIndex>(bookings);
    // The index now stands for the bookings as they are, so changes are gathered afresh from here.
    changedSinceIndex.clear();
    return *readIndex;
}

// Drops the present index and the changes noted against it, so that changes from now on are
// counted from the copy being indexed. Calling it again before the earlier run is done can wait
// for that run, as the last future of a std::async task blocks when it is let go.
void DemoBookings::indexAhead()
{
    readIndex.reset();
    changedSinceIndex.clear();
    // The thread works on its own copy of the list, taken here, so later writes do not reach it.
    // share() makes the future copyable, and with it DemoBookings.
    indexMade = std::async(std::launch::async, [made = bookings] {
        return demo_threads::onThisThread([&] { return std::make_shared<const DemoBookingIndex>(made); });
    }).share();
}

// One above the highest number in use, so gaps are not filled again. The first booking gets 1.
qint64 DemoBookings::nextNumber() const
{
    qint64 highest = 0;
    for (const QJsonObject &booking : bookings)
        highest = std::max(highest, booking.value(QLatin1String("number")).toInteger());
    return highest + 1;
}
