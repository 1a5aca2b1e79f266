/*
 * Opens the calendar's panels for other features and builds the home page's card. Each opener
 * wraps its content in a builder that the panel host calls, then waits for the panel to close. The
 * free-rooms panel can close with a stay, which leads on to a new booking; the night sheet gives
 * nothing back. Container and router are held by reference across the wait, so both must outlive
 * the task.
 */
#include "calendar_screens.h"

#include "core/format/l10n_x.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/show_setup_panel.h"
#include "features/bookings/booking_screens.h"
#include "free_rooms_panel.h"
#include "next_nights.h"
#include "night_panel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int freeRoomsWidth = 1000;
constexpr qreal nightSheetShare = 0.9;

// The weak pointer is taken by value, so a submit that arrives after the panel is gone does
// nothing.
QCoro::Task<> bookFrom(QPointer<FreeRoomsPanel> panel)
{
    if (panel)
        panel->book();
    co_return;
}

std::unique_ptr<QWidget> freeRoomsFrame(ProviderContainer &container, const Ctx &ctx, bool sheet, std::optional<QDate> date)
{
    // Made before the frame, because the frame takes both its body and its action buttons from
    // this one panel.
    auto *panel = new FreeRoomsPanel(container, ctx, sheet, date);
    auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
        .help = u"free-rooms"_s,
        .container = &container,
        .sheet = sheet,
        .title = tr2(ctx, u"Free rooms?"_s, u"রুম খালি?"_s),
        .subtitle = tr2(ctx, u"For a guest on the phone: the answer comes as you type"_s,
            u"ফোনে অতিথির জন্য: লিখতে লিখতেই উত্তর"_s),
        .body = panel,
        .actions = panel->actions(),
        .onSubmit = [shown = QPointer(panel)] { return bookFrom(shown); },
        .keyHint = tr2(ctx, u"Enter books · Esc closes"_s, u"Enter চাপলে বুকিং · Esc বন্ধ"_s),
    });
    frame->setObjectName(u"free-rooms-panel"_s);
    return frame;
}

} // namespace

QCoro::Task<> openFreeRooms(ProviderContainer &container, Router &router, QWidget *context, std::optional<QDate> date)
{
    // The opener may be destroyed while the panel is open, so it is watched here and checked again
    // after the wait. Closing without a stay, or a hidden opener, starts no booking.
    const QPointer<QWidget> opener(context);
    const PanelBuilder build = [&container, date](QWidget *at, bool sheet) {
        return freeRoomsFrame(container, Ctx::of(at), sheet, date);
    };
    const std::optional<FreeRoomsStay> stay
        = co_await showSetupPanelAs<FreeRoomsStay>(context, build, { .width = freeRoomsWidth });
    if (stay && opener && opener->isVisible())
        startNewBooking(container, router, opener, stay->date, stay->nights);
}

// No parent is passed to the card, so the caller has to give it one or delete it.
QWidget *nextNightsCard(ProviderContainer &container, Router &router, const Ctx &ctx)
{
    return new TolloraCard(new NextNightsCard(container, router, ctx), { .key = u"home-next-nights"_s });
}

QCoro::Task<> openNightSheet(ProviderContainer &container, Router &router, QWidget *context, QDate date, CalendarRange range)
{
    // Date and range are captured by value; the flag for the layout is ignored because the
    // placement below is always a sheet.
    const PanelBuilder build = [&container, &router, date, range](QWidget *, bool) {
        auto scroll = std::make_unique<FitScroll>(new NightPanelFor(container, router, date, range));
        scroll->setObjectName(u"cal-sheet"_s);
        return scroll;
    };
    co_await showSetupPanel(context, build, { .sheetMaxShare = nightSheetShare, .placement = OverlayPlacement::Sheet });
}
