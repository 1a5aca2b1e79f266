#pragma once
// One client connection of the fake service: reads HTTP/1.1 requests one after another
// (keep-alive, Content-Length bodies), answers each in order, and hands a WebSocket upgrade
// to the hub before reading any of it. A large answer goes out a slice at a time as the client
// takes it, as a real service streams it, so a client that stops reading stops the sending.

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>

class FakeService;
class QTcpSocket;
class Timer;
struct FakeAnswer;
struct FakeRequest;

class FakeConnection : public QObject {
public:
    // Takes the socket over; both go when the client disconnects.
    FakeConnection(QTcpSocket *socket, FakeService &service, QObject *parent);
    ~FakeConnection() override;

private:
    void readAvailable();
    void handToHub(const FakeRequest &upgrade);
    void serveBuffered();
    void deliverLater(const FakeAnswer &answer, bool keepAlive);
    void deliver(const FakeAnswer &answer, bool keepAlive);
    void sendNextSlice();
    void refuse();

    QTcpSocket *socket;
    FakeService &service;
    QByteArray buffer;
    bool firstRequest = true;
    bool waiting = false; // an answer is delayed or held: later requests wait their turn
    std::unique_ptr<Timer> delay;
    // The body of the answer being streamed and how much of it went.
    QByteArray streaming;
    qsizetype streamed = 0;
    bool closeAfterStream = false;
};

// Reads one request head and body from the front of `bytes`: none while incomplete, a request
// without a method when malformed. `consumed` gives the bytes it took.
std::optional<FakeRequest> parseHttpRequest(const QByteArray &bytes, qsizetype *consumed, bool *keepAlive);
