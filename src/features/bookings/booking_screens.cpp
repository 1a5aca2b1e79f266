#include "booking_screens.h"

#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/setup_data/setup_state.h"

using namespace Qt::StringLiterals;

void startNewBooking(ProviderContainer &container, Router &router, QWidget *context, std::optional<QDate> date,
    std::optional<int> length)
{
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    if (!hotel || !hotel->can(u"booking.create"_s))
        return;
    const AsyncValue<SetupData> setup = container.read(setupProvider);
    if (setup.hasValue() && setup.value().hotelId() == hotel->id() && !setup.value().roomsReady()) {
        Toast::show(context,
            tr2(Ctx::of(context), u"Add rooms and prices first. Then bookings can start."_s,
                u"আগে রুম ও ভাড়া যোগ করুন। তারপর বুকিং নেওয়া যাবে।"_s));
        router.go(Location(u"/app/setup"_s));
        return;
    }
    BookingDraft draft(date.value_or(Clock::current().now().date()));
    if (length)
        draft.length = *length;
    openBookingEditor(container, context, EditorStart { .draft = draft });
}

void showBooking(ProviderContainer &container, Router &router, QWidget *context, const QString &id)
{
    if (ScreenSizeX::isDesktop(Ctx::of(context))) {
        container.notifier(selectedBookingProvider).set(id);
        router.go(Location(u"/app/bookings"_s));
        return;
    }
    router.go(Location(u"/app/bookings/"_s + id));
}
