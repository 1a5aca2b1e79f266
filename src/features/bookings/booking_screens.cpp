#include "booking_screens.h"

#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_state.h"
#include "features/setup/setup_data/setup_dates.h"
#include "features/setup/setup_data/setup_state.h"
#include "features/setup/setup_widgets/panel_frame.h"
#include "features/setup/setup_widgets/show_setup_panel.h"

using namespace Qt::StringLiterals;

namespace {

// Stands in for the booking editor: a window named for it, with what it was opened with.
void openBookingEditor(QWidget *context, std::optional<QDate> date, std::optional<int> length)
{
    QStringList given;
    if (date)
        given.append(u"date: "_s + ymdOf(*date));
    if (length)
        given.append(u"length: "_s + QString::number(*length));
    const PanelBuilder build = [given](QWidget *, bool sheet) -> std::unique_ptr<QWidget> {
        auto frame = std::make_unique<PanelFrame>(
            PanelFrameOptions { .sheet = sheet, .title = u"BookingEditor"_s, .subtitle = given.join(u" · "_s) });
        frame->setObjectName(u"booking-editor"_s);
        return frame;
    };
    showSetupPanel(context, build);
}

} // namespace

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
    openBookingEditor(context, date, length);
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
