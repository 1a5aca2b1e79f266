#include "demo_bookings.h"

#include "demo_booking_record.h"
#include "demo_data.h"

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

qint64 inServiceOf(const QJsonObject &setup, const QString &typeId)
{
    const QJsonArray rooms = setup.value(QLatin1String("rooms")).toArray();
    return std::count_if(rooms.begin(), rooms.end(), [&](const QJsonValue &room) {
        return (typeId.isEmpty() || room.toObject().value(QLatin1String("roomTypeId")).toString() == typeId)
            && !underRepair(room.toObject());
    });
}

QStringList typeIdsOf(const QJsonObject &setup)
{
    QStringList ids;
    for (const QJsonValue &type : setup.value(QLatin1String("roomTypes")).toArray())
        ids << idOf(type.toObject());
    return ids;
}

QJsonObject holderJson(const QJsonObject &booking)
{
    return { { QStringLiteral("bookingId"), idOf(booking) }, { QStringLiteral("number"), booking.value(QLatin1String("number")) },
        { QStringLiteral("name"), booking.value(QLatin1String("name")) },
        { QStringLiteral("checkInDate"), ymd(checkInDate(booking)) } };
}

QString guestState(const QDateTime &checkOut, const QDateTime &now)
{
    if (now >= checkOut)
        return QStringLiteral("late");
    return checkOut.date() == now.date() ? QStringLiteral("leaving") : QStringLiteral("staying");
}

QString digitsOf(const QString &text)
{
    static const QRegularExpression others(QStringLiteral("[^0-9]"));
    return QString(text).remove(others);
}

bool matches(const QJsonObject &booking, const QString &search)
{
    if (search.isEmpty())
        return true;
    const QString digits = digitsOf(search);
    if (!digits.isEmpty() && digits.size() == search.size())
        return QString::number(booking.value(QLatin1String("number")).toInteger()).contains(digits)
            || booking.value(QLatin1String("mobile")).toString().contains(digits);
    return booking.value(QLatin1String("name")).toString().contains(search, Qt::CaseInsensitive);
}

bool sharesNight(const QList<QDate> &nights, const QJsonObject &booking)
{
    const QList<QDate> theirs = nightsOf(booking);
    return std::any_of(nights.begin(), nights.end(), [&](const QDate &night) { return theirs.contains(night); });
}

} // namespace

DemoBookings::DemoBookings(const QJsonObject &sample, const QJsonObject &setup)
{
    for (const QJsonValue &item : sample.value(QLatin1String("bookings")).toArray())
        bookings << completed(item.toObject(), setup);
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
        const qint64 free = std::max<qint64>(0, freeOn(typeId, now.date(), {}, setup));
        freeTonight += free;
        types << QJsonObject { { QStringLiteral("roomTypeId"), typeId },
            { QStringLiteral("inService"), inServiceOf(setup, typeId) }, { QStringLiteral("freeTonight"), free } };
    }
    QJsonArray onBoard;
    QSet<QString> ids;
    const auto add = [&](const QJsonObject &booking) {
        if (!ids.contains(idOf(booking))) {
            ids.insert(idOf(booking));
            onBoard << booking;
        }
    };
    // Every booking a room names: guests in, and those holding rooms tonight.
    for (const QJsonObject &booking : bookings) {
        if (!isCancelled(booking) && (!openStays(booking).isEmpty() || (!isOver(booking) && nightsOf(booking).contains(now.date()))))
            add(booking);
    }
    const QJsonArray arrivals = arriving(now);
    const QJsonArray departures = leaving(now);
    QJsonArray arrivingIds;
    QJsonArray leavingIds;
    for (const QJsonValue &booking : arrivals) {
        add(booking.toObject());
        arrivingIds << idOf(booking.toObject());
    }
    for (const QJsonValue &booking : departures)
        leavingIds << idOf(booking.toObject());
    return { { QStringLiteral("now"), timeText(now) }, { QStringLiteral("today"), ymd(now.date()) },
        { QStringLiteral("rooms"), rooms }, { QStringLiteral("bookings"), onBoard },
        { QStringLiteral("arriving"), arrivingIds }, { QStringLiteral("leaving"), leavingIds },
        { QStringLiteral("types"), types }, { QStringLiteral("freeTonight"), freeTonight },
        { QStringLiteral("inService"), inServiceOf(setup, {}) },
        { QStringLiteral("cleanOn"), setup.value(QLatin1String("hotel")).toObject().value(QLatin1String("cleanAfterCheckOut")).toBool() } };
}

QHash<QString, qint64> DemoBookings::inServiceByType(const QJsonObject &setup)
{
    QHash<QString, qint64> inService;
    for (const QString &typeId : typeIdsOf(setup))
        inService.insert(typeId, inServiceOf(setup, typeId));
    return inService;
}

QJsonObject DemoBookings::boardRoom(
    const QJsonObject &room, const QJsonObject &setup, const QHash<QString, qint64> &inService, const QDateTime &now) const
{
    const QString roomId = idOf(room);
    const QString typeId = room.value(QLatin1String("roomTypeId")).toString();
    const QDate today = now.date();
    const std::optional<QJsonObject> guest = guestIn(roomId);
    const std::optional<QJsonObject> holder = holderOn(roomId, today, {});
    std::optional<QJsonObject> next;
    for (const qsizetype at : index().naming(roomId)) {
        const QJsonObject &booking = bookings[at];
        if (!isOver(booking) && hasRoom(booking, roomId) && !enteredRoom(booking, roomId) && checkInDate(booking) > today
            && (!next || checkInDate(booking) < checkInDate(*next)))
            next = booking;
    }
    const bool cleanOn = setup.value(QLatin1String("hotel")).toObject().value(QLatin1String("cleanAfterCheckOut")).toBool();
    QString state = QStringLiteral("free");
    if (guest)
        state = guestState(timeOf(*guest, QStringLiteral("checkOut")), now);
    else if (underRepair(room))
        state = QStringLiteral("repair");
    else if (cleanOn && toClean.contains(roomId))
        state = QStringLiteral("clean");
    else if (holder)
        state = QStringLiteral("arriving");

    QJsonObject answer { { QStringLiteral("id"), roomId }, { QStringLiteral("number"), room.value(QLatin1String("number")) },
        { QStringLiteral("floorId"), room.value(QLatin1String("floorId")) }, { QStringLiteral("roomTypeId"), typeId },
        { QStringLiteral("state"), state },
        { QStringLiteral("bookingId"), guest ? QJsonValue(idOf(*guest)) : holder ? QJsonValue(idOf(*holder)) : QJsonValue() },
        { QStringLiteral("heldTonight"), holder && !guest ? QJsonValue(holderJson(*holder)) : QJsonValue() },
        { QStringLiteral("next"), next ? QJsonValue(holderJson(*next)) : QJsonValue() },
        { QStringLiteral("idDue"), guest.has_value() && idDue.contains(roomId) },
        { QStringLiteral("acOff"), guest.has_value() && noAcIn(*guest, roomId, typeId, today) } };
    if (state == QLatin1String("clean")) {
        answer.insert(QStringLiteral("cleanSince"), timeText(toClean.value(roomId).since));
        answer.insert(QStringLiteral("leftBy"), toClean.value(roomId).by);
    }
    qint64 nights = 0;
    while (state == QLatin1String("free") && nights < walkInLimit) {
        const QDate night = today.addDays(nights);
        if ((next && night >= checkInDate(*next)) || holderOn(roomId, night, {})
            || inService.value(typeId) - bookedOn(typeId, night, {}) <= 0)
            break;
        ++nights;
    }
    answer.insert(QStringLiteral("walkInNights"), nights);
    return answer;
}

QJsonArray DemoBookings::arriving(const QDateTime &now) const
{
    QList<QJsonObject> arrivals;
    std::copy_if(bookings.begin(), bookings.end(), std::back_inserter(arrivals), [&](const QJsonObject &booking) {
        return !isCancelled(booking) && checkInDate(booking) == now.date() && roomsToCheckIn(booking) > 0;
    });
    std::stable_sort(arrivals.begin(), arrivals.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return timeOf(a, QStringLiteral("checkIn")) < timeOf(b, QStringLiteral("checkIn"));
    });
    QJsonArray list;
    for (const QJsonObject &booking : arrivals)
        list << booking;
    return list;
}

QJsonArray DemoBookings::leaving(const QDateTime &now) const
{
    QJsonArray list;
    for (const QJsonObject &booking : bookings) {
        if (!isCancelled(booking) && !openStays(booking).isEmpty()
            && timeOf(booking, QStringLiteral("checkOut")).date() <= now.date())
            list << booking;
    }
    return list;
}

QJsonObject DemoBookings::today(const QJsonObject &setup, const QDateTime &now) const
{
    qint64 freeTonight = 0;
    for (const QString &typeId : typeIdsOf(setup))
        freeTonight += std::max<qint64>(0, freeOn(typeId, now.date(), {}, setup));
    return { { QStringLiteral("date"), ymd(now.date()) }, { QStringLiteral("arriving"), arriving(now) },
        { QStringLiteral("leaving"), leaving(now) }, { QStringLiteral("freeTonight"), freeTonight },
        { QStringLiteral("inService"), inServiceOf(setup, {}) }, { QStringLiteral("bookings"), bookings.size() } };
}

QString DemoBookings::tabOf(const QJsonObject &booking, const QDateTime &now) const
{
    if (isCancelled(booking))
        return QStringLiteral("cancelled");
    if (openStays(booking).isEmpty() && (isOver(booking) || timeOf(booking, QStringLiteral("checkOut")) < now))
        return QStringLiteral("past");
    return QStringLiteral("upcoming");
}

QJsonObject DemoBookings::list(const QString &tab, const QString &search, const QJsonObject &setup, const QDateTime &now) const
{
    const QString wanted = search.trimmed();
    QHash<QString, qint64> counts { { QStringLiteral("upcoming"), 0 }, { QStringLiteral("past"), 0 },
        { QStringLiteral("cancelled"), 0 } };
    QList<QJsonObject> items;
    for (const QJsonObject &booking : bookings) {
        if (!matches(booking, wanted))
            continue;
        const QString of = tabOf(booking, now);
        ++counts[of];
        if (of == tab)
            items << booking;
    }
    // Coming stays soonest first; past and cancelled ones latest first.
    const QString key = tab == QLatin1String("upcoming") ? QStringLiteral("checkIn")
        : tab == QLatin1String("past")                   ? QStringLiteral("checkOut")
                                                         : QStringLiteral("cancelledAt");
    std::stable_sort(items.begin(), items.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        return key == QLatin1String("checkIn") ? timeOf(a, key) < timeOf(b, key) : timeOf(a, key) > timeOf(b, key);
    });
    QJsonArray listed;
    QJsonObject freeByDate;
    for (const QJsonObject &booking : items) {
        listed << booking;
        const QDate date = checkInDate(booking);
        if (date >= now.date() && !freeByDate.contains(ymd(date)))
            freeByDate.insert(ymd(date), days(date, date, {}, setup).first().toObject().value(QLatin1String("free")));
    }
    return { { QStringLiteral("counts"),
                 QJsonObject { { QStringLiteral("upcoming"), counts.value(QStringLiteral("upcoming")) },
                     { QStringLiteral("past"), counts.value(QStringLiteral("past")) },
                     { QStringLiteral("cancelled"), counts.value(QStringLiteral("cancelled")) } } },
        { QStringLiteral("items"), listed }, { QStringLiteral("freeByDate"), freeByDate } };
}

std::optional<QJsonObject> DemoBookings::booking(const QString &id) const
{
    const qsizetype at = indexOf(id);
    return at < 0 ? std::nullopt : std::optional(bookings[at]);
}

QJsonValue DemoBookings::lookup(const QString &mobile) const
{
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
    const bool h24 = stay.kind == QLatin1String("h24");
    const QTime arrive = QTime::fromString(stay.arrive, u"HH:mm");
    const QDateTime in(stay.date, h24 && arrive.isValid() ? arrive : hotelTime(setup, QStringLiteral("checkInTime")));
    const QDateTime out = h24 ? in.addSecs(stay.length * 24 * 3600)
                              : QDateTime(stay.date.addDays(stay.length), hotelTime(setup, QStringLiteral("checkOutTime")));
    QList<QDate> nights;
    QJsonArray nightTexts;
    for (qint64 n = 0; n < stay.length; ++n) {
        nights << stay.date.addDays(n);
        nightTexts << ymd(stay.date.addDays(n));
    }
    QJsonArray types;
    for (const QString &typeId : typeIdsOf(setup)) {
        QJsonArray heldBy;
        for (const QJsonObject &booking : bookings) {
            const qint64 rooms = roomsBooked(booking, typeId);
            if (!isOver(booking) && idOf(booking) != stay.except && rooms > 0 && sharesNight(nights, booking))
                heldBy << QJsonObject { { QStringLiteral("number"), booking.value(QLatin1String("number")) },
                    { QStringLiteral("name"), booking.value(QLatin1String("name")) }, { QStringLiteral("rooms"), rooms } };
        }
        types << QJsonObject { { QStringLiteral("roomTypeId"), typeId }, { QStringLiteral("inService"), inServiceOf(setup, typeId) },
            { QStringLiteral("free"), std::max<qint64>(0, freeFor(typeId, nights, stay.except, setup)) },
            { QStringLiteral("heldBy"), heldBy } };
    }
    return { { QStringLiteral("checkIn"), timeText(in) }, { QStringLiteral("checkOut"), timeText(out) },
        { QStringLiteral("nights"), nightTexts }, { QStringLiteral("types"), types } };
}

QJsonArray DemoBookings::days(const QDate &from, const QDate &to, const QString &except, const QJsonObject &setup) const
{
    if (from.daysTo(to) >= daysLimit)
        turnDown(QStringLiteral("Ask for at most %1 days at a time.").arg(daysLimit));
    QJsonArray list;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        qint64 free = 0;
        for (const QString &typeId : typeIdsOf(setup))
            free += std::max<qint64>(0, freeOn(typeId, day, except, setup));
        list << QJsonObject { { QStringLiteral("date"), ymd(day) }, { QStringLiteral("free"), free } };
    }
    return list;
}

namespace {

void checkRange(const QDate &from, const QDate &to)
{
    if (to < from || from.daysTo(to) >= daysLimit)
        turnDown(QStringLiteral("Ask for 1 to %1 days at a time.").arg(daysLimit));
}

QString runState(const QJsonObject &booking, const QString &roomId)
{
    if (!enteredRoom(booking, roomId))
        return QStringLiteral("booked");
    const QJsonArray open = openStays(booking);
    const bool in = std::any_of(open.begin(), open.end(),
        [&](const QJsonValue &stay) { return stay.toObject().value(QLatin1String("roomId")).toString() == roomId; });
    return in ? QStringLiteral("in") : QStringLiteral("out");
}

QJsonObject runJson(const QJsonValue &roomId, const QString &typeId, const QList<QDate> &nights, qint64 rooms,
    const QString &state)
{
    return { { QStringLiteral("roomId"), roomId }, { QStringLiteral("typeId"), typeId },
        { QStringLiteral("first"), ymd(nights.first()) }, { QStringLiteral("nights"), nights.size() },
        { QStringLiteral("rooms"), rooms }, { QStringLiteral("state"), state } };
}

// Each numbered room over the whole stay, then per type the rooms still without a number.
QJsonArray runsOf(const QJsonObject &booking)
{
    const QList<QDate> nights = nightsOf(booking);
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
        numbered[typeId] += std::max<qint64>(0, waiting);
    }
    return runs;
}

QJsonObject calendarBookingJson(const QJsonObject &booking)
{
    QJsonArray nights;
    for (const QDate &night : nightsOf(booking))
        nights << ymd(night);
    QJsonArray lines;
    for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
        const QJsonObject line = item.toObject();
        lines << QJsonObject { { QStringLiteral("typeId"), line.value(QLatin1String("roomTypeId")) },
            { QStringLiteral("rooms"), line.value(QLatin1String("rooms")) },
            { QStringLiteral("noAc"), line.value(QLatin1String("noAc")).toBool() } };
    }
    QJsonObject answer;
    for (const char *key : { "id", "number", "name", "mobile", "kind", "walkIn", "checkIn", "checkOut" })
        answer.insert(QLatin1String(key), booking.value(QLatin1String(key)));
    answer.insert(QStringLiteral("nights"), nights);
    answer.insert(QStringLiteral("lines"), lines);
    answer.insert(QStringLiteral("runs"), runsOf(booking));
    answer.insert(QStringLiteral("toCheckIn"), std::max<qint64>(0, roomsToCheckIn(booking)));
    return answer;
}

} // namespace

QJsonObject DemoBookings::calendar(const QDate &from, const QDate &to, const QJsonObject &setup, const QDate &today) const
{
    checkRange(from, to);
    QJsonObject inService;
    for (const QString &typeId : typeIdsOf(setup))
        inService.insert(typeId, inServiceOf(setup, typeId));
    QJsonArray nights;
    for (QDate night = from; night <= to; night = night.addDays(1)) {
        QJsonObject booked;
        for (const QString &typeId : typeIdsOf(setup))
            booked.insert(typeId, bookedOn(typeId, night, {}));
        // Arrivals and departures count rooms, as the calendar words them.
        nights << QJsonObject { { QStringLiteral("date"), ymd(night) }, { QStringLiteral("booked"), booked },
            { QStringLiteral("arriving"), index().arriving(night) }, { QStringLiteral("leaving"), index().leaving(night) } };
    }
    QJsonArray touching;
    for (const QJsonObject &booking : bookings) {
        const QList<QDate> theirs = nightsOf(booking);
        if (!isCancelled(booking) && std::any_of(theirs.cbegin(), theirs.cend(), [&](const QDate &d) { return d >= from && d <= to; }))
            touching << calendarBookingJson(booking);
    }
    return { { QStringLiteral("from"), ymd(from) }, { QStringLiteral("to"), ymd(to) }, { QStringLiteral("today"), ymd(today) },
        { QStringLiteral("inService"), inService }, { QStringLiteral("nights"), nights },
        { QStringLiteral("bookings"), touching } };
}

QJsonObject DemoBookings::calendarDays(const QDate &from, const QDate &to, const QJsonObject &setup, const QDate &today) const
{
    checkRange(from, to);
    QJsonArray nights;
    for (QDate night = from; night <= to; night = night.addDays(1)) {
        qint64 booked = 0;
        qint64 free = 0;
        for (const QString &typeId : typeIdsOf(setup)) {
            booked += bookedOn(typeId, night, {});
            free += std::max<qint64>(0, freeOn(typeId, night, {}, setup));
        }
        nights << QJsonObject { { QStringLiteral("date"), ymd(night) }, { QStringLiteral("booked"), booked },
            { QStringLiteral("free"), free } };
    }
    return { { QStringLiteral("today"), ymd(today) }, { QStringLiteral("inService"), inServiceOf(setup, {}) },
        { QStringLiteral("nights"), nights } };
}

QJsonArray DemoBookings::holders(const QString &id, const QDate &today) const
{
    const qsizetype at = indexOf(id);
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

qsizetype DemoBookings::indexOf(const QString &id) const
{
    for (qsizetype i = 0; i < bookings.size(); ++i) {
        if (idOf(bookings[i]) == id)
            return i;
    }
    return -1;
}

qint64 DemoBookings::bookedOn(const QString &typeId, const QDate &night, const QString &except) const
{
    qint64 rooms = index().booked(typeId, night);
    const qsizetype left = except.isEmpty() ? -1 : indexOf(except);
    if (left >= 0 && !isOver(bookings[left]) && nightsOf(bookings[left]).contains(night))
        rooms -= roomsBooked(bookings[left], typeId);
    return rooms;
}

qint64 DemoBookings::freeOn(const QString &typeId, const QDate &night, const QString &except, const QJsonObject &setup) const
{
    return inServiceOf(setup, typeId) - bookedOn(typeId, night, except);
}

qint64 DemoBookings::freeFor(
    const QString &typeId, const QList<QDate> &nights, const QString &except, const QJsonObject &setup) const
{
    qint64 fewest = inServiceOf(setup, typeId);
    for (const QDate &night : nights)
        fewest = std::min(fewest, freeOn(typeId, night, except, setup));
    return fewest;
}

std::optional<QJsonObject> DemoBookings::guestIn(const QString &roomId) const
{
    const std::optional<qsizetype> at = index().guestIn(roomId);
    return at ? std::optional(bookings[*at]) : std::nullopt;
}

std::optional<QJsonObject> DemoBookings::holderOn(const QString &roomId, const QDate &night, const QString &except) const
{
    for (const qsizetype at : index().holding(roomId, night)) {
        if (idOf(bookings[at]) != except)
            return bookings[at];
    }
    return std::nullopt;
}

const DemoBookingIndex &DemoBookings::index() const
{
    if (!readIndex)
        readIndex = std::make_shared<const DemoBookingIndex>(bookings);
    return *readIndex;
}

qint64 DemoBookings::nextNumber() const
{
    qint64 highest = 0;
    for (const QJsonObject &booking : bookings)
        highest = std::max(highest, booking.value(QLatin1String("number")).toInteger());
    return highest + 1;
}
