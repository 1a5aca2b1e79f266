#pragma once
// The wire under ApiClient: one HTTP exchange with the service's fixed headers and the
// connect and receive limits. It knows nothing of tokens beyond the one it is handed.
// A write goes out once: where Qt would send it again by itself (a kept-alive connection the
// service closed after reading it), it ends as no answer instead.

#include <qcoro/qcorotask.h>

#include "core/net/write_key.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>
#include <memory>
#include <optional>

class AsyncLock;
class QJsonObject;
class QNetworkAccessManager;
class QNetworkRequest;

struct HttpRequest {
    QByteArray method;
    QString path; // begins with "/"; its segments are already percent-encoded
    QUrlQuery query;
    std::optional<QByteArray> body; // none sends no body at all
    QByteArray contentType;
    std::optional<QString> bearer;
    // Writes only: sent as Idempotency-Key. Each write made here gets a fresh one; a caller
    // repeating a user action puts that action's key instead.
    std::optional<WriteKey> writeKey;

    // POST, PUT, PATCH and DELETE: never sent twice by the wire.
    bool isWrite() const { return writeKey.has_value(); }

    static HttpRequest bare(QByteArray method, QString path);
    static HttpRequest json(QByteArray method, QString path, const QJsonObject &body);
    static HttpRequest bytes(QByteArray method, QString path, QByteArray body, QByteArray contentType);
};

struct HttpAnswer {
    std::optional<int> status; // none when no answer came
    QByteArray body;
    QByteArray contentType;
    // The answer grew past the answer limit and was dropped unread.
    bool tooLarge = false;

    bool succeeded() const { return !tooLarge && status && *status >= 200 && *status < 300; }
    // A JSON answer decoded; any other answer as its text; an empty body as null.
    QJsonValue decoded() const;
};

class HttpTransport {
public:
    static constexpr std::chrono::seconds connectLimit{15};
    static constexpr std::chrono::seconds receiveLimit{25};
    // The most an answer may hold: many times the largest the service sends (a busy hotel's
    // bookings, an ID photo), little enough that a runaway answer is never read whole.
    static constexpr qint64 answerLimit = 32 * 1024 * 1024;
    // Qt's own limit of connections to one host.
    static constexpr int connectionsPerHost = 6;

    HttpTransport(QUrl baseUrl, QNetworkAccessManager &network);

    // Never throws: every failure on the way is an answer without a status.
    QCoro::Task<HttpAnswer> send(HttpRequest request);

private:
    QNetworkRequest networkRequest(const HttpRequest &request) const;

    QUrl baseUrl;
    QNetworkAccessManager &network;
    // A request beyond Qt's connections would wait in Qt's queue with its connect limit running;
    // it waits here instead, so its limits start when it gets a connection of its own. Shared
    // with the requests waiting in it, which may outlive the transport.
    std::shared_ptr<AsyncLock> connections;
};
