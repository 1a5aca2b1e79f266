#pragma once
// A loopback port whose connections never complete: it listens with no room in its queue,
// never accepts, and the one connection that fits is taken by a filler, so the kernel drops
// every further connection request. For tests of the connect limit.

#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <vector>

class QTcpSocket;

class StalledPort {
public:
    StalledPort();
    ~StalledPort();

    // False when the queue could not be filled, so connects might still complete here.
    bool isStalled() const { return stalled; }
    QUrl baseUrl() const;

private:
    QTcpServer listener;
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    bool stalled = false;
};
