#pragma once
// A real HTTP/1.1 service on 127.0.0.1 (an ephemeral port) standing in for the Tollora service:
// routes by method and path pattern, permission checks, delayed, held and dropped answers, a
// log of every request, the live hub's WebSocket upgrade on the same port, and writes answered
// once per Idempotency-Key (kept_answers.h).
//
//     FakeService service;
//     service.on("GET", "/api/v1/hotels/:id/board", FakeAnswer::json(board));
//     service.on("POST", "/api/v1/hotels/:id/bookings", [](const FakeRequest &request) {
//         return FakeAnswer::json(QJsonObject{{"id", "b1"}, {"hotel", request.param("id")}}, 201);
//     }).needs("booking.create");
//     service.grant({"booking.create"});

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocketServer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTcpSocket;
class QWebSocket;

// "http://127.0.0.1:<port>"
QUrl loopbackUrl(quint16 port);

struct FakeRequest {
    QByteArray method;
    QString path; // as sent: still percent-encoded
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QHash<QString, QString> params; // the ":name" segments of the route that answered, decoded

    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QString param(const QString &name) const { return params.value(name); }
    QString queryValue(const QString &key) const { return query.queryItemValue(key, QUrl::FullyDecoded); }
    // The body as a JSON object; empty when it is not one.
    QJsonObject json() const;
};

struct FakeAnswer {
    enum class Delivery {
        Answer, // after `delay`
        Hold,   // never answered; the connection stays open
        Drop,   // the connection is closed without an answer
    };

    int status = 200; // 0 for the bare hold and drop, which have no answer to give
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds delay{0};
    Delivery delivery = Delivery::Answer;

    static FakeAnswer json(const QJsonValue &body, int status = 200);
    // A JSON answer whose text is already written.
    static FakeAnswer jsonText(QByteArray text, int status = 200);
    static FakeAnswer bytes(QByteArray body, QByteArray contentType, int status = 200);
    // The service's error body: {"title", "detail", "code"}.
    static FakeAnswer problem(int status, const QString &title, const QString &detail, const QString &code);
    // The problem answer of a path nothing is served at.
    static FakeAnswer notFound();
    static FakeAnswer hold();
    static FakeAnswer drop();
    // The work is done but this answer never arrives: the connection closes instead. A repeat of
    // its key gets it.
    FakeAnswer lost() const;

    // The same answer, sent once the wait has passed on the current clock (a FakeClock in tests).
    FakeAnswer after(std::chrono::milliseconds wait) const;
    FakeAnswer withHeader(QByteArray name, QByteArray value) const;
};

using FakeHandler = std::function<FakeAnswer(const FakeRequest &)>;

// A pattern matches a path of as many segments, each literal equal to the decoded segment and
// each ":name" taking any one segment.
std::optional<QHash<QString, QString>> matchPathPattern(const QString &pattern, const QString &path);

class FakeRoute {
public:
    FakeRoute(QByteArray method, QString pattern, FakeHandler handler);

    // Without this permission granted, the route answers 403.
    FakeRoute &needs(const QString &permission);

    const QByteArray &method() const { return verb; }
    const QString &pattern() const { return shape; }
    const std::optional<QString> &permission() const { return required; }
    FakeAnswer answer(const FakeRequest &request) const { return handler(request); }

private:
    QByteArray verb;
    QString shape;
    FakeHandler handler;
    std::optional<QString> required;
};

class KeptAnswers;

class FakeService : public QObject {
    Q_OBJECT
public:
    explicit FakeService(QObject *parent = nullptr);
    ~FakeService() override;

    QUrl baseUrl() const { return loopbackUrl(server.serverPort()); }
    // Moves the service to another loopback port, 0 for a free one; false when it is taken.
    bool listenOn(quint16 port);

    // Of the routes matching a request, the one added last answers; no match answers 404.
    FakeRoute &on(const QByteArray &method, const QString &pattern, FakeHandler handler);
    FakeRoute &on(const QByteArray &method, const QString &pattern, const FakeAnswer &answer);

    void grant(const QStringList &permissions);
    void revoke(const QStringList &permissions);

    // Every request in arrival order, hub upgrades included.
    const QList<FakeRequest> &log() const { return requests; }
    // The logged requests of a method whose path matches a pattern.
    QList<FakeRequest> requestsTo(const QByteArray &method, const QString &pattern) const;
    void clearLog() { requests.clear(); }

    // Logs a request and signals its arrival.
    void record(const FakeRequest &request);
    // Records a request, then answers it by its route. Connections call this; so may a test.
    FakeAnswer serve(FakeRequest request);
    // Passes a socket whose first request asks for a WebSocket upgrade to the hub.
    void upgradeToHub(QTcpSocket *socket);

Q_SIGNALS:
    void requestArrived(const FakeRequest &request);
    // A new live hub connection; the socket is the service's until someone deletes it.
    void hubConnected(QWebSocket *socket, const QString &path, const QUrlQuery &query);

private:
    void acceptConnections();
    void acceptHubConnections();
    const FakeRoute *routeFor(FakeRequest &request) const;
    FakeAnswer answerBy(const FakeRoute *route, const FakeRequest &request) const;

    std::vector<std::unique_ptr<FakeRoute>> routes;
    QSet<QString> granted;
    QList<FakeRequest> requests;
    std::unique_ptr<KeptAnswers> kept;
    // Declared last: their connections and sockets go first.
    QWebSocketServer hub;
    QTcpServer server;
};
