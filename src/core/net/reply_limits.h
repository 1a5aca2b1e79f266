#pragma once

#include "core/async/clock.h"

#include <chrono>

class QNetworkReply;

// Ends the connect phase at the first sign of a connection, then allows each stretch without
// progress the receive limit; a limit reached aborts the reply, which then counts as no answer.
// An answer that says or grows past `sizeLimit` bytes is aborted too, before it is read whole.
class ReplyLimits {
public:
    ReplyLimits(QNetworkReply *reply, std::chrono::milliseconds connectLimit, std::chrono::milliseconds receiveLimit,
        qint64 sizeLimit);

    bool limitReached() const { return reached; }
    bool tooLarge() const { return oversized; }

private:
    Timer timer;
    bool reached = false;
    bool oversized = false;
};
