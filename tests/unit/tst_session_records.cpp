/*
 * Reads the records of a signed-in session from JSON literals and checks what comes out: hotel
 * summaries, the user with its hotels, the answer naming another open device, date-times and
 * initials. Most cases pass a literal through parsed() into a fromJson factory and either compare
 * the fields or expect std::invalid_argument. Where a slot has a twin ending in _data, Qt Test
 * runs the twin first and then the slot once per row. Cases keep nothing between them, so they may
 * run in any order.
 */
#include "core/auth/hotel_summary.h"
#include "core/auth/initials.h"
#include "core/auth/me.h"
#include "core/auth/open_elsewhere.h"
#include "core/net/json_fields.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace {
// Malformed JSON gives a null document and so an empty object, with no error here. A typo in a
// literal therefore shows up as missing fields, which a refusal test would still accept.
QJsonObject parsed(const char *json) { return QJsonDocument::fromJson(json).object(); }
} // namespace

class TestSessionRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hotelSummaryReadsItsFields()
    {
        const auto hotel = HotelSummary::fromJson(parsed(
            R"({"id":"h1","name":"Sea View","town":null,"roleName":"Front desk","roleKind":"Manager",
                "permissions":["booking.create","money.collect"],"memberCount":3.9,"logo":"x"})"));
        QCOMPARE(hotel.id(), QStringLiteral("h1"));
        // A null town is allowed and reads as an empty text, unlike a town of the wrong type,
        // which is refused further down.
        QCOMPARE(hotel.town(), QString());
        // The count drops its fraction: 3.9 becomes 3, not 4.
        QCOMPARE(hotel.memberCount(), 3);
        QVERIFY(hotel.can(QStringLiteral("booking.create")));
        // Permissions match as whole names. "booking" is only the front part of "booking.create"
        // and grants nothing.
        QVERIFY(!hotel.can(QStringLiteral("booking")));
        QVERIFY(!hotel.isOwnerOrAdmin());
        // The round trip leans on operator==, so a field that toJson() loses is noticed only if
        // that operator compares it.
        QCOMPARE(HotelSummary::fromJson(hotel.toJson()), hotel);
    }

    void ownerOrAdminFailsClosed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ownerOrAdmin");
        QTest::newRow("owner") << QByteArray(R"({"id":"h","name":"n","roleKind":"Owner"})") << true;
        QTest::newRow("admin") << QByteArray(R"({"id":"h","name":"n","roleKind":"Admin"})") << true;
        QTest::newRow("manager") << QByteArray(R"({"id":"h","name":"n","roleKind":"Manager"})") << false;
        // A missing or null kind still reads as a valid hotel, but without owner or admin rights.
        QTest::newRow("kind missing") << QByteArray(R"({"id":"h","name":"n"})") << false;
        QTest::newRow("kind null") << QByteArray(R"({"id":"h","name":"n","roleKind":null})") << false;
    }
    void ownerOrAdminFailsClosed()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ownerOrAdmin);
        QCOMPARE(HotelSummary::fromJson(parsed(json.constData())).isOwnerOrAdmin(), ownerOrAdmin);
    }

    void hotelSummaryRefusesWrongTypes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("id missing") << QByteArray(R"({"name":"n"})");
        QTest::newRow("id a number") << QByteArray(R"({"id":7,"name":"n"})");
        QTest::newRow("town a number") << QByteArray(R"({"id":"h","name":"n","town":5})");
        QTest::newRow("permissions a text") << QByteArray(R"({"id":"h","name":"n","permissions":"all"})");
        // The entries of the list are checked too, not just that it is a list.
        QTest::newRow("permission a number") << QByteArray(R"({"id":"h","name":"n","permissions":[1]})");
        QTest::newRow("memberCount a text") << QByteArray(R"({"id":"h","name":"n","memberCount":"3"})");
    }
    void hotelSummaryRefusesWrongTypes()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, HotelSummary::fromJson(parsed(json.constData())));
    }

    void meReadsUserAndHotelsInOrder()
    {
        // The super admin flag is the text "true" here, and only a real JSON boolean may grant it.
        // The hotels stand as h2, h1, so sorting them by id or name would show.
        const Me me = Me::fromJson(parsed(R"({"user":{"id":"u","email":"a@b.in","name":null,"pictureUrl":null,
            "isSuperAdmin":"true"},"hotels":[{"id":"h2","name":"B"},{"id":"h1","name":"A"}]})"));
        QCOMPARE(me.user().name(), QString());
        QVERIFY(!me.user().isSuperAdmin());
        QCOMPARE(me.hotels().size(), 2);
        QCOMPARE(me.hotels().first().id(), QStringLiteral("h2"));
        QCOMPARE(Me::fromJson(me.toJson()), me);
        QVERIFY(Me::fromJson(parsed(R"({"user":{"id":"u","email":"e"}})")).hotels().isEmpty());
    }

    void meRefusesOneBadHotelOrUser_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("user missing") << QByteArray(R"({"hotels":[]})");
        QTest::newRow("email missing") << QByteArray(R"({"user":{"id":"u"}})");
        QTest::newRow("picture a number") << QByteArray(R"({"user":{"id":"u","email":"e","pictureUrl":1}})");
        QTest::newRow("hotels an object") << QByteArray(R"({"user":{"id":"u","email":"e"},"hotels":{}})");
        // The first hotel is fine and the second is not. The whole record is refused instead of
        // the bad entry being dropped.
        QTest::newRow("one hotel a text") << QByteArray(R"({"user":{"id":"u","email":"e"},"hotels":[{"id":"h","name":"n"},"h2"]})");
    }
    void meRefusesOneBadHotelOrUser()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Me::fromJson(parsed(json.constData())));
    }

    void displayNameFallsBackToEmailWhenBlank()
    {
        // Blankness is judged without the spaces, but a name that is kept comes back untouched,
        // spaces included.
        QCOMPARE(AppUser(u"u"_qs, u"a@b.in"_qs, u"   "_qs, false).displayName(), u"a@b.in"_qs);
        QCOMPARE(AppUser(u"u"_qs, u"a@b.in"_qs, u" Rina "_qs, false).displayName(), u" Rina "_qs);
    }

    void initialsOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("initials");
        QTest::newRow("underscore") << u"front_desk"_qs << u"FD"_qs;
        // A single word gives its first two letters, while several words give the first letter of
        // the first two.
        QTest::newRow("one word") << u"Bo"_qs << u"BO"_qs;
        QTest::newRow("one letter") << u"x"_qs << u"X"_qs;
        QTest::newRow("three words") << u"sea view hotel"_qs << u"SV"_qs;
        QTest::newRow("empty") << QString() << u"?"_qs;
        QTest::newRow("at sign") << u"@"_qs << u"?"_qs;
        QTest::newRow("hyphens") << u"--"_qs << u"?"_qs;
        QTest::newRow("e-mail") << u"night.manager@hotel.in"_qs << u"NM"_qs;
    }
    void initialsOfText()
    {
        QFETCH(QString, text);
        QFETCH(QString, initials);
        QCOMPARE(initialsOf(text), initials);
    }

    void aTimeIsReadOnlyWhenItCanBeWrittenBack_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("read");
        QTest::newRow("last day of year 9999") << QStringLiteral("9999-12-31T00:00:00") << true;
        // In UTC this is 11:59:59 on 1 January 10000, a year that no longer fits four digits. The
        // next row falls before year 1 in the same way, ten hours into the previous day.
        QTest::newRow("offset past year 9999") << QStringLiteral("9999-12-31T23:59:59-12:00") << false;
        QTest::newRow("offset before year 1") << QStringLiteral("0001-01-01T00:00:00+14:00") << false;
    }
    void aTimeIsReadOnlyWhenItCanBeWrittenBack()
    {
        QFETCH(QString, time);
        QFETCH(bool, read);
        const QJsonObject json{{QStringLiteral("at"), time}};
        // Both outcomes end in a check: a time that reads must survive being written and read
        // again, and one that throws must be marked as unreadable in its row.
        try {
            const QDateTime moment = json_fields::requiredDateTime(json, QStringLiteral("at"));
            QVERIFY(read);
            QCOMPARE(json_fields::requiredDateTime(QJsonObject{{QStringLiteral("at"), json_fields::dateTimeJson(moment)}}, QStringLiteral("at")), moment);
        } catch (const std::invalid_argument &) {
            QVERIFY(!read);
        }
    }

    void openElsewhereReadsTheRefusal()
    {
        // The ticket arrives as the number 42 and is kept as text.
        const auto open = OpenElsewhere::fromJson(
            parsed(R"({"ticket":42,"device":"Front PC","platform":"windows","lastUsed":"2024-05-01T10:00:00Z"})"));
        QCOMPARE(open.ticket, u"42"_qs);
        QCOMPARE(open.device, u"Front PC"_qs);
        QVERIFY(open.lastUsed);
        // The moment is held in local time, so the next check converts to UTC to give the same
        // result in any time zone.
        QCOMPARE(open.lastUsed->timeSpec(), Qt::LocalTime);
        QCOMPARE(open.lastUsed->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));

        // An unreadable lastUsed is left unset and does not fail the record, unlike
        // requiredDateTime(), which throws.
        const auto bare = OpenElsewhere::fromJson(parsed(R"({"ticket":"t","lastUsed":"yesterday"})"));
        QCOMPARE(bare.device, QString());
        QCOMPARE(bare.platform, QString());
        QVERIFY(!bare.lastUsed);
    }
};

TOLLORA_TEST_MAIN(TestSessionRecords)
#include "tst_session_records.moc"
