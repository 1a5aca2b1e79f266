#include "http_transport.h"

#include "core/async/async_lock.h"
#include "core/net/reply_limits.h"

#include <qcoro/qcoronetworkreply.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

bool isJsonType(const QByteArray &contentType)
{
    const QByteArray mime = contentType.split(';').constFirst().trimmed().toLower();
    return mime == "application/json" || mime.endsWith("+json");
}

// QJsonDocument reads only objects and arrays, so a lone value is read inside an array.
std::optional<QJsonValue> parseJson(const QByteArray &text)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson('[' + text + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

bool cameWithAnswer(const QNetworkReply &reply)
{
    const auto error = reply.error();
    const bool transportFailed = error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::UnknownNetworkError;
    return !transportFailed && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

HttpAnswer answerOf(QNetworkReply &reply)
{
    if (!cameWithAnswer(reply))
        return {};
    return HttpAnswer{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply.readAll(),
                      reply.rawHeader("Content-Type")};
}

} // namespace

HttpRequest HttpRequest::bare(QByteArray method, QString path) { return HttpRequest{std::move(method), std::move(path)}; }

HttpRequest HttpRequest::json(QByteArray method, QString path, const QJsonObject &body)
{
    return bytes(std::move(method), std::move(path), QJsonDocument(body).toJson(QJsonDocument::Compact),
                 QByteArrayLiteral("application/json"));
}

HttpRequest HttpRequest::bytes(QByteArray method, QString path, QByteArray body, QByteArray contentType)
{
    auto request = bare(std::move(method), std::move(path));
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

QJsonValue HttpAnswer::decoded() const
{
    if (body.isEmpty())
        return QJsonValue::Null;
    if (isJsonType(contentType)) {
        if (auto value = parseJson(body))
            return *value;
    }
    return QString::fromUtf8(body);
}

HttpTransport::HttpTransport(QUrl baseUrl, QNetworkAccessManager &network)
    : baseUrl(std::move(baseUrl)), network(network), connections(std::make_shared<AsyncLock>(connectionsPerHost))
{
}

QNetworkRequest HttpTransport::networkRequest(const HttpRequest &request) const
{
    QUrl url = baseUrl;
    QString basePath = url.path(QUrl::FullyEncoded);
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // Tolerant mode keeps the segments' percent-encoding as it is.
    url.setPath(basePath + request.path, QUrl::TolerantMode);
    url.setQuery(request.query);

    QNetworkRequest out(url);
    // The service knows the desktop by these words only, on every platform.
    out.setRawHeader("X-Platform", "windows");
    out.setRawHeader("X-Device", "Windows PC");
    if (request.bearer)
        out.setRawHeader("Authorization", "Bearer " + request.bearer->toUtf8());
    if (request.body) {
        out.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
        out.setHeader(QNetworkRequest::ContentLengthHeader, request.body->size());
    }
    // The bearer token never follows a redirect to another origin, and no cookies are kept.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return out;
}

QCoro::Task<HttpAnswer> HttpTransport::send(HttpRequest request)
{
    const QNetworkRequest outgoing = networkRequest(request);
    const QPointer<QNetworkAccessManager> manager(&network);
    const std::shared_ptr<AsyncLock> lanes = connections;
    // Only locals from here on: the transport may be gone after any wait.
    const auto lane = co_await lanes->acquire();
    if (!manager)
        co_return HttpAnswer{};
    QNetworkReply *reply = request.body ? manager->sendCustomRequest(outgoing, request.method, *request.body)
                                        : manager->sendCustomRequest(outgoing, request.method);
    const ReplyLimits limits(reply, HttpTransport::connectLimit, HttpTransport::receiveLimit);
    co_await reply;
    const HttpAnswer answer = limits.limitReached() ? HttpAnswer{} : answerOf(*reply);
    reply->deleteLater();
    co_return answer;
}
