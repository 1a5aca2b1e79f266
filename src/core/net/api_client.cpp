/*
 * Carries each request through one path: a verb builds it, call or getBytes hands it to exchange,
 * and exchange adds the bearer token and sends it. Writes go through write first, which sets the
 * caller's key and marks failures that may have been stored. An unsuccessful answer moves on to
 * handleFailure, which may refresh the session and send the request a second time. Handlers and
 * freshAccessToken both refresh through refreshSession. The client can be closed or destroyed
 * during a wait, so the coroutines that use its members afterwards test a StillOpen first.
 */
#include "api_client.h"

#include "answer_failure.h"
#include "api_exception.h"
#include "http_transport.h"
#include "session_tokens.h"
#include "token_store.h"

#include "core/async/alive.h"
#include "core/async/async_lock.h"
#include "core/async/clock.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <cmath>

namespace {

HttpRequest refreshRequest(const QString &refreshToken)
{
    return HttpRequest::json(QByteArrayLiteral("POST"), QStringLiteral("/api/v1/auth/refresh"),
                             QJsonObject{{QStringLiteral("refreshToken"), refreshToken}});
}

// A 401 on the sign-in calls themselves is the caller's answer, never cured by a refresh.
bool qualifiesForRefresh(const HttpRequest &request, const HttpAnswer &failure)
{
    return failure.status == 401 && !request.path.startsWith(QStringLiteral("/api/v1/auth/"));
}

// Segments that climb or collapse ("..", ".", an empty one) would reach another endpoint.
bool isSafePath(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    const auto segments = QStringView(path).mid(1).split(QLatin1Char('/'));
    for (qsizetype i = 0; i < segments.size(); ++i) {
        // Compared after decoding, so "%2e%2e" is refused just like "..". An empty segment passes
        // only at the end: "/a/" is accepted, "/a//b" is not.
        const QString segment = QUrl::fromPercentEncoding(segments[i].toUtf8());
        const bool last = i == segments.size() - 1;
        if (segment == QLatin1String(".") || segment == QLatin1String("..") || (segment.isEmpty() && !last))
            return false;
    }
    return true;
}

QString percentEncoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// Every key and value is encoded in full: QUrlQuery alone would leave "+" (read as a space by
// the service), "/" and "?" as they are.
QUrlQuery queryOf(const ApiClient::OrderedQuery &items)
{
    QUrlQuery query;
    for (const auto &[key, value] : items)
        query.addQueryItem(percentEncoded(key), percentEncoded(value));
    return query;
}

// A QVariantMap is sorted by key, so the items go out in key order and not in the order the caller
// inserted them.
QUrlQuery queryOf(const QVariantMap &values)
{
    ApiClient::OrderedQuery items;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        items.append({ it.key(), it.value().toString() });
    return queryOf(items);
}

// Taken before a wait, tested after it: the client is still there and its session not closed.
class StillOpen {
public:
    explicit StillOpen(const ApiClient *client) : alive(client), client(client) {}
    // The order of the two tests matters: the client may be gone, so its pointer is followed only
    // after alive has confirmed it.
    explicit operator bool() const { return alive && !client->isClosed(); }

private:
    Alive alive;
    const ApiClient *client;
};

} // namespace

// A network manager made here is a child of the client. Members are destroyed before the QObject
// base deletes its children, so the transport goes before the manager it was given.
ApiClient::ApiClient(QUrl baseUrl, std::function<void()> onSessionLost, std::unique_ptr<TokenStore> store,
                     QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), tokens(std::move(store)), onSessionLost(std::move(onSessionLost)),
      transport(std::make_unique<HttpTransport>(std::move(baseUrl), network ? *network : *new QNetworkAccessManager(this))),
      failureQueue(std::make_shared<AsyncLock>())
{
}

// Waits that resume while the members go find the client closed.
ApiClient::~ApiClient() { close(); }

// Not a coroutine itself: the request is moved into call, whose frame holds it across the waits.
// The write verbs hand theirs to write in the same way.
QCoro::Task<QJsonValue> ApiClient::get(QString path, QVariantMap query)
{
    auto request = HttpRequest::bare(QByteArrayLiteral("GET"), std::move(path));
    request.query = queryOf(query);
    return call(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::post(QString path, std::optional<QJsonObject> body, std::optional<WriteKey> key)
{
    const QByteArray method = QByteArrayLiteral("POST");
    return write(body ? HttpRequest::json(method, std::move(path), *body) : HttpRequest::bare(method, std::move(path)),
                 std::move(key));
}

QCoro::Task<QJsonValue> ApiClient::put(QString path, QJsonObject body, std::optional<WriteKey> key)
{
    return write(HttpRequest::json(QByteArrayLiteral("PUT"), std::move(path), body), std::move(key));
}

QCoro::Task<QJsonValue> ApiClient::patch(QString path, QJsonObject body, std::optional<WriteKey> key)
{
    return write(HttpRequest::json(QByteArrayLiteral("PATCH"), std::move(path), body), std::move(key));
}

QCoro::Task<QJsonValue> ApiClient::remove(QString path, std::optional<WriteKey> key)
{
    return write(HttpRequest::bare(QByteArrayLiteral("DELETE"), std::move(path)), std::move(key));
}

// Uses exchange directly, because call would decode the body as JSON and throw on the 404 that
// means "none" here.
QCoro::Task<std::optional<QByteArray>> ApiClient::getBytes(QString path, QVariantMap query)
{
    auto request = HttpRequest::bare(QByteArrayLiteral("GET"), std::move(path));
    request.query = queryOf(query);
    const HttpAnswer answer = co_await exchange(std::move(request));
    if (answer.succeeded())
        co_return answer.body.isEmpty() ? std::nullopt : std::optional(answer.body);
    if (answer.status == 404)
        co_return std::nullopt;
    throw failureOfAnswer(answer);
}

QCoro::Task<QJsonValue> ApiClient::postBytes(QString path, QByteArray bytes, QString contentType, QVariantMap query,
                                             std::optional<WriteKey> key)
{
    auto request = HttpRequest::bytes(QByteArrayLiteral("POST"), std::move(path), std::move(bytes), contentType.toUtf8());
    request.query = queryOf(query);
    return write(std::move(request), std::move(key));
}

QCoro::Task<QJsonValue> ApiClient::putBytes(QString path, QByteArray bytes, QString contentType,
                                            std::optional<WriteKey> key)
{
    return write(HttpRequest::bytes(QByteArrayLiteral("PUT"), std::move(path), std::move(bytes), contentType.toUtf8()),
                 std::move(key));
}

QCoro::Task<QJsonValue> ApiClient::postInOrder(QString path, OrderedQuery query, std::optional<WriteKey> key)
{
    auto request = HttpRequest::bare(QByteArrayLiteral("POST"), std::move(path));
    request.query = queryOf(query);
    return write(std::move(request), std::move(key));
}

QCoro::Task<QJsonValue> ApiClient::postBytesInOrder(QString path, QByteArray bytes, QString contentType,
                                                    OrderedQuery query, std::optional<WriteKey> key)
{
    auto request = HttpRequest::bytes(QByteArrayLiteral("POST"), std::move(path), std::move(bytes), contentType.toUtf8());
    request.query = queryOf(query);
    return write(std::move(request), std::move(key));
}

// The request keeps its fresh key unless it repeats a user action.
QCoro::Task<QJsonValue> ApiClient::write(HttpRequest request, std::optional<WriteKey> key)
{
    if (key)
        request.writeKey = std::move(key);
    try {
        // A named task: g++ 12 destroys an argument made inside a co_await expression twice.
        auto calling = call(std::move(request));
        co_return co_await calling;
    } catch (const ApiException &failure) {
        // Only writes pass through here, so a failed read is never marked as possibly stored. A
        // path refused by exchange has no status and is not a network failure, so it stays
        // unmarked too.
        throw failure.asUnconfirmedWrite();
    }
}

QCoro::Task<QJsonValue> ApiClient::call(HttpRequest request)
{
    const HttpAnswer answer = co_await exchange(std::move(request));
    if (!answer.succeeded())
        throw failureOfAnswer(answer);
    co_return answer.decoded();
}

// The bearer step, then the failure handling in the queue.
QCoro::Task<HttpAnswer> ApiClient::exchange(HttpRequest request)
{
    // Checked before the token is attached or anything is sent; the exception therefore has no
    // status.
    if (!isSafePath(request.path))
        throw ApiException(ApiException::genericMessage(), std::nullopt, std::nullopt, {});
    const StillOpen open(this);
    if (!open)
        co_return HttpAnswer {};
    request.bearer = tokens->accessToken();
    // The request is not moved here, because handleFailure may need to send it again, with the
    // write key it already carries.
    HttpAnswer answer = co_await transport->send(request);
    if (answer.succeeded() || !open)
        co_return answer;
    co_return co_await handleFailure(std::move(request), std::move(answer));
}

// Failures are handled one at a time, in the order they arrived.
QCoro::Task<HttpAnswer> ApiClient::handleFailure(HttpRequest request, HttpAnswer failure)
{
    const StillOpen open(this);
    // A local share of the lock, declared before turn: locals go in reverse order, so the turn is
    // given back while the lock still exists, even if the client is gone.
    const auto queue = failureQueue;
    const auto turn = co_await queue->acquire();
    // The failure is judged only once its turn has come, so even a 404 waits for a refresh and
    // retry running ahead of it. The turn is held until this coroutine ends, retry included.
    if (!open || !qualifiesForRefresh(request, failure))
        co_return failure;
    const bool refreshed = co_await refreshSucceeded();
    if (!open)
        co_return failure;
    // The caller still receives its original 401 after the session has been reported lost.
    if (!refreshed) {
        if (onSessionLost)
            onSessionLost();
        co_return failure;
    }
    // The retry's outcome, failure or not, comes straight back here: it never joins the queue.
    request.bearer = tokens->accessToken();
    co_return co_await transport->send(std::move(request));
}

// An exception counts the same as no session, so handleFailure reports the session lost in both
// cases. freshAccessToken calls refreshSession itself and lets the exception through to its
// caller.
QCoro::Task<bool> ApiClient::refreshSucceeded()
{
    try {
        const auto session = co_await refreshSession();
        co_return session.has_value();
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<std::optional<QJsonObject>> ApiClient::refreshSession()
{
    return refreshing.run([this] { return refresh(); });
}

// Ends in one of three ways: the session once its tokens are saved; none when the client is
// closed, no refresh token is stored or the service answers with a failure; an exception when no
// answer came or a successful one lacks usable tokens. Stored tokens are cleared only after an
// answered failure, so a lost connection leaves them in place.
QCoro::Task<std::optional<QJsonObject>> ApiClient::refresh()
{
    const StillOpen open(this);
    if (!open)
        co_return std::nullopt;
    const std::optional<QString> refreshToken = co_await tokens->readRefresh();
    // Reading the token was a wait, so the client is tested again before its transport is used.
    if (!open || !refreshToken || refreshToken->isEmpty())
        co_return std::nullopt;
    const HttpAnswer answer = co_await transport->send(refreshRequest(*refreshToken));
    if (!open)
        co_return std::nullopt;
    if (!answer.status)
        throw ApiException::noAnswer();
    if (!answer.succeeded()) {
        co_await forgetRefusedSession(failureOfAnswer(answer).body());
        co_return std::nullopt;
    }
    const QJsonObject session = answer.decoded().toObject();
    const std::optional<SessionTokens> renewed = SessionTokens::of(session);
    if (!renewed)
        throw ApiException(ApiException::genericMessage(), answer.status, std::nullopt, session);
    co_await tokens->save(renewed->access, renewed->refresh);
    // Saving is a wait as well: if the client was closed meanwhile, the callback is skipped but
    // the session is still returned.
    if (open && onRefreshed)
        onRefreshed(session);
    co_return session;
}

QCoro::Task<> ApiClient::forgetRefusedSession(QJsonObject refusal)
{
    // Kept before the tokens are cleared, so the body can already be read when onSessionLost runs.
    // A refusal with another code leaves an earlier body as it was.
    if (refusal.value(QLatin1StringView("code")).toString() == QLatin1String("signed_out_elsewhere"))
        signedOutBody = std::move(refusal);
    return tokens->clear();
}

QCoro::Task<std::optional<QString>> ApiClient::freshAccessToken()
{
    const std::optional<QString> current = tokens->accessToken();
    const auto expiry = tokenExpiry(current);
    // With an expiry of 1000, a token is returned as it is at second 930 (70 left) and refreshed
    // at second 940 (60 left). A token whose expiry cannot be read is refreshed too.
    if (expiry && *expiry - Clock::current().nowSeconds() > 60)
        co_return current;
    const auto session = co_await refreshSession();
    if (!session)
        co_return std::nullopt;
    // Taken from the answer and not from the store, so no member of the client is touched after
    // the wait.
    co_return session->value(QLatin1StringView("accessToken")).toString();
}

// Reads the middle one of a token's three dot-separated parts. Whatever cannot be read gives none
// instead of an exception, and freshAccessToken then refreshes.
std::optional<qint64> ApiClient::tokenExpiry(const std::optional<QString> &token)
{
    if (!token)
        return std::nullopt;
    const auto parts = token->split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    QByteArray payload = parts[1].toLatin1();
    // Tokens leave out the "=" padding of base64; a payload of 10 characters gets two to reach 12.
    while (payload.size() % 4 != 0)
        payload += '=';
    const auto decoded = QByteArray::fromBase64Encoding(
        payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded);
    // Invalid JSON gives a document whose object() is empty, so this lookup is harmless before the
    // isObject test below.
    const QJsonValue exp = document.object().value(QLatin1StringView("exp"));
    // Far beyond any real expiry; also keeps the conversion defined.
    constexpr double limit = 1e15;
    if (!document.isObject() || !exp.isDouble() || !(std::abs(exp.toDouble()) < limit))
        return std::nullopt;
    // A fraction is cut off: 1000.9 becomes 1000, slightly early and not late.
    return static_cast<qint64>(exp.toDouble());
}
