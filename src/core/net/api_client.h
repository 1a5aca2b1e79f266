#pragma once

#include "core/async/shared_operation.h"
#include "core/net/write_key.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AsyncLock;
class HttpTransport;
class QNetworkAccessManager;
class TokenStore;
struct HttpAnswer;
struct HttpRequest;

// The one door to the service's JSON API. Every verb gives the decoded answer (a JSON object,
// array or value; an answer that is not JSON comes back as a JSON string of its text) and fails
// with ApiException. It carries the bearer token, cures an expired one by one refresh and one
// retry, and ends the session when that is impossible. Nothing it sends or receives is logged.
// A QObject without signals, so without Q_OBJECT (moc cannot read the coroutine headers): its
// waits guard on it, and it owns the network manager it makes.
// Callers may hold the client past the session that made it (a wait keeps it); once that session
// has closed it, answers still under way change nothing: no token is kept or cleared, no callback
// runs, and nothing more is sent.
class ApiClient : public QObject {
public:
    // Paths begin with "/" and are resolved against baseUrl; build the ones holding ids with
    // ApiPath. Without a network manager the client makes its own.
    ApiClient(QUrl baseUrl, std::function<void()> onSessionLost, std::unique_ptr<TokenStore> store,
              QNetworkAccessManager *network = nullptr, QObject *parent = nullptr);
    ~ApiClient() override;

    // The session that owns the client has ended; see above. Cannot be undone.
    void close() { closed = true; }
    bool isClosed() const { return closed; }

    TokenStore &store() const { return *tokens; }

    // Receives the whole answer of every successful refresh, after its tokens are kept.
    void setOnRefreshed(std::function<void(const QJsonObject &)> callback) { onRefreshed = std::move(callback); }

    // The body of the last refresh refused with code "signed_out_elsewhere", until cleared.
    const std::optional<QJsonObject> &signedOutElsewhere() const { return signedOutBody; }
    void clearSignedOutElsewhere() { signedOutBody.reset(); }

    // Query values are sent as text (QVariant::toString), each percent-encoded.
    QCoro::Task<QJsonValue> get(QString path, QVariantMap query = {});
    // The writes. Each carries an Idempotency-Key: the user action's key when given (the same
    // action sent again), else a fresh one. No body sends a POST without one.
    QCoro::Task<QJsonValue> post(QString path, std::optional<QJsonObject> body = std::nullopt,
                                 std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<QJsonValue> put(QString path, QJsonObject body, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<QJsonValue> patch(QString path, QJsonObject body, std::optional<WriteKey> key = std::nullopt);
    // The DELETE verb ("delete" is taken by the language).
    QCoro::Task<QJsonValue> remove(QString path, std::optional<WriteKey> key = std::nullopt);
    // The raw answer; none when it is empty or the service answers 404. The query as with `get`.
    QCoro::Task<std::optional<QByteArray>> getBytes(QString path, QVariantMap query = {});
    // The query as with `get`.
    QCoro::Task<QJsonValue> postBytes(QString path, QByteArray bytes, QString contentType, QVariantMap query = {},
                                      std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<QJsonValue> putBytes(QString path, QByteArray bytes, QString contentType,
                                     std::optional<WriteKey> key = std::nullopt);
    // A query whose items go out in the order given, each key and value percent-encoded in full,
    // for the few writes whose query order is fixed.
    using OrderedQuery = QList<std::pair<QString, QString>>;
    QCoro::Task<QJsonValue> postInOrder(QString path, OrderedQuery query, std::optional<WriteKey> key = std::nullopt);
    QCoro::Task<QJsonValue> postBytesInOrder(QString path, QByteArray bytes, QString contentType, OrderedQuery query,
                                             std::optional<WriteKey> key = std::nullopt);

    // The answer of a successful refresh; none when the service refused it or no refresh
    // token is stored. Callers while one is in flight share its result.
    QCoro::Task<std::optional<QJsonObject>> refreshSession();
    // An access token valid for more than 60 more seconds, refreshing first when needed;
    // none when the refresh gave none.
    QCoro::Task<std::optional<QString>> freshAccessToken();
    // The "exp" claim of a token in whole seconds since the epoch, or none.
    static std::optional<qint64> tokenExpiry(const std::optional<QString> &token);

private:
    QCoro::Task<QJsonValue> call(HttpRequest request);
    QCoro::Task<QJsonValue> write(HttpRequest request, std::optional<WriteKey> key);
    QCoro::Task<HttpAnswer> exchange(HttpRequest request);
    QCoro::Task<HttpAnswer> handleFailure(HttpRequest request, HttpAnswer failure);
    QCoro::Task<bool> refreshSucceeded();
    QCoro::Task<std::optional<QJsonObject>> refresh();
    QCoro::Task<> forgetRefusedSession(QJsonObject refusal);

    std::unique_ptr<TokenStore> tokens;
    std::function<void()> onSessionLost;
    std::function<void(const QJsonObject &)> onRefreshed;
    std::optional<QJsonObject> signedOutBody;
    QNetworkAccessManager *network;
    std::unique_ptr<HttpTransport> transport;
    // Shared with the handlers waiting in it, so it outlives the client while they finish.
    std::shared_ptr<AsyncLock> failureQueue;
    SingleFlight<std::optional<QJsonObject>> refreshing;
    bool closed = false;
};
