/*
 * Keeps the guests of a hotel's bookings in memory, with their ID photos, the register made from
 * them and the place the photos are said to be kept. A booking's party is made the first time it
 * is asked for and then edited in place; most guest writes look the party up, change it and return
 * the whole party through answer. Photos lie apart from the guests in one map, and a guest's
 * "sides" tells which of them exist. Some calls build on earlier ones: sendCode, openCard and use
 * follow each other, registerPhoto needs a key from exported, and setPlace takes "drive" only
 * after connectDrive. Refusals leave a method as exceptions, so checks stand before the changes
 * they guard.
 */
#include "demo_guests.h"

#include "demo_booking_record.h"
#include "demo_bookings.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The code every saved-ID request of the demo takes.
const QString demoCode = u"123456"_s;
// 2,097,152 bytes. A photo of exactly this size is still taken.
constexpr qsizetype largestPhoto = 2 * 1024 * 1024;

// Searches the setup's rooms for the id. An unknown room gives an empty number, not a refusal.
QString roomNumberOf(const QJsonObject &setup, const QString &roomId)
{
    for (const QJsonValue &room : setup.value(u"rooms"_s).toArray())
        if (room[u"id"_s].toString() == roomId)
            return room[u"number"_s].toString();
    return {};
}

// One stay without an "out" time, or with a null one, is enough. A booking without stays has not
// arrived and gives false.
bool inHouse(const QJsonObject &booking)
{
    for (const QJsonValue &stay : booking.value(u"stays"_s).toArray())
        if (stay[u"out"_s].isUndefined() || stay[u"out"_s].isNull())
            return true;
    return false;
}

// A sample ID card drawn in shapes only: a coloured band, a face outline and grey lines where
// the text would stand. Never a real person's picture.
QByteArray drawnCard(const QString &side, int seed)
{
    // A format without transparency, since a JPEG has none.
    QImage card(640, 400, QImage::Format_RGB32);
    card.fill(QColor(245, 242, 232));
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    // The seed picks the band's hue, so cards of different guests tend to differ. The remainder
    // keeps it in the 0–359 that fromHsv takes: seed 10 gives 470 % 360 = 110.
    painter.fillRect(0, 0, 640, 70, QColor::fromHsv((seed * 47) % 360, 120, 200));
    painter.setBrush(QColor(120, 120, 120));
    painter.setPen(Qt::NoPen);
    // Every side but the back gets the head and shoulders.
    if (side != u"back") {
        painter.drawEllipse(QRectF(60, 110, 110, 130));
        painter.drawRoundedRect(QRectF(40, 250, 150, 110), 40, 40);
    }
    painter.setBrush(QColor(170, 170, 170));
    for (int line = 0; line < 5; ++line)
        painter.drawRoundedRect(
            QRectF(side == u"back" ? 60 : 230, 120 + line * 45, 320 - (line * 37 + seed * 13) % 120, 18), 6, 6);
    // The drawing is finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore holds the whole JPEG once the writer
    // is done.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(70);
    writer.write(card);
    return bytes;
}

// A guest without the key gives an empty list, which savedIds and open read as no ID on file.
QStringList sidesOf(const QJsonObject &guest)
{
    QStringList sides;
    for (const QJsonValue &side : guest.value(u"sides"_s).toArray())
        sides.append(side.toString());
    return sides;
}

// An Aadhaar is shown by its last four digits: "1234" becomes "XXXX XXXX 1234". Other kinds of ID
// are shown in full.
QString shownNumber(const QString &idType, const QString &number)
{
    if (idType == u"aadhaar")
        return u"XXXX XXXX "_s + number.right(4);
    return number;
}

// The fields that change accepts from a request and use copies from a saved ID. Keys the demo
// manages itself, such as id, roomId, due and sides, are left out so that a request body cannot
// set them.
const QStringList guestKeys { u"name"_s, u"kind"_s, u"sex"_s, u"age"_s, u"dob"_s, u"relative"_s, u"address"_s,
    u"nationality"_s, u"idType"_s, u"idNumber"_s, u"idName"_s, u"visaNo"_s };

// Every column the register can have. The keys must match those registerValues fills, apart from
// "sl" and "rate", which get no value there.
QJsonArray registerFields()
{
    // Each entry is the key, the group, the English label and the Bengali label. Their order is
    // also the column order of the built-in layout.
    const QList<std::array<QString, 4>> fields {
        { u"sl"_s, u"staff"_s, u"Serial no."_s, u"ক্রমিক নং"_s },
        { u"name"_s, u"guest"_s, u"Name"_s, u"নাম"_s },
        { u"age"_s, u"guest"_s, u"Age"_s, u"বয়স"_s },
        { u"sex"_s, u"guest"_s, u"Sex"_s, u"লিঙ্গ"_s },
        { u"dob"_s, u"guest"_s, u"Date of birth"_s, u"জন্মতারিখ"_s },
        { u"relative"_s, u"guest"_s, u"Father's or husband's name"_s, u"পিতা বা স্বামীর নাম"_s },
        { u"address"_s, u"guest"_s, u"Address"_s, u"ঠিকানা"_s },
        { u"mobile"_s, u"booking"_s, u"Mobile"_s, u"মোবাইল"_s },
        { u"nation"_s, u"guest"_s, u"Nationality"_s, u"জাতীয়তা"_s },
        { u"idType"_s, u"guest"_s, u"ID"_s, u"আইডি"_s },
        { u"idLast4"_s, u"guest"_s, u"ID last 4"_s, u"আইডির শেষ ৪"_s },
        { u"idNo"_s, u"guest"_s, u"ID number"_s, u"আইডি নম্বর"_s },
        { u"passport"_s, u"guest"_s, u"Passport"_s, u"পাসপোর্ট"_s },
        { u"visa"_s, u"guest"_s, u"Visa"_s, u"ভিসা"_s },
        { u"inAt"_s, u"stay"_s, u"Arrived"_s, u"আগমন"_s },
        { u"room"_s, u"stay"_s, u"Room"_s, u"ঘর"_s },
        { u"from"_s, u"stay"_s, u"Came from"_s, u"কোথা থেকে"_s },
        { u"purpose"_s, u"stay"_s, u"Purpose"_s, u"উদ্দেশ্য"_s },
        { u"outAt"_s, u"stay"_s, u"Left"_s, u"প্রস্থান"_s },
        { u"to"_s, u"stay"_s, u"Going to"_s, u"কোথায় যাবেন"_s },
        { u"bookingNo"_s, u"booking"_s, u"Booking no."_s, u"বুকিং নং"_s },
        { u"rate"_s, u"money"_s, u"Rate"_s, u"ভাড়া"_s },
    };
    QJsonArray list;
    for (const auto &field : fields)
        list.append(QJsonObject {
            { u"key"_s, field[0] }, { u"group"_s, field[1] }, { u"en"_s, field[2] }, { u"bn"_s, field[3] } });
    return list;
}

// The thana's usual columns are printed; the others wait in the layout, switched off.
QJsonObject defaultLayout(const QString &lang)
{
    // Only decides which columns are switched on. The order here has no effect, since the columns
    // follow registerFields.
    static const QStringList printed { u"sl"_s, u"name"_s, u"age"_s, u"sex"_s, u"address"_s, u"nation"_s,
        u"idType"_s, u"idNo"_s, u"room"_s, u"inAt"_s, u"outAt"_s, u"from"_s, u"to"_s, u"purpose"_s };
    QJsonArray columns;
    // Any language but "bn" gets English labels, an empty one included.
    for (const QJsonValue &field : registerFields())
        columns.append(QJsonObject { { u"key"_s, field[u"key"_s] },
            { u"label"_s, field[lang == u"bn" ? u"bn"_s : u"en"_s] },
            { u"on"_s, printed.contains(field[u"key"_s].toString()) } });
    // saveLayout recognises the built-in layout by this id, so it stays the same in both
    // languages.
    return { { u"id"_s, u"police"_s }, { u"name"_s, lang == u"bn" ? u"পুলিশ রেজিস্টার"_s : u"Police register"_s },
        { u"columns"_s, columns }, { u"isDefault"_s, true } };
}

// The foreign guest who shares the room of an in-house booking, for Form C.
struct ForeignGuest {
    // Compared with the booking's own id, so it must match a booking of the demo to have any
    // effect.
    QString bookingId;
    QString name;
    QString nation;
    QString passport;
    QString visa;
    QString address;
    // Stored as the guest's goingTo, which the register prefers to the party's trip.
    QString to;
};

const QList<ForeignGuest> &foreignGuests()
{
    // Static because foreignGuestOf hands out pointers into this list.
    static const QList<ForeignGuest> guests {
        { u"b-sg-2043"_s, u"Emma Clarke"_s, u"British"_s, u"K4729163"_s, u"VT8812034, tourist"_s,
            u"14 Kings Road, Brighton BN1 2AB, United Kingdom"_s, u"Puri"_s },
        { u"b-ar-1039"_s, u"Lukas Weber"_s, u"German"_s, u"C01X00T47"_s, u"VE5520931, e-tourist"_s,
            u"Lindenstraße 8, 10969 Berlin, Germany"_s, u"Darjeeling"_s },
    };
    return guests;
}

// Gives null for a booking without a foreign guest; party tests for that.
const ForeignGuest *foreignGuestOf(const QString &bookingId)
{
    for (const ForeignGuest &guest : foreignGuests())
        if (guest.bookingId == bookingId)
            return &guest;
    return nullptr;
}

// The register's values of one guest: the guest's own, the stay's and the booking's.
QJsonObject registerValues(const QJsonObject &guest, const QJsonObject &booking, const QJsonObject &trip)
{
    // registerRows leaves out bookings without stays, so there is at least one here.
    const QJsonArray stays = booking.value(u"stays"_s).toArray();
    // The arrival comes from the first stay and the departure from the last. A party with two
    // stays thus gets one row that spans both.
    const QJsonObject first = stays.first().toObject();
    const QJsonObject last = stays.last().toObject();
    // The last four digits are cut from the stored number, while idNo below takes the shown form,
    // which is masked for an Aadhaar.
    const QString number = guest.value(u"idNumber"_s).toString();
    QJsonObject values { { u"name"_s, guest.value(u"name"_s) }, { u"age"_s, guest.value(u"age"_s) },
        { u"sex"_s, guest.value(u"sex"_s) }, { u"dob"_s, guest.value(u"dob"_s) },
        { u"relative"_s, guest.value(u"relative"_s) }, { u"address"_s, guest.value(u"address"_s) },
        { u"mobile"_s, booking.value(u"mobile"_s) },
        { u"nation"_s, guest.value(u"nationality"_s) }, { u"idType"_s, guest.value(u"idType"_s) },
        { u"idLast4"_s, number.right(4) }, { u"idNo"_s, guest.value(u"idShown"_s) },
        { u"passport"_s, guest.value(u"passport"_s) }, { u"visa"_s, guest.value(u"visaNo"_s) },
        { u"room"_s, guest.value(u"room"_s) },
        { u"inAt"_s, demo_booking::timeOf(first, u"in"_s).toString(Qt::ISODate) },
        { u"outAt"_s, last.contains(u"out"_s) ? demo_booking::timeOf(last, u"out"_s).toString(Qt::ISODate) : QString() },
        { u"from"_s, trip.value(u"from"_s) }, { u"to"_s, guest.contains(u"goingTo"_s) ? guest.value(u"goingTo"_s) : trip.value(u"to"_s) },
        { u"purpose"_s, trip.value(u"purpose"_s) },
        { u"bookingNo"_s, QString::number(booking.value(u"number"_s).toInteger()) } };
    // Drops the values that have nothing to show. toString is empty for a number too, so isDouble
    // keeps an age from being dropped. erase already returns the next entry, which is why only the
    // other branch steps on.
    for (auto it = values.begin(); it != values.end();)
        if (it->toString().isEmpty() && !it->isDouble())
            it = values.erase(it);
        else {
            // Numbers become text, 34 turning into "34", so that the register gets strings
            // throughout.
            if (it->isDouble())
                *it = QString::number(it->toInteger());
            ++it;
        }
    return values;
}

} // namespace

// Gives keys such as "b-1/gs-4/front". Storing, finding and removing a photo all go through it, so
// a change of form here stays consistent.
QString DemoGuests::photoKey(const QString &bookingId, const QString &guestId, const QString &side) const
{
    return bookingId + u'/' + guestId + u'/' + side;
}

// Finds the booking's party or makes it. The reference points into the kept parties, so what
// callers change through it lasts.
DemoGuests::Party &DemoGuests::party(const QString &bookingId, const DemoBookings &bookings)
{
    // A known party is returned as it stands. Its mobile and rooms were copied when it was made,
    // and a booking changed since is not read again.
    if (auto known = parties.find(bookingId); known != parties.end())
        return *known;
    // An unknown booking is refused before anything is stored, so no empty party is left behind.
    const std::optional<QJsonObject> booking = bookings.booking(bookingId);
    if (!booking)
        turnDown(u"No such booking."_s, 404, u"not_found"_s);
    Party made;
    made.mobile = booking->value(u"mobile"_s).toString();
    const QJsonArray rooms = booking->value(u"rooms"_s).toArray();
    // At least one guest for each room: 2 adults in 3 rooms make 3 guests. A missing number of
    // adults counts as 1.
    const int adults = std::max<int>(booking->value(u"adults"_s).toInt(1), int(rooms.size()));
    const bool inside = inHouse(*booking);
    for (int at = 0; at < adults; ++at) {
        // Deals the guests out over the rooms in turn: 5 adults in 2 rooms go to the first,
        // second, first, second, first. The test for no rooms also keeps the remainder from
        // dividing by zero.
        const QJsonObject room = rooms.isEmpty() ? QJsonObject() : rooms[at % rooms.size()].toObject();
        const QString roomId = room.value(u"id"_s).toString();
        // A party in is on file but in the rooms the board shows with IDs still due.
        const bool idsOnFile = inside && !bookings.idsDueIn(roomId);
        // Only the first guest gets the booking's name. The id comes from one counter shared by
        // all parties, so it alone identifies a guest, which registerPhoto relies on.
        QJsonObject guest { { u"id"_s, u"gs-"_s + QString::number(++lastId) }, { u"kind"_s, u"adult"_s },
            { u"name"_s, at == 0 ? booking->value(u"name"_s).toString() : QString() },
            { u"roomId"_s, roomId.isEmpty() ? QJsonValue() : QJsonValue(roomId) },
            { u"room"_s, room.value(u"number"_s).toString() }, { u"due"_s, !idsOnFile },
            { u"sides"_s, QJsonArray {} } };
        if (idsOnFile) {
            // An invented number that differs from guest to guest through the counter: lastId 3
            // gives 4820051 and so "WBX4820051".
            const QString number = u"WBX"_s + QString::number(4820000 + lastId * 17).right(7);
            guest.insert(u"idType"_s, u"voter"_s);
            guest.insert(u"idNumber"_s, number);
            guest.insert(u"idShown"_s, number);
            guest.insert(u"nationality"_s, u"Indian"_s);
            guest.insert(u"sides"_s, QJsonArray { u"front"_s, u"back"_s });
            // Only the second guest can be the foreign one, as the first carries the booking's
            // name. The values set above are overwritten, not added to.
            if (const ForeignGuest *foreign = at == 1 ? foreignGuestOf(bookingId) : nullptr) {
                guest.insert(u"name"_s, foreign->name);
                guest.insert(u"idType"_s, u"passport"_s);
                guest.insert(u"idNumber"_s, foreign->passport);
                guest.insert(u"idShown"_s, foreign->passport);
                guest.insert(u"passport"_s, foreign->passport);
                guest.insert(u"visaNo"_s, foreign->visa);
                guest.insert(u"nationality"_s, foreign->nation);
                guest.insert(u"address"_s, foreign->address);
                guest.insert(u"goingTo"_s, foreign->to);
                // Replaces front and back. It has to come before the loop below, which draws a
                // picture for each side listed.
                guest.insert(u"sides"_s, QJsonArray { u"photo"_s, u"visa"_s });
            }
            // The seed is taken from the guest's id, so each side of one guest's card has the same
            // band colour. open uses the same formula.
            for (const QJsonValue side : guest.value(u"sides"_s).toArray())
                photos.insert(photoKey(bookingId, guest.value(u"id"_s).toString(), side.toString()),
                    drawnCard(side.toString(), int(qHash(guest.value(u"id"_s).toString()) % 97)));
        }
        made.guests.append(guest);
    }
    // Stored before the mobile's other bookings are visited. Each of those visits this one in turn
    // and must find it known, or the calls would never end.
    parties.insert(bookingId, made);
    // The mobile's other bookings are made too, so their IDs on file count as saved IDs.
    for (const QJsonObject &other : bookings.all())
        if (other.value(u"mobile"_s).toString() == made.mobile && !made.mobile.isEmpty())
            party(other.value(u"id"_s).toString(), bookings);
    // Looked up afresh, because the calls above may have added more parties since the insert.
    return *parties.find(bookingId);
}

// The reference points into the party's list, so it must not be used after a guest is added or
// removed. An unknown id ends in a refusal, which is why nothing is returned after the loop.
QJsonObject &DemoGuests::guest(Party &party, const QString &guestId)
{
    for (QJsonObject &each : party.guests)
        if (each.value(u"id"_s).toString() == guestId)
            return each;
    turnDown(u"No such guest."_s, 404, u"not_found"_s);
}

// Counts the bytes under each key, so a card that use copied to another guest counts for both.
qint64 DemoGuests::keptBytes() const
{
    qint64 total = 0;
    for (const QByteArray &bytes : photos)
        total += bytes.size();
    return total;
}

// The bytes used and the place are the current ones; the rest is fixed, as photos can be taken at
// any time in the demo.
QJsonObject DemoGuests::photosInfo() const
{
    return { { u"canTake"_s, true }, { u"driveDown"_s, false }, { u"why"_s, QString() },
        { u"usedBytes"_s, keptBytes() }, { u"waitDaysLeft"_s, 0 }, { u"place"_s, place } };
}

// Collects the guests with an ID on file from the mobile's other bookings, as copies paired with
// their booking's id. It sees only parties already made, which is why party makes those of the
// same mobile too.
QList<std::pair<QString, QJsonObject>> DemoGuests::savedIds(const QString &mobile, const QString &except) const
{
    QList<std::pair<QString, QJsonObject>> saved;
    // Without the test for an empty mobile, all bookings that lack one would share their IDs.
    for (auto each = parties.begin(); each != parties.end(); ++each)
        if (each.key() != except && !mobile.isEmpty() && each->mobile == mobile)
            for (const QJsonObject &guest : each->guests)
                if (!sidesOf(guest).isEmpty())
                    saved.append({ each.key(), guest });
    return saved;
}

// The common answer of the guest calls. Both the number of guests still due and whether saved IDs
// exist are worked out anew each time, so they fit the change just made.
QJsonObject DemoGuests::answer(const QString &bookingId, const Party &party) const
{
    QJsonArray guests;
    qint64 due = 0;
    for (const QJsonObject &guest : party.guests) {
        guests.append(guest);
        due += guest.value(u"due"_s).toBool() ? 1 : 0;
    }
    return { { u"bookingId"_s, bookingId }, { u"mobile"_s, party.mobile }, { u"guests"_s, guests },
        { u"trip"_s, party.trip }, { u"canView"_s, true },
        { u"savedIds"_s, !savedIds(party.mobile, bookingId).isEmpty() }, { u"cardOpen"_s, party.cardOpen },
        { u"photos"_s, photosInfo() }, { u"due"_s, due } };
}

// Even this read can make the party, so it is not const.
QJsonObject DemoGuests::list(const QString &bookingId, const DemoBookings &bookings)
{
    return answer(bookingId, party(bookingId, bookings));
}

QJsonObject DemoGuests::add(
    const QString &bookingId, const QJsonObject &body, const DemoBookings &bookings, const QJsonObject &setup)
{
    Party &held = party(bookingId, bookings);
    const QString roomId = body.value(u"roomId"_s).toString();
    // The new guest has no name and no ID yet, so it starts as due. Without a kind it is an adult,
    // and without a room its roomId is null.
    held.guests.append(
        { { u"id"_s, u"gs-"_s + QString::number(++lastId) }, { u"kind"_s, body.value(u"kind"_s).toString(u"adult"_s) },
            { u"roomId"_s, roomId.isEmpty() ? QJsonValue() : QJsonValue(roomId) },
            { u"room"_s, roomNumberOf(setup, roomId) }, { u"due"_s, true }, { u"sides"_s, QJsonArray {} } });
    return answer(bookingId, held);
}

QJsonObject DemoGuests::change(
    const QString &bookingId, const QString &guestId, const QJsonObject &body, const DemoBookings &bookings)
{
    Party &held = party(bookingId, bookings);
    QJsonObject &changed = guest(held, guestId);
    if (body.value(u"idType"_s) == u"aadhaar"_s && body.value(u"idNumber"_s).toString().size() > 4)
        turnDown(u"Only the last four digits of an Aadhaar number are kept."_s, 422, u"aadhaar_full"_s);
    // Keys missing from the body keep their old values, so a desk may send just what changed.
    for (const QString &key : guestKeys)
        if (body.contains(key))
            changed.insert(key, body.value(key));
    // Worked out after the loop from the merged values, so that a change of the type alone also
    // renews the shown number.
    changed.insert(
        u"idShown"_s, shownNumber(changed.value(u"idType"_s).toString(), changed.value(u"idNumber"_s).toString()));
    return answer(bookingId, held);
}

QJsonObject DemoGuests::remove(const QString &bookingId, const QString &guestId, const DemoBookings &bookings)
{
    Party &held = party(bookingId, bookings);
    // Called only for its refusal: removeIf would pass over an unknown id without a word.
    guest(held, guestId);
    // The last guest can go too. The party then stays known with no guests and is not filled again
    // by party.
    held.guests.removeIf([&](const QJsonObject &each) { return each.value(u"id"_s).toString() == guestId; });
    // The photos lie outside the guest, so they must be removed here or the storage would go on
    // counting them.
    for (const QString &side : { u"front"_s, u"back"_s, u"photo"_s, u"visa"_s })
        photos.remove(photoKey(bookingId, guestId, side));
    return answer(bookingId, held);
}

QJsonObject DemoGuests::photo(const QString &bookingId, const QString &guestId, const QString &side, bool hand,
    const QByteArray &jpeg, const DemoBookings &bookings, const QDateTime &now)
{
    // The checks run before the photo is stored, so a refused one leaves the guest as it was.
    Party &held = party(bookingId, bookings);
    QJsonObject &taken = guest(held, guestId);
    if (!QStringList { u"front"_s, u"back"_s, u"photo"_s, u"visa"_s }.contains(side))
        turnDown(u"Which side of the ID is this?"_s, 400, u"side"_s);
    // A JPEG begins with the bytes FF D8. Just these two are looked at; the picture is not
    // decoded.
    if (!jpeg.startsWith("\xff\xd8"))
        turnDown(u"Send the photo as a JPEG."_s, 415, u"unsupported_type"_s);
    if (jpeg.size() > largestPhoto)
        turnDown(u"The photo may be at most 2 MB."_s, 413, u"too_large"_s);
    const bool aadhaar = taken.value(u"idType"_s) == u"aadhaar"_s;
    // The demo reads no numbers: an Aadhaar's front is taken only once covered by hand.
    if (aadhaar && side == u"front" && !hand)
        turnDown(u"The Aadhaar number could not be found on the photo. Cover it by hand."_s, 422, u"mask_failed"_s);
    // A new photo of the same side replaces the old one.
    photos.insert(photoKey(bookingId, guestId, side), jpeg);
    QStringList sides = sidesOf(taken);
    // The side is listed once, however often it is taken again.
    if (!sides.contains(side))
        sides.append(side);
    taken.insert(u"sides"_s, QJsonArray::fromStringList(sides));
    taken.insert(u"masked"_s, aadhaar);
    // One side is enough for the ID to count as given.
    taken.insert(u"due"_s, false);
    taken.insert(u"takenOn"_s, now.toString(Qt::ISODate));
    return answer(bookingId, held);
}

std::optional<QByteArray> DemoGuests::open(
    const QString &bookingId, const QString &guestId, const QString &side, const DemoBookings &bookings)
{
    Party &held = party(bookingId, bookings);
    const QJsonObject &shown = guest(held, guestId);
    // The stored bytes come first, be they taken at the desk or drawn by party.
    if (const auto kept = photos.find(photoKey(bookingId, guestId, side)); kept != photos.end())
        return *kept;
    // No value tells the route to answer 404.
    if (!sidesOf(shown).contains(side))
        return std::nullopt;
    // A side that is listed but has no bytes is drawn on the spot, with the seed party would have
    // used, and is not stored.
    return drawnCard(side, int(qHash(guestId) % 97));
}

QJsonObject DemoGuests::qr(
    const QString &bookingId, const QString &guestId, const QJsonObject &body, const DemoBookings &bookings)
{
    Party &held = party(bookingId, bookings);
    QJsonObject &read = guest(held, guestId);
    const QString text = body.value(u"text"_s).toString();
    if (text.trimmed().isEmpty())
        turnDown(u"The QR code held no text."_s, 422, u"qr_empty"_s);
    // A secure QR is one long number; the old kind is XML.
    bool number = false;
    // Only the first 18 characters are tried, because the whole number would overflow 64 bits and
    // be taken for text. Eighteen digits stay below 10^18 and fit.
    text.left(18).toLongLong(&number);
    read.insert(u"qr"_s, true);
    // From here on the guest counts as an Aadhaar holder, so a front photo sent later meets the
    // check in photo. The due mark is left alone: the code read does not replace the photo.
    read.insert(u"idType"_s, u"aadhaar"_s);
    return { { u"signed"_s, number }, { u"secure"_s, number }, { u"guests"_s, answer(bookingId, held) } };
}

QJsonObject DemoGuests::use(
    const QString &bookingId, const QString &guestId, const QJsonObject &body, const DemoBookings &bookings)
{
    Party &held = party(bookingId, bookings);
    // Set by openCard for this party, so opening another booking's card does not help here.
    if (!held.cardOpen)
        turnDown(u"Open the saved IDs with the code first."_s, 403, u"card_closed"_s);
    const QString versionId = body.value(u"versionId"_s).toString();
    // The search covers just the IDs saved under this party's mobile, so a versionId from
    // elsewhere ends in the refusal below. The pairs are copies, which leaves the saved guest
    // untouched.
    for (const auto &[fromBooking, saved] : savedIds(held.mobile, bookingId)) {
        // The same "booking/guest" form that openCard gives out.
        if (fromBooking + u'/' + saved.value(u"id"_s).toString() != versionId)
            continue;
        QJsonObject &taken = guest(held, guestId);
        // Kind stays the guest's own: a saved card does not turn a child into an adult. Keys the
        // saved guest lacks keep their present values.
        for (const QString &key : guestKeys + QStringList { u"idShown"_s, u"sides"_s, u"masked"_s })
            if (saved.contains(key) && key != u"kind")
                taken.insert(key, saved.value(key));
        // The bytes are stored again under this guest's key, so removing the earlier guest later
        // does not take them away.
        for (const QString &side : sidesOf(saved))
            if (const auto kept = photos.find(photoKey(fromBooking, saved.value(u"id"_s).toString(), side));
                kept != photos.end())
                photos.insert(photoKey(bookingId, guestId, side), *kept);
        taken.insert(u"fromCard"_s, true);
        taken.insert(u"due"_s, false);
        return answer(bookingId, held);
    }
    turnDown(u"No such saved ID."_s, 404, u"not_found"_s);
}

QJsonObject DemoGuests::trip(const QString &bookingId, const QJsonObject &body, const DemoBookings &bookings)
{
    Party &held = party(bookingId, bookings);
    QJsonObject trip;
    // The trip is built anew from these four keys, so one missing from the body becomes empty
    // instead of keeping its old value.
    for (const QString &key : { u"from"_s, u"to"_s, u"purpose"_s, u"vehicle"_s })
        trip.insert(key, body.value(key).toString().trimmed());
    held.trip = trip;
    return answer(bookingId, held);
}

QJsonObject DemoGuests::code(const QString &bookingId, const QDateTime &now) const
{
    // The hash is cut to below 1,000,000 and written in base 36, which gives at most four
    // characters: 999999 becomes "lflr". Within one second the same booking gets the same code.
    const QString code = QString::number(qHash(bookingId + now.toString(Qt::ISODate)) % 1000000, 36);
    // The code is said to end after 600 seconds, ten minutes from now. Nothing is stored, so the
    // method can be const.
    return { { u"code"_s, code }, { u"url"_s, u"https://demo.tollora.invalid/p/"_s + code },
        { u"endsAt"_s, now.addSecs(600).toString(Qt::ISODate) } };
}

QJsonObject DemoGuests::sendCode(const QJsonObject &body, const DemoBookings &bookings)
{
    const QString bookingId = body.value(u"bookingId"_s).toString();
    Party &held = party(bookingId, bookings);
    // With no saved IDs there is nothing to open, so no tries are given either.
    if (savedIds(held.mobile, bookingId).isEmpty())
        turnDown(u"This mobile has no saved IDs."_s, 404, u"no_cards"_s);
    // Each new code brings back the full three tries, also after they were used up.
    held.triesLeft = 3;
    // Only the mobile's last four digits are shown to the desk.
    return { { u"sentTo"_s, u"••••••"_s + held.mobile.right(4) }, { u"seconds"_s, 60 }, { u"again"_s, 3 } };
}

QJsonObject DemoGuests::openCard(const QJsonObject &body, const DemoBookings &bookings)
{
    const QString bookingId = body.value(u"bookingId"_s).toString();
    Party &held = party(bookingId, bookings);
    // Tested before the code itself, so after three wrong ones even the right code is refused
    // until sendCode is called again.
    if (held.triesLeft < 1)
        throw DemoRefusal { 422, u"Three wrong codes. Send a new one."_s, u"code_spent"_s, { { u"left"_s, 0 } } };
    if (body.value(u"code"_s).toString() != demoCode) {
        // Lowered before it is reported: the first wrong code answers 2 left, the third 0.
        --held.triesLeft;
        throw DemoRefusal { 422, u"The code is not right."_s, u"code_wrong"_s, { { u"left"_s, held.triesLeft } } };
    }
    // Stays set for the party, so one code serves for several guests.
    held.cardOpen = true;
    QJsonArray people;
    // Lists the cards to choose from. The versionId joins booking and guest, and the desk sends it
    // back to use.
    for (const auto &[fromBooking, saved] : savedIds(held.mobile, bookingId))
        people.append(QJsonObject { { u"versionId"_s, fromBooking + u'/' + saved.value(u"id"_s).toString() },
            { u"name"_s, saved.value(u"name"_s) }, { u"idType"_s, saved.value(u"idType"_s) },
            { u"idShown"_s, saved.value(u"idShown"_s) }, { u"version"_s, 1 },
            { u"takenOn"_s, saved.value(u"takenOn"_s) } });
    return { { u"people"_s, people } };
}

QJsonObject DemoGuests::registerRows(const QDate &from, const QDate &to, const DemoBookings &bookings)
{
    QJsonArray rows;
    for (const QJsonObject &booking : bookings.all()) {
        // The check-in day decides whether a booking is in the range, and both ends count.
        const QDate arrived = checkInDate(booking);
        const QString bookingId = booking.value(u"id"_s).toString();
        // Only guests who arrived are in the register.
        if (arrived < from || arrived > to || booking.value(u"stays"_s).toArray().isEmpty())
            continue;
        // Makes the party if nobody has asked for it yet, so the register does not depend on which
        // bookings were opened before.
        const Party &held = party(bookingId, bookings);
        for (const QJsonObject &guest : held.guests) {
            const QJsonObject values = registerValues(guest, booking, held.trip);
            // A guest without a nationality is not marked as foreign. The comparison is exact, so
            // any other spelling of "Indian" counts as foreign.
            const QString nationality = guest.value(u"nationality"_s).toString();
            rows.append(QJsonObject { { u"guestId"_s, guest.value(u"id"_s) }, { u"bookingId"_s, bookingId },
                { u"values"_s, values }, { u"sides"_s, guest.value(u"sides"_s) },
                { u"foreign"_s, !nationality.isEmpty() && nationality != u"Indian" } });
        }
    }
    return { { u"rows"_s, rows } };
}

QJsonObject DemoGuests::layouts(const QString &lang) const
{
    // The built-in layout comes first. Once it has been changed, the stored one is given with its
    // own labels, whatever language is asked for.
    QJsonArray layouts { changedBuiltIn.value_or(defaultLayout(lang)) };
    for (const QJsonObject &layout : customLayouts)
        layouts.append(layout);
    return { { u"layouts"_s, layouts }, { u"fields"_s, registerFields() }, { u"canDocs"_s, true } };
}

QJsonObject DemoGuests::saveLayout(const std::optional<QString> &id, const QJsonObject &body)
{
    const QString name = body.value(u"name"_s).toString().trimmed();
    if (name.isEmpty())
        turnDown(u"Give the layout a name."_s, 422, u"name"_s);
    const bool first = body.value(u"isDefault"_s).toBool();
    // Made only to read the id, so the language does not matter.
    const QString builtInId = defaultLayout({}).value(u"id"_s).toString();
    // New ids share the guests' counter. The number is drawn even when an id is given, so gaps
    // between ids are normal.
    QJsonObject layout { { u"id"_s, id.value_or(u"ly-"_s + QString::number(++lastId)) }, { u"name"_s, name },
        { u"columns"_s, body.value(u"columns"_s).toArray() }, { u"isDefault"_s, first } };
    // A working copy, stored only at the end if there is a reason to.
    QJsonObject builtIn = changedBuiltIn.value_or(defaultLayout(body.value(u"lang"_s).toString()));
    const auto known = std::find_if(customLayouts.begin(), customLayouts.end(),
        [&](const QJsonObject &each) { return each.value(u"id"_s) == layout.value(u"id"_s); });
    // Four cases: the built-in layout, a known one, an id that fits none, which is refused, and no
    // id, which adds a new layout. Without an id the first test is false.
    if (id == builtInId)
        builtIn = layout;
    else if (known != customLayouts.end())
        *known = layout;
    else if (id)
        turnDown(u"No such layout."_s, 404, u"not_found"_s);
    else
        customLayouts.append(layout);
    // One layout is used first: marking this one unmarks the others.
    const auto unmarkUnlessSaved = [&](QJsonObject &each) {
        // Does nothing unless the saved layout is to be the default; the saved one itself is
        // passed over by its id.
        if (first && each.value(u"id"_s) != layout.value(u"id"_s))
            each.insert(u"isDefault"_s, false);
    };
    unmarkUnlessSaved(builtIn);
    for (QJsonObject &each : customLayouts)
        unmarkUnlessSaved(each);
    // Stored only if it was saved itself or may have lost its mark. Otherwise it stays unset, and
    // layouts goes on making it in the language asked for.
    if (id == builtInId || first)
        changedBuiltIn = builtIn;
    return layouts(body.value(u"lang"_s).toString());
}

QJsonObject DemoGuests::exported(const QJsonObject &body, const QDateTime &now)
{
    // Only an export with documents gets a key, "ex-1" for the first. The counter doubles as the
    // record of keys given out, which registerPhoto checks against.
    const QString key = body.value(u"withDocs"_s).toBool() ? u"ex-"_s + QString::number(++exports) : QString();
    return { { u"key"_s, key.isEmpty() ? QJsonValue() : QJsonValue(key) },
        { u"watermark"_s,
            u"Given to "_s + body.value(u"givenTo"_s).toString() + u" · "_s + now.date().toString(Qt::ISODate) } };
}

QJsonObject DemoGuests::storage(const DemoBookings &bookings)
{
    // Every booking's guests are made, so the photos on file are all counted.
    for (const QJsonObject &booking : bookings.all())
        party(booking.value(u"id"_s).toString(), bookings);
    // The overload without arguments counts only what is already there, hence the loop before it.
    return storage();
}

std::optional<QByteArray> DemoGuests::registerPhoto(
    const QString &key, const QString &guestId, const QString &side, const DemoBookings &bookings)
{
    // Stays false when the key lacks its prefix or when the rest is not a number, so both are
    // refused below.
    bool whole = false;
    const qint64 number = key.startsWith(u"ex-"_s) ? key.mid(3).toLongLong(&whole) : 0;
    // Any number from 1 up to the count of exports made is valid: after two exports, "ex-2" passes
    // and "ex-3" does not.
    if (!whole || number < 1 || number > exports)
        turnDown(u"This export gives no photos."_s, 403, u"forbidden"_s);
    // Only the guest's id is known here, so all parties are searched for its booking. open then
    // finds that party already made and adds none during the loop.
    for (auto each = parties.cbegin(); each != parties.cend(); ++each)
        for (const QJsonObject &guest : each->guests)
            if (guest.value(u"id"_s).toString() == guestId)
                return open(each.key(), guestId, side, bookings);
    return std::nullopt;
}

// The move is null until the place has changed for the first time. The number of files counts
// photos, not guests.
QJsonObject DemoGuests::storage() const
{
    return { { u"place"_s, place }, { u"driveAccount"_s, driveAccount }, { u"driveDown"_s, false },
        { u"canChange"_s, true }, { u"driveReady"_s, true }, { u"waitDaysLeft"_s, 0 }, { u"waiting"_s, 0 },
        { u"files"_s, qint64(photos.size()) }, { u"photos"_s, photosInfo() },
        { u"move"_s, move ? QJsonValue(*move) : QJsonValue() } };
}

QJsonObject DemoGuests::connectDrive()
{
    // Set at once, so setPlace accepts "drive" straight after this call.
    driveAccount = u"frontdesk.demo@gmail.com"_s;
    return { { u"url"_s, u"https://demo.tollora.invalid/drive-consent"_s } };
}

QJsonObject DemoGuests::disconnectDrive()
{
    // Must be tested before the place is overwritten below. A move is reported only if the photos
    // were on the drive; it counts as finished at once, with as many moved as there are.
    if (place == u"drive")
        move = QJsonObject { { u"to"_s, u"stay"_s }, { u"total"_s, qint64(photos.size()) },
            { u"moved"_s, qint64(photos.size()) }, { u"done"_s, true } };
    place = u"stay"_s;
    // With the account empty, setPlace refuses "drive" until connectDrive is called again.
    driveAccount.clear();
    return storage();
}

QJsonObject DemoGuests::setPlace(const QJsonObject &body)
{
    const QString asked = body.value(u"place"_s).toString();
    // Both checks come before any change, so a refused request leaves the place and the last move
    // as they were.
    if (asked == u"drive" && driveAccount.isEmpty())
        turnDown(u"Connect a Google Drive first."_s, 409, u"drive_not_connected"_s);
    if (asked != u"stay" && asked != u"drive")
        turnDown(u"The place is \"stay\" or \"drive\"."_s, 400, u"place"_s);
    // Asking for the present place starts no move and keeps the report of the last one. A real
    // change is reported as already done, since no bytes are moved in the demo.
    if (asked != place)
        move = QJsonObject { { u"to"_s, asked }, { u"total"_s, qint64(photos.size()) },
            { u"moved"_s, qint64(photos.size()) }, { u"done"_s, true } };
    place = asked;
    return storage();
}
