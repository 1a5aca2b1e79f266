#include "demo_service.h"

namespace {

const QString meFile = QStringLiteral("me.json");
const QString hubPath = QStringLiteral("/hubs/hotel");

FakeAnswer unauthorized()
{
    return FakeAnswer::problem(
        401, QStringLiteral("Unauthorized"), QStringLiteral("Please sign in again."), QStringLiteral("unauthorized"));
}

FakeAnswer unreadable(const DemoDataError &failure)
{
    qWarning("demo data: %s", failure.what());
    return FakeAnswer::problem(500, QStringLiteral("Server Error"), QStringLiteral("The demo data could not be read."),
        QStringLiteral("demo_data"));
}

bool needsToken(const QString &path)
{
    return path.startsWith(QLatin1String("/api/v1/")) && !path.startsWith(QLatin1String("/api/v1/auth/"));
}

QString bearerOf(const FakeRequest &request)
{
    const QByteArray header = request.header("authorization");
    return header.startsWith("Bearer ") ? QString::fromLatin1(header.mid(7)) : QString();
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

} // namespace

DemoService::DemoService(DemoData data, QObject *parent)
    : QObject(parent)
    , data(std::move(data))
{
    // A demo runs for hours: it keeps no log of requests.
    connect(&service, &FakeService::requestArrived, &service, &FakeService::clearLog);
    connect(&hub, &FakeHub::connected, this, &DemoService::admitToHub);
    for (const DemoRoute &route : this->data.routes())
        serveData(route);
    serveSessions();
}

void DemoService::serveData(const DemoRoute &route)
{
    service.on(route.method, route.path, [this, route](const FakeRequest &request) {
        if (needsToken(request.path) && !sessions.accepts(bearerOf(request)))
            return unauthorized();
        const FakeAnswer answer = answerFromData(route, request);
        if (route.note && isSuccess(answer.status))
            announce(*route.note, request.param(QStringLiteral("hotelId")));
        return answer;
    });
}

FakeAnswer DemoService::answerFromData(const DemoRoute &route, const FakeRequest &request)
{
    if (!route.answer)
        return FakeAnswer::bytes({}, {}, route.status);
    const std::optional<QString> file = DemoData::answerFile(*route.answer, request.params);
    try {
        const std::optional<QJsonValue> document = file ? data.document(*file) : std::nullopt;
        return document ? FakeAnswer::json(*document, route.status) : FakeAnswer::notFound();
    } catch (const DemoDataError &failure) {
        return unreadable(failure);
    }
}

// Registered after the data routes, so these answer even when the data names the same paths.
void DemoService::serveSessions()
{
    const auto signIn = [this](const FakeRequest &) { return sessionAnswer([this] { return sessions.open(); }); };
    service.on("POST", QStringLiteral("/api/v1/auth/dev"), signIn);
    service.on("POST", QStringLiteral("/api/v1/auth/confirm"), signIn);
    service.on("POST", QStringLiteral("/api/v1/auth/refresh"), [this](const FakeRequest &request) {
        const QString refreshToken = request.json().value(QLatin1String("refreshToken")).toString();
        return sessionAnswer([&] { return sessions.refresh(refreshToken); });
    });
    service.on("POST", QStringLiteral("/api/v1/auth/logout"), [this](const FakeRequest &request) {
        sessions.close(bearerOf(request));
        return FakeAnswer::bytes({}, {}, 204);
    });
}

FakeAnswer DemoService::sessionAnswer(const std::function<std::optional<DemoTokens>()> &tokens)
{
    try {
        const std::optional<QJsonValue> me = data.document(meFile);
        if (!me)
            return FakeAnswer::notFound();
        const std::optional<DemoTokens> issued = tokens();
        if (!issued)
            return unauthorized();
        return FakeAnswer::json(QJsonObject { { QStringLiteral("accessToken"), issued->accessToken },
            { QStringLiteral("refreshToken"), issued->refreshToken }, { QStringLiteral("me"), *me } });
    } catch (const DemoDataError &failure) {
        return unreadable(failure);
    }
}

void DemoService::admitToHub(FakeHubConnection *connection)
{
    if (connection->path() != hubPath || !sessions.accepts(connection->queryValue(QStringLiteral("access_token"))))
        connection->closeSocket(QStringLiteral("unauthorized"));
}

// To the desks of the hotel the write was for; a write outside any hotel reaches every desk.
void DemoService::announce(const QJsonObject &note, const QString &hotelId)
{
    for (FakeHubConnection *connection : hub.connections()) {
        if (connection->isOpen() && (hotelId.isEmpty() || connection->queryValue(QStringLiteral("hotel")) == hotelId))
            connection->sendChanged(note);
    }
}
