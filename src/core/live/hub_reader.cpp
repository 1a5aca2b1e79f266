#include "hub_reader.h"

#include "core/async/alive.h"
#include "core/async/clock.h"

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <QJsonDocument>
#include <QWebSocket>

namespace {

// The first record of the connection, written out literally.
const QString handshakeRecord = QStringLiteral(R"({"protocol":"json","version":1})") + HubFrames::separator;

const QString closedText = QStringLiteral("closed");
const QString silentText = QStringLiteral("silent");
const QString openTimedOutText = QStringLiteral("timed out opening the hub");
const QString handshakeTimedOutText = QStringLiteral("timed out waiting for the hub handshake");

const QJsonObject pingRecord{{QStringLiteral("type"), 6}};
const QJsonObject closeRecord{{QStringLiteral("type"), 7}};

qint64 nowMs() { return Clock::current().nowMs(); }

} // namespace

// Wakes a waiting connect step once its phase is decided, or when its time limit passes. It
// lives in the step's own frame, so the step resumes even when the reader is destroyed.
class PhaseGate : public QObject {
    Q_OBJECT
public:
    explicit PhaseGate(std::chrono::milliseconds limit)
    {
        limitTimer.setSingleShot(true);
        QObject::connect(&limitTimer, &Timer::timeout, this, &PhaseGate::settle);
        limitTimer.start(limit);
    }

    void settle()
    {
        if (std::exchange(done, true))
            return;
        limitTimer.stop();
        Q_EMIT settled();
    }

Q_SIGNALS:
    void settled();

private:
    Timer limitTimer;
    bool done = false;
};

HubFailure::HubFailure(QString reason) : text(std::move(reason)), utf8(text.toUtf8()) {}

HubReader::HubReader(QUrl uri, QObject *parent)
    : QObject(parent), uri(std::move(uri)), socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)),
      pingTimer(new Timer(this)), silenceTimer(new Timer(this)), lastMessageMs(nowMs())
{
    QObject::connect(pingTimer, &Timer::timeout, this, [this] { send(pingRecord); });
    QObject::connect(silenceTimer, &Timer::timeout, this, &HubReader::checkSilence);
}

HubReader::~HubReader()
{
    socket->disconnect(this);
    // A connect still waiting fails instead of waiting forever.
    settlePhase();
}

QCoro::Task<> HubReader::connect()
{
    const Alive alive(this);
    stage = Stage::Opening;
    listenToSocket();
    socket->open(uri);
    std::optional<QString> failure = co_await passPhase(openLimit, openTimedOutText);
    if (alive && !failure) {
        stage = Stage::Handshake;
        sendText(handshakeRecord);
        failure = co_await passPhase(handshakeLimit, handshakeTimedOutText);
    }
    if (!alive)
        throw HubFailure(closedText);
    if (failure) {
        end(*failure);
        throw HubFailure(*failure);
    }
    if (!endedAlready)
        startKeepAlive();
}

QCoro::Task<std::optional<QString>> HubReader::passPhase(std::chrono::seconds limit, QString timedOutText)
{
    const Alive alive(this);
    PhaseGate gate(limit);
    if (!endedAlready && !phasePassed()) {
        phaseGate = &gate;
        co_await qCoro(&gate, &PhaseGate::settled);
        if (!alive)
            co_return closedText;
        phaseGate = nullptr;
    }
    // A phase passed counts even when the connection ended in the same read (a handshake reply
    // followed by a close): the end, like every note, is posted, so it reaches listeners after
    // connect has completed.
    if (phasePassed())
        co_return std::nullopt;
    if (endedAlready)
        co_return reason.value_or(closedText);
    co_return timedOutText;
}

bool HubReader::phasePassed() const
{
    switch (stage) {
    case Stage::Opening:
        return socket->state() == QAbstractSocket::ConnectedState;
    case Stage::Handshake:
        return false;
    case Stage::Created:
    case Stage::Connected:
        break;
    }
    return true;
}

void HubReader::settlePhase()
{
    if (phaseGate)
        phaseGate->settle();
}

void HubReader::listenToSocket()
{
    QObject::connect(socket, &QWebSocket::connected, this, &HubReader::settlePhase);
    QObject::connect(socket, &QWebSocket::textMessageReceived, this, &HubReader::onText);
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this, &HubReader::onBinary);
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                     [this] { end(socket->errorString()); });
    QObject::connect(socket, &QWebSocket::disconnected, this, [this] {
        const QString closeReason = socket->closeReason();
        end(closeReason.isEmpty() ? closedText : closeReason);
    });
}

void HubReader::startKeepAlive()
{
    lastMessageMs = nowMs();
    pingTimer->start(pingInterval);
    silenceTimer->start(silenceCheckInterval);
}

void HubReader::onText(const QString &text)
{
    lastMessageMs = nowMs();
    follow(stream.add(text));
}

void HubReader::onBinary(const QByteArray &bytes)
{
    lastMessageMs = nowMs();
    follow(stream.addBytes(bytes));
}

void HubReader::follow(const QList<HubStream::Event> &events)
{
    for (const HubStream::Event &event : events) {
        if (std::holds_alternative<HubStream::Connected>(event)) {
            stage = Stage::Connected;
            settlePhase();
        } else if (const auto *changed = std::get_if<ChangedNote>(&event)) {
            // Posted, so listeners hear of it from the event loop, in order, after this message.
            QMetaObject::invokeMethod(this, [this, heard = *changed] { Q_EMIT note(heard); }, Qt::QueuedConnection);
        } else {
            end(std::get<HubStream::Ended>(event).reason);
        }
    }
}

void HubReader::checkSilence()
{
    if (nowMs() - lastMessageMs > std::chrono::milliseconds(silenceLimit).count())
        end(silentText);
}

void HubReader::close()
{
    send(closeRecord);
    end(std::nullopt);
}

void HubReader::send(const QJsonObject &record)
{
    sendText(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)) + HubFrames::separator);
}

void HubReader::sendText(const QString &text)
{
    // A failed send is noticed by the socket's end, its error or the silence limit.
    if (!endedAlready && socket->state() == QAbstractSocket::ConnectedState)
        socket->sendTextMessage(text);
}

void HubReader::end(const std::optional<QString> &why)
{
    pingTimer->stop();
    silenceTimer->stop();
    socket->disconnect(this);
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->close();
    else
        socket->abort();
    if (std::exchange(endedAlready, true))
        return;
    reason = why;
    // Posted after every note already posted, so the end comes last.
    QMetaObject::invokeMethod(this, [this, why] { Q_EMIT ended(why); }, Qt::QueuedConnection);
    settlePhase();
}

#include "hub_reader.moc"
