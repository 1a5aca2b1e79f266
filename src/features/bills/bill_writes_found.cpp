/*
 * Compares a fresh reading of a bill or booking with what the caller knew before the write. Sums
 * are compared in whole paise, so the rounding of doubles can't tip the answer. Parameters come by
 * value because a coroutine goes on after its caller's expression has ended, when a reference
 * could dangle.
 */
#include "bill_writes_found.h"

#include "bill_api.h"
#include "bill_money.h"
#include "features/bookings/booking.h"
#include "features/bookings/booking_api.h"

QCoro::Task<std::optional<QList<PayPart>>> paymentFound(
    std::shared_ptr<BillApi> api, QList<DueBefore> bills, double amount)
{
    QList<PayPart> parts;
    qint64 fallen = 0;
    for (const DueBefore &before : bills) {
        auto reading = api->get(before.billId);
        const Bill now = co_await reading;
        const qint64 fall = paiseOf(before.due) - paiseOf(now.due);
        // The fall is signed, so a due that rose lowers the total. Dues of 300 and 400 that now
        // read 0 and 200 fell by 300 and 200, which matches an amount of 500 and gives two parts.
        fallen += fall;
        if (fall > 0)
            parts.append({ .amount = double(fall) / 100, .billId = before.billId, .number = now.number });
    }
    if (fallen != paiseOf(amount))
        co_return std::nullopt;
    co_return parts;
}

QCoro::Task<std::optional<Bill>> giveBackFound(std::shared_ptr<BillApi> api, QString billId, double giveBackBefore, double amount)
{
    auto reading = api->get(billId);
    const Bill now = co_await reading;
    if (paiseOf(giveBackBefore) - paiseOf(now.giveBack) != paiseOf(amount))
        co_return std::nullopt;
    co_return now;
}

QCoro::Task<std::optional<Bill>> cancelFound(std::shared_ptr<BillApi> api, QString billId)
{
    auto reading = api->get(billId);
    const Bill now = co_await reading;
    if (!now.cancelled())
        co_return std::nullopt;
    co_return now;
}

QCoro::Task<std::optional<Bill>> changeFound(std::shared_ptr<BillApi> api, Bill before)
{
    auto reading = api->get(before.id.value_or(QString()));
    const Bill now = co_await reading;
    // Only the number of edits is looked at: 2 before and 3 now counts as stored.
    if (now.edits.size() <= before.edits.size())
        co_return std::nullopt;
    co_return now;
}

QCoro::Task<std::optional<Bill>> madeFound(std::shared_ptr<BillApi> api, std::shared_ptr<BookingApi> bookings, QString bookingId)
{
    auto readingBooking = bookings->get(bookingId);
    const Booking booking = co_await readingBooking;
    // The booking has to be read first, as it is what names the bill to fetch.
    const std::optional<BookingBill> standing = booking.bill();
    if (!standing)
        co_return std::nullopt;
    auto readingBill = api->get(standing->id);
    co_return co_await readingBill;
}

QCoro::Task<std::optional<Booking>> advanceFound(
    std::shared_ptr<BookingApi> bookings, QString bookingId, double advanceBefore, QString how, double amount)
{
    auto reading = bookings->get(bookingId);
    const Booking now = co_await reading;
    qint64 held = 0;
    for (const PaymentEntry &payment : now.payments)
        held += paiseOf(payment.amount);
    const std::optional<BookingBill> standing = now.bill();
    // For "back", an advance of 1000 with payments now adding up to 400 matches an amount of 600.
    // "move" also asks that there was an advance, or a booking that never held money would pass as
    // moved. A `how` other than "keep" or "move" is judged as given back.
    const bool found = how == u"keep" ? standing && standing->kind == u"charge"
        : how == u"move"              ? held == 0 && paiseOf(advanceBefore) > 0
                                      : paiseOf(advanceBefore) - held == paiseOf(amount);
    if (!found)
        co_return std::nullopt;
    co_return now;
}
