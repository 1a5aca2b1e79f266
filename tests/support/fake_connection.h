#pragma once
// One client connection of the fake service: reads HTTP/1.1 requests one after another
// (keep-alive, Content-Length bodies), answers each in order, and hands a WebSocket upgrade
// to the hub before reading any of it.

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
    void refuse();

    QTcpSocket *socket;
    FakeService &service;
    QByteArray buffer;
    bool firstRequest = true;
    bool waiting = false; // an answer is delayed or held: later requests wait their turn
    std::unique_ptr<Timer> delay;
};

// Reads one request head and body from the front of `bytes`: none while incomplete, a request
// without a method when malformed. `consumed` gives the bytes it took.
std::optional<FakeRequest> parseHttpRequest(const QByteArray &bytes, qsizetype *consumed, bool *keepAlive);
