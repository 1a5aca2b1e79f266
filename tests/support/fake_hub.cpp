/*
 * Plays the hub's side of each WebSocket the service upgrades, and keeps what the client sent for
 * tests to inspect. FakeHub wraps each new socket in a FakeHubConnection, which answers the first
 * message with the handshake reply it was given and from then on sends only when a test calls it.
 * Incoming text is cut into JSON records; outgoing records pass through framed() and sendText().
 * The socket is held by a QPointer, so sending after it was deleted does nothing.
 */
#include "fake_hub.h"

#include "fake_service.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QWebSocket>

namespace {

constexpr QChar separator{0x1E};

QString framed(const QJsonObject &record)
{
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)) + separator;
}

QJsonObject invocation(const QString &target, const QJsonArray &arguments)
{
    return {{QStringLiteral("type"), 1}, {QStringLiteral("target"), target}, {QStringLiteral("arguments"), arguments}};
}

const QString changedTarget = QStringLiteral("changed");

} // namespace

FakeHubConnection::FakeHubConnection(QWebSocket *socket, QString path, QUrlQuery query,
                                     std::optional<QJsonObject> handshakeReply, QObject *parent)
    : QObject(parent), socket(socket), requestPath(std::move(path)), requestQuery(std::move(query)),
      handshakeReply(std::move(handshakeReply))
{
    connect(socket, &QWebSocket::textMessageReceived, this, &FakeHubConnection::onMessage);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray &bytes) { onMessage(QString::fromUtf8(bytes)); });
    connect(socket, &QWebSocket::disconnected, this, &FakeHubConnection::closed);
}

QString FakeHubConnection::queryValue(const QString &key) const
{
    return requestQuery.queryItemValue(key, QUrl::FullyDecoded);
}

QString FakeHubConnection::accessToken() const
{
    // The query wins over the header. The header can be read only while the socket exists, whereas
    // the query was copied at the start.
    const QString inQuery = queryValue(QStringLiteral("access_token"));
    if (!inQuery.isEmpty() || !socket)
        return inQuery;
    const QByteArray authorization = socket->request().rawHeader("Authorization");
    const QByteArray bearer = "Bearer ";
    return authorization.startsWith(bearer) ? QString::fromUtf8(authorization.mid(bearer.size())) : QString();
}

bool FakeHubConnection::isOpen() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }

// Records need not line up with messages. If one message holds a whole record and the start of
// another, the first is parsed and the rest stays in pending until a later message brings its
// separator. Text that is not a JSON object is kept as an empty record.
void FakeHubConnection::onMessage(const QString &message)
{
    const bool first = received.isEmpty();
    received << message;
    pending += message;
    const qsizetype last = pending.lastIndexOf(separator);
    if (last >= 0) {
        for (const QString &part : pending.left(last).split(separator, Qt::SkipEmptyParts))
            clientRecords << QJsonDocument::fromJson(part.toUtf8()).object();
        pending.remove(0, last + 1);
    }
    // Any first message triggers the reply, whatever it says. The signal comes last, so its
    // listeners find the records stored and the reply already sent.
    if (first && handshakeReply)
        sendRecord(*handshakeReply);
    Q_EMIT messageReceived(message);
}

// A record without a "type", such as the handshake, gives an undefined value and matches no
// number.
int FakeHubConnection::countOfType(int type) const
{
    return int(std::count_if(clientRecords.cbegin(), clientRecords.cend(), [type](const QJsonObject &record) {
        return record.value(QLatin1String("type")) == type;
    }));
}

void FakeHubConnection::sendRecord(const QJsonObject &record) { sendText(framed(record)); }

void FakeHubConnection::sendInvocation(const QString &target, const QJsonArray &arguments)
{
    sendRecord(invocation(target, arguments));
}

void FakeHubConnection::sendChanged(const QJsonObject &note) { sendInvocation(changedTarget, {note}); }

void FakeHubConnection::sendChangedTogether(const QList<QJsonObject> &notes)
{
    QString text;
    // Each note gets its own separator, so the client has to split one message into several
    // records.
    for (const QJsonObject &note : notes)
        text += framed(invocation(changedTarget, {note}));
    sendText(text);
}

void FakeHubConnection::sendPing() { sendRecord({{QStringLiteral("type"), 6}}); }

void FakeHubConnection::sendClose(const std::optional<QString> &error)
{
    QJsonObject record{{QStringLiteral("type"), 7}};
    if (error)
        record.insert(QStringLiteral("error"), *error);
    sendRecord(record);
}

void FakeHubConnection::sendText(const QString &text)
{
    if (socket)
        socket->sendTextMessage(text);
}

void FakeHubConnection::sendBinary(const QByteArray &bytes)
{
    if (socket)
        socket->sendBinaryMessage(bytes);
}

void FakeHubConnection::closeSocket(const QString &reason)
{
    if (socket)
        socket->close(QWebSocketProtocol::CloseCodeNormal, reason);
}

void FakeHubConnection::drop()
{
    if (socket)
        socket->abort();
}

FakeHub::FakeHub(FakeService &service, QObject *parent) : QObject(parent)
{
    // Connections are learned of only through this signal, so the hub must exist before a client
    // connects.
    connect(&service, &FakeService::hubConnected, this, &FakeHub::accept);
}

// The connection takes a copy of the current reply, so changing it later leaves this one as it
// was. It is listed before the signal, so last() already returns it to listeners.
void FakeHub::accept(QWebSocket *socket, const QString &path, const QUrlQuery &query)
{
    auto *connection = new FakeHubConnection(socket, path, query, handshakeReply, this);
    all << connection;
    Q_EMIT connected(connection);
}

int FakeHub::openConnections() const
{
    return int(std::count_if(all.cbegin(), all.cend(), [](const FakeHubConnection *c) { return c->isOpen(); }));
}

void FakeHub::broadcastChanged(const QJsonObject &note)
{
    // Closed connections stay in the list, hence the check.
    for (FakeHubConnection *connection : all) {
        if (connection->isOpen())
            connection->sendChanged(note);
    }
}
