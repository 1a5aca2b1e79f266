/*
 * Fills the queue of a paused listener with client sockets until one fails to connect in time,
 * which marks the port stalled.
 */
#include "stalled_port.h"

#include "fake_service.h"

#include <QTcpSocket>

namespace {

// The kernel admits a handful at most before the queue is full.
constexpr int maxFillers = 8;
constexpr int connectWaitMs = 200;

} // namespace

StalledPort::StalledPort()
{
    listener.setListenBacklogSize(0);
    if (!listener.listen(QHostAddress::LocalHost, 0))
        return;
    listener.pauseAccepting();
    for (int i = 0; i < maxFillers && !stalled; ++i) {
        auto filler = std::make_unique<QTcpSocket>();
        filler->connectToHost(QHostAddress::LocalHost, listener.serverPort());
        stalled = !filler->waitForConnected(connectWaitMs);
        // The fillers are kept, as destroying one would close its connection.
        fillers.push_back(std::move(filler));
    }
}

// Defaulted here, where QTcpSocket is complete, as unique_ptr needs for deletion.
StalledPort::~StalledPort() = default;

QUrl StalledPort::baseUrl() const { return loopbackUrl(listener.serverPort()); }
