/*
 * Runs hub_client.js under Node.js as a child process against a FakeHub on a FakeService, and
 * follows it through its standard output. The script first prints "connected", later the change it
 * received as one line of JSON, and then ends. Between the two lines the test checks what the hub
 * kept of the connection and sends the change.
 */
#include "fake_hub.h"
#include "fake_service.h"
#include "test_main.h"
#include "test_paths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {

const QString scriptDir = TestPaths::jsDir();
// These characters have a meaning of their own in a query string, so a token that passed through
// one unencoded would not compare equal at the hub.
const QString clientToken = QStringLiteral("tok+en/=&1");
constexpr int waitLimitMs = 20000;

} // namespace

// The official SignalR JavaScript client against the fake hub: proof that the fake speaks the
// protocol the service speaks, not only what our own reader expects.
class SignalRClientTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theOfficialClientReceivesAChangedNote()
    {
        if (!QDir(scriptDir).exists(QStringLiteral("node_modules/@microsoft/signalr")))
            QSKIP("the SignalR client is not installed: run tools/install-js-deps");
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            QSKIP("Node.js is not installed");

        FakeService service;
        FakeHub hub(service);
        QUrl address = service.baseUrl();
        address.setPath(QStringLiteral("/hubs/hotel"));
        address.setQuery(QStringLiteral("hotel=h1"));
        QProcess client;
        client.start(node, {scriptDir + QStringLiteral("/hub_client.js"), address.toString(), clientToken});
        QVERIFY(client.waitForStarted());
        // The wait also ends when the script does, so one that fails at the start shows in the
        // next comparison instead of using up the 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(client.canReadLine() || client.state() == QProcess::NotRunning, waitLimitMs);
        QCOMPARE(client.readLine().trimmed(), QByteArrayLiteral("connected"));

        // Taken only after "connected" has been read, because before that the hub may have no
        // connection to give.
        FakeHubConnection &connection = *hub.last();
        QCOMPARE(connection.path(), QStringLiteral("/hubs/hotel"));
        QCOMPARE(connection.queryValue(QStringLiteral("hotel")), QStringLiteral("h1"));
        QCOMPARE(connection.accessToken(), clientToken);
        // SignalR opens with a handshake that names the protocol and its version, so this record
        // comes before the others.
        QCOMPARE(connection.records().constFirst(), (QJsonObject{{QStringLiteral("protocol"), QStringLiteral("json")},
                                                                 {QStringLiteral("version"), 1}}));

        const QJsonObject note{{QStringLiteral("kind"), QStringLiteral("booking")},
                               {QStringLiteral("bookingId"), QStringLiteral("b7")},
                               {QStringLiteral("roomIds"), QJsonArray{QStringLiteral("r1"), QStringLiteral("r2")}},
                               {QStringLiteral("by"), QStringLiteral("Asha")},
                               {QStringLiteral("action"), QStringLiteral("booking.checked_in")}};
        connection.sendChanged(note);
        // The service runs on this thread, so the wait keeps the event loop turning.
        QTRY_VERIFY_WITH_TIMEOUT(client.state() == QProcess::NotRunning, waitLimitMs);
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        // Checked before the note is compared, so a failed script reports its own error text.
        QVERIFY2(client.exitCode() == 0, client.readAllStandardError().constData());
        QCOMPARE(QJsonDocument::fromJson(client.readLine()).object(), note);
    }
};

TOLLORA_TEST_MAIN(SignalRClientTest)
#include "tst_signalr_client.moc"
