/*
 * Tests a fake HTTP service in two ways. Over a real local connection they look at the raw
 * answers, their order, and whether the connection stays open; by calling serve() directly they
 * check how a write that repeats its idempotency key is answered. Routes are set on the service
 * first, then requests are sent, and the service's log shows what reached it. Where delays or the
 * lifetime of a key matter, a FakeClock moves time forward, so hours pass without waiting.
 */
#include "fake_clock.h"
#include "fake_service.h"
#include "stalled_port.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QWebSocket>

using namespace std::chrono_literals;


namespace {

// Counts the complete HTTP answers at the start of the bytes, stepping from one to the next by
// Content-Length. It stops at the first answer whose head or body has not fully arrived.
int wholeAnswers(const QByteArray &bytes)
{
    int count = 0;
    for (qsizetype at = 0;; ++count) {
        const qsizetype headEnd = bytes.indexOf("\r\n\r\n", at);
        const qsizetype lengthAt = bytes.indexOf("Content-Length: ", at);
        // A length found beyond the end of this head belongs to a later answer, so it must not be
        // used for this one.
        if (headEnd < 0 || lengthAt < 0 || lengthAt > headEnd)
            return count;
        const qsizetype lengthEnd = bytes.indexOf("\r\n", lengthAt);
        // The 4 skips the blank line and the 16 is the length of "Content-Length: ". With headEnd
        // 34 and a length of 2, the next answer starts at 34 + 4 + 2 = 40.
        at = headEnd + 4 + bytes.mid(lengthAt + 16, lengthEnd - lengthAt - 16).toLongLong();
        // Part of the body is still on its way. When at equals the size, the answer is complete
        // and is counted.
        if (at > bytes.size())
            return count;
    }
}

// A request to hand straight to serve(), with no connection involved. The path is fixed, so tests
// vary only the method and the key.
FakeRequest keyed(const QByteArray &method, const QByteArray &key)
{
    FakeRequest request;
    request.method = method;
    request.path = QStringLiteral("/things");
    request.headers.insert("idempotency-key", key);
    return request;
}

// A client speaking raw HTTP, to see exactly what goes over one connection.
class RawClient {
public:
    explicit RawClient(const QUrl &base)
    {
        socket.connectToHost(base.host(), quint16(base.port()));
        // This wait doesn't run the event loop, but it can succeed without it, because the kernel
        // completes the handshake for a listening port.
        socket.waitForConnected(2000);
    }
    void send(const QByteArray &bytes) { socket.write(bytes); }
    // Everything received once `count` whole answers are in; empty when they never come.
    QByteArray receive(int count)
    {
        // Waiting this way runs the event loop, which lets a service in the same thread answer.
        // The bytes add up in received over several calls, so count means all answers since the
        // client was made.
        const bool complete = QTest::qWaitFor([&] {
            received += socket.readAll();
            return wholeAnswers(received) >= count;
        });
        return complete ? received : QByteArray();
    }
    bool closedByPeer() { return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }); }

    QTcpSocket socket;
    QByteArray received;
};

// HTTP/1.1 keeps the connection open by default, so several of these can be joined and sent in one
// go.
QByteArray get(const QByteArray &path) { return "GET " + path + " HTTP/1.1\r\nHost: x\r\n\r\n"; }

} // namespace

class FakeServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void routesMatchByMethodAndPatternAndCaptureSegments()
    {
        FakeService service;
        service.on("GET", QStringLiteral("/api/v1/hotels/:id/rooms/:room"), [](const FakeRequest &request) {
            return FakeAnswer::json(QJsonObject{{QStringLiteral("hotel"), request.param(QStringLiteral("id"))},
                                                {QStringLiteral("room"), request.param(QStringLiteral("room"))}});
        });
        RawClient client(service.baseUrl());
        // The %2F is a slash inside one segment. The path has to be split before it is decoded, or
        // "h/1" would become two segments and the pattern would no longer match.
        client.send(get("/api/v1/hotels/h%2F1/rooms/101?x=1"));
        const QByteArray answer = client.receive(1);
        QVERIFY(answer.startsWith("HTTP/1.1 200"));
        QVERIFY(answer.endsWith(R"({"hotel":"h/1","room":"101"})"));
        const FakeRequest logged = service.log().constLast();
        // The log keeps the path as it was sent, still encoded and without the query, while the
        // handler gets the decoded "h/1".
        QCOMPARE(logged.path, QStringLiteral("/api/v1/hotels/h%2F1/rooms/101"));
        QCOMPARE(logged.queryValue(QStringLiteral("x")), QStringLiteral("1"));
        // The log is searched by pattern as well, so the test needn't repeat the exact path.
        QCOMPARE(service.requestsTo("GET", QStringLiteral("/api/v1/hotels/:id/rooms/:room")).size(), 1);
        QCOMPARE(service.requestsTo("POST", QStringLiteral("/api/v1/hotels/:id/rooms/:room")).size(), 0);
    }

    void unmatchedRequestsAnswer404AndTheNewestRouteWins()
    {
        FakeService service;
        service.on("GET", QStringLiteral("/a"), FakeAnswer::json(1));
        service.on("GET", QStringLiteral("/a"), FakeAnswer::json(2));
        RawClient client(service.baseUrl());
        // Both requests go out in one write, which also shows that an unmatched one doesn't end
        // the connection.
        client.send(get("/b") + get("/a"));
        const QByteArray answers = client.receive(2);
        QVERIFY(answers.startsWith("HTTP/1.1 404"));
        QVERIFY(answers.contains(R"("code":"not_found")"));
        // The body is the bare JSON number 2, from the route that was added last.
        QVERIFY(answers.endsWith("\r\n\r\n2"));
    }

    void severalRequestsShareOneConnectionInOrder()
    {
        FakeClock clock;
        FakeService service;
        service.on("POST", QStringLiteral("/slow"), FakeAnswer::json(QJsonObject{{QStringLiteral("n"), 1}}).after(2s));
        service.on("GET", QStringLiteral("/fast"), FakeAnswer::json(QJsonObject{{QStringLiteral("n"), 2}}));
        RawClient client(service.baseUrl());
        // The GET follows directly after the four bytes of the body. If Content-Length were
        // ignored, "body" would be read as the start of the next request.
        client.send("POST /slow HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody" + get("/fast"));
        // Only the slow request is logged so far: the next one on the connection is not taken up
        // until the first is answered.
        QTRY_COMPARE(service.log().size(), 1);
        QCOMPARE(service.log().constFirst().body, "body");
        QVERIFY(client.socket.bytesAvailable() == 0);
        // Releases the delayed answer at once; the two seconds pass only on the fake clock.
        clock.advance(2s);
        const QByteArray answers = client.receive(2);
        QVERIFY(answers.indexOf(R"({"n":1})") < answers.indexOf(R"({"n":2})"));
        QCOMPARE(service.log().size(), 2);
    }

    void missingPermissionAnswers403WithTheErrorBody()
    {
        FakeService service;
        service.on("POST", QStringLiteral("/book"), FakeAnswer::json(QJsonObject{})).needs(QStringLiteral("booking.create"));
        QNetworkAccessManager network;
        auto post = [&] {
            std::unique_ptr<QNetworkReply> reply(network.post(QNetworkRequest(service.baseUrl().resolved(QUrl(QStringLiteral("/book")))), QByteArray()));
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            // Runs the event loop until the reply is in, so that the service can answer.
            finished.wait();
            // The status and body are copied out here because the reply is deleted when the lambda
            // returns.
            return std::pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                             QJsonDocument::fromJson(reply->readAll()).object());
        };
        const auto [refused, body] = post();
        QCOMPARE(refused, 403);
        QCOMPARE(body.value(QStringLiteral("code")), QStringLiteral("forbidden"));
        QVERIFY(body.contains(QStringLiteral("title")) && body.contains(QStringLiteral("detail")));
        // Rights are looked up for each request, so granting and revoking take effect on the next
        // one with the route left as it is.
        service.grant({QStringLiteral("booking.create")});
        QCOMPARE(post().first, 200);
        service.revoke({QStringLiteral("booking.create")});
        QCOMPARE(post().first, 403);
    }

    void writeRepeatingItsKeyGetsTheFirstAnswerForADay()
    {
        FakeClock clock;
        FakeService service;
        // Counts how often the handler really ran, which tells a repeated answer from a new one
        // with the same content.
        int runs = 0;
        service.on("POST", QStringLiteral("/things"), [&](const FakeRequest &) {
            ++runs;
            return FakeAnswer::json(QJsonObject{{QStringLiteral("run"), runs}}, 201).after(5s);
        });
        const FakeRequest write = keyed("POST", "k1");
        const FakeAnswer first = service.serve(write);
        clock.advance(23h);
        const FakeAnswer again = service.serve(write);
        QCOMPARE(runs, 1);
        QCOMPARE(again.status, 201);
        QCOMPARE(again.body, first.body);
        // The first answer was set to come after five seconds, but the repeat has no delay, since
        // the work is already done.
        QCOMPARE(again.delay, 0ms);
        service.serve(keyed("POST", "k2"));
        QCOMPARE(runs, 2);
        // 23 hours and 1 more make 24 since the first write, and at exactly that age the key is
        // forgotten, so the handler runs a third time.
        clock.advance(1h);
        service.serve(write);
        QCOMPARE(runs, 3);
        // Repeats are logged even when the handler doesn't run: k1, k1, k2 and k1 make four
        // requests for three runs.
        QCOMPARE(service.requestsTo("POST", QStringLiteral("/things")).size(), 4);
    }

    void lostAnswerIsGivenToTheRepeat()
    {
        FakeService service;
        // Here the write is carried out and only its answer gets lost, so the repeat must receive
        // that answer. A bare drop() does no work and keeps nothing for a repeat.
        service.on("PUT", QStringLiteral("/things"), FakeAnswer::json(QJsonObject{{QStringLiteral("ok"), true}}).lost());
        QCOMPARE(service.serve(keyed("PUT", "k1")).delivery, FakeAnswer::Delivery::Drop);
        const FakeAnswer again = service.serve(keyed("PUT", "k1"));
        QCOMPARE(again.delivery, FakeAnswer::Delivery::Answer);
        QCOMPARE(QJsonDocument::fromJson(again.body).object(), QJsonObject({{QStringLiteral("ok"), true}}));
    }

    // Nothing was done, or nothing is written: the repeat runs again.
    void repeatRunsAgainAfterARefusalABareDropOrARead_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("409") << QByteArray("POST") << FakeAnswer::problem(409, QStringLiteral("Taken"), {}, {});
        QTest::newRow("401") << QByteArray("POST") << FakeAnswer::problem(401, QStringLiteral("Expired"), {}, {});
        QTest::newRow("bare drop") << QByteArray("DELETE") << FakeAnswer::drop();
        QTest::newRow("bare hold") << QByteArray("PATCH") << FakeAnswer::hold();
        QTest::newRow("read") << QByteArray("GET") << FakeAnswer::json(QJsonObject{});
    }

    void repeatRunsAgainAfterARefusalABareDropOrARead()
    {
        QFETCH(QByteArray, method);
        QFETCH(FakeAnswer, answer);
        FakeService service;
        int runs = 0;
        // One handler serves all the rows, with the method and the answer taken from the row.
        service.on(method, QStringLiteral("/things"), [&](const FakeRequest &) {
            ++runs;
            return answer;
        });
        service.serve(keyed(method, "k1"));
        service.serve(keyed(method, "k1"));
        QCOMPARE(runs, 2);
    }

    void droppedRequestClosesTheConnectionUnanswered()
    {
        FakeService service;
        service.on("GET", QStringLiteral("/gone"), FakeAnswer::drop());
        RawClient client(service.baseUrl());
        client.send(get("/gone"));
        QVERIFY(client.closedByPeer());
        QVERIFY(client.received.isEmpty());
    }

    void heldRequestKeepsTheConnectionOpenUnanswered()
    {
        FakeService service;
        service.on("GET", QStringLiteral("/held"), FakeAnswer::hold());
        RawClient client(service.baseUrl());
        client.send(get("/held"));
        // Waits until the request has surely arrived; otherwise the silence checked below could
        // just mean that it was still on its way.
        QTRY_COMPARE(service.log().size(), 1);
        // A short real wait gives an unwanted answer or a closing of the connection time to show.
        QTest::qWait(50);
        QCOMPARE(client.socket.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(client.socket.bytesAvailable(), 0);
    }

    void hubUpgradeOnTheSamePortReachesHubConnected()
    {
        FakeService service;
        QSignalSpy connected(&service, &FakeService::hubConnected);
        QWebSocket client;
        QUrl url = service.baseUrl();
        // Only the scheme, path and query change. The host and port stay those of the HTTP
        // service.
        url.setScheme(QStringLiteral("ws"));
        url.setPath(QStringLiteral("/hubs/hotel"));
        url.setQuery(QStringLiteral("hotel=h1&access_token=t1"));
        client.open(url);
        QVERIFY(connected.wait());
        // The signal carries the service's end of the connection, then the path, then the parsed
        // query, and the test reads them in that order.
        auto *socket = connected.at(0).at(0).value<QWebSocket *>();
        QCOMPARE(connected.at(0).at(1).toString(), QStringLiteral("/hubs/hotel"));
        QCOMPARE(connected.at(0).at(2).value<QUrlQuery>().queryItemValue(QStringLiteral("hotel")), QStringLiteral("h1"));
        QCOMPARE(service.log().constLast().path, QStringLiteral("/hubs/hotel"));

        // The spy is set up before the message is sent, so that it can't miss it.
        QSignalSpy received(&client, &QWebSocket::textMessageReceived);
        socket->sendTextMessage(QStringLiteral("{}\x1e"));
        QVERIFY(received.wait());
        // The text must arrive unchanged, including the control character at its end.
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("{}\x1e"));
    }

    void stalledPortNeverCompletesAConnect()
    {
        StalledPort stalled;
        // The test depends on how the kernel treats a stalled port, so it is skipped where
        // connecting succeeds anyway.
        if (!stalled.isStalled())
            QSKIP("this kernel completes every loopback connect");
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(stalled.baseUrl().port()));
        QVERIFY(!socket.waitForConnected(300));
    }
};

TOLLORA_TEST_MAIN(FakeServiceTest)
#include "tst_fake_service.moc"
