#pragma once

#include "core/async/clock.h"

#include <chrono>

class QNetworkReply;

// Ends the connect phase at the first sign of a connection, then allows each stretch without
// progress the receive limit; a limit reached aborts the reply, which then counts as no answer.
class ReplyLimits {
public:
    ReplyLimits(QNetworkReply *reply, std::chrono::milliseconds connectLimit, std::chrono::milliseconds receiveLimit);

    bool limitReached() const { return reached; }

private:
    Timer timer;
    bool reached = false;
};
