/*
 * Sends a booking write and sorts out what happened while the panel waited. The exception is kept
 * past the try block because the action key must be settled with it, null meaning success, before
 * any result is shown.
 */
#include "panel_parts.h"

#include "core/async/alive.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_state.h"

QCoro::Task<std::optional<Booking>> writeBooking(
    ProviderContainer &container, QWidget *panel, ActionKey &action, BookingWrite write)
{
    const Alive alive(panel);
    const std::shared_ptr<BookingApi> api = container.read(bookingApiProvider);
    const WriteKey key = action.keyFor(write.draft);
    std::optional<Booking> answer;
    std::exception_ptr failed;
    QString failure;
    try {
        if (!api)
            throw std::runtime_error("error");
        auto sending = write.send(*api, key);
        answer = co_await sending;
    } catch (const std::exception &error) {
        failed = std::current_exception();
        failure = alive ? errorText(Ctx::of(panel), error) : QString();
    }
    // In the callers the key belongs to the panel, so neither may be touched once the panel is
    // gone.
    if (!alive)
        co_return std::nullopt;
    action.settle(failed);
    // Comes before the visibility check, so an unconfirmed write is read again even when the panel
    // was hidden meanwhile.
    if (action.isUnconfirmed())
        refreshBookings(container, write.bookingId);
    if (!panel->isVisible())
        co_return std::nullopt;
    if (!answer) {
        Toast::show(panel, failure, true);
        co_return std::nullopt;
    }
    refreshBookings(container, answer->id);
    co_return answer;
}
