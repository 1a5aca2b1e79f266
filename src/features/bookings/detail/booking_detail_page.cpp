/*
 * Frames one booking as a page: a header with back and help, a card with the BookingHolder, and on
 * phones a BookingActionBar below. The holder reports each change of the booking to follow(),
 * which updates the title and creates, feeds or removes the bar. A new context runs the same path,
 * so the layout also follows the window's size.
 */
#include "features/bookings/booking_detail.h"

#include "booking_action_bar.h"
#include "booking_detail_view.h"
#include "booking_drawer.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/help/help_menu_button.h"
#include "core/layout/screen_size.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"
#include "core/state/settled_value.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rise_in.h"
#include "features/bookings/booking_state.h"
#include "features/shell/shell_page.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal phoneTitleSize = 24;
constexpr qreal titleSize = 28;

} // namespace

BookingDetailPage::BookingDetailPage(ProviderContainer &container, Router &router, const QString &bookingId, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , id(bookingId)
    , head(new PageHeader({ .onBack = [&router] { router.go(Location(u"/app/bookings"_s)); },
          .help = u"booking-details"_s,
          .helpButton = headerHelp(container) }))
    , held(new BookingHolder(container, router, bookingId))
    , column(columnOf(this, 0))
{
    setObjectName(u"BookingDetailPage"_s);
    auto *page = new ShellPage(new RiseIn(head, 0), new RiseIn(new TolloraCard(held), 1),
        [this, &container]() -> QCoro::Task<> {
            // The old value has to be dropped first, or the wait could end at once on it. The task
            // finishes when the new value has settled.
            container.invalidate(bookingProvider(id));
            co_await settledValue(container, bookingProvider(id));
        },
        maxWidth);
    column->addWidget(page, 1);
    connect(held, &BookingHolder::bookingChanged, this, [this](const std::optional<Booking> &booking) { follow(booking); });
}

bool BookingDetailPage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // The window may have crossed into or out of the phone class.
        if (const BookingDetail *detail = held->detail())
            follow(detail->booking());
        else
            retitle();
    }
    return handled;
}

// Safe to call repeatedly: an existing bar is given the booking, and a second one is not made. No
// booking or a wider window removes the bar, and clearing the pointer lets a later call make a new
// one.
void BookingDetailPage::follow(const std::optional<Booking> &booking)
{
    number = booking ? std::optional(booking->number) : std::nullopt;
    retitle();
    const bool phone = ScreenSizeX::isPhone(Ctx::of(this));
    if (!booking || !phone) {
        if (bar) {
            bar->deleteLater();
            bar = nullptr;
        }
        return;
    }
    if (bar) {
        bar->setBooking(*booking);
        return;
    }
    bar = new BookingActionBar(container, *booking);
    column->addWidget(bar);
}

void BookingDetailPage::retitle()
{
    const Ctx &ctx = Ctx::of(this);
    const QString bookings = tr2(ctx, u"Bookings"_s, u"বুকিং"_s);
    head->setEyebrow(bookings);
    // Without a booking, the title falls back to the same word as the line above it.
    head->setTitle(number ? BookingWordsX::bookingNo(ctx, *number) : bookings);
    head->setTitleSize(ScreenSizeX::isPhone(ctx) ? phoneTitleSize : titleSize);
}
