/*
 * Drives a HubReader through its life against a fake hub: the connect and its handshake, the
 * change records that become notes, and the end it reports. Messages cross a real web socket and
 * need the event loop, while the reader's limits run on a fake clock that moves only when a test
 * advances it. Tests therefore wait for the socket first and then move the clock; the other order
 * could start a timer too late. Each record is JSON text closed by the character 0x1e, and one
 * message may hold several records or a part of one.
 */
#include "core/live/hub_reader.h"
#include "core/live/hub_uri.h"
#include "fake_clock.h"
#include "fake_hub.h"
#include "fake_service.h"
#include "stalled_port.h"
#include "task_outcome.h"
#include "test_main.h"

#include <qcoro/qcorotask.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QWebSocket>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Holds characters with a meaning of their own in a query. Left unescaped, the & would end the
// value after "tok+en/=", so the hub seeing the whole token shows that hubUri escapes it.
const QString token = QStringLiteral("tok+en/=&1");
// Compared as exact text, so key order, spacing and the closing 0x1e all count.
const QString handshake = QStringLiteral("{\"protocol\":\"json\",\"version\":1}\x1e");

QJsonObject kindOnlyNote(const QString &kind) { return {{QStringLiteral("kind"), kind}}; }

QString changedRecord(const QJsonArray &arguments, const QString &target = QStringLiteral("changed"))
{
    // QJsonObject writes its keys sorted, so the text starts with arguments and ends with type.
    // The reader cannot count on type coming first.
    const QJsonObject record{{QStringLiteral("type"), 1}, {QStringLiteral("target"), target}, {QStringLiteral("arguments"), arguments}};
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)) + QChar(0x1e);
}

bool finished(QCoro::Task<> &task)
{
    // False when the wait runs out, so a connect that never settles fails its test instead of
    // hanging it.
    return QTest::qWaitFor([&] { return task.isReady(); });
}

// The reason connect failed with; empty when it succeeded.
QString failureReason(QCoro::Task<> &task)
{
    // Only a HubFailure is turned into text; another kind of exception passes on to the test. Call
    // it once the task has finished.
    try {
        rethrowFailure(task);
    } catch (const HubFailure &failure) {
        return failure.reason();
    }
    return {};
}

// The clock comes first, so every timer of the reader runs on it.
struct Hub {
    FakeClock clock;
    FakeService service;
    FakeHub hub{service};
    // Built from the service's address, so service must be declared above it. The pointer lets a
    // test destroy the reader while a connect is still waiting.
    std::unique_ptr<HubReader> reader = std::make_unique<HubReader>(hubUri(service.baseUrl(), QStringLiteral("h1"), token));
    // Both spies listen before a test can call connect, so no early signal is missed.
    QSignalSpy notes{reader.get(), &HubReader::note};
    QSignalSpy ended{reader.get(), &HubReader::ended};

    // Connects and waits until the hub has the connection; false when connect failed.
    bool connect()
    {
        auto task = reader->connect();
        // The order matters: the reason is read only from a task that has finished.
        return finished(task) && failureReason(task).isEmpty();
    }
    // Needs a connection at the hub. Where connect() has not succeeded, tests first wait for
    // hub.last() to be set.
    FakeHubConnection &connection() const { return *hub.last(); }
    // Waits until the reader has handled every message sent so far (each sender sends in order).
    bool settled()
    {
        // The marker is sent last, so once its note is the newest, the messages before it have
        // been dealt with. An ended reader would never deliver it, hence the second way out of the
        // wait. The marker stays in the notes, and tests that compare kinds() must expect it.
        connection().sendChanged(kindOnlyNote(QStringLiteral("marker")));
        return QTest::qWaitFor([&] { return lastKind() == QLatin1String("marker") || reader->hasEnded(); });
    }
    QString lastKind() const
    {
        // The check for no notes comes first because constLast() may not be called on an empty
        // list.
        return notes.isEmpty() ? QString() : notes.constLast().at(0).value<ChangedNote>().kind();
    }
    QStringList kinds() const
    {
        QStringList list;
        for (const auto &arguments : notes)
            list << arguments.at(0).value<ChangedNote>().kind();
        return list;
    }
    // Wait for a signal in ended before calling this, as constFirst() needs one. An empty optional
    // means the program closed the reader itself; a text says why it ended otherwise.
    std::optional<QString> endedWith() const { return ended.constFirst().at(0).value<std::optional<QString>>(); }
};

} // namespace

class HubReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void connectSendsTheHandshakeOnTheHubAddress()
    {
        Hub hub;
        QVERIFY(hub.connect());
        QCOMPARE(hub.connection().path(), QStringLiteral("/hubs/hotel"));
        QCOMPARE(hub.connection().queryValue(QStringLiteral("hotel")), QStringLiteral("h1"));
        // The hub gives back the decoded value, which must be the very token that went in.
        QCOMPARE(hub.connection().queryValue(QStringLiteral("access_token")), token);
        QCOMPARE(hub.connection().handshakeText(), handshake);
        QVERIFY(!hub.reader->hasEnded());
    }

    void handshakeReplyDecidesTheConnect_data()
    {
        // An empty failure stands for a connect that succeeds. A missing error and a null one both
        // mean success, while a number counts as a failure and becomes its text, 42 to "42".
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("failure");
        QTest::newRow("empty reply") << QJsonObject{} << QString();
        QTest::newRow("null error") << QJsonObject{{QStringLiteral("error"), QJsonValue::Null}} << QString();
        QTest::newRow("error text") << QJsonObject{{QStringLiteral("error"), QStringLiteral("refused")}} << QStringLiteral("refused");
        QTest::newRow("error number") << QJsonObject{{QStringLiteral("error"), 42}} << QStringLiteral("42");
    }

    void handshakeReplyDecidesTheConnect()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(QString, failure);
        Hub hub;
        hub.hub.answerHandshakesWith(reply);
        auto task = hub.reader->connect();
        QVERIFY(finished(task));
        QCOMPARE(failureReason(task), failure);
        // The reader's state is settled as soon as the task fails, but the ended signal may follow
        // later, so that one is waited for.
        QCOMPARE(hub.reader->hasEnded(), !failure.isEmpty());
        if (!failure.isEmpty()) {
            QCOMPARE(hub.reader->endReason(), failure);
            QTRY_COMPARE(hub.ended.size(), 1);
            QCOMPARE(hub.endedWith(), failure);
        }
    }

    void noHandshakeReplyWithin15SecondsFailsConnect()
    {
        Hub hub;
        hub.hub.answerHandshakesWith(std::nullopt);
        auto task = hub.reader->connect();
        // The handshake must have reached the hub before the clock moves, or the time could count
        // against opening the socket instead.
        QTRY_VERIFY(hub.hub.last() && !hub.connection().handshakeText().isEmpty());
        // One millisecond short of the limit the task must still be waiting. The short real wait
        // lets the event loop run, so an early timeout would show.
        hub.clock.advance(HubReader::handshakeLimit - 1ms);
        QTest::qWait(20);
        QVERIFY(!task.isReady());
        hub.clock.advance(1ms);
        QVERIFY(finished(task));
        QCOMPARE(failureReason(task), QStringLiteral("timed out waiting for the hub handshake"));
        QCOMPARE(hub.reader->endReason(), failureReason(task));
        // Failing is not enough: the reader must also close the socket, or the hub would keep a
        // connection nobody reads.
        QTRY_VERIFY(!hub.connection().isOpen());
    }

    void socketThatCannotOpenWithin15SecondsFailsConnect()
    {
        StalledPort stalled;
        // The test needs a port whose connections never complete. Where the system does not allow
        // that, it is skipped, since the result would say nothing about the reader.
        if (!stalled.isStalled())
            QSKIP("the loopback queue could not be filled");
        FakeClock clock;
        HubReader reader(hubUri(stalled.baseUrl(), QStringLiteral("h1"), token));
        auto task = reader.connect();
        // A QCoro task runs at once up to its first suspension, so the limit's timer is expected
        // to be running when connect() returns, and no wait comes first.
        clock.advance(HubReader::openLimit);
        QVERIFY(finished(task));
        QCOMPARE(failureReason(task), QStringLiteral("timed out opening the hub"));
        QVERIFY(reader.hasEnded());
    }

    void socketClosedDuringTheHandshakeFailsConnect_data()
    {
        QTest::addColumn<QString>("closeReason");
        QTest::addColumn<QString>("failure");
        QTest::newRow("with a reason") << QStringLiteral("going away") << QStringLiteral("going away");
        // Without a reason from the socket, the failure still needs a text, because an empty one
        // reads as success in these tests.
        QTest::newRow("without a reason") << QString() << QStringLiteral("closed");
    }

    void socketClosedDuringTheHandshakeFailsConnect()
    {
        QFETCH(QString, closeReason);
        QFETCH(QString, failure);
        Hub hub;
        hub.hub.answerHandshakesWith(std::nullopt);
        auto task = hub.reader->connect();
        QTRY_VERIFY(hub.hub.last() && !hub.connection().handshakeText().isEmpty());
        // The socket ends while connect still waits for its reply. The wait must end with it at
        // once, and not run on to the handshake limit, which the fake clock never reaches here.
        hub.connection().closeSocket(closeReason);
        QVERIFY(finished(task));
        QCOMPARE(failureReason(task), failure);
        QCOMPARE(hub.reader->endReason(), failure);
    }

    void destroyingTheReaderDuringConnectFailsIt()
    {
        Hub hub;
        hub.hub.answerHandshakesWith(std::nullopt);
        auto task = hub.reader->connect();
        QTRY_VERIFY(hub.hub.last() && !hub.connection().handshakeText().isEmpty());
        // The task outlives the reader it came from. The reader must finish the waiting connect as
        // it goes, or the caller would wait for ever.
        hub.reader.reset();
        QVERIFY(finished(task));
        QCOMPARE(failureReason(task), QStringLiteral("closed"));
    }

    void changedRecordsBecomeNotes_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("kinds");
        const QJsonObject booking = kindOnlyNote(QStringLiteral("booking"));
        const auto row = [](const char *name, const QString &text, const QStringList &kinds) {
            QTest::newRow(name) << QStringList{text} << kinds;
        };
        row("a note", changedRecord({booking}), {QStringLiteral("booking")});
        // Rows with no kinds are records to be passed over. The test also checks that the reader
        // stays open after them, which sets them apart from the bad frames further down.
        row("empty arguments", changedRecord({}), {});
        row("a text first", changedRecord({QStringLiteral("booking"), booking}), {});
        row("two arguments read the first", changedRecord({booking, kindOnlyNote(QStringLiteral("setup"))}),
            {QStringLiteral("booking")});
        row("another target", changedRecord({booking}, QStringLiteral("moved")), {});
        row("no arguments", QStringLiteral("{\"type\":1,\"target\":\"changed\"}\x1e"), {});
        row("a note of the wrong shape", changedRecord({QJsonObject{{QStringLiteral("kind"), 5}}}), {});
        row("a server ping", QStringLiteral("{\"type\":6}\x1e"), {});
        row("another type", QStringLiteral("{\"type\":3,\"invocationId\":\"1\"}\x1e"), {});
        row("no type", QStringLiteral("{}\x1e"), {});
        const QString third = changedRecord({kindOnlyNote(QStringLiteral("c"))});
        // The first message carries a and b whole and the first 15 characters of c, which are
        // {"arguments":[{. The second brings the rest, so the reader has to keep an unfinished
        // record between messages.
        QTest::newRow("records across messages")
            << QStringList{changedRecord({kindOnlyNote(QStringLiteral("a"))}) + changedRecord({kindOnlyNote(QStringLiteral("b"))})
                               + third.left(15),
                           third.mid(15)}
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    }

    void changedRecordsBecomeNotes()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, kinds);
        Hub hub;
        QVERIFY(hub.connect());
        for (const QString &piece : pieces)
            hub.connection().sendText(piece);
        QVERIFY(hub.settled());
        // The marker from settled() is added to the expected kinds. For a record that is passed
        // over, the list must hold the marker alone.
        QCOMPARE(hub.kinds(), kinds << QStringLiteral("marker"));
        QVERIFY(!hub.reader->hasEnded());
    }

    void aBinaryMessageIsReadAsUtf8()
    {
        Hub hub;
        QVERIFY(hub.connect());
        // Letters outside ASCII take several bytes each in UTF-8, so reading the bytes in another
        // encoding would change the kind.
        hub.connection().sendBinary(changedRecord({kindOnlyNote(QStringLiteral("bāṅlā"))}).toUtf8());
        QTRY_COMPARE(hub.kinds(), QStringList{QStringLiteral("bāṅlā")});
    }

    void notesComeAsynchronouslyAndBeforeTheEnd()
    {
        Hub hub;
        QVERIFY(hub.connect());
        QStringList events;
        QObject listener;
        // Takes the reader's own socket, so that this test's slot is connected after the reader's.
        // Qt calls the slots of one signal in the order they were connected.
        auto *socket = hub.reader->findChild<QWebSocket *>();
        QObject::connect(socket, &QWebSocket::textMessageReceived, &listener, [&] { events << QStringLiteral("message"); });
        QObject::connect(hub.reader.get(), &HubReader::note, &listener, [&] { events << QStringLiteral("note"); });
        QObject::connect(hub.reader.get(), &HubReader::ended, &listener, [&] { events << QStringLiteral("ended"); });
        // The note and the close record arrive in one message. The note must not be lost to the
        // end that follows it, nor come after it.
        hub.connection().sendText(changedRecord({kindOnlyNote(QStringLiteral("a"))}) + QStringLiteral("{\"type\":7}\x1e"));
        QTRY_COMPARE(events.size(), 3);
        // The reader handles the message before this test's own slot, yet the note comes later.
        QCOMPARE(events, (QStringList{QStringLiteral("message"), QStringLiteral("note"), QStringLiteral("ended")}));
    }

    void aBadFrameEndsTheReader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("binary");
        QTest::newRow("a list") << QByteArray("[1]\x1e") << false;
        QTest::newRow("a number") << QByteArray("42\x1e") << false;
        QTest::newRow("broken text") << QByteArray("{\"type\":\x1e") << false;
        // One bad record spoils the whole message: the good one before it gives no note, as the
        // test's check for zero notes shows.
        QTest::newRow("a good record before a bad one")
            << (changedRecord({kindOnlyNote(QStringLiteral("a"))}) + QStringLiteral("[]\x1e")).toUtf8() << false;
        // One byte over the limit and without a closing 0x1e, so the reader must give up on the
        // size and not wait for the record to end.
        QTest::newRow("past the buffer limit") << QByteArray(HubFrames::bufferLimit + 1, ' ') << false;
        // Sent as binary because a text message is built from a QString, which could not carry the
        // lone FF byte.
        QTest::newRow("binary that is not UTF-8") << QByteArray("{\"type\":6}\xff\x1e") << true;
    }

    void aBadFrameEndsTheReader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, binary);
        Hub hub;
        QVERIFY(hub.connect());
        if (binary)
            hub.connection().sendBinary(bytes);
        else
            hub.connection().sendText(QString::fromUtf8(bytes));
        QTRY_COMPARE(hub.ended.size(), 1);
        QCOMPARE(hub.endedWith(), QStringLiteral("bad frame"));
        QCOMPARE(hub.notes.size(), 0);
        // The reader closes the socket itself; the fake hub only sent the bytes.
        QTRY_VERIFY(!hub.connection().isOpen());
    }

    void aCloseRecordEndsTheReader_data()
    {
        QTest::addColumn<std::optional<QString>>("error");
        QTest::addColumn<QString>("reason");
        // A close record without an error still ends the reader with a text, so it can be told
        // from the program's own close, which has no reason.
        QTest::newRow("without error") << std::optional<QString>() << QStringLiteral("closed by server");
        QTest::newRow("with error") << std::optional<QString>(QStringLiteral("maintenance")) << QStringLiteral("maintenance");
    }

    void aCloseRecordEndsTheReader()
    {
        QFETCH(std::optional<QString>, error);
        QFETCH(QString, reason);
        Hub hub;
        QVERIFY(hub.connect());
        hub.connection().sendClose(error);
        QTRY_COMPARE(hub.ended.size(), 1);
        QCOMPARE(hub.endedWith(), reason);
        QTRY_VERIFY(!hub.connection().isOpen());
        // With no timer left on the clock, no ping or silence check can fire on a reader that has
        // ended.
        QCOMPARE(hub.clock.activeTimers(), 0);
    }

    void theSocketEndingEndsTheReader()
    {
        Hub hub;
        QVERIFY(hub.connect());
        hub.connection().closeSocket(QStringLiteral("restarting"));
        QTRY_COMPARE(hub.ended.size(), 1);
        // The reason given by the socket is passed on unchanged.
        QCOMPARE(hub.endedWith(), QStringLiteral("restarting"));
    }

    void aDroppedConnectionEndsTheReader()
    {
        Hub hub;
        QVERIFY(hub.connect());
        hub.connection().drop();
        QTRY_COMPARE(hub.ended.size(), 1);
        QVERIFY(hub.endedWith().has_value());
        // The connection breaks off without a close reason, so the test asks for some text and
        // does not fix its words.
        QVERIFY(!hub.endedWith()->isEmpty());
    }

    void silenceEndsTheReaderBetween40And45SecondsAfterTheLastMessage()
    {
        Hub hub;
        QVERIFY(hub.connect());
        // Silence is looked for at intervals, not timed from each message. At exactly 40 s the
        // limit is reached but not passed, so the reader stays; the next check, 5 s later, finds
        // 45 s and ends it.
        hub.clock.advance(HubReader::silenceLimit);
        QTest::qWait(20);
        QVERIFY(!hub.reader->hasEnded());
        hub.clock.advance(HubReader::silenceCheckInterval);
        QTRY_COMPARE(hub.ended.size(), 1);
        QCOMPARE(hub.endedWith(), QStringLiteral("silent"));
    }

    void aServerPingRenewsTheTimeOfTheLastMessage()
    {
        Hub hub;
        QVERIFY(hub.connect());
        QSignalSpy arrived(hub.reader->findChild<QWebSocket *>(), &QWebSocket::textMessageReceived);
        hub.clock.advance(12s);
        hub.connection().sendPing();
        // The ping must be handled while the clock stands at 12 s. The spy is connected after the
        // reader's own slot, so when it fires the reader has already noted the time.
        QVERIFY(arrived.wait());
        // Silent from second 12 on: second 50 is 38 s later, second 55 is 43 s later.
        hub.clock.advance(38s);
        QTest::qWait(20);
        // Without the ping the reader would have ended by second 45, so being alive at second 50
        // shows that the ping counted.
        QVERIFY(!hub.reader->hasEnded());
        hub.clock.advance(5s);
        QTRY_COMPARE(hub.ended.size(), 1);
        QCOMPARE(hub.endedWith(), QStringLiteral("silent"));
        QCOMPARE(hub.notes.size(), 0);
    }

    void pingsGoOutEvery15Seconds()
    {
        Hub hub;
        QVERIFY(hub.connect());
        hub.clock.advance(HubReader::pingInterval - 1ms);
        QTest::qWait(20);
        // No ping goes out on connecting; the first comes after a full interval.
        QCOMPARE(hub.connection().pingsReceived(), 0);
        hub.clock.advance(1ms);
        QTRY_COMPARE(hub.connection().pingsReceived(), 1);
        QCOMPARE(hub.connection().messages().constLast(), QStringLiteral("{\"type\":6}\x1e"));
        // A second interval shows that the ping repeats and is not sent once only.
        hub.clock.advance(HubReader::pingInterval);
        QTRY_COMPARE(hub.connection().pingsReceived(), 2);
    }

    void closeSendsTheCloseRecordAndEndsWithoutReason()
    {
        Hub hub;
        QVERIFY(hub.connect());
        hub.reader->close();
        // The end takes effect inside close(), before the socket has shut, so a caller can rely on
        // it at once.
        QVERIFY(hub.reader->hasEnded());
        QCOMPARE(hub.reader->endReason(), std::nullopt);
        QTRY_VERIFY(!hub.connection().isOpen());
        // The whole traffic is compared, so an extra record between the handshake and the close
        // would fail the test.
        QCOMPARE(hub.connection().messages(), (QStringList{handshake, QStringLiteral("{\"type\":7}\x1e")}));
        QCOMPARE(hub.ended.size(), 1);
        QCOMPARE(hub.endedWith(), std::nullopt);
        QCOMPARE(hub.clock.activeTimers(), 0);
    }

    void aSecondCloseSendsNothingAndKeepsTheEnd()
    {
        Hub hub;
        QVERIFY(hub.connect());
        hub.reader->close();
        hub.reader->close();
        QTRY_VERIFY(!hub.connection().isOpen());
        // Gives a stray second close record time to reach the hub before the records are counted.
        // The two expected are the handshake and one close.
        QTest::qWait(20);
        QCOMPARE(hub.connection().closeReceived(), true);
        QCOMPARE(hub.connection().records().size(), 2);
        QCOMPARE(hub.ended.size(), 1);
        QCOMPARE(hub.reader->endReason(), std::nullopt);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below or its slots
// and signals would not link.
TOLLORA_TEST_MAIN(HubReaderTest)
#include "tst_hub_reader.moc"
