/*
 * Matches each request to a route and hands back that route's answer, over a TCP server that
 * listens and a WebSocket hub that is passed sockets from it. A request goes through serve(): its
 * route is found, it is logged and signalled, a kept answer is replayed if there is one, and
 * otherwise the permission is checked, the handler run and the result kept. Answers are plain
 * values: static functions build them, and the const methods return changed copies. Routes,
 * granted permissions and the log belong to the service, so a change applies from the next request
 * on.
 */
#include "fake_service.h"

#include "fake_connection.h"
#include "kept_answers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QWebSocket>

namespace {

QByteArray jsonBytes(const QJsonValue &value)
{
    // QJsonDocument writes only objects and arrays, so a lone value is cut out of an array.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Compact output puts exactly one bracket at each end: ["a"] is 5 bytes, and the 3 from index
    // 1 are "a" with its quotes.
    return wrapped.mid(1, wrapped.size() - 2);
}

FakeAnswer forbidden()
{
    return FakeAnswer::problem(403, QStringLiteral("Forbidden"), QStringLiteral("You are not allowed to do this."),
                               QStringLiteral("forbidden"));
}

} // namespace

QJsonObject FakeRequest::json() const { return QJsonDocument::fromJson(body).object(); }

FakeAnswer FakeAnswer::json(const QJsonValue &body, int status) { return jsonText(jsonBytes(body), status); }

FakeAnswer FakeAnswer::jsonText(QByteArray text, int status)
{
    return bytes(std::move(text), QByteArrayLiteral("application/json; charset=utf-8"), status);
}

FakeAnswer FakeAnswer::bytes(QByteArray body, QByteArray contentType, int status)
{
    FakeAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    // An empty type leaves the header out rather than sending it blank.
    if (!contentType.isEmpty())
        answer.headers.append({QByteArrayLiteral("Content-Type"), std::move(contentType)});
    return answer;
}

FakeAnswer FakeAnswer::problem(int status, const QString &title, const QString &detail, const QString &code)
{
    return bytes(jsonBytes(QJsonObject{{QStringLiteral("title"), title},
                                       {QStringLiteral("detail"), detail},
                                       {QStringLiteral("code"), code}}),
                 QByteArrayLiteral("application/problem+json"), status);
}

FakeAnswer FakeAnswer::notFound()
{
    return problem(404, QStringLiteral("Not Found"), QStringLiteral("Nothing is here."), QStringLiteral("not_found"));
}

FakeAnswer FakeAnswer::hold()
{
    FakeAnswer answer;
    answer.status = 0;
    answer.delivery = Delivery::Hold;
    return answer;
}

FakeAnswer FakeAnswer::drop()
{
    FakeAnswer answer;
    answer.status = 0;
    answer.delivery = Delivery::Drop;
    return answer;
}

FakeAnswer FakeAnswer::lost() const
{
    FakeAnswer gone = *this;
    // Only the delivery changes. Status, headers and body stay, unlike in drop(), so there is
    // still a real answer to replay.
    gone.delivery = Delivery::Drop;
    return gone;
}

FakeAnswer FakeAnswer::after(std::chrono::milliseconds wait) const
{
    FakeAnswer later = *this;
    later.delay = wait;
    return later;
}

FakeAnswer FakeAnswer::withHeader(QByteArray name, QByteArray value) const
{
    FakeAnswer more = *this;
    // Appends without looking for the same name, so adding Content-Type to a json() answer leaves
    // two entries.
    more.headers.append({std::move(name), std::move(value)});
    return more;
}

// Compares segment by segment: "/hotels/:id/board" and "/hotels/h1/board" both split into four
// parts, the first one empty, and give id = h1. A trailing slash adds a part, so the sizes differ
// and nothing matches.
std::optional<QHash<QString, QString>> matchPathPattern(const QString &pattern, const QString &path)
{
    const QStringList wanted = pattern.split(QLatin1Char('/'));
    const QStringList given = path.split(QLatin1Char('/'));
    if (wanted.size() != given.size())
        return std::nullopt;
    QHash<QString, QString> params;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        // Decoded after the split, so an encoded slash does not divide a segment: "a%2Fb" stays
        // one segment and reads "a/b".
        const QString segment = QUrl::fromPercentEncoding(given[i].toLatin1());
        if (wanted[i].startsWith(QLatin1Char(':')))
            params.insert(wanted[i].mid(1), segment);
        else if (wanted[i] != segment)
            return std::nullopt;
    }
    return params;
}

FakeRoute::FakeRoute(QByteArray method, QString pattern, FakeHandler handler)
    : verb(std::move(method)), shape(std::move(pattern)), handler(std::move(handler))
{
}

FakeRoute &FakeRoute::needs(const QString &permission)
{
    required = permission;
    return *this;
}

FakeService::FakeService(QObject *parent)
    : QObject(parent), kept(std::make_unique<KeptAnswers>()),
      hub(QStringLiteral("Tollora fake hub"), QWebSocketServer::NonSecureMode)
{
    // For QSignalSpy and queued connections on the signals.
    qRegisterMetaType<FakeRequest>();
    qRegisterMetaType<QWebSocket *>();
    qRegisterMetaType<QUrlQuery>();
    connect(&server, &QTcpServer::newConnection, this, &FakeService::acceptConnections);
    connect(&hub, &QWebSocketServer::newConnection, this, &FakeService::acceptHubConnections);
    // Port 0 has the system pick a free port; baseUrl() reads the number back from the server.
    server.listen(QHostAddress::LocalHost, 0);
}

// Defined here because the header only declares KeptAnswers, and unique_ptr needs the whole type
// to delete it.
FakeService::~FakeService() = default;

bool FakeService::listenOn(quint16 port)
{
    // A QTcpServer that is already listening refuses to listen again, so the old port is given up
    // first. When the new one is taken, the service listens nowhere.
    server.close();
    return server.listen(QHostAddress::LocalHost, port);
}

QUrl loopbackUrl(quint16 port)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    return url;
}

FakeRoute &FakeService::on(const QByteArray &method, const QString &pattern, FakeHandler handler)
{
    // Each route has its own allocation, so the reference returned for needs() stays valid when
    // later routes make the vector grow.
    routes.push_back(std::make_unique<FakeRoute>(method, pattern, std::move(handler)));
    return *routes.back();
}

FakeRoute &FakeService::on(const QByteArray &method, const QString &pattern, const FakeAnswer &answer)
{
    return on(method, pattern, [answer](const FakeRequest &) { return answer; });
}

void FakeService::grant(const QStringList &permissions)
{
    for (const QString &permission : permissions)
        granted.insert(permission);
}

void FakeService::revoke(const QStringList &permissions)
{
    for (const QString &permission : permissions)
        granted.remove(permission);
}

QList<FakeRequest> FakeService::requestsTo(const QByteArray &method, const QString &pattern) const
{
    QList<FakeRequest> matching;
    for (const FakeRequest &request : requests) {
        if (request.method == method && matchPathPattern(pattern, request.path))
            matching << request;
    }
    return matching;
}

const FakeRoute *FakeService::routeFor(FakeRequest &request) const
{
    // Newest first, so a test can replace a default route by adding the same method and pattern
    // again.
    for (auto route = routes.crbegin(); route != routes.crend(); ++route) {
        if ((*route)->method() != request.method)
            continue;
        if (auto params = matchPathPattern((*route)->pattern(), request.path)) {
            request.params = std::move(*params);
            return route->get();
        }
    }
    return nullptr;
}

void FakeService::record(const FakeRequest &request)
{
    requests << request;
    Q_EMIT requestArrived(request);
}

FakeAnswer FakeService::serve(FakeRequest request)
{
    // Looked up before logging, so the logged request already carries its params.
    const FakeRoute *route = routeFor(request);
    record(request);
    // Comes after the logging, so a repeat still shows in the log, and before the handler, so its
    // work is not done twice.
    if (auto first = kept->replay(request))
        return *first;
    const FakeAnswer answer = answerBy(route, request);
    // A 403 or 404 from answerBy() is passed on here too, not just what a handler returned.
    kept->keep(request, answer);
    return answer;
}

FakeAnswer FakeService::answerBy(const FakeRoute *route, const FakeRequest &request) const
{
    // An unmatched path is 404 whatever is granted; permissions count only once a route is found.
    if (!route)
        return FakeAnswer::notFound();
    if (route->permission() && !granted.contains(*route->permission()))
        return forbidden();
    return route->answer(request);
}

void FakeService::upgradeToHub(QTcpSocket *socket)
{
    // The hub becomes the parent before the handover, so the socket no longer goes when its former
    // parent does.
    socket->setParent(&hub);
    hub.handleConnection(socket);
}

void FakeService::acceptConnections()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = server.nextPendingConnection())
        new FakeConnection(socket, *this, &server);
}

void FakeService::acceptHubConnections()
{
    while (QWebSocket *socket = hub.nextPendingConnection()) {
        socket->setParent(&hub);
        const QUrl url = socket->requestUrl();
        Q_EMIT hubConnected(socket, url.path(), QUrlQuery(url));
    }
}
