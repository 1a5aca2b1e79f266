/*
 * Writes a temporary data folder for the demo service with one made hotel, built from the sample
 * hotel's files. The constructor does it all in order: the setup first, then a booking for every
 * slot of every room, a bill for each booking already checked out, and last the files. Rooms,
 * bookings and bills refer to each other by ids made from running numbers, so the helpers have to
 * keep the same id forms. The folder goes when the object does, so the object has to outlive a
 * service reading from it.
 */
#include "demo_hotel_folder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString sampleId = u"sagarika-digha"_s;
constexpr int roomsToAFloor = 50;
// A room's bookings start this many days apart, the first this many days before the start, so a
// room's stays never overlap and the tenth lies about three months ahead.
constexpr int daysApart = 15;
constexpr int firstDay = -64;
const QString deskName = u"Papiya Sen"_s;
const QString ownerName = u"Bench Owner"_s;

// A file that cannot be opened throws, but one that is not a JSON object comes back as an empty
// object.
QJsonObject readObject(const QString &file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.toStdString());
    return QJsonDocument::fromJson(source.readAll()).object();
}

QString sampleFile(const QString &name) { return QStringLiteral(TOLLORA_DEMO_DATA) + u'/' + name; }

// A moment given as days from the start, negative before it, so the data holds no fixed dates.
// billOf reads the offset back under the same key.
QJsonObject day(int offset, const QString &at) { return { { u"$daysFromStart"_s, offset }, { u"at"_s, at } }; }

QString roomIdOf(int room) { return u"r-%1"_s.arg(room); }

// Room 0 is 101, room 49 is 150 and room 50 is 201.
QString roomNumberOf(int room) { return QString::number((room / roomsToAFloor + 1) * 100 + room % roomsToAFloor + 1); }

// Keeps the sample's room types, seasons and hotel details apart from the name, and makes the
// floors and rooms anew. 200 rooms need 4 floors, 201 would need 5. Types are dealt out in turn by
// room, so the sample has to list at least one; of 200 rooms, 96 and 193 are under repair.
QJsonObject largeSetupOf(const QJsonObject &sample, int rooms)
{
    const QJsonArray types = sample.value(u"roomTypes"_s).toArray();
    QJsonArray floors;
    for (int floor = 0; floor * roomsToAFloor < rooms; ++floor)
        floors << QJsonObject { { u"id"_s, u"f-%1"_s.arg(floor + 1) }, { u"name"_s, u"Floor %1"_s.arg(floor + 1) } };
    QJsonArray list;
    for (int room = 0; room < rooms; ++room)
        list << QJsonObject { { u"id"_s, roomIdOf(room) }, { u"number"_s, roomNumberOf(room) },
            { u"floorId"_s, u"f-%1"_s.arg(room / roomsToAFloor + 1) },
            { u"roomTypeId"_s, types[room % types.size()].toObject().value(u"id"_s) }, { u"underRepair"_s, room % 97 == 96 } };
    QJsonObject hotel = sample.value(u"hotel"_s).toObject();
    hotel.insert(u"name"_s, u"Sagarika Grand"_s);
    return { { u"hotel"_s, hotel }, { u"floors"_s, floors }, { u"roomTypes"_s, types }, { u"rooms"_s, list },
        { u"seasons"_s, sample.value(u"seasons"_s) } };
}

// Goes through the first names before moving to the next last name, so 11 by 9 names give 99
// different guests before they repeat.
QString guestName(int n)
{
    static const QStringList first { u"Arindam"_s, u"Nandini"_s, u"Subhajit"_s, u"Pritha"_s, u"Amit"_s, u"Rupa"_s,
        u"Sourav"_s, u"Mitali"_s, u"Kabir"_s, u"Ananya"_s, u"Imran"_s };
    static const QStringList last { u"Pal"_s, u"Basu"_s, u"Das"_s, u"Sarkar"_s, u"Banerjee"_s, u"Sen"_s, u"Ghosh"_s,
        u"Roy"_s, u"Ali"_s };
    return first[n % first.size()] + u' ' + last[(n / first.size()) % last.size()];
}

// The `slot`th booking of the room: over, in house, arriving today or coming, by where its
// nights fall around the start.
QJsonObject bookingOf(int n, int room, int slot, const QString &typeId)
{
    // Slots 0 to 3 start between 64 and 11 days before the start, and with at most 4 nights they
    // are over by then. Slot 4 starts from -4 to 4, which gives the guests in house and today's
    // arrivals, and slots 5 to 9 start from 11 to 79 days ahead.
    const int start = firstDay + daysApart * slot + room % 9;
    const int length = 1 + (room + slot) % 4;
    const bool cancelled = start > 0 && (room + slot) % 10 == 0;
    const bool numbered = start <= 0 || (room + slot) % 3 != 0;
    // The mobile is 98 and eight digits that differ from booking to booking: n = 1 gives
    // 9830007919. A cancelled booking holds no room, nor does one in three of those still to come.
    QJsonObject booking { { u"id"_s, u"b-bench-%1"_s.arg(n) }, { u"number"_s, 5000 + n }, { u"name"_s, guestName(n) },
        { u"mobile"_s, u"98%1"_s.arg(30000000 + n * 7919 % 10000000, 8, 10, QChar(u'0')) },
        { u"checkIn"_s, day(start, u"12:00"_s) }, { u"length"_s, length }, { u"adults"_s, 2 },
        { u"lines"_s, QJsonArray { QJsonObject { { u"roomTypeId"_s, typeId }, { u"rooms"_s, 1 } } } },
        { u"rooms"_s, numbered && !cancelled ? QJsonArray { roomIdOf(room) } : QJsonArray() },
        { u"bookedBy"_s, ownerName }, { u"bookedAt"_s, day(start - 10, u"18:00"_s) } };
    QJsonArray payments { QJsonObject { { u"amount"_s, 1000 }, { u"mode"_s, u"upi"_s }, { u"advance"_s, true },
        { u"takenBy"_s, ownerName }, { u"takenAt"_s, day(start - 10, u"18:05"_s) } } };
    if (start < 0) {
        QJsonObject stay { { u"roomId"_s, roomIdOf(room) }, { u"in"_s, day(start, u"13:00"_s) }, { u"inBy"_s, deskName } };
        // A stay that ends on day 0 is still in house, as its guest leaves today: a start of -4
        // with 4 nights has no `out`, while 3 nights end on day -1 and have one.
        if (start + length < 0) {
            stay.insert(u"out"_s, day(start + length, u"10:30"_s));
            stay.insert(u"outBy"_s, deskName);
            stay.insert(u"outReason"_s, u"checked_out"_s);
            payments << QJsonObject { { u"amount"_s, u"rest"_s }, { u"mode"_s, u"cash"_s }, { u"takenBy"_s, deskName },
                { u"takenAt"_s, day(start + length, u"10:20"_s) } };
        }
        booking.insert(u"stays"_s, QJsonArray { stay });
    }
    booking.insert(u"payments"_s, payments);
    if (cancelled) {
        booking.insert(u"status"_s, u"cancelled"_s);
        booking.insert(u"cancelReason"_s, u"later"_s);
        booking.insert(u"cancelNote"_s, QString());
        booking.insert(u"cancelledBy"_s, deskName);
        booking.insert(u"cancelledAt"_s, day(-1, u"17:30"_s));
    }
    return booking;
}

// bookingOf gives a booking at most one stay, and an `out` only when that stay is over, so the
// first stay settles it.
bool isOverBefore(const QJsonObject &booking)
{
    const QJsonArray stays = booking.value(u"stays"_s).toArray();
    return !stays.isEmpty() && stays.first().toObject().contains(u"out"_s);
}

// The booking has to pass isOverBefore, or the missing `out` would read as day 0. The bill is made
// at 10:15 on the day of leaving, before the 10:30 check-out. `n` counts bills, not bookings.
QJsonObject billOf(int n, const QJsonObject &booking)
{
    const QJsonObject out = booking.value(u"stays"_s).toArray().first().toObject().value(u"out"_s).toObject();
    const int left = out.value(u"$daysFromStart"_s).toInt();
    QJsonObject bill { { u"id"_s, u"bl-bench-%1"_s.arg(n) }, { u"bookingId"_s, booking.value(u"id"_s) },
        { u"at"_s, day(left, u"10:15"_s) }, { u"ask"_s, QJsonObject() } };
    // Two in three paid in full, the others still owing the GST.
    if (n % 3 != 0)
        bill.insert(u"payments"_s, QJsonArray { QJsonObject { { u"amount"_s, u"rest"_s }, { u"mode"_s, u"cash"_s },
                                         { u"at"_s, day(left, u"10:18"_s) } } });
    return bill;
}

// The email is the one DemoRun signs in with, and the included permissions file is one the
// constructor copies into the folder.
QJsonObject ownerMe()
{
    const QJsonObject hotel { { u"id"_s, DemoHotelFolder::hotelId }, { u"name"_s, u"Sagarika Grand"_s },
        { u"town"_s, u"New Digha"_s }, { u"roleName"_s, u"Owner"_s }, { u"roleKind"_s, u"Owner"_s },
        { u"permissions"_s, QJsonObject { { u"$include"_s, u"roles/owner-permissions.json"_s } } }, { u"memberCount"_s, 1 } };
    return { { u"user"_s, QJsonObject { { u"id"_s, u"u-bench-owner"_s }, { u"email"_s, DemoHotelFolder::owner },
                             { u"name"_s, ownerName }, { u"pictureUrl"_s, QJsonValue::Null }, { u"isSuperAdmin"_s, false } } },
        { u"hotels"_s, QJsonArray { hotel } } };
}

QByteArray jsonBytes(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace

DemoHotelFolder::DemoHotelFolder(int rooms, int bookings)
{
    if (!folder.isValid())
        throw std::runtime_error("cannot make a folder for the demo data");
    const QJsonObject setup = largeSetupOf(readObject(sampleFile(u"hotels/%1/setup.json"_s.arg(sampleId))), rooms);
    const QJsonArray types = setup.value(u"roomTypes"_s).toArray();
    QJsonArray bookingList;
    QJsonArray bills;
    // Rounds down, so 2050 bookings for 200 rooms still make 10 a room, 2000 in all. `rooms` must
    // not be zero.
    const int perRoom = bookings / rooms;
    for (int slot = 0; slot < perRoom; ++slot) {
        for (int room = 0; room < rooms; ++room) {
            // With slots outside and rooms inside, n is slot * rooms + room. demo_figure.cpp pays
            // into b-bench-1000, which for 200 rooms is slot 5 of room 0: it starts on day 11 and
            // is not cancelled. Another loop order or spacing could change that.
            const int n = int(bookingList.size());
            const QJsonObject booking = bookingOf(n, room, slot, types[room % types.size()].toObject().value(u"id"_s).toString());
            bookingList << booking;
            if (isOverBefore(booking))
                bills << billOf(int(bills.size()), booking);
        }
    }
    QJsonObject billed = readObject(sampleFile(u"hotels/%1/bills.json"_s.arg(sampleId)));
    billed.insert(u"bills"_s, bills);
    billed.insert(u"numbersBefore"_s, 0);
    // The sample's payments of several bills at once name the sample's own bills.
    billed.remove(u"together"_s);

    // Opening a file for writing does not make its folder, so these come before the writes.
    const QString hotel = u"hotels/"_s + hotelId;
    for (const QString &sub : { u"users"_s, u"roles"_s, hotel })
        QDir(folder.path()).mkpath(sub);
    write(u"routes.json"_s, "[]");
    write(u"users/owner.json"_s, jsonBytes(ownerMe()));
    for (const QString &roles : { u"roles/owner-permissions.json"_s, u"roles/front-desk-permissions.json"_s }) {
        QFile source(sampleFile(roles));
        if (!source.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + roles.toStdString());
        write(roles, source.readAll());
    }
    write(hotel + u"/setup.json"_s, jsonBytes(setup));
    write(hotel + u"/bookings.json"_s,
        jsonBytes({ { u"bookings"_s, bookingList }, { u"toClean"_s, QJsonArray() }, { u"idDue"_s, QJsonArray() } }));
    write(hotel + u"/bills.json"_s, jsonBytes(billed));
}

void DemoHotelFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + name.toStdString());
}
