/*
 * Accepts local connections, reads one request head from each and queues the parsed requests for a
 * waiting coroutine. listen() must succeed first, since nextRequest() returns none at once when
 * the server is not listening and the queue is empty. Sockets pass from acceptConnections() to
 * readHead(), which fills `arrived`. The signal woke() makes nextRequest() look again at the
 * queue, the server and `limitPassed`.
 */
#include "loopback_listener.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <qcoro/qcorosignal.h>

namespace {

// Request line and headers of a browser's request fit easily; anything longer is refused.
constexpr qsizetype maxHeadBytes = 16 * 1024;
const QByteArray headEnd = QByteArrayLiteral("\r\n\r\n");

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return QByteArrayLiteral("OK");
    case 302:
        return QByteArrayLiteral("Found");
    case 400:
        return QByteArrayLiteral("Bad Request");
    case 404:
        return QByteArrayLiteral("Not Found");
    case 431:
        return QByteArrayLiteral("Request Header Fields Too Large");
    default:
        return QByteArrayLiteral("Status");
    }
}

// Answers and closes the connection, unless it was answered or closed already.
void sendAnswer(QTcpSocket *connection, int status, const HttpHeaders &headers = {}, const QByteArray &body = {})
{
    // The socket may be deleted by now, which QPointer turns into null, or already closing after a
    // first answer; both stop here.
    if (!connection || connection->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &[name, value] : headers)
        answer += name + ": " + value + "\r\n";
    answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    connection->write(answer);
    // A small answer goes to the system at once, so the connection closes now and closing the
    // listener right after cannot cut it off.
    connection->flush();
    connection->disconnectFromHost();
}

} // namespace

// The request does not own its socket, which is a child of the server, so respond() does nothing
// once the connection is gone.
LoopbackRequest::LoopbackRequest(QTcpSocket *connection, QByteArray method, QUrl target, HttpHeaders headers)
    : connection(connection)
    , requestMethod(std::move(method))
    , requestTarget(std::move(target))
    , requestHeaders(std::move(headers))
{ }

void LoopbackRequest::respond(int status, const HttpHeaders &headers, const QByteArray &body) const
{
    sendAnswer(connection, status, headers, body);
}

LoopbackListener::LoopbackListener(QObject *parent)
    : QObject(parent)
{
    waitLimit.setSingleShot(true);
    // The flag is set before the signal because the woken waiter tests it to tell a timeout from a
    // request.
    connect(&waitLimit, &Timer::timeout, this, [this] {
        limitPassed = true;
        Q_EMIT woke();
    });
    connect(&server, &QTcpServer::newConnection, this, &LoopbackListener::acceptConnections);
    connect(&server, &QTcpServer::acceptError, this, &LoopbackListener::close);
}

LoopbackListener::~LoopbackListener() { close(); }

// Port 0 lets the system choose, so port() is meaningful only afterwards. Calling this while
// already listening fails and throws.
void LoopbackListener::listen()
{
    if (!server.listen(QHostAddress(QHostAddress::LocalHost), 0))
        throw LoopbackListenError("cannot listen on the loopback address: " + server.errorString().toStdString());
}

QCoro::Task<std::optional<LoopbackRequest>> LoopbackListener::nextRequest(std::chrono::milliseconds limit)
{
    limitPassed = false;
    waitLimit.start(limit);
    // Waking has several causes, so the conditions are tested again each time. A request already
    // queued is returned without waiting, and wins over a limit that passed meanwhile.
    while (arrived.empty() && server.isListening() && !limitPassed)
        co_await qCoro(this, &LoopbackListener::woke);
    waitLimit.stop();
    if (arrived.empty())
        co_return std::nullopt;
    LoopbackRequest request = std::move(arrived.front());
    arrived.pop_front();
    co_return request;
}

// The server stops first so that no connection joins during the cleanup. The final signal comes
// last, so a waiter finds an empty queue and a closed server and returns none.
void LoopbackListener::close()
{
    waitLimit.stop();
    server.close();
    arrived.clear();
    const auto connections = server.findChildren<QTcpSocket *>();
    for (QTcpSocket *connection : connections)
        connection->abort();
    Q_EMIT woke();
}

void LoopbackListener::acceptConnections()
{
    // One newConnection signal can stand for several pending sockets, so the queue is drained.
    while (QTcpSocket *connection = server.nextPendingConnection()) {
        connect(connection, &QTcpSocket::readyRead, this, [this, connection] { readHead(connection); });
        connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
        // Bytes that came before readyRead was connected would raise no new signal, so they are
        // looked at now.
        readHead(connection);
    }
}

void LoopbackListener::readHead(QTcpSocket *connection)
{
    // Peeking leaves an incomplete head in the buffer for the next readyRead. For "GET / HTTP/1.1"
    // and its blank line, `end` is 14, and the read below takes just those 14 bytes.
    const qsizetype end = connection->peek(connection->bytesAvailable()).indexOf(headEnd);
    if (end < 0) {
        if (connection->bytesAvailable() > maxHeadBytes)
            sendAnswer(connection, 431);
        return;
    }
    // One request per connection: whatever follows the head is never read.
    disconnect(connection, &QTcpSocket::readyRead, this, nullptr);
    const auto head = parseRequestHead(connection->read(end));
    if (!head) {
        sendAnswer(connection, 400);
        return;
    }
    arrived.emplace_back(connection, head->method, head->target, head->headers);
    Q_EMIT woke();
}
