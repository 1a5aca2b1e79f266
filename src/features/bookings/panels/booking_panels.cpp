/*
 * Builds and opens the windows for taking money, cancelling a booking and giving room numbers.
 * Each opener hands a builder to the panel host, which calls it with a widget to read the context
 * from and whether to lay out as a sheet. The builder makes the body panel and wraps it in a
 * PanelFrame, whose submit runs the body's own save. The first two openers return an optional
 * booking from the panel; the room numbers opener only waits for it to end.
 */
#include "booking_panels.h"

#include "cancel_panel.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/show_setup_panel.h"
#include "room_numbers_panel.h"
#include "take_money_panel.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int takeMoneyWidth = 520;
constexpr int cancelWidth = 580;
constexpr int roomNumbersWidth = 900;

QString numbered(const Ctx &ctx, const Booking &booking) { return L10nX::n(ctx, double(booking.number)); }

// The save of a body still there; none once the window is gone.
template <typename Body> SubmitAction savingOf(Body *body)
{
    // QPointer becomes null when the widget is destroyed, so a submit arriving after that does
    // nothing instead of calling into a deleted body.
    return [held = QPointer<Body>(body)]() -> QCoro::Task<> {
        if (held)
            co_await held->save();
    };
}

// The button that takes the money belongs to the body and is only placed among the frame's actions
// here.
std::unique_ptr<QWidget> takeMoneyWindow(
    ProviderContainer &container, const Ctx &ctx, bool sheet, const Booking &booking, const QStringList &modes)
{
    auto *body = new TakeMoneyPanel(container, ctx, booking, modes);
    auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
        .help = u"money-and-dues"_s,
        .container = &container,
        .sheet = sheet,
        .title = tr2(ctx, u"Take money · Booking "_s + numbered(ctx, booking), u"টাকা নিন · বুকিং "_s + numbered(ctx, booking)),
        .body = body,
        .actions = { new OutlinedCloseButton, body->takeButton() },
        .onSubmit = savingOf(body),
        .bodyFitsBoth = true,
    });
    frame->setObjectName(u"take-money-window"_s);
    return frame;
}

// The body does not supply these buttons: Keep asks the panel to close without saving, and the
// save reaches the frame through onSubmit.
std::unique_ptr<QWidget> cancelWindow(ProviderContainer &container, const Ctx &ctx, bool sheet, const Booking &booking)
{
    auto *body = new CancelPanel(container, ctx, booking);
    auto *keep = new OutlineButton(tr2(ctx, u"Keep booking"_s, u"বুকিং থাকুক"_s), [body] { askToClose(body); });
    keep->setObjectName(u"cancel-keep"_s);
    // Created with an empty handler; the cancelling itself is in the body's save.
    auto *go = new DangerButton(tr2(ctx, u"Cancel booking"_s, u"বুকিং বাতিল করুন"_s), {});
    go->setObjectName(u"cancel-go"_s);
    const QString number = numbered(ctx, booking);
    // Enter is kept from submitting, so a stray key press does not cancel the booking, and the key
    // hint names Esc alone.
    auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
        .help = u"booking-details"_s,
        .container = &container,
        .sheet = sheet,
        .title = tr2(ctx, u"Cancel booking "_s + number + u'?', u"বুকিং "_s + number + u" বাতিল করবেন?"_s),
        .body = body,
        .actions = { keep, go },
        .onSubmit = savingOf(body),
        .enterSubmits = false,
        .keyHint = tr2(ctx, u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s),
        .bodyFitsBoth = true,
    });
    frame->setObjectName(u"cancel-window"_s);
    return frame;
}

// The subtitle for room numbers: name, dates and length of stay, joined by dots.
QString stayWords(const Ctx &ctx, const Booking &booking)
{
    return booking.name + u" · "_s + BookingWordsX::dayRange(ctx, booking.checkIn.date(), booking.checkOut.date())
           + u" · "_s + BookingWordsX::stayLength(ctx, booking.kind, booking.length);
}

// The count label and the save button are made here because their place depends on the layout,
// then lent to the body, which has the numbers they depend on.
std::unique_ptr<QWidget> roomNumbersWindow(ProviderContainer &container, const Ctx &ctx, bool sheet, const Booking &booking)
{
    auto *body = new RoomNumbersPanel(container, ctx, booking);
    // Starts empty; its text is left to the body, which receives the label through setFoot.
    auto *count = new KitLabel({}, 13, QFont::DemiBold, &TolloraColors::ink);
    count->setObjectName(u"numbers-count"_s);
    auto *save = new BusyCreateButton(tr2(ctx, u"Save room numbers"_s, u"রুম নম্বর সেভ করুন"_s), {},
        BusyCreateButton::Options { .plain = true, .wide = sheet });
    save->setObjectName(u"numbers-save"_s);
    if (sheet)
        count->setAlignment(Qt::AlignCenter);
    // A sheet puts the count among its actions and has no Close button; a window puts it in
    // `leading` and offers Close. The two choices must stay in step, since a widget has one parent
    // and cannot stand in both places.
    QList<QWidget *> actions = sheet ? QList<QWidget *> { count, save } : QList<QWidget *> { new OutlinedCloseButton, save };
    auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
        .help = u"room-numbers"_s,
        .container = &container,
        .sheet = sheet,
        .title = tr2(ctx, u"Room numbers · Booking "_s + numbered(ctx, booking),
            u"রুম নম্বর · বুকিং "_s + numbered(ctx, booking)),
        .subtitle = stayWords(ctx, booking),
        .body = body,
        .actions = actions,
        .leading = sheet ? nullptr : count,
        .onSubmit = savingOf(body),
    });
    // Needed before the window is shown, as the body has no other hold on this label and button.
    body->setFoot(count, save);
    frame->setObjectName(u"room-numbers-window"_s);
    return frame;
}

} // namespace

// The booking and the modes come by value, so they stay valid in the coroutine while the panel is
// open, whatever the caller does with its own. The container is only referenced and must outlive
// the panel.
QCoro::Task<std::optional<Booking>> openTakeMoney(
    ProviderContainer &container, QWidget *context, Booking booking, QStringList paymentModes)
{
    // Copies the booking and the modes into the builder, and reads the context from the widget it
    // is given, not from the one that opened the panel.
    const PanelBuilder build = [&container, booking, paymentModes](QWidget *at, bool sheet) {
        return takeMoneyWindow(container, Ctx::of(at), sheet, booking, paymentModes);
    };
    auto shown = showSetupPanelAs<Booking>(context, build, { .width = takeMoneyWidth });
    co_return co_await shown;
}

// Works like openTakeMoney: the caller gets the booking the panel closed with, or an empty
// optional when it closed without one.
QCoro::Task<std::optional<Booking>> openCancelBooking(ProviderContainer &container, QWidget *context, Booking booking)
{
    const PanelBuilder build = [&container, booking](QWidget *at, bool sheet) {
        return cancelWindow(container, Ctx::of(at), sheet, booking);
    };
    auto shown = showSetupPanelAs<Booking>(context, build, { .width = cancelWidth });
    co_return co_await shown;
}

QCoro::Task<> openRoomNumbers(ProviderContainer &container, QWidget *context, Booking booking)
{
    const PanelBuilder build = [&container, booking](QWidget *at, bool sheet) {
        return roomNumbersWindow(container, Ctx::of(at), sheet, booking);
    };
    // The untyped variant, since no booking is handed back; a caller that awaits this learns only
    // that the panel has ended.
    auto shown = showSetupPanel(context, build, { .width = roomNumbersWidth });
    co_await shown;
}
