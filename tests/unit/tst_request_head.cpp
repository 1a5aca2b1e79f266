/*
 * Checks parseRequestHead, which splits the head of an HTTP request into method, target and
 * headers, or gives nothing when the head is malformed. Two tests compare the parts of heads that
 * are accepted, and a table of bad heads must each give an empty result.
 */
#include "core/auth/request_head.h"
#include "test_main.h"

class RequestHeadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aBrowsersRequestIsRead()
    {
        // Covers the loose forms that are allowed: no blank after a colon, a tab after the value,
        // an empty value, and a last line without a line end.
        const auto head = parseRequestHead("GET /?state=s1&code=4%2F0Ab HTTP/1.1\r\nHost: 127.0.0.1:41234\r\n"
                                           "Accept:text/html\t\r\nX-Empty:");
        QVERIFY(head);
        QCOMPARE(head->method, QByteArray("GET"));
        QCOMPARE(head->target, QUrl(QStringLiteral("/?state=s1&code=4%2F0Ab")));
        const HttpHeaders expected { { "Host", "127.0.0.1:41234" }, { "Accept", "text/html" }, { "X-Empty", "" } };
        QCOMPARE(head->headers, expected);
    }

    void linesEndingInABareLineFeedAreRead()
    {
        // The closing line feed must not add an empty header.
        const auto head = parseRequestHead("GET /favicon.ico HTTP/1.0\nHost: 127.0.0.1\n");
        QVERIFY(head);
        QCOMPARE(head->headers, (HttpHeaders { { "Host", "127.0.0.1" } }));
    }

    // Each row breaks a rule in an otherwise plain request, so its name tells which check has gone
    // when it fails.
    void aMalformedHeadIsRefused_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("blank in a header name") << QByteArray("GET / HTTP/1.1\r\nAccept Language: bn");
        QTest::newRow("blank before the colon") << QByteArray("GET / HTTP/1.1\r\nHost : 127.0.0.1");
        QTest::newRow("folded line") << QByteArray("GET / HTTP/1.1\r\nAccept: a,\r\n b");
        QTest::newRow("no colon") << QByteArray("GET / HTTP/1.1\r\nHost");
        QTest::newRow("no name") << QByteArray("GET / HTTP/1.1\r\n: x");
        QTest::newRow("carriage return inside a value") << QByteArray("GET / HTTP/1.1\r\nA: b\rSet: c");
        QTest::newRow("control character in a value") << QByteArray("GET / HTTP/1.1\r\nA: b\x01");
        // A hex escape takes in every hex digit that follows; T is not one, so the escape ends
        // before it.
        QTest::newRow("control character in the method") << QByteArray("G\x01T / HTTP/1.1");
        // After two slashes a URL names a host, not a path.
        QTest::newRow("a host as the target") << QByteArray("GET //example.com/?state=s1 HTTP/1.1");
        QTest::newRow("a fragment") << QByteArray("GET /?state=s1#x HTTP/1.1");
        // A percent sign must be followed by two hex digits, and "-o" is not that.
        QTest::newRow("a bare percent sign") << QByteArray("GET /?state=5%-off HTTP/1.1");
        QTest::newRow("no path") << QByteArray("GET http://127.0.0.1/ HTTP/1.1");
        QTest::newRow("no version") << QByteArray("GET / 1.1");
        QTest::newRow("two blanks") << QByteArray("GET  / HTTP/1.1");
    }
    void aMalformedHeadIsRefused()
    {
        QFETCH(QByteArray, head);
        QVERIFY(!parseRequestHead(head));
    }
};

TOLLORA_TEST_MAIN(RequestHeadTest)
#include "tst_request_head.moc"
