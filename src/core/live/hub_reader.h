#pragma once
// The client side of one live hub connection (the SignalR JSON hub protocol, version 1, over a
// WebSocket): the handshake, pings, the silence check, and the service's "changed" records as
// notes. One reader serves one connection attempt; after it has ended a new one is needed.
//
//     HubReader reader(hubUri(config.apiUrl(), hotelId, token));
//     QObject::connect(&reader, &HubReader::note, ...);
//     co_await reader.connect(); // throws HubFailure
//     QObject::connect(&reader, &HubReader::ended, ...);

#include "changed_note.h"
#include "hub_stream.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <exception>
#include <optional>

// Declared here so that this header stays readable to moc.
namespace QCoro {
template <typename T> class Task;
}

class PhaseGate;
class QWebSocket;
class Timer;

// Why connect failed; the same text the reader ended with.
class HubFailure : public std::exception {
public:
    explicit HubFailure(QString reason);
    const QString &reason() const { return text; }
    const char *what() const noexcept override { return utf8.constData(); }

private:
    QString text;
    QByteArray utf8;
};

class HubReader : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds openLimit{15};
    static constexpr std::chrono::seconds handshakeLimit{15};
    static constexpr std::chrono::seconds pingInterval{15};
    static constexpr std::chrono::seconds silenceCheckInterval{5};
    static constexpr std::chrono::seconds silenceLimit{40};

    // Nothing is opened yet. The address carries the access token: never log it.
    explicit HubReader(QUrl uri, QObject *parent = nullptr);
    ~HubReader() override;

    // Opens the socket and performs the handshake; call once. Completes when the handshake
    // reply was read; throws HubFailure, having ended the reader, when it was not. What came
    // after the reply (notes, a close) reaches listeners connected right after it completes.
    QCoro::Task<void> connect();
    // Sends the close record and ends the reader with no reason.
    void close();

    bool hasEnded() const { return endedAlready; }
    // The reason the reader ended with; none after close() (and while it runs).
    const std::optional<QString> &endReason() const { return reason; }

Q_SIGNALS:
    // Each note of the service, in the order received, from the event loop after its arrival.
    void note(const ChangedNote &note);
    // Once, after the last note, with the reason: none when close() was called, else "silent",
    // "bad frame", "closed by server", the service's error, or the socket's failure.
    void ended(const std::optional<QString> &reason);

private:
    enum class Stage { Created, Opening, Handshake, Connected };

    // Waits until the stage's goal is reached, the reader ends or the limit passes; gives the
    // failure, or none.
    QCoro::Task<std::optional<QString>> passPhase(std::chrono::seconds limit, QString timedOutText);
    bool phasePassed() const;
    void settlePhase();

    void listenToSocket();
    void startKeepAlive();
    void onText(const QString &text);
    void onBinary(const QByteArray &bytes);
    void follow(const QList<HubStream::Event> &events);
    void checkSilence();
    void send(const QJsonObject &record);
    void sendText(const QString &text);
    void end(const std::optional<QString> &why);

    QUrl uri;
    QWebSocket *socket;
    Timer *pingTimer;
    Timer *silenceTimer;
    HubStream stream;
    qint64 lastMessageMs;
    Stage stage = Stage::Created;
    PhaseGate *phaseGate = nullptr;
    bool endedAlready = false;
    std::optional<QString> reason;
};
