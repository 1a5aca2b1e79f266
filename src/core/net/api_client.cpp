#include "api_client.h"

#include "api_exception.h"
#include "http_transport.h"
#include "token_store.h"

#include "core/async/alive.h"
#include "core/async/async_lock.h"
#include "core/async/clock.h"

#include <QJsonDocument>
#include <QLocale>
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
QUrlQuery queryOf(const QVariantMap &values)
{
    QUrlQuery query;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.addQueryItem(percentEncoded(it.key()), percentEncoded(it.value().toString()));
    return query;
}

QString textOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

std::optional<QString> presentText(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return textOf(value);
}

QString genericMessage() { return QStringLiteral("error"); }

ApiException toApi(const HttpAnswer &answer)
{
    if (!answer.status)
        return ApiException::noAnswer();
    const QJsonValue body = answer.decoded();
    if (!body.isObject())
        return ApiException(genericMessage(), answer.status, std::nullopt, {});
    const QJsonObject object = body.toObject();
    auto message = presentText(object, QLatin1StringView("detail"));
    if (!message)
        message = presentText(object, QLatin1StringView("title"));
    return ApiException(message.value_or(genericMessage()), answer.status,
                        presentText(object, QLatin1StringView("code")), object);
}

bool isToken(const QJsonValue &value) { return value.isString() && !value.toString().isEmpty(); }

// Taken before a wait, tested after it: the client is still there and its session not closed.
class StillOpen {
public:
    explicit StillOpen(const ApiClient *client) : alive(client), client(client) {}
    explicit operator bool() const { return alive && !client->isClosed(); }

private:
    Alive alive;
    const ApiClient *client;
};

} // namespace

ApiClient::ApiClient(QUrl baseUrl, std::function<void()> onSessionLost, std::unique_ptr<TokenStore> store,
                     QNetworkAccessManager *network, QObject *parent)
    : QObject(parent), tokens(std::move(store)), onSessionLost(std::move(onSessionLost)),
      transport(std::make_unique<HttpTransport>(std::move(baseUrl), network ? *network : *new QNetworkAccessManager(this))),
      failureQueue(std::make_shared<AsyncLock>())
{
}

// Waits that resume while the members go find the client closed.
ApiClient::~ApiClient() { close(); }

QCoro::Task<QJsonValue> ApiClient::get(QString path, QVariantMap query)
{
    auto request = HttpRequest::bare(QByteArrayLiteral("GET"), std::move(path));
    request.query = queryOf(query);
    return call(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::post(QString path, std::optional<QJsonObject> body)
{
    const QByteArray method = QByteArrayLiteral("POST");
    return call(body ? HttpRequest::json(method, std::move(path), *body) : HttpRequest::bare(method, std::move(path)));
}

QCoro::Task<QJsonValue> ApiClient::put(QString path, QJsonObject body)
{
    return call(HttpRequest::json(QByteArrayLiteral("PUT"), std::move(path), body));
}

QCoro::Task<QJsonValue> ApiClient::patch(QString path, QJsonObject body)
{
    return call(HttpRequest::json(QByteArrayLiteral("PATCH"), std::move(path), body));
}

QCoro::Task<QJsonValue> ApiClient::remove(QString path)
{
    return call(HttpRequest::bare(QByteArrayLiteral("DELETE"), std::move(path)));
}

QCoro::Task<std::optional<QByteArray>> ApiClient::getBytes(QString path)
{
    const HttpAnswer answer = co_await exchange(HttpRequest::bare(QByteArrayLiteral("GET"), std::move(path)));
    if (answer.succeeded())
        co_return answer.body.isEmpty() ? std::nullopt : std::optional(answer.body);
    if (answer.status == 404)
        co_return std::nullopt;
    throw toApi(answer);
}

QCoro::Task<QJsonValue> ApiClient::postBytes(QString path, QByteArray bytes, QString contentType, QVariantMap query)
{
    auto request = HttpRequest::bytes(QByteArrayLiteral("POST"), std::move(path), std::move(bytes), contentType.toUtf8());
    request.query = queryOf(query);
    return call(std::move(request));
}

QCoro::Task<QJsonValue> ApiClient::putBytes(QString path, QByteArray bytes, QString contentType)
{
    return call(HttpRequest::bytes(QByteArrayLiteral("PUT"), std::move(path), std::move(bytes), contentType.toUtf8()));
}

QCoro::Task<QJsonValue> ApiClient::call(HttpRequest request)
{
    const HttpAnswer answer = co_await exchange(std::move(request));
    if (!answer.succeeded())
        throw toApi(answer);
    co_return answer.decoded();
}

// The bearer step, then the failure handling in the queue.
QCoro::Task<HttpAnswer> ApiClient::exchange(HttpRequest request)
{
    if (!isSafePath(request.path))
        throw ApiException(genericMessage(), std::nullopt, std::nullopt, {});
    const StillOpen open(this);
    if (!open)
        co_return HttpAnswer {};
    request.bearer = tokens->accessToken();
    HttpAnswer answer = co_await transport->send(request);
    if (answer.succeeded() || !open)
        co_return answer;
    co_return co_await handleFailure(std::move(request), std::move(answer));
}

// Failures are handled one at a time, in the order they arrived.
QCoro::Task<HttpAnswer> ApiClient::handleFailure(HttpRequest request, HttpAnswer failure)
{
    const StillOpen open(this);
    const auto queue = failureQueue;
    const auto turn = co_await queue->acquire();
    if (!open || !qualifiesForRefresh(request, failure))
        co_return failure;
    const bool refreshed = co_await refreshSucceeded();
    if (!open)
        co_return failure;
    if (!refreshed) {
        if (onSessionLost)
            onSessionLost();
        co_return failure;
    }
    // The retry's outcome, failure or not, comes straight back here: it never joins the queue.
    request.bearer = tokens->accessToken();
    co_return co_await transport->send(std::move(request));
}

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

QCoro::Task<std::optional<QJsonObject>> ApiClient::refresh()
{
    const StillOpen open(this);
    if (!open)
        co_return std::nullopt;
    const std::optional<QString> refreshToken = co_await tokens->readRefresh();
    if (!open || !refreshToken || refreshToken->isEmpty())
        co_return std::nullopt;
    const HttpAnswer answer = co_await transport->send(refreshRequest(*refreshToken));
    if (!open)
        co_return std::nullopt;
    if (!answer.status)
        throw ApiException::noAnswer();
    if (!answer.succeeded()) {
        co_await forgetRefusedSession(toApi(answer).body());
        co_return std::nullopt;
    }
    const QJsonObject session = answer.decoded().toObject();
    const QJsonValue accessToken = session.value(QLatin1StringView("accessToken"));
    const QJsonValue renewedToken = session.value(QLatin1StringView("refreshToken"));
    if (!isToken(accessToken) || !isToken(renewedToken))
        throw ApiException(genericMessage(), answer.status, std::nullopt, session);
    co_await tokens->save(accessToken.toString(), renewedToken.toString());
    if (open && onRefreshed)
        onRefreshed(session);
    co_return session;
}

QCoro::Task<> ApiClient::forgetRefusedSession(QJsonObject refusal)
{
    if (refusal.value(QLatin1StringView("code")).toString() == QLatin1String("signed_out_elsewhere"))
        signedOutBody = std::move(refusal);
    return tokens->clear();
}

QCoro::Task<std::optional<QString>> ApiClient::freshAccessToken()
{
    const std::optional<QString> current = tokens->accessToken();
    const auto expiry = tokenExpiry(current);
    if (expiry && *expiry - Clock::current().nowSeconds() > 60)
        co_return current;
    const auto session = co_await refreshSession();
    if (!session)
        co_return std::nullopt;
    co_return session->value(QLatin1StringView("accessToken")).toString();
}

std::optional<qint64> ApiClient::tokenExpiry(const std::optional<QString> &token)
{
    if (!token)
        return std::nullopt;
    const auto parts = token->split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    QByteArray payload = parts[1].toLatin1();
    while (payload.size() % 4 != 0)
        payload += '=';
    const auto decoded = QByteArray::fromBase64Encoding(
        payload, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*decoded);
    const QJsonValue exp = document.object().value(QLatin1StringView("exp"));
    // Far beyond any real expiry; also keeps the conversion defined.
    constexpr double limit = 1e15;
    if (!document.isObject() || !exp.isDouble() || !(std::abs(exp.toDouble()) < limit))
        return std::nullopt;
    return static_cast<qint64>(exp.toDouble());
}
