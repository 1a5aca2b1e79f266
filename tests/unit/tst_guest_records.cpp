/*
 * Feeds small hand-made JSON objects to the fromJson readers of guest, register and storage
 * records and checks what comes out. The tests mark the border between tolerant and strict
 * reading: an absent field often takes a default and an unreadable time becomes none, while a
 * missing id or a wrong JSON type in the listed fields throws std::invalid_argument. Other tests
 * cover what is computed from the records: grouping guests by room, copying columns, and telling a
 * mask refusal from other API errors. The tests share no state, so they can run in any order.
 */
#include "core/net/api_exception.h"
#include "features/guests/guest_records.h"
#include "features/guests/guests_info.h"
#include "features/guests/mask_refusal.h"
#include "test_main.h"

#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The room id is a QJsonValue and not a text, so a test can pass null for a guest who has no room
// yet.
QJsonObject guestJson(const QString &id, const QJsonValue &roomId, const QString &room)
{
    return { { u"id"_s, id }, { u"roomId"_s, roomId }, { u"room"_s, room } };
}

// Wraps the guests in the answer that holds them, so they are read through GuestsInfo and not one
// by one.
GuestsInfo guestsOf(const QJsonArray &guests) { return GuestsInfo::fromJson({ { u"guests"_s, guests } }); }

} // namespace

// Lets a std::function travel through a test table as a column. The macro has to stand outside any
// namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(std::function<void()>)

class GuestRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty object is a valid answer: the lists are empty, the flags are off, the count is 0
    // and the removal time is not set. Nothing here may throw.
    void anEmptyAnswerReadsAsNothingYet()
    {
        const GuestsInfo info = GuestsInfo::fromJson({});
        QVERIFY(info.guests.isEmpty());
        QVERIFY(info.trip.empty());
        QVERIFY(!info.canView && !info.savedIds && !info.cardOpen);
        QCOMPARE(info.due, 0);
        QVERIFY(!info.removeOn);
        QCOMPARE(info.photos, PhotosInfo {});
        QVERIFY(!info.photos.canTake && info.photos.why.isEmpty());
    }

    void aGuestWithOnlyItsIdTakesTheDefaults()
    {
        // The id comes as the number 42 and is kept as the text "42". A guest with nothing else is
        // an adult whose ID is still due, so `due` is true by default, unlike the other flags.
        const StayGuest guest = StayGuest::fromJson({ { u"id"_s, 42 } });
        QCOMPARE(guest.id, u"42"_s);
        QCOMPARE(guest.kind, u"adult"_s);
        QVERIFY(guest.due);
        QVERIFY(guest.sides.isEmpty() && !guest.roomId && !guest.age && !guest.dob);
        QVERIFY(!guest.hasKind() && !guest.child());
    }

    // Mixes right and near-right types on purpose. The room number 101 becomes a text, the age 7.9
    // is cut to 7 and not rounded to 8, and `masked` given as 1 reads as false because it is not a
    // boolean.
    void aGuestReadsEveryField()
    {
        const StayGuest guest = StayGuest::fromJson(
            { { u"id"_s, u"g1"_s }, { u"room"_s, 101 }, { u"kind"_s, u"child"_s }, { u"idType"_s, u"passport"_s },
                { u"roomId"_s, u"r1"_s }, { u"age"_s, 7.9 }, { u"dob"_s, u"2019-02-03"_s }, { u"qr"_s, true },
                { u"masked"_s, 1 }, { u"due"_s, false }, { u"sides"_s, QJsonArray { u"photo"_s, u"visa"_s } } });
        QCOMPARE(guest.room, u"101"_s);
        QVERIFY(guest.child() && guest.hasKind() && guest.qr && !guest.masked && !guest.due);
        QCOMPARE(guest.roomId, u"r1"_s);
        QCOMPARE(guest.age, 7);
        QCOMPARE(guest.dob->date(), QDate(2019, 2, 3));
        QVERIFY(guest.has(u"visa"_s) && !guest.has(u"front"_s));
    }

    // Each row holds a call that must throw. They cover the two kinds of failure: a required id
    // that is absent or null, and a value of the wrong JSON type.
    void answersOfTheWrongShapeFail_data()
    {
        QTest::addColumn<std::function<void()>>("read");
        // The lambda is turned into std::function by hand because Qt Test compares the streamed
        // type with the column's type and does not convert it.
        QTest::newRow("a guest without an id") << std::function<void()>([] { StayGuest::fromJson({}); });
        QTest::newRow("a guest whose id is null") << std::function<void()>([] {
            StayGuest::fromJson({ { u"id"_s, QJsonValue::Null } });
        });
        QTest::newRow("a register row without a guest id") << std::function<void()>([] { RegisterRow::fromJson({}); });
        // A number is refused for the room id, although the guest's own id and the room's name
        // accept numbers in the tests above.
        QTest::newRow("a room id that is a number") << std::function<void()>([] {
            StayGuest::fromJson({ { u"id"_s, u"g"_s }, { u"roomId"_s, 3 } });
        });
        // An age must be a JSON number. The text "7" is not converted.
        QTest::newRow("an age that is a text") << std::function<void()>([] {
            StayGuest::fromJson({ { u"id"_s, u"g"_s }, { u"age"_s, u"7"_s } });
        });
        QTest::newRow("a guest that is a text") << std::function<void()>([] { guestsOf({ u"g1"_s }); });
        QTest::newRow("a trip that is a list") << std::function<void()>([] {
            GuestsInfo::fromJson({ { u"trip"_s, QJsonArray {} } });
        });
        QTest::newRow("a due count that is a text") << std::function<void()>([] {
            GuestsInfo::fromJson({ { u"due"_s, u"2"_s } });
        });
        QTest::newRow("an export key that is a number") << std::function<void()>([] {
            RegisterExported::fromJson({ { u"key"_s, 5 } });
        });
    }
    void answersOfTheWrongShapeFail()
    {
        QFETCH(std::function<void()>, read);
        // The exact type matters: another exception, or none at all, fails the row.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, read());
    }

    // Unlike a wrong type, a text that is not a time does not throw. The removal time is simply
    // left unset.
    void timesThatDoNotReadAreNone()
    {
        QVERIFY(!GuestsInfo::fromJson({ { u"removeOn"_s, u"soon"_s } }).removeOn);
        // The text has no time zone, and it must equal a QDateTime built in local time.
        QCOMPARE(GuestsInfo::fromJson({ { u"removeOn"_s, u"2026-12-20T10:30:00"_s } }).removeOn,
            QDateTime(QDate(2026, 12, 20), QTime(10, 30)));
    }

    // Four guests make three groups: a and c share r1, b is in r2, and d has no room. The groups
    // stand in the order in which their first guest came.
    void guestsGroupByRoomInTheOrderTheyCome()
    {
        const GuestsInfo info = guestsOf({ guestJson(u"a"_s, u"r1"_s, u"101"_s), guestJson(u"b"_s, u"r2"_s, u"102"_s),
            guestJson(u"c"_s, u"r1"_s, u"101 A"_s), guestJson(u"d"_s, QJsonValue::Null, {}) });
        const QList<RoomGuests> rooms = info.byRoom();
        QCOMPARE(rooms.size(), 3);
        QCOMPARE(std::get<0>(rooms[0]), u"r1"_s);
        // The group is keyed by the room id, and its name comes from the first guest: c calls the
        // same room "101 A", yet the group stays whole and is named "101".
        QCOMPARE(std::get<1>(rooms[0]), u"101"_s);
        QCOMPARE(std::get<2>(rooms[0]).size(), 2);
        QCOMPARE(std::get<2>(rooms[0])[1].id, u"c"_s);
        QCOMPARE(std::get<0>(rooms[1]), u"r2"_s);
        // The guest without a room is not dropped but sits in a group whose room id is empty.
        QVERIFY(!std::get<0>(rooms[2]));
        QCOMPARE(info.guest(u"c"_s)->id, u"c"_s);
        QVERIFY(!info.guest(u"z"_s));
    }

    // Both parts must fit: status 422 and one of the two mask codes. The last two rows each break
    // one part, so neither the status nor the code is enough alone.
    void isMaskRefusal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("refusal");
        QTest::newRow("422 mask_shows") << 422 << u"mask_shows"_s << true;
        QTest::newRow("422 mask_failed") << 422 << u"mask_failed"_s << true;
        QTest::newRow("400 mask_shows") << 400 << u"mask_shows"_s << false;
        QTest::newRow("422 another code") << 422 << u"too_big"_s << false;
    }
    void isMaskRefusal()
    {
        QFETCH(int, status);
        QFETCH(QString, code);
        QFETCH(bool, refusal);
        // The leading :: is needed because this test slot has the same name as the function it
        // tests and would hide it.
        QCOMPARE(::isMaskRefusal(ApiException(u"x"_s, status, code, {})), refusal);
        // An exception for a call that got no answer is not a refusal either.
        QVERIFY(!::isMaskRefusal(ApiException::noAnswer()));
    }

    // Numbers turn into text (34 becomes "34"). A null value and an unknown key both read as an
    // empty text, so the caller of v() cannot tell them apart.
    void registerRowsReadValuesAsText()
    {
        const RegisterRow row = RegisterRow::fromJson({ { u"guestId"_s, u"g1"_s },
            { u"values"_s,
                QJsonObject { { u"age"_s, 34 }, { u"visa"_s, QJsonValue::Null }, { u"name"_s, u"Rina"_s } } } });
        QCOMPARE(row.v(u"age"_s), u"34"_s);
        QCOMPARE(row.v(u"visa"_s), QString());
        QCOMPARE(row.v(u"name"_s), u"Rina"_s);
        QCOMPARE(row.v(u"none"_s), QString());
        QVERIFY(RegisterRow::fromJson({ { u"guestId"_s, u"g"_s } }).values.isEmpty());
    }

    void columnsArePrintedUnlessTurnedOff()
    {
        const RegisterColumn column = RegisterColumn::fromJson({ { u"key"_s, u"name"_s }, { u"label"_s, u"Name"_s } });
        // The JSON has no word on whether the column is on, and it must then count as on.
        QVERIFY(column.on);
        QCOMPARE(column.copy(), column);
        // copy() changes what it is given and keeps the rest. An empty label means "keep the
        // label", so the next line can turn the column off without repeating its name.
        QCOMPARE(column.copy(u"Guest"_s), (RegisterColumn { u"name"_s, u"Guest"_s, true }));
        QCOMPARE(column.copy(std::nullopt, false), (RegisterColumn { u"name"_s, u"Name"_s, false }));
        // Writing a column out and reading it back must give an equal column.
        QCOMPARE(RegisterColumn::fromJson(column.toJson()), column);
        // The layout has the same column twice, once on and once off, so shown() must return the
        // first and leave out the second.
        const RegisterLayout layout = RegisterLayout::fromJson({ { u"id"_s, u"l1"_s }, { u"name"_s, u"Police"_s },
            { u"columns"_s, QJsonArray { column.toJson(), column.copy({}, false).toJson() } } });
        QCOMPARE(layout.shown(), QList<RegisterColumn> { column });
    }

    void savedIdsAndStorageTakeTheirDefaults()
    {
        // A saved ID without a version number counts as version 1.
        QCOMPARE(CardPerson::fromJson({ { u"versionId"_s, u"v1"_s } }).version, 1);
        QVERIFY(!StorageInfo::fromJson({}).move);
        QCOMPARE(StorageInfo::fromJson({}).place, u"stay"_s);
        // A move in progress is an object of its own inside the storage answer, and its total 12.0
        // is read as the whole number 12.
        const StorageInfo moving = StorageInfo::fromJson({ { u"place"_s, u"drive"_s },
            { u"move"_s, QJsonObject { { u"to"_s, u"drive"_s }, { u"total"_s, 12.0 } } } });
        QVERIFY(moving.onDrive());
        QCOMPARE(moving.move->total, 12);
        // A null move means the same as no move at all and does not throw.
        QVERIFY(!StorageInfo::fromJson({ { u"move"_s, QJsonValue::Null } }).move);
    }
};

TOLLORA_TEST_MAIN(GuestRecordsTest)
#include "tst_guest_records.moc"
