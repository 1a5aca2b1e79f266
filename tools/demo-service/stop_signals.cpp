/*
 * Turns SIGTERM and SIGINT into stopAsked on the event loop. The constructor makes the socket pair
 * and its notifier before it installs the handlers, so a signal finds a valid socket to write to.
 * The pair is global because a signal handler receives no object.
 */
#include "stop_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int wakeSockets[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeSockets[0], &byte, 1);
}

void handle(int signal, void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    // On failure neither handler is installed and the notifier stays null, which tells the
    // destructor to undo nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeSockets) != 0) {
        qWarning("demo service: SIGTERM and SIGINT will not stop it cleanly");
        return;
    }
    notifier = new QSocketNotifier(wakeSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(wakeSockets[1], &byte, 1);
        Q_EMIT stopAsked();
    });
    handle(SIGTERM, onSignal);
    handle(SIGINT, onSignal);
}

StopSignals::~StopSignals()
{
    if (!notifier)
        return;
    // The default actions return before the sockets close, so a late signal does not write to a
    // closed descriptor.
    handle(SIGTERM, SIG_DFL);
    handle(SIGINT, SIG_DFL);
    ::close(wakeSockets[0]);
    ::close(wakeSockets[1]);
}
