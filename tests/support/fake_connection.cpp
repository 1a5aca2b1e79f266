/*
 * Turns the bytes of one client socket into requests for the service and writes its answers back.
 * readAvailable() first decides whether the connection is a WebSocket upgrade; otherwise it fills
 * a buffer that serveBuffered() empties one request at a time. The waiting flag is what keeps
 * answers in order: while it is set, bytes are still buffered but no request is served. A delayed
 * answer clears it from its timer, a streamed one after its last slice, and both then go back to
 * serveBuffered(). A null socket means this object has given the connection up.
 */
#include "fake_connection.h"

#include "fake_service.h"

#include "core/async/clock.h"

#include <QTcpSocket>

namespace {

// Beyond this a request head is refused rather than buffered further.
constexpr qsizetype headLimit = 64 * 1024;
// A body longer than this is streamed in slices of it.
constexpr qsizetype streamSlice = 1024 * 1024;

// The length is computed from the body, so a client on a kept connection knows where this answer
// ends and the next begins.
QByteArray headOf(const FakeAnswer &answer, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " \r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (!keepAlive)
        head += "Connection: close\r\n";
    return head + "\r\n";
}

FakeRequest malformed() { return {}; }

std::optional<FakeRequest> upgradeRequest(const QByteArray &bytes)
{
    qsizetype consumed = 0;
    bool keepAlive = false;
    auto request = parseHttpRequest(bytes, &consumed, &keepAlive);
    if (!request || request->header("upgrade").toLower() != "websocket")
        return std::nullopt;
    return request;
}

} // namespace

// For "POST /a?x=1 HTTP/1.1", "Content-Length: 2" and the body "hi", the blank line is found at
// 39, the body starts at 43 and consumed becomes 45. Both out parameters are written only on
// success, so callers must not rely on them otherwise.
std::optional<FakeRequest> parseHttpRequest(const QByteArray &bytes, qsizetype *consumed, bool *keepAlive)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return bytes.size() > headLimit ? std::optional(malformed()) : std::nullopt;
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[1].startsWith('/'))
        return malformed();

    FakeRequest request;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            return malformed();
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        // Repeated headers are joined with a comma. Two Content-Length lines of 5 become "5, 5",
        // which is no number, and so the request counts as malformed.
        const auto known = request.headers.constFind(name);
        request.headers.insert(name, known == request.headers.cend() ? value : *known + ", " + value);
    }
    // Uploads come with a length; chunked bodies are not spoken here.
    bool lengthOk = true;
    const qint64 length =
        request.hasHeader("content-length") ? request.header("content-length").toLongLong(&lengthOk) : 0;
    if (!lengthOk || length < 0 || request.hasHeader("transfer-encoding"))
        return malformed();
    const qsizetype bodyStart = headEnd + 4;
    if (bytes.size() - bodyStart < length)
        return std::nullopt;

    const QByteArray &target = requestLine[1];
    const qsizetype queryStart = target.indexOf('?');
    request.method = requestLine[0];
    request.path = QString::fromLatin1(queryStart < 0 ? target : target.left(queryStart));
    if (queryStart >= 0)
        request.query = QUrlQuery(QString::fromLatin1(target.mid(queryStart + 1)));
    request.body = bytes.mid(bodyStart, length);
    *consumed = bodyStart + length;
    *keepAlive = requestLine[2] == "HTTP/1.1" && request.header("connection").toLower() != "close";
    return request;
}

FakeConnection::FakeConnection(QTcpSocket *socket, FakeService &service, QObject *parent)
    : QObject(parent), socket(socket), service(service)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &FakeConnection::readAvailable);
    connect(socket, &QTcpSocket::bytesWritten, this, &FakeConnection::sendNextSlice);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes may have arrived before readyRead was connected, and no further signal need come for
    // them.
    readAvailable();
}

FakeConnection::~FakeConnection() = default;

// The hub reads an upgrade itself, so the first request is only peeked at until it is known
// not to be one.
void FakeConnection::readAvailable()
{
    if (firstRequest) {
        // One byte over the limit is enough to tell an oversized head from one still incomplete.
        // Peeking leaves the bytes in the socket for the hub's own handshake.
        const QByteArray peeked = socket->peek(headLimit + 1);
        if (peeked.indexOf("\r\n\r\n") < 0 && peeked.size() <= headLimit)
            return;
        firstRequest = false;
        if (auto upgrade = upgradeRequest(peeked))
            return handToHub(*upgrade);
    }
    buffer += socket->readAll();
    serveBuffered();
}

void FakeConnection::handToHub(const FakeRequest &upgrade)
{
    service.record(upgrade);
    // Without this, WebSocket frames arriving before the deferred deletion would still be read
    // here as HTTP.
    socket->disconnect(this);
    service.upgradeToHub(std::exchange(socket, nullptr));
    deleteLater();
}

// Requests on one connection are answered in order: a delayed or held answer holds back the
// ones behind it.
void FakeConnection::serveBuffered()
{
    while (!waiting && socket) {
        qsizetype consumed = 0;
        bool keepAlive = true;
        const auto request = parseHttpRequest(buffer, &consumed, &keepAlive);
        if (!request)
            return;
        if (request->method.isEmpty())
            return refuse();
        buffer.remove(0, consumed);
        const FakeAnswer answer = service.serve(*request);
        switch (answer.delivery) {
        case FakeAnswer::Delivery::Hold:
            // Nothing clears the flag after a hold, so this request and those behind it stay
            // unanswered for the life of the connection.
            waiting = true;
            return;
        case FakeAnswer::Delivery::Drop:
            socket->abort();
            return;
        case FakeAnswer::Delivery::Answer:
            if (answer.delay.count() > 0)
                return deliverLater(answer, keepAlive);
            deliver(answer, keepAlive);
            break;
        }
    }
}

void FakeConnection::deliverLater(const FakeAnswer &answer, bool keepAlive)
{
    waiting = true;
    delay = std::make_unique<Timer>();
    delay->setSingleShot(true);
    connect(delay.get(), &Timer::timeout, this, [this, answer, keepAlive] {
        // Cleared before deliver(), which sets it again when the body is large enough to stream;
        // serveBuffered() then does nothing until the last slice is queued.
        waiting = false;
        deliver(answer, keepAlive);
        serveBuffered();
    });
    delay->start(answer.delay);
}

void FakeConnection::deliver(const FakeAnswer &answer, bool keepAlive)
{
    // The client may have gone while the answer waited.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (answer.body.size() > streamSlice) {
        socket->write(headOf(answer, keepAlive));
        streaming = answer.body;
        streamed = 0;
        closeAfterStream = !keepAlive;
        waiting = true;
        sendNextSlice();
        return;
    }
    socket->write(headOf(answer, keepAlive) + answer.body);
    // disconnectFromHost() still sends what is queued before it closes. The null socket ends the
    // loop in serveBuffered(), so later requests in the buffer are not served.
    if (!keepAlive)
        std::exchange(socket, nullptr)->disconnectFromHost();
}

void FakeConnection::sendNextSlice()
{
    // Runs on every bytesWritten, also for small answers, when streaming is empty and there is
    // nothing to do. A new slice is added only once at most one slice is still queued: a body of
    // 2.5 MiB goes as 1, 1 and 0.5 MiB, paced by the client's reading.
    if (!socket || streaming.isEmpty() || socket->bytesToWrite() > streamSlice)
        return;
    const qsizetype slice = std::min(streamSlice, streaming.size() - streamed);
    socket->write(streaming.constData() + streamed, slice);
    streamed += slice;
    if (streamed < streaming.size())
        return;
    streaming.clear();
    waiting = false;
    if (closeAfterStream)
        std::exchange(socket, nullptr)->disconnectFromHost();
    else
        serveBuffered();
}

// The end of a malformed request is unknown, so the next one could not be found in the buffer; the
// connection closes after the answer.
void FakeConnection::refuse()
{
    deliver(FakeAnswer::problem(400, QStringLiteral("Bad Request"), QStringLiteral("The request could not be read."),
                                QStringLiteral("bad_request")),
            false);
}
