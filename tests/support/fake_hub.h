#pragma once
// The server side of the live hub on the fake service's WebSocket connections, speaking the
// SignalR JSON hub protocol version 1 as far as our client uses it: answers the handshake (or
// refuses it, or stays silent), sends "changed" invocations, pings, close records and raw text,
// closes or drops the socket, and records what each client sent. It never sends anything
// unasked, so a connection left alone after the handshake goes silent.
//
//     FakeService service;
//     FakeHub hub(service);
//     HubReader reader(hubUri(service.baseUrl(), "h1", "t1"));
//     co_await reader.connect();
//     hub.last()->sendChanged(QJsonObject{{"kind", "booking"}});

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

class FakeService;
class QWebSocket;

class FakeHubConnection : public QObject {
    Q_OBJECT
public:
    FakeHubConnection(QWebSocket *socket, QString path, QUrlQuery query, std::optional<QJsonObject> handshakeReply,
                      QObject *parent = nullptr);

    const QString &path() const { return requestPath; }
    const QUrlQuery &query() const { return requestQuery; }
    QString queryValue(const QString &key) const;
    // The token as the service takes it: the "access_token" query parameter (our client and
    // browsers), else the bearer of the Authorization header (SignalR's client on Node.js).
    QString accessToken() const;
    bool isOpen() const;

    // What the client sent: each message as it came, and the records in them in order.
    const QStringList &messages() const { return received; }
    const QList<QJsonObject> &records() const { return clientRecords; }
    // The client's first message, the handshake; empty until it came.
    QString handshakeText() const { return received.value(0); }
    int pingsReceived() const { return countOfType(6); }
    bool closeReceived() const { return countOfType(7) > 0; }

    // Each is sent as one message, the record followed by 0x1E.
    void sendRecord(const QJsonObject &record);
    void sendInvocation(const QString &target, const QJsonArray &arguments);
    void sendChanged(const QJsonObject &note);
    // Several "changed" invocations in one message, as the service sends a burst.
    void sendChangedTogether(const QList<QJsonObject> &notes);
    void sendPing();
    void sendClose(const std::optional<QString> &error = std::nullopt);
    // Raw pieces, sent as they are: partial records, several records, broken text.
    void sendText(const QString &text);
    void sendBinary(const QByteArray &bytes);

    // Closes the WebSocket properly, with a reason the client can read.
    void closeSocket(const QString &reason = QString());
    // Breaks the connection without a closing handshake.
    void drop();

Q_SIGNALS:
    void messageReceived(const QString &message);
    void closed();

private:
    void onMessage(const QString &message);
    int countOfType(int type) const;

    QPointer<QWebSocket> socket;
    QString requestPath;
    QUrlQuery requestQuery;
    std::optional<QJsonObject> handshakeReply;
    QStringList received;
    QList<QJsonObject> clientRecords;
    QString pending;
};

class FakeHub : public QObject {
    Q_OBJECT
public:
    explicit FakeHub(FakeService &service, QObject *parent = nullptr);

    // How later handshakes are answered: {} at first; a reply with "error" refuses; none
    // leaves the handshake unanswered.
    void answerHandshakesWith(std::optional<QJsonObject> reply) { handshakeReply = std::move(reply); }

    // Every connection in the order they came, closed ones included.
    const QList<FakeHubConnection *> &connections() const { return all; }
    FakeHubConnection *last() const { return all.isEmpty() ? nullptr : all.constLast(); }
    int openConnections() const;

    // To every open connection.
    void broadcastChanged(const QJsonObject &note);

Q_SIGNALS:
    void connected(FakeHubConnection *connection);

private:
    void accept(QWebSocket *socket, const QString &path, const QUrlQuery &query);

    std::optional<QJsonObject> handshakeReply = QJsonObject{};
    QList<FakeHubConnection *> all;
};
