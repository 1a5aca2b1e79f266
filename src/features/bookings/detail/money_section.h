#pragma once
// The money of a booking: what it costs line by line (or the bill's total once a bill is made),
// the payments taken with their removal behind a confirmation, the advance box of a cancelled
// booking, the balance, and whose account it is in.

#include "detail_kit.h"

#include <functional>

// The detail's payment removal: which payment is being asked about and whether a removal runs.
struct PaymentAsk {
    std::optional<QString> asking;
    bool busy = false;
    // Asks about a payment, or with none closes the question.
    std::function<void(std::optional<QString>)> ask;
    std::function<void(const PaymentEntry &)> remove;
};

QWidget *moneySection(const DetailParts &parts, const PaymentAsk &ask);
