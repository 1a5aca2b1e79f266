/*
 * Turns an HttpRequest into a Qt request, sends it and reads the finished reply into an
 * HttpAnswer. In send() the URL and headers are fixed first, then the request waits for one of the
 * connection lanes, goes out under the reply limits, and its outcome is read once the reply has
 * finished. Reads and writes part in sendOnce(): a write streams from a body that cannot rewind. A
 * failed exchange comes back without a status, while an HTTP error keeps its status and body.
 */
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

#include <algorithm>

namespace {

bool isJsonType(const QByteArray &contentType)
{
    // Parameters after the first ";" are cut off, so "Application/JSON; charset=utf-8" is compared
    // as "application/json". An empty type still splits into one empty part, which matches neither
    // form.
    const QByteArray mime = contentType.split(';').constFirst().trimmed().toLower();
    return mime == "application/json" || mime.endsWith("+json");
}

// QJsonDocument reads only objects and arrays, so a lone value is read inside an array.
std::optional<QJsonValue> parseJson(const QByteArray &text)
{
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson('[' + text + ']', &error);
    // The size test refuses text that parses inside the brackets without being one value: "1,2"
    // becomes a list of two, and blanks alone become an empty list.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return std::nullopt;
    return document.array().first();
}

bool cameWithAnswer(const QNetworkReply &reply)
{
    // Qt's connection errors, an aborted reply among them, lie in one range of the enum. An HTTP
    // error such as 404 lies outside it and still counts as an answer.
    const auto error = reply.error();
    // A write Qt wanted to send again failed to rewind its body: whatever it had sent, no answer came.
    const bool transportFailed = (error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::UnknownNetworkError)
        || error == QNetworkReply::ContentReSendError;
    // The status alone is not enough: it may have arrived before the transfer broke off, leaving a
    // partial body.
    return !transportFailed && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

// A write's body, readable once: Qt sends a request again only after rewinding its body, so a
// body that cannot rewind makes that resend fail (ContentReSendError) instead of going out.
class OnceOnlyBody final : public QIODevice {
public:
    explicit OnceOnlyBody(QByteArray bytes, QObject *parent) : QIODevice(parent), bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }

    bool reset() override { return false; }
    qint64 size() const override { return bytes.size(); }
    // QIODevice can read ahead into its own buffer, which moves `position` past bytes nobody has
    // taken yet; the base count adds those back.
    qint64 bytesAvailable() const override { return bytes.size() - position + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return position >= bytes.size(); }

protected:
    qint64 readData(char *out, qint64 most) override
    {
        // Gives no more than what is left: with 10 bytes and `position` at 8, a call for 5 copies
        // 2 and moves `position` to 10.
        const qint64 count = std::min(most, bytes.size() - position);
        std::copy_n(bytes.constData() + position, count, out);
        position += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 position = 0;
};

QNetworkReply *sendOnce(QNetworkAccessManager &manager, const QNetworkRequest &outgoing, const HttpRequest &request)
{
    if (!request.isWrite()) {
        return request.body ? manager.sendCustomRequest(outgoing, request.method, *request.body)
                            : manager.sendCustomRequest(outgoing, request.method);
    }
    // A write without a body still goes out through an empty OnceOnlyBody, whose reset() refuses
    // as well.
    auto *body = new OnceOnlyBody(request.body.value_or(QByteArray()), nullptr);
    QNetworkReply *reply = manager.sendCustomRequest(outgoing, request.method, body);
    // Qt reads the body while the request is under way, so it must live as long as the reply,
    // which exists only after the call above. Deleting the reply deletes the body too.
    body->setParent(reply);
    return reply;
}

HttpAnswer answerOf(QNetworkReply &reply)
{
    if (!cameWithAnswer(reply))
        return {};
    return HttpAnswer{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply.readAll(),
                      reply.rawHeader("Content-Type")};
}

HttpAnswer tooLargeAnswer(QNetworkReply &reply)
{
    // The reply was aborted for its size, so answerOf() would report no answer; the status is
    // taken directly and the body left out. `tooLarge` keeps succeeded() false even with a status
    // of 200.
    HttpAnswer answer;
    answer.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.tooLarge = true;
    return answer;
}

} // namespace

HttpRequest HttpRequest::bare(QByteArray method, QString path)
{
    HttpRequest request{std::move(method), std::move(path)};
    // The comparison is case-sensitive, so "get" would receive a key and be handled as a write.
    if (request.method != "GET" && request.method != "HEAD")
        request.writeKey = WriteKey::fresh();
    return request;
}

HttpRequest HttpRequest::json(QByteArray method, QString path, const QJsonObject &body)
{
    return bytes(std::move(method), std::move(path), QJsonDocument(body).toJson(QJsonDocument::Compact),
                 QByteArrayLiteral("application/json"));
}

HttpRequest HttpRequest::bytes(QByteArray method, QString path, QByteArray body, QByteArray contentType)
{
    // json() comes through here too, so bare() alone decides whether a request gets a write key.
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
        // A body labelled JSON that does not parse falls through and is returned as text.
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
    // The base path is taken encoded, so its escapes survive being joined to the request's path.
    // Its final slash goes because that path begins with one: "/base/" and "/api/v1" give
    // "/base/api/v1".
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
    if (request.body)
        out.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    // A write is not buffered by Qt, so its length is stated up front; one without a body says 0.
    if (request.body || request.isWrite())
        out.setHeader(QNetworkRequest::ContentLengthHeader, request.body ? request.body->size() : 0);
    if (request.isWrite()) {
        out.setRawHeader("Idempotency-Key", request.writeKey->text());
        // Streamed from the body that cannot rewind, over HTTP/1.1, where that stops a resend.
        out.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        out.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    // The bearer token never follows a redirect to another origin, and no cookies are kept.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    out.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    out.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return out;
}

QCoro::Task<HttpAnswer> HttpTransport::send(HttpRequest request)
{
    // Built before the first wait, because networkRequest() reads the transport's own fields.
    const QNetworkRequest outgoing = networkRequest(request);
    // Becomes null if the manager is destroyed during the wait for a lane, where a plain reference
    // would dangle.
    const QPointer<QNetworkAccessManager> manager(&network);
    const std::shared_ptr<AsyncLock> lanes = connections;
    // Only locals from here on: the transport may be gone after any wait.
    const auto lane = co_await lanes->acquire();
    if (!manager)
        co_return HttpAnswer{};
    QNetworkReply *reply = sendOnce(*manager, outgoing, request);
    const ReplyLimits limits(reply, HttpTransport::connectLimit, HttpTransport::receiveLimit, HttpTransport::answerLimit);
    co_await reply;
    // The limits are asked before the reply, since an abort of their making would look like any
    // lost connection. Size comes first, so an answer that broke both limits is still reported as
    // too large.
    const HttpAnswer answer = limits.tooLarge() ? tooLargeAnswer(*reply)
        : limits.limitReached()                 ? HttpAnswer{}
                                                : answerOf(*reply);
    // Deferred because this coroutine may be resumed from within the reply's own finished signal;
    // `answer` already holds all that is needed from it.
    reply->deleteLater();
    co_return answer;
}
