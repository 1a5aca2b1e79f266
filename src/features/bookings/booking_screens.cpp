/*
 * Leads from a screen into the booking editor and on to the saved booking. startNewBooking checks
 * the permission and the setup, then starts editThenShow, which waits for the editor and calls
 * showBooking. Since the user may leave the screen during that wait, widgets are checked again
 * before use.
 */
#include "booking_screens.h"

#include "core/async/alive.h"
#include "core/async/clock.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/overlay/overlay_host.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/setup_data/setup_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The editor, then the saved booking, and for "numbers" its room-numbers window.
QCoro::Task<> editThenShow(ProviderContainer &container, Router &router, QWidget *context, EditorStart start)
{
    const Alive alive(context);
    // The root under the panels outlives the calling screen, which showing the booking may
    // replace, and carries the context the window reads its words from.
    const QPointer<QWidget> root = OverlayHost::rootFor(context);
    auto editing = openBookingEditor(container, context, std::move(start));
    const std::optional<EditorResult> ended = co_await editing;
    // Stops when the editor gave no result, when the calling widget is gone, or when the booking
    // has no id to show.
    if (!ended || !alive || ended->booking.id.isEmpty())
        co_return;
    showBooking(container, router, context, ended->booking.id);
    // From here only `root` may be used, as showBooking may have replaced the screen behind
    // `context`. The QPointer is null if the root was destroyed too.
    if (ended->action != EditorAction::numbers || !root)
        co_return;
    auto numbering = openRoomNumbers(container, root, ended->booking);
    co_await numbering;
}

} // namespace

void startNewBooking(ProviderContainer &container, Router &router, QWidget *context, std::optional<QDate> date,
    std::optional<int> length)
{
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    if (!hotel || !hotel->can(u"booking.create"_s))
        return;
    const AsyncValue<SetupData> setup = container.read(setupProvider);
    // Only a loaded setup of this same hotel can turn the user away. While it is loading, failed
    // without a value, or still another hotel's, the editor opens.
    if (setup.hasValue() && setup.value().hotelId() == hotel->id() && !setup.value().roomsReady()) {
        Toast::show(context,
            tr2(Ctx::of(context), u"Add rooms and prices first. Then bookings can start."_s,
                u"আগে রুম ও ভাড়া যোগ করুন। তারপর বুকিং নেওয়া যাবে।"_s));
        router.go(Location(u"/app/setup"_s));
        return;
    }
    EditorStart start { .date = date };
    if (length) {
        // A draft is made only to carry the length; without a date it starts today by the app's
        // Clock.
        BookingDraft draft(date.value_or(Clock::current().now().date()));
        draft.length = *length;
        start.draft = draft;
    }
    // The task is not awaited, so this function can return while the editor is open. The container
    // and the router are held by reference and must outlive it.
    editThenShow(container, router, context, std::move(start));
}

void showBooking(ProviderContainer &container, Router &router, QWidget *context, const QString &id)
{
    if (ScreenSizeX::isDesktop(Ctx::of(context))) {
        // Selected before the move, so the list already finds its booking when it opens.
        container.notifier(selectedBookingProvider).set(id);
        router.go(Location(u"/app/bookings"_s));
        return;
    }
    router.go(Location(u"/app/bookings/"_s + id));
}
