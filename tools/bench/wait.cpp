/*
 * Waits for a condition without stopping the event loop, either by sleeping in short spans or by
 * turning the loop without rest. Both waits test the condition before the deadline, so even a
 * limit of zero gets one test.
 */
#include "wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

using namespace std::chrono_literals;

bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        runFor(20ms);
    }
    return true;
}

bool spinUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Returns at once when nothing is pending, so this keeps a processor busy in exchange for
        // noticing the end without a 20 ms delay.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}
