/*
 * Checks the text side of the live connection: cutting incoming text into JSON records, reading a
 * change note, and building the address to connect to. HubFrames keeps unfinished text between
 * calls, so its tests feed one object piece by piece and watch what is held over. ChangedNote is
 * read from JSON and written back, and a field of the wrong type has to throw. hubUri depends only
 * on its base address, hotel and token, and its result is compared as encoded text.
 */
#include "core/live/changed_note.h"
#include "core/live/hub_frames.h"
#include "core/live/hub_uri.h"
#include "test_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <stdexcept>

namespace {

// A refusal and an empty list of records both come out as an empty array, so a test that must tell
// them apart checks the optional first.
QJsonArray asArray(const std::optional<QList<QJsonObject>> &records)
{
    QJsonArray array;
    for (const QJsonObject &record : records.value_or(QList<QJsonObject>()))
        array << record;
    return array;
}

// Text that doesn't parse gives an empty array without any error, so a slip in an expected value
// would look like no records.
QJsonArray jsonArray(const char *text) { return QJsonDocument::fromJson(text).array(); }
QJsonObject jsonObject(const char *text) { return QJsonDocument::fromJson(text).object(); }

} // namespace

class HubProtocolTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The second column holds one array for each piece, at the same index, and an empty one where
    // the piece completes nothing.
    void framesGiveTheRecordsEachPieceCompletes_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QList<QJsonArray>>("recordsPerPiece");
        const QList<QJsonArray> none{QJsonArray()};
        // The first piece ends inside the third record, so its {"c" is held and joined to the :3}
        // that follows. In these literals the character after \x1e must not be a hex digit, or it
        // would become part of the escape.
        QTest::newRow("two whole records and half of a third")
            << QStringList{QStringLiteral("{\"a\":1}\x1e{\"b\":2}\x1e{\"c\""), QStringLiteral(":3}\x1e")}
            << QList<QJsonArray>{jsonArray(R"([{"a":1},{"b":2}])"), jsonArray(R"([{"c":3}])")};
        // A record is complete when its separator arrives, not when its braces close: the second
        // piece yields nothing and the separator alone releases the record.
        QTest::newRow("no separator is kept")
            << QStringList{QStringLiteral("{\"a\":"), QStringLiteral("1}"), QStringLiteral("\x1e")}
            << QList<QJsonArray>{QJsonArray(), QJsonArray(), jsonArray(R"([{"a":1}])")};
        QTest::newRow("blank records are skipped")
            << QStringList{QStringLiteral("\x1e  \x1e\n\r\t\x1e{}\x1e \x1e")} << QList<QJsonArray>{jsonArray("[{}]")};
        QTest::newRow("empty piece") << QStringList{QString()} << none;
    }

    void framesGiveTheRecordsEachPieceCompletes()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QList<QJsonArray>, recordsPerPiece);
        HubFrames frames;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const auto records = frames.add(pieces.at(i));
            // No record yet is an empty list and not a refusal, so the optional must hold a value
            // even for an empty piece.
            QVERIFY(records);
            QCOMPARE(asArray(records), recordsPerPiece.at(i));
        }
    }

    void framesRefuseAPartThatIsNotAnObject_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::newRow("a list") << QStringLiteral("[1,2]\x1e");
        QTest::newRow("a number") << QStringLiteral("42\x1e");
        QTest::newRow("a text") << QStringLiteral("\"hi\"\x1e");
        QTest::newRow("broken text") << QStringLiteral("{\"a\":\x1e");
        // The good record before the bad one doesn't save the piece: add refuses it whole and {}
        // is not handed out.
        QTest::newRow("after a good record") << QStringLiteral("{}\x1enull\x1e");
    }

    void framesRefuseAPartThatIsNotAnObject()
    {
        QFETCH(QString, piece);
        HubFrames frames;
        QVERIFY(!frames.add(piece));
    }

    // The refused [1] is dropped while {"a" stays, so the next piece completes {"a":1}. If
    // everything were cleared, the next piece would be :1} alone and be refused too.
    void afterARefusalOnlyTheTextAfterTheLastSeparatorIsKept()
    {
        HubFrames frames;
        QVERIFY(!frames.add(QStringLiteral("[1]\x1e{\"a\"")));
        QCOMPARE(asArray(frames.add(QStringLiteral(":1}\x1e"))), jsonArray(R"([{"a":1}])"));
    }

    void textPastTheBufferLimitWithoutASeparatorIsRefused()
    {
        HubFrames frames;
        // Exactly bufferLimit characters are still accepted; the one space after them goes over
        // and is refused.
        QVERIFY(frames.add(QString(HubFrames::bufferLimit, QLatin1Char(' '))));
        QVERIFY(!frames.add(QStringLiteral(" ")));
        // The refused text is gone, so the next record reads cleanly.
        QCOMPARE(asArray(frames.add(QStringLiteral("{}\x1e"))), jsonArray("[{}]"));
    }

    // The limit applies to what is left after the last separator. The complete record in the same
    // piece is lost with the refusal.
    void aLongTailAfterTheLastSeparatorCountsTowardsTheLimit()
    {
        HubFrames frames;
        QVERIFY(!frames.add(QStringLiteral("{}\x1e") + QString(HubFrames::bufferLimit + 1, QLatin1Char(' '))));
    }

    // A missing field and a null one read alike. Only bookingId keeps absence as an empty
    // optional; the texts become empty strings and the rooms an empty list.
    void noteFromAnEmptyObjectIsEmpty()
    {
        const ChangedNote note = ChangedNote::fromJson({});
        QCOMPARE(note.kind(), QString());
        QCOMPARE(note.bookingId(), std::nullopt);
        QCOMPARE(note.roomIds(), QStringList());
        QCOMPARE(note.by(), QString());
        QCOMPARE(note.action(), QString());
        QCOMPARE(ChangedNote::fromJson(jsonObject(R"({"kind":null,"bookingId":null,"roomIds":null})")), note);
    }

    void noteReadsEveryFieldAndWritesThemBack()
    {
        const QJsonObject json = jsonObject(
            R"({"kind":"booking","bookingId":"b7","roomIds":["101","102"],"by":"Rina","action":"booking.checked_in"})");
        const ChangedNote note = ChangedNote::fromJson(json);
        QCOMPARE(note, ChangedNote(QStringLiteral("booking"), QStringLiteral("b7"), {QStringLiteral("101"), QStringLiteral("102")},
                                   QStringLiteral("Rina"), QStringLiteral("booking.checked_in")));
        QCOMPARE(note.toJson(), json);
        // value() gives Undefined for a missing key, so this shows that an absent booking is
        // written as an explicit null.
        QCOMPARE(ChangedNote().toJson().value(QLatin1String("bookingId")), QJsonValue(QJsonValue::Null));
    }

    void noteRefusesAFieldOfAnotherType_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("kind a number") << QStringLiteral(R"({"kind":3})");
        QTest::newRow("bookingId a number") << QStringLiteral(R"({"bookingId":7})");
        QTest::newRow("roomIds a text") << QStringLiteral(R"({"roomIds":"101"})");
        // One wrong entry is enough to refuse the whole note; the good 101 is not kept.
        QTest::newRow("roomIds holding a number") << QStringLiteral(R"({"roomIds":["101",102]})");
        QTest::newRow("by a flag") << QStringLiteral(R"({"by":true})");
        QTest::newRow("action an object") << QStringLiteral(R"({"action":{}})");
    }

    void noteRefusesAFieldOfAnotherType()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 ChangedNote::fromJson(QJsonDocument::fromJson(json.toUtf8()).object()));
    }

    // The path /hubs/hotel is added to the base's own path. A trailing slash goes first, so /api/
    // doesn't turn into /api//hubs/hotel.
    void hubUriFollowsTheBaseUrl_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        const QString query = QStringLiteral("?hotel=h1&access_token=t1");
        QTest::newRow("https gives wss") << QStringLiteral("https://api.tollora.in")
                                         << QStringLiteral("wss://api.tollora.in/hubs/hotel") + query;
        QTest::newRow("http gives ws") << QStringLiteral("http://127.0.0.1:8080")
                                       << QStringLiteral("ws://127.0.0.1:8080/hubs/hotel") + query;
        QTest::newRow("one trailing slash goes") << QStringLiteral("https://x.in/api/")
                                                 << QStringLiteral("wss://x.in/api/hubs/hotel") + query;
        QTest::newRow("root path") << QStringLiteral("https://x.in/") << QStringLiteral("wss://x.in/hubs/hotel") + query;
        QTest::newRow("query and fragment replaced") << QStringLiteral("https://x.in/api?old=1#top")
                                                     << QStringLiteral("wss://x.in/api/hubs/hotel") + query;
        QTest::newRow("user and port kept") << QStringLiteral("https://u:p@x.in:8443")
                                            << QStringLiteral("wss://u:p@x.in:8443/hubs/hotel") + query;
    }

    void hubUriFollowsTheBaseUrl()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        const QUrl uri = hubUri(QUrl(base), QStringLiteral("h1"), QStringLiteral("t1"));
        // The whole text is compared, so the order of the two query items counts as well.
        QCOMPARE(uri.toString(QUrl::FullyEncoded), expected);
    }

    // Inside a value & would start a new item and + may be read as a space, so both are escaped:
    // h&1 becomes h%261 and a+b becomes a%2Bb. Reading the items back must give the values as they
    // went in.
    void hubUriEncodesEachValueAsAQueryComponent()
    {
        const QString token = QStringLiteral("a+b/c=d&e f");
        const QUrl uri = hubUri(QUrl(QStringLiteral("https://x.in")), QStringLiteral("h&1"), token);
        QCOMPARE(uri.query(QUrl::FullyEncoded), QStringLiteral("hotel=h%261&access_token=a%2Bb%2Fc%3Dd%26e%20f"));
        const QUrlQuery query(uri);
        QCOMPARE(query.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded), token);
        QCOMPARE(query.queryItemValue(QStringLiteral("hotel"), QUrl::FullyDecoded), QStringLiteral("h&1"));
    }
};

TOLLORA_TEST_MAIN(HubProtocolTest)
#include "tst_hub_protocol.moc"
