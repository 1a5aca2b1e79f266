/*
 * Checks the setup of a hotel on its way in and out: JSON is read into SetupData, lookups and
 * rates are asked of it, and drafts turn records back into request bodies. documentJson() builds
 * one valid document, document() reads it, and withValueAt() changes a single spot in it, so a
 * refused document differs from the valid one in one place. Draft cases start from of(), quick(),
 * nextYear() or a blank draft and end in toJson(). Many expected values follow from the ids, dates
 * and order in documentJson(), so a change there reaches far.
 */
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/setup_data/setup_drafts.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <stdexcept>

namespace {

// Holds nothing but the name, so every other hotel field read from it shows its default.
QJsonObject hotelJson() { return QJsonObject{{u"name"_qs, u"Sagarika"_qs}}; }

// The name says AC but there is no "ac" key, so the type reads as one without AC. The child and
// 24-hour rates are left out as well, and the test of defaults relies on that.
QJsonObject typeJson(const QString &id, double rateNight = 1500)
{
    return QJsonObject{{u"id"_qs, id},          {u"name"_qs, u"AC 2 Bed"_qs}, {u"beds"_qs, 2},
                       {u"guestsIncluded"_qs, 2}, {u"maxGuests"_qs, 3},        {u"rateNight"_qs, rateNight}};
}

QJsonObject roomJson(const QString &id, const QString &number, const QString &floorId, const QString &typeId = u"t1"_qs)
{
    return QJsonObject{{u"id"_qs, id}, {u"number"_qs, number}, {u"floorId"_qs, floorId}, {u"roomTypeId"_qs, typeId}};
}

// Without rates the key is left out altogether instead of being sent as an empty list, so s2 also
// covers a season that has no "rates" key.
QJsonObject seasonJson(const QString &id, const QString &first, const QString &last, const QJsonArray &rates = {})
{
    QJsonObject season{{u"id"_qs, id}, {u"name"_qs, u"Puja"_qs}, {u"firstNight"_qs, first}, {u"lastNight"_qs, last}};
    if (!rates.isEmpty())
        season.insert(u"rates"_qs, rates);
    return season;
}

// Several cases lean on the oddities here: rooms stand out of number order and in mixed case, f3
// has no rooms, only r3 is of type t2, s1 prices t1 twice, and s1 and s2 overlap from 5 to 10
// October.
QJsonObject documentJson()
{
    return QJsonObject{
        {u"hotel"_qs, hotelJson()},
        {u"floors"_qs, QJsonArray{QJsonObject{{u"id"_qs, u"f1"_qs}, {u"name"_qs, u"Ground"_qs}},
                                  QJsonObject{{u"id"_qs, u"f2"_qs}, {u"name"_qs, u"First"_qs}},
                                  QJsonObject{{u"id"_qs, u"f3"_qs}, {u"name"_qs, u"Roof"_qs}}}},
        {u"roomTypes"_qs, QJsonArray{typeJson(u"t1"_qs), typeJson(u"t2"_qs, 900)}},
        {u"rooms"_qs, QJsonArray{roomJson(u"r1"_qs, u"10"_qs, u"f1"_qs), roomJson(u"r2"_qs, u"9"_qs, u"f1"_qs),
                                 roomJson(u"r3"_qs, u"A2"_qs, u"f1"_qs, u"t2"_qs),
                                 roomJson(u"r4"_qs, u"a1"_qs, u"f1"_qs), roomJson(u"r5"_qs, u"201"_qs, u"f2"_qs)}},
        {u"seasons"_qs, QJsonArray{seasonJson(u"s1"_qs, u"2025-10-01"_qs, u"2025-10-10"_qs,
                                              QJsonArray{QJsonObject{{u"roomTypeId"_qs, u"t1"_qs}, {u"rateNight"_qs, 2000}},
                                                         QJsonObject{{u"roomTypeId"_qs, u"t1"_qs}, {u"rateNight"_qs, 2500}}}),
                                   seasonJson(u"s2"_qs, u"2025-10-05"_qs, u"2025-12-31"_qs)}}};
}

SetupData document() { return SetupData::fromJson(documentJson(), u"h1"_qs); }

// Sets `value` at a path of keys and list indexes ("rooms", 0, "number").
QJsonValue withValueAt(const QJsonValue &node, const QVariantList &path, const QJsonValue &value)
{
    // The end of the path: the value replaces whatever stood there, whatever its kind.
    if (path.isEmpty())
        return value;
    // Each call handles one step and passes on the rest. JSON values are copies, so every level
    // puts the changed child into its own copy and returns that; the document passed in stays as
    // it was.
    const QVariantList rest = path.mid(1);
    if (node.isArray()) {
        QJsonArray list = node.toArray();
        // The index must already exist, since the list is not extended.
        const int at = path.first().toInt();
        list[at] = withValueAt(list[at], rest, value);
        return list;
    }
    // Anything that is not an object becomes an empty one here, so a key missing halfway along the
    // path is created.
    QJsonObject object = node.toObject();
    const QString key = path.first().toString();
    if (rest.isEmpty() && value.isUndefined())
        object.remove(key);
    else
        object.insert(key, withValueAt(object.value(key), rest, value));
    return object;
}

// Comparing plain numbers lets a failed check name the first entry that is out of order.
QStringList numbersOf(const QList<Room> &rooms)
{
    QStringList numbers;
    for (const Room &room : rooms)
        numbers.append(room.number);
    return numbers;
}

// An index past the end gives an empty object, so a missing entry fails the comparison that
// follows and does not crash.
QJsonObject onlyKey(const QJsonArray &list, int at) { return list.at(at).toObject(); }

} // namespace

class TestSetupData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aDocumentWithAWrongKindDoesNotRead_data()
    {
        QTest::addColumn<QVariantList>("path");
        QTest::addColumn<QJsonValue>("value");
        const QJsonValue absent;
        QTest::newRow("no hotel") << QVariantList{u"hotel"_qs} << absent;
        QTest::newRow("hotel not an object") << QVariantList{u"hotel"_qs} << QJsonValue(u"x"_qs);
        QTest::newRow("hotel without a name") << QVariantList{u"hotel"_qs, u"name"_qs} << absent;
        QTest::newRow("a phone that is no text") << QVariantList{u"hotel"_qs, u"phones"_qs} << QJsonValue(QJsonArray{1});
        QTest::newRow("payment modes not a list") << QVariantList{u"hotel"_qs, u"paymentModes"_qs} << QJsonValue(u"cash"_qs);
        // The stamp may be left out, but once it is there it must be a real date-time.
        QTest::newRow("logo stamp not a date-time") << QVariantList{u"hotel"_qs, u"logoUpdatedAt"_qs} << QJsonValue(u"soon"_qs);
        QTest::newRow("floors missing") << QVariantList{u"floors"_qs} << absent;
        QTest::newRow("a floor that is no object") << QVariantList{u"floors"_qs, 0} << QJsonValue(u"f1"_qs);
        // Null is refused for room types, while null seasons are read as an empty list in the next
        // test.
        QTest::newRow("room types null") << QVariantList{u"roomTypes"_qs} << QJsonValue(QJsonValue::Null);
        QTest::newRow("beds as text") << QVariantList{u"roomTypes"_qs, 0, u"beds"_qs} << QJsonValue(u"2"_qs);
        QTest::newRow("night rate missing") << QVariantList{u"roomTypes"_qs, 0, u"rateNight"_qs} << absent;
        // The same holds for optional rates: absent is fine, a text is not, even if it looks like
        // a number.
        QTest::newRow("24-hour rate as text") << QVariantList{u"roomTypes"_qs, 0, u"rate24h"_qs} << QJsonValue(u"900"_qs);
        QTest::newRow("rooms missing") << QVariantList{u"rooms"_qs} << absent;
        QTest::newRow("room number a number") << QVariantList{u"rooms"_qs, 0, u"number"_qs} << QJsonValue(101);
        QTest::newRow("room without a floor") << QVariantList{u"rooms"_qs, 0, u"floorId"_qs} << absent;
        QTest::newRow("seasons not a list") << QVariantList{u"seasons"_qs} << QJsonValue(QJsonObject());
        // Nights are bare dates. A time part is refused, not cut off, even when it is midnight.
        QTest::newRow("first night with a time") << QVariantList{u"seasons"_qs, 0, u"firstNight"_qs}
                                                 << QJsonValue(u"2025-10-01T00:00:00"_qs);
        QTest::newRow("last night two pieces") << QVariantList{u"seasons"_qs, 0, u"lastNight"_qs} << QJsonValue(u"2025-10"_qs);
        QTest::newRow("a rate without its type") << QVariantList{u"seasons"_qs, 0, u"rates"_qs, 0, u"roomTypeId"_qs} << absent;
        QTest::newRow("a season rate as text") << QVariantList{u"seasons"_qs, 0, u"rates"_qs, 0, u"rateNight"_qs}
                                               << QJsonValue(u"2000"_qs);
    }

    void aDocumentWithAWrongKindDoesNotRead()
    {
        QFETCH(QVariantList, path);
        QFETCH(QJsonValue, value);
        // The document is built afresh for every row, so no change carries over to the next.
        const QJsonObject json = withValueAt(documentJson(), path, value).toObject();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, SetupData::fromJson(json, u"h1"_qs));
    }

    void optionalKeysTakeTheirDefaults()
    {
        QJsonObject json = documentJson();
        json.remove(u"seasons"_qs);
        const SetupData setup = SetupData::fromJson(json, u"h1"_qs);
        QVERIFY(setup.seasons().isEmpty());
        // The key is already gone from this copy, so withValueAt() adds it back as null. Null and
        // absent seasons must read alike.
        QCOMPARE(SetupData::fromJson(withValueAt(json, {u"seasons"_qs}, QJsonValue::Null).toObject(), {}).seasons().size(), 0);

        const HotelDetails &hotel = setup.hotel();
        QCOMPARE(hotel.checkInTime, u"11:00"_qs);
        QCOMPARE(hotel.checkOutTime, u"10:00"_qs);
        // Reading a document does not fill in payment modes; only SetupData::empty() brings cash
        // and upi.
        QVERIFY(hotel.paymentModes.isEmpty());
        QVERIFY(hotel.cleanAfterCheckOut);
        QCOMPARE(hotel.logoUpdatedAt, std::nullopt);

        const RoomType &type = setup.roomTypes().first();
        QCOMPARE(type.childMaxAge, 8);
        QCOMPARE(type.childRate, 0.0);
        // A missing 24-hour rate stays unset, which is different from the child rate above, where
        // missing means zero.
        QCOMPARE(type.rate24h, std::nullopt);
        QVERIFY(!type.ac);
    }

    void flagsAndNumbersReadAsTheServiceMeansThem()
    {
        QJsonObject json = documentJson();
        // Null does not turn this flag off. Only an explicit false does, as the end of this case
        // shows.
        json = withValueAt(json, {u"hotel"_qs, u"cleanAfterCheckOut"_qs}, QJsonValue::Null).toObject();
        // Whole numbers are cut towards zero: 2.9 beds become 2 and -1.7 guests become -1, where
        // rounding would give 3 and -2. Rates keep their fraction, so 1499.9 stays.
        json = withValueAt(json, {u"roomTypes"_qs, 0, u"beds"_qs}, 2.9).toObject();
        json = withValueAt(json, {u"roomTypes"_qs, 0, u"guestsIncluded"_qs}, -1.7).toObject();
        json = withValueAt(json, {u"roomTypes"_qs, 0, u"rateNight"_qs}, 1499.9).toObject();
        // The text "true" does not count as a set flag. The second type gets a real boolean to
        // show the difference.
        json = withValueAt(json, {u"roomTypes"_qs, 0, u"ac"_qs}, u"true"_qs).toObject();
        json = withValueAt(json, {u"roomTypes"_qs, 1, u"ac"_qs}, true).toObject();
        json = withValueAt(json, {u"rooms"_qs, 0, u"underRepair"_qs}, u"true"_qs).toObject();
        json = withValueAt(json, {u"rooms"_qs, 1, u"underRepair"_qs}, true).toObject();
        const SetupData setup = SetupData::fromJson(json, u"h1"_qs);
        QVERIFY(setup.hotel().cleanAfterCheckOut);
        QCOMPARE(setup.roomTypes()[0].beds, 2);
        QCOMPARE(setup.roomTypes()[0].guestsIncluded, -1);
        QCOMPARE(setup.roomTypes()[0].rateNight, 1499.9);
        QVERIFY(!setup.roomTypes()[0].ac);
        QVERIFY(setup.roomTypes()[1].ac);
        QVERIFY(!setup.rooms()[0].underRepair);
        QVERIFY(setup.rooms()[1].underRepair);
        // Only the second room counts, because the first one carries its flag as text.
        QCOMPARE(setup.underRepair(), 1);

        // This copy still holds all the changes made above; only the flag differs from the last
        // read.
        json = withValueAt(json, {u"hotel"_qs, u"cleanAfterCheckOut"_qs}, false).toObject();
        QVERIFY(!SetupData::fromJson(json, u"h1"_qs).hotel().cleanAfterCheckOut);
    }

    void detailsWriteTheTwelveEditableKeys()
    {
        QJsonObject hotel = hotelJson();
        hotel.insert(u"phones"_qs, QJsonArray{u"9831012345"_qs});
        hotel.insert(u"paymentModes"_qs, QJsonArray{u"upi"_qs, u"cash"_qs});
        hotel.insert(u"logoUpdatedAt"_qs, u"2025-10-01T09:30:00"_qs);
        hotel.insert(u"cleanAfterCheckOut"_qs, false);
        const QJsonObject body = HotelDetails::fromJson(hotel).toJson();
        // The count is fixed even though few of the keys were given, so defaults are written out
        // too. The logo stamp and the cleaning flag are read but not sent back.
        QCOMPARE(body.keys().size(), 12);
        QVERIFY(!body.contains(u"logoUpdatedAt"_qs));
        QVERIFY(!body.contains(u"cleanAfterCheckOut"_qs));
        // The modes keep the order in which they were read and are not sorted.
        QCOMPARE(body.value(u"paymentModes"_qs), QJsonValue(QJsonArray{u"upi"_qs, u"cash"_qs}));
        QCOMPARE(body.value(u"checkInTime"_qs), QJsonValue(u"11:00"_qs));
    }

    void lookupsFindByIdAndInNaturalOrder()
    {
        const SetupData setup = document();
        QCOMPARE(setup.hotelId(), u"h1"_qs);
        QCOMPARE(setup.typeOf(u"t2"_qs)->rateNight, 900.0);
        QCOMPARE(setup.typeOf(u"nope"_qs), std::nullopt);
        QCOMPARE(setup.floorOf(u"f2"_qs)->name, u"First"_qs);
        QCOMPARE(setup.floorOf(u"nope"_qs), std::nullopt);
        QCOMPARE(setup.room(u"r5"_qs)->number, u"201"_qs);
        QCOMPARE(setup.room(u"nope"_qs), std::nullopt);
        // Numbers sort by value and before letters, and case is ignored. A plain text sort would
        // put "10" before "9" and "A2" before "a1".
        QCOMPARE(numbersOf(setup.onFloor(u"f1"_qs)), (QStringList{u"9"_qs, u"10"_qs, u"a1"_qs, u"A2"_qs}));
        QCOMPARE(numbersOf(setup.ofType(u"t1"_qs)), (QStringList{u"9"_qs, u"10"_qs, u"201"_qs, u"a1"_qs}));
        QCOMPARE(numbersOf(sortRooms(setup.rooms())), (QStringList{u"9"_qs, u"10"_qs, u"201"_qs, u"a1"_qs, u"A2"_qs}));
        // Floors count only when a room stands on them, so the empty f3 is left out and 2 of the 3
        // remain.
        QCOMPARE(setup.usedFloors(), 2);
        QVERIFY(setup.roomsReady());
    }

    void aRepeatedIdFindsTheLaterEntry()
    {
        QJsonObject json = documentJson();
        QJsonArray types = json.value(u"roomTypes"_qs).toArray();
        // The copy of t1 at 1800 comes after the first one at 1500, and the lookup must give the
        // later one.
        types.append(typeJson(u"t1"_qs, 1800));
        json.insert(u"roomTypes"_qs, types);
        QCOMPARE(SetupData::fromJson(json, u"h1"_qs).typeOf(u"t1"_qs)->rateNight, 1800.0);
    }

    void roomsAreReadyOnlyWithTypesAndRooms()
    {
        // An empty list of rooms is valid to read, but it is not enough to be ready, even with two
        // room types present.
        const QJsonObject json = withValueAt(documentJson(), {u"rooms"_qs}, QJsonArray()).toObject();
        QVERIFY(!SetupData::fromJson(json, u"h1"_qs).roomsReady());
    }

    void seasonsCoverBothEndsAndTheFirstInTheListWins()
    {
        const SetupData setup = document();
        const Season &puja = setup.seasons().first();
        QVERIFY(puja.covers(QDate(2025, 10, 1)));
        QVERIFY(puja.covers(QDate(2025, 10, 10)));
        QVERIFY(!puja.covers(QDate(2025, 9, 30)));
        QVERIFY(!puja.covers(QDate(2025, 10, 11)));
        // From 1 to 10 October with both ends counted makes 10 nights, not the 9 days between the
        // dates.
        QCOMPARE(puja.nights(), 10);
        // Both seasons cover 7 October and s1 wins because it comes first in the list. On the 11th
        // s1 is over, so s2 answers.
        QCOMPARE(setup.seasonOn(QDate(2025, 10, 7))->id, u"s1"_qs);
        QCOMPARE(setup.seasonOn(QDate(2025, 10, 11))->id, u"s2"_qs);
        QCOMPARE(setup.seasonOn(QDate(2025, 9, 1)), std::nullopt);
        // On its last night s1 is still included; a day later only s2 is left.
        QCOMPARE(setup.seasonsFrom(QDate(2025, 10, 10)).size(), 2);
        QCOMPARE(setup.seasonsFrom(QDate(2025, 10, 11)).size(), 1);
    }

    void seasonRatesKeepTheLaterEntryOfAType()
    {
        const SetupData read = document();
        const Season &puja = read.seasons().first();
        // The two prices for t1 become one entry, and 2500 replaces 2000.
        QCOMPARE(puja.rates.size(), 1);
        QCOMPARE(puja.rateFor(u"t1"_qs, u"night"_qs), 2500.0);
        // A rate that the season does not set comes back unset. It does not fall back to the night
        // rate or to the type's own price.
        QCOMPARE(puja.rateFor(u"t1"_qs, u"h24"_qs), std::nullopt);
        QCOMPARE(puja.rateFor(u"t2"_qs, u"night"_qs), std::nullopt);
        QCOMPARE(read.seasons()[1].rateFor(u"t1"_qs, u"night"_qs), std::nullopt);
    }

    void aTypeGivesTheRateOfTheStayKind()
    {
        RoomType type;
        type.rateNight = 1500;
        type.rate24h = 1800;
        type.rateNightNoAc = 1200;
        // The second argument asks for the rate without AC, so false gives 1500 and true gives
        // 1200.
        QCOMPARE(type.rateOf(u"night"_qs, false), 1500.0);
        QCOMPARE(type.rateOf(u"night"_qs, true), 1200.0);
        QCOMPARE(type.rateOf(u"h24"_qs, false), 1800.0);
        // No 24-hour rate without AC was set, and the answer stays unset instead of falling back
        // to 1800 or 1200.
        QCOMPARE(type.rateOf(u"h24"_qs, true), std::nullopt);
    }

    void theEmptyDocumentTakesCashAndUpi()
    {
        const SetupData none = SetupData::empty();
        // The empty document still has an id, a dash, so code that reads the id gets a text that
        // is not blank.
        QCOMPARE(none.hotelId(), u"-"_qs);
        QVERIFY(!none.roomsReady());
        QCOMPARE(none.hotel().paymentModes, (QStringList{u"cash"_qs, u"upi"_qs}));
        QVERIFY(none.hotel().cleanAfterCheckOut);
        QCOMPARE(none.hotel().checkInTime, u"11:00"_qs);
        QVERIFY(none.floors().isEmpty() && none.seasons().isEmpty());
    }

    void datesOnTheWire_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << u"2025-01-09"_qs << QDate(2025, 1, 9);
        // Days and months that run over are carried on, not refused. February 2025 has 28 days, so
        // day 30 lands two days later, on 2 March; month 13 becomes January of the next year, and
        // day 0 the last day of the month before.
        QTest::newRow("a day past the month") << u"2025-02-30"_qs << QDate(2025, 3, 2);
        QTest::newRow("a thirteenth month") << u"2025-13-01"_qs << QDate(2026, 1, 1);
        QTest::newRow("day zero") << u"2025-03-00"_qs << QDate(2025, 2, 28);
        // Only the first three pieces are read, and a fourth is ignored.
        QTest::newRow("more pieces") << u"2025-01-09-7"_qs << QDate(2025, 1, 9);
    }

    void datesOnTheWire()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(ymdDate(text), date);
    }

    void textsThatAreNoDatesFail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("two pieces") << u"2025-01"_qs;
        // Splitting at the hyphens leaves "09T10:00" as the day, which is no whole number.
        QTest::newRow("with a time") << u"2025-01-09T10:00"_qs;
        QTest::newRow("empty piece") << u"2025--09"_qs;
        // A sign is refused although number parsers often accept one.
        QTest::newRow("a sign") << u"+2025-01-09"_qs;
        QTest::newRow("empty") << QString();
    }

    void textsThatAreNoDatesFail()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ymdDate(text));
    }

    void datesAreWrittenWithAFourDigitYear()
    {
        // The year is padded to four digits, and reading it back gives year 5 again, not a year in
        // some later century.
        QCOMPARE(ymdOf(QDate(5, 3, 7)), u"0005-03-07"_qs);
        QCOMPARE(ymdOf(QDate(2025, 1, 1)), u"2025-01-01"_qs);
        QCOMPARE(ymdDate(ymdOf(QDate(5, 3, 7))), QDate(5, 3, 7));
    }

    void nightsCountBothEnds()
    {
        // Both ends count, so a single date is one night. From 30 March to 2 April the nights are
        // 30, 31, 1 and 2, which makes 4.
        QCOMPARE(nightsBetween(QDate(2025, 3, 1), QDate(2025, 3, 1)), 1);
        QCOMPARE(nightsBetween(QDate(2025, 3, 30), QDate(2025, 4, 2)), 4);
    }

    void automaticTypeNames()
    {
        QCOMPARE(autoTypeName(2, true), u"AC 2 Bed"_qs);
        QCOMPARE(autoTypeName(1, false), u"Non-AC 1 Bed"_qs);
        QCOMPARE(autoTypeName(3, false), u"Non-AC 3 Bed"_qs);
    }

    void aDraftFollowsBedsAndAcUntilSetByHand()
    {
        RoomTypeDraft blank;
        // A blank draft starts with two beds and AC, and gets its name from them here.
        blank.follow();
        QCOMPARE(blank.name, u"AC 2 Bed"_qs);

        RoomTypeDraft quick = RoomTypeDraft::quick(2, false);
        QCOMPARE(quick.name, u"Non-AC 2 Bed"_qs);
        // Changing the beds alone leaves the other fields as they were; follow() must be called to
        // update them. For three beds it gives 3 guests included and a maximum of one more, 4.
        quick.beds = 3;
        quick.follow();
        QCOMPARE(quick.name, u"Non-AC 3 Bed"_qs);
        QCOMPARE(quick.guestsIncluded, 3);
        QCOMPARE(quick.maxGuests, 4);

        RoomTypeDraft saved = RoomTypeDraft::of(document().roomTypes().first());
        // With the automatic name off, follow() keeps "Deluxe". The guest counts taken from the
        // saved type stay at 2 and 3 as well, although there are now four beds.
        saved.nameIsAuto = false;
        saved.name = u"Deluxe"_qs;
        saved.beds = 4;
        saved.follow();
        QCOMPARE(saved.name, u"Deluxe"_qs);
        QCOMPARE(saved.guestsIncluded, 2);
        QCOMPARE(saved.maxGuests, 3);
    }

    void aStoredRateIsSentBackUnchanged()
    {
        QJsonObject type = typeJson(u"t1"_qs, 1499.9);
        type.insert(u"childRate"_qs, 199.5);
        RoomTypeDraft draft = RoomTypeDraft::of(RoomType::fromJson(type));
        // Only the shown amount is rounded. The draft keeps 1499.9, so saving a new name does not
        // change the price by accident.
        QCOMPARE(shownRupees(draft.rateNight), 1500);
        draft.name = u"Renamed"_qs;
        const QJsonObject body = draft.toJson();
        QCOMPARE(body.value(u"rateNight"_qs).toDouble(), 1499.9);
        QCOMPARE(body.value(u"childRate"_qs).toDouble(), 199.5);

        Season season = document().seasons().first();
        // A half rounds up when shown, 1499.5 to 1500, while the season body must still carry the
        // half.
        season.rates.first().second.rateNight = 1499.5;
        const SeasonDraft seasonDraft = SeasonDraft::of(season);
        QCOMPARE(shownRupees(seasonDraft.rates.first().second.night), 1500);
        QCOMPARE(onlyKey(seasonDraft.toJson(document()).value(u"rates"_qs).toArray(), 0).value(u"rateNight"_qs).toDouble(),
                 1499.5);
    }

    void aTypeBodyOnlySendsRatesTheTypeCanHave_data()
    {
        QTest::addColumn<bool>("ac");
        QTest::addColumn<bool>("with24h");
        QTest::addColumn<bool>("withNightNoAc");
        QTest::addColumn<bool>("sends24hNoAc");
        QTest::addColumn<bool>("sendsNightNoAc");
        // A season's 24 hours without AC does not hang on the type's night without AC.
        QTest::addColumn<bool>("seasonSends24hNoAc");
        // Without AC, neither rate for a stay without AC is sent, although the draft holds both.
        QTest::newRow("no AC") << false << true << true << false << false << false;
        QTest::newRow("AC, all rates") << true << true << true << true << true << true;
        // The type's 24-hour rate without AC needs three things: AC, a 24-hour rate and a night
        // rate without AC. Here the second is missing, and in the next row the third.
        QTest::newRow("AC, no 24-hour rate") << true << false << true << false << true << false;
        QTest::newRow("AC, no night rate without AC") << true << true << false << false << false << true;
    }

    void aTypeBodyOnlySendsRatesTheTypeCanHave()
    {
        QFETCH(bool, ac);
        QFETCH(bool, with24h);
        QFETCH(bool, withNightNoAc);
        QFETCH(bool, sends24hNoAc);
        QFETCH(bool, sendsNightNoAc);
        QFETCH(bool, seasonSends24hNoAc);
        RoomTypeDraft draft = RoomTypeDraft::quick(2, ac);
        draft.rateNight = 1500;
        draft.rate24h = with24h ? DraftRate(1800) : std::nullopt;
        draft.rateNightNoAc = withNightNoAc ? DraftRate(900) : std::nullopt;
        // This rate is filled in for every row, so a null in the body must come from the rule and
        // not from an empty draft.
        draft.rate24hNoAc = 1200;
        draft.seasonRates = SeasonRateList{{u"s1"_qs, SeasonRateDraft{2000, 2400, 1700, 2100}}};
        const QJsonObject body = draft.toJson();
        // The number of keys is the same in every row, because a rate that may not be sent is
        // written as null and not left out.
        QCOMPARE(body.keys().size(), 14);
        QCOMPARE(body.value(u"rateNightNoAc"_qs).isNull(), !sendsNightNoAc);
        QCOMPARE(body.value(u"rate24hNoAc"_qs).isNull(), !sends24hNoAc);
        const QJsonObject seasonRate = onlyKey(body.value(u"seasonRates"_qs).toArray(), 0);
        QCOMPARE(seasonRate.value(u"seasonId"_qs), QJsonValue(u"s1"_qs));
        QCOMPARE(seasonRate.value(u"rateNight"_qs).toDouble(), 2000.0);
        // The season's 24-hour rate depends on the type having one, so the season price is dropped
        // when the type's is unset.
        QCOMPARE(seasonRate.value(u"rate24h"_qs).isNull(), !with24h);
        QCOMPARE(seasonRate.value(u"rateNightNoAc"_qs).isNull(), !sendsNightNoAc);
        QCOMPARE(seasonRate.value(u"rate24hNoAc"_qs).isNull(), !seasonSends24hNoAc);
    }

    void aTypeBodyWithoutSeasonRatesSendsNoKey()
    {
        RoomTypeDraft draft = RoomTypeDraft::quick(2, true);
        draft.name = u"  Deluxe  "_qs;
        QJsonObject body = draft.toJson();
        // Unset season rates leave the key out, while an empty list set further down is sent as an
        // empty array. The two must not be merged, since the body differs.
        QVERIFY(!body.contains(u"seasonRates"_qs));
        QCOMPARE(body.value(u"name"_qs), QJsonValue(u"Deluxe"_qs));
        QCOMPARE(body.value(u"rateNight"_qs), QJsonValue(QJsonValue::Null));
        draft.seasonRates = SeasonRateList();
        QCOMPARE(draft.toJson().value(u"seasonRates"_qs), QJsonValue(QJsonArray()));
    }

    void aSeasonBodyLeavesOutEmptyAndDeletedTypes()
    {
        SeasonDraft draft(SeasonDraft::of(document().seasons().first()));
        // Asking for a type that has no entry adds an empty one, so even a call that ignores the
        // result makes the list longer.
        draft.rateOf(u"t2"_qs);
        QCOMPARE(draft.rates.size(), 2);
        // This entry has a price but its type is not in the document, whereas t2 is in the
        // document but has no price. Both are left out of the body, and only t1 remains.
        draft.rateOf(u"gone"_qs).night = 3000;
        draft.name = u" Puja "_qs;
        const QJsonObject body = draft.toJson(document());
        QCOMPARE(body.value(u"name"_qs), QJsonValue(u"Puja"_qs));
        QCOMPARE(body.value(u"firstNight"_qs), QJsonValue(u"2025-10-01"_qs));
        const QJsonArray rates = body.value(u"rates"_qs).toArray();
        QCOMPARE(rates.size(), 1);
        QCOMPARE(onlyKey(rates, 0).value(u"roomTypeId"_qs), QJsonValue(u"t1"_qs));
        // Inside an entry that is sent, rates that were not set are still written as null.
        QCOMPARE(onlyKey(rates, 0).value(u"rate24h"_qs), QJsonValue(QJsonValue::Null));
        QVERIFY(!body.contains(u"copiedFrom"_qs));

        // A blank draft can be written too: its dates become null and its rates an empty list.
        const QJsonObject blank = SeasonDraft().toJson(document());
        QCOMPARE(blank.value(u"firstNight"_qs), QJsonValue(QJsonValue::Null));
        QCOMPARE(blank.value(u"rates"_qs), QJsonValue(QJsonArray()));
    }

    void nextYearMovesTheDatesAndNamesTheYearCopied_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("nextFirst");
        QTest::addColumn<QString>("nextLast");
        QTest::addColumn<int>("year");
        // The year copied is that of the first night. The season ends in 2025, yet 2024 is named.
        QTest::newRow("across new year") << u"2024-12-20"_qs << u"2025-01-05"_qs << u"2025-12-20"_qs << u"2026-01-05"_qs << 2024;
        // 2025 has no 29 February, so the first night moves on to 1 March. QDate::addYears() would
        // step back to 28 February instead, so it cannot simply replace the calculation.
        QTest::newRow("29 February") << u"2024-02-29"_qs << u"2024-03-03"_qs << u"2025-03-01"_qs << u"2025-03-03"_qs << 2024;
    }

    void nextYearMovesTheDatesAndNamesTheYearCopied()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, nextFirst);
        QFETCH(QString, nextLast);
        QFETCH(int, year);
        const SeasonDraft draft = SeasonDraft::nextYear(Season::fromJson(seasonJson(u"s1"_qs, first, last)));
        const QJsonObject body = draft.toJson(document());
        QCOMPARE(body.value(u"firstNight"_qs).toString(), nextFirst);
        QCOMPARE(body.value(u"lastNight"_qs).toString(), nextLast);
        // Only a draft made by nextYear() names a year here; the one made by of() in the season
        // test above has no such key.
        QCOMPARE(body.value(u"copiedFrom"_qs), QJsonValue(year));
    }
};

TOLLORA_TEST_MAIN(TestSetupData)
#include "tst_setup_data.moc"
