/*
 * Answers the hotel app's HTTP calls and hub connections from a data folder and in-memory stores.
 * The constructor registers each route of the data on one fake service, then the routes answered
 * in code. A data route checks the bearer token where its path needs one, reads its document and,
 * on success, announces its note to the desks on the hub. Routes registered through onSignedIn
 * first turn the token into a user, whom their handler receives. Sessions opened by signing in
 * serve both the HTTP calls and the hub's admission check.
 */
#include "demo_service.h"

#include "core/async/clock.h"
#include "demo_answers.h"

namespace {

const QString hubPath = QStringLiteral("/hubs/hotel");

// The closing slash counts: "/api/v1/auth/refresh" is open, as its callers may hold no live token
// yet, while "/api/v1/me" and a bare "/api/v1/auth" need one.
bool needsToken(const QString &path)
{
    return path.startsWith(QLatin1String("/api/v1/")) && !path.startsWith(QLatin1String("/api/v1/auth/"));
}

// The prefix is matched with its case and its space, 7 characters in all, so "Bearer abc" gives
// "abc". A missing header or another scheme gives an empty token, which callers pass on to the
// sessions like any other.
QString bearerOf(const FakeRequest &request)
{
    const QByteArray header = request.header("authorization");
    return header.startsWith("Bearer ") ? QString::fromLatin1(header.mid(7)) : QString();
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

// The demo lets every account sign in on many devices, so it never asks to move one and hands
// out no tickets to confirm.
FakeAnswer noSuchTicket()
{
    return refused(QStringLiteral("This sign-in has ended. Please sign in again."), QStringLiteral("ticket_unknown"));
}

// The first rule that a new hotel's body breaks, as the service words it.
std::optional<QString> newHotelFault(const QJsonObject &body)
{
    // Checked in order and stopped at the first fault: a body with neither name nor town is told
    // of the name alone.
    if (!isName(body, QStringLiteral("name")))
        return QStringLiteral("Write the hotel's name.");
    if (!isName(body, QStringLiteral("town")))
        return QStringLiteral("Write the town.");
    if (!DemoUsers::isEmailAddress(body.value(QLatin1String("ownerEmail")).toString()))
        return QStringLiteral("Write the owner's Gmail address.");
    return std::nullopt;
}

} // namespace

DemoService::DemoService(DemoData data, std::chrono::milliseconds pingEvery, QObject *parent)
    : QObject(parent)
    , data(std::move(data))
{
    hubPings.callOnTimeout(this, &DemoService::pingHub);
    hubPings.start(pingEvery);
    // A demo runs for hours: it keeps no log of requests.
    connect(&service, &FakeService::requestArrived, &service, &FakeService::clearLog);
    connect(&hub, &FakeHub::connected, this, &DemoService::admitToHub);
    // Plain `data` here would be the constructor's parameter, already moved from; the routes must
    // come from the member.
    for (const DemoRoute &route : this->data.routes())
        serveData(route);
    serveSessions();
    serveUsers();
    serveSetup();
    serveBookings();
    serveBills();
    serveGuests();
    serveAccounts();
    servePhotoPage();
    serveTeam();
    serveDashboard();
    serveReports();
    serveSummaries();
}

void DemoService::serveData(const DemoRoute &route)
{
    // The route is captured by value because the handler outlives this call. The token is checked
    // on each request, against the path asked for and not the route's pattern.
    service.on(route.method, route.path, [this, route](const FakeRequest &request) {
        if (needsToken(request.path) && !sessions.accepts(bearerOf(request)))
            return unauthorized();
        const FakeAnswer answer = answerFromData(route, request);
        // A missing document answers 404 even when the route names a success status, so the
        // answer's own status decides whether desks hear of a change.
        if (route.note && isSuccess(answer.status))
            announce(*route.note, request.param(QStringLiteral("hotelId")));
        return answer;
    });
}

FakeAnswer DemoService::answerFromData(const DemoRoute &route, const FakeRequest &request)
{
    // A route without an answer sends its status with an empty body, as a 204 does.
    if (!route.answer)
        return FakeAnswer::bytes({}, {}, route.status);
    const std::optional<QString> file = DemoData::answerFile(*route.answer, request.params);
    try {
        // No file for these parameters and no document in the file both end as 404; only data that
        // fails to read takes the catch below.
        const std::optional<QJsonValue> document = file ? data.document(*file) : std::nullopt;
        return document ? FakeAnswer::json(*document, route.status) : FakeAnswer::notFound();
    } catch (const DemoDataError &failure) {
        return unreadable(failure);
    }
}

// Registered after the data routes, so these answer even when the data names the same paths.
void DemoService::serveSessions()
{
    service.on(
        "POST", QStringLiteral("/api/v1/auth/dev"), [this](const FakeRequest &request) { return signIn(request); });
    service.on("POST", QStringLiteral("/api/v1/auth/confirm"), [](const FakeRequest &) { return noSuchTicket(); });
    service.on("POST", QStringLiteral("/api/v1/auth/refresh"), [this](const FakeRequest &request) {
        // The refresh token travels in the body, so renewal works after the access token has run
        // out.
        const auto renewed = sessions.refresh(request.json().value(QLatin1String("refreshToken")).toString());
        return renewed ? sessionAnswer(renewed->first, renewed->second) : unauthorized();
    });
    service.on("POST", QStringLiteral("/api/v1/auth/logout"), [this](const FakeRequest &request) {
        // Logging out answers 204 whatever token came, so a desk can repeat it.
        sessions.close(bearerOf(request));
        return FakeAnswer::bytes({}, {}, 204);
    });
}

void DemoService::serveUsers()
{
    onSignedIn("GET", QStringLiteral("/api/v1/me"),
        [this](const QString &user, const FakeRequest &) { return FakeAnswer::json(users.meOf(user)); });
    onSignedIn("POST", QStringLiteral("/api/v1/hotels/:hotelId/open"),
        [this](const QString &user, const FakeRequest &request) {
            const std::optional<QJsonObject> hotel = users.hotelOf(user, request.param(QStringLiteral("hotelId")));
            return hotel ? FakeAnswer::json(*hotel) : FakeAnswer::notFound();
        });
    onSignedIn("POST", QStringLiteral("/api/v1/signup/code"),
        [this](const QString &user, const FakeRequest &request) { return signup.sendCode(user, request.json()); });
    onSignedIn("POST", QStringLiteral("/api/v1/signup"),
        [this](const QString &user, const FakeRequest &request) { return signup.signUp(user, request.json()); });
    onSignedIn("POST", QStringLiteral("/api/v1/hotels"),
        [this](const QString &user, const FakeRequest &request) { return createHotel(user, request.json()); });
}

// `rest` brings its own leading slash: "/open" gives "/api/v1/hotels/:hotelId/open".
QString DemoService::hotelRoute(const QString &rest) { return QStringLiteral("/api/v1/hotels/:hotelId") + rest; }

void DemoService::onSignedIn(const QByteArray &method, const QString &pattern, UserHandler handler)
{
    service.on(method, pattern, [this, handler = std::move(handler)](const FakeRequest &request) {
        // Looked up on every request, so the handler runs only for a token that names a user at
        // that moment.
        const std::optional<QString> user = sessions.userOf(bearerOf(request));
        return user ? handler(*user, request) : unauthorized();
    });
}

FakeAnswer DemoService::signIn(const FakeRequest &request)
{
    const QJsonObject body = request.json();
    const std::optional<QString> user
        = users.signIn(body.value(QLatin1String("email")).toString(), body.value(QLatin1String("name")).toString());
    if (!user)
        return refused(QStringLiteral("Type an e-mail address to sign in."), QStringLiteral("invalid_email"));
    return sessionAnswer(sessions.open(*user), *user);
}

// Shared by sign-in and refresh, so both answer in one shape, with the Me read afresh each time.
FakeAnswer DemoService::sessionAnswer(const DemoTokens &tokens, const QString &user) const
{
    return FakeAnswer::json(QJsonObject { { QStringLiteral("accessToken"), tokens.accessToken },
        { QStringLiteral("refreshToken"), tokens.refreshToken }, { QStringLiteral("me"), users.meOf(user) } });
}

FakeAnswer DemoService::createHotel(const QString &user, const QJsonObject &body)
{
    // Rights come before the body: anyone but a super admin gets the same refusal, however the
    // body reads.
    if (!users.isSuperAdmin(user))
        return forbidden();
    if (const std::optional<QString> fault = newHotelFault(body))
        return refused(*fault, QStringLiteral("invalid"));
    const QString id = users.addHotel(trimmedText(body, QStringLiteral("ownerEmail")),
        { trimmedText(body, QStringLiteral("name")), trimmedText(body, QStringLiteral("town")) });
    // Read back as the caller sees it, not the owner; if the caller has no view of it, the answer
    // is still 201 with an empty object.
    return FakeAnswer::json(users.hotelOf(user, id).value_or(QJsonObject()), 201);
}

void DemoService::admitToHub(FakeHubConnection *connection)
{
    // The token comes in the query, where SignalR clients put it for WebSockets. This runs once,
    // on connecting, and a refused connection is closed.
    if (connection->path() != hubPath || !sessions.accepts(connection->queryValue(QStringLiteral("access_token"))))
        connection->closeSocket(QStringLiteral("unauthorized"));
}

void DemoService::pingHub()
{
    for (FakeHubConnection *connection : hub.connections()) {
        // A SignalR client expects the handshake response as its first message, so a ping must
        // wait until the handshake has come.
        if (connection->isOpen() && !connection->handshakeText().isEmpty())
            connection->sendPing();
    }
}

// To the desks of the hotel the write was for; a write outside any hotel reaches every desk.
void DemoService::announce(const QJsonObject &note, const QString &hotelId, const QJsonObject &details)
{
    // Every kept write of a hotel joins its history; the bills, the books and the team keep their own entries.
    const QString kind = note.value(QLatin1String("kind")).toString();
    // This test governs the history only: a "bill" note is not recorded here, yet still goes out
    // to the desks below.
    if (!hotelId.isEmpty() && note.value(QLatin1String("action")).isString() && kind != QLatin1String("bill")
        && kind != QLatin1String("accounts") && kind != QLatin1String("team"))
        activity.record(hotelId, note, details, QDateTime::fromMSecsSinceEpoch(Clock::current().nowMs()));
    for (FakeHubConnection *connection : hub.connections()) {
        // Desks name their hotel in the query when connecting. One with hotel=h1 gets the notes of
        // h1 and those without a hotel, but none of h2.
        if (connection->isOpen() && (hotelId.isEmpty() || connection->queryValue(QStringLiteral("hotel")) == hotelId))
            connection->sendChanged(note);
    }
}
