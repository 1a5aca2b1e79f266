#pragma once
// A bill write that got no sure answer may have been stored: these read back what it would have
// changed and give the write's answer when that shows it was stored, else none. The writes' own
// windows look here before they offer to send the write again. A plain header: it carries QCoro
// tasks.

#include "bill.h"
#include "bill_answers.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class BillApi;
class BookingApi;
struct Booking;

// A bill's due as the window showed it when the money was taken.
struct DueBefore {
    QString billId;
    double due = 0;
};

// Taken over `bills`: their dues went down by `amount` in all, each bill's part its fall.
QCoro::Task<std::optional<QList<PayPart>>> paymentFound(
    std::shared_ptr<BillApi> api, QList<DueBefore> bills, double amount);
// Given back from a bill that had `giveBackBefore` to give back: that went down by `amount`.
QCoro::Task<std::optional<Bill>> giveBackFound(std::shared_ptr<BillApi> api, QString billId, double giveBackBefore, double amount);
QCoro::Task<std::optional<Bill>> cancelFound(std::shared_ptr<BillApi> api, QString billId);
// A change of `before`: the bill holds one change more.
QCoro::Task<std::optional<Bill>> changeFound(std::shared_ptr<BillApi> api, Bill before);
// A bill made for a booking that had none standing: the booking now has one.
QCoro::Task<std::optional<Bill>> madeFound(std::shared_ptr<BillApi> api, std::shared_ptr<BookingApi> bookings, QString bookingId);
// A cancelled booking's advance of `advanceBefore` settled `how`: given back ("back", its money
// down by `amount`), moved ("move", its money down to nothing) or kept ("keep", a charge bill).
QCoro::Task<std::optional<Booking>> advanceFound(
    std::shared_ptr<BookingApi> bookings, QString bookingId, double advanceBefore, QString how, double amount);
