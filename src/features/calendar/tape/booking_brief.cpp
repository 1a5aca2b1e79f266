/*
 * Shows a short summary of one booking and then does what the user picked in it. openBookingBrief
 * opens the panel made by briefWindow; each action button closes that panel with a BriefChoice as
 * its result, and the coroutine acts on it only after the window is gone. "Open booking" needs
 * just the id, while giving rooms first fetches the full booking. Each wait can outlast the
 * calling widget, so that widget is held in a QPointer and tested again afterwards.
 */
#include "booking_brief.h"

#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/room_numbers.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/toast.h"
#include "features/bookings/booking_api.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/calendar/night_words.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int briefWidth = 460;
const TextLook briefMainLook { .size = 14.5, .weight = 600, .lineHeight = 1.3 };
const TextLook briefLineLook { .size = 13, .lineHeight = 1.3 };

// Travels through the panel's result as an int and is cast back in openBookingBrief, so both ends
// must use this enum.
enum class BriefChoice { open, giveRooms };

qint64 waitingRooms(const CalBooking &booking)
{
    qint64 waiting = 0;
    // A run without a room id stands for `rooms` rooms at once, so the counts are added up: one
    // run on room 101 and one roomless run of 2 give 2.
    for (const CalRun &run : booking.runs)
        if (!run.roomId)
            waiting += run.rooms;
    return waiting;
}

bool offersRooms(ProviderContainer &container, const CalBooking &booking)
{
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // Three things must hold: a room still waits, toCheckIn is above zero, and the current hotel
    // grants "booking.edit". `hotel` is tested before it is read, so with no current hotel the
    // button is left out.
    return waitingRooms(booking) > 0 && booking.toCheckIn > 0 && hotel && hotel->can(u"booking.edit"_s);
}

QWidget *briefBody(const Ctx &ctx, const CalBooking &booking, const SetupData &setup)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new TextBlock(calLinesWords(ctx, booking, setup), briefMainLook, &TolloraColors::ink));
    auto *rooms = new TextBlock(briefRoomsLine(ctx, booking, setup), briefLineLook, &TolloraColors::muted);
    rooms->setObjectName(u"cal-brief-rooms"_s);
    column->addWidget(rooms);
    if (!booking.mobile.isEmpty())
        column->addWidget(new TextBlock(showMobile(booking.mobile), briefLineLook, &TolloraColors::muted));
    return body;
}

std::unique_ptr<QWidget> briefWindow(
    ProviderContainer &container, const Ctx &ctx, bool sheet, const CalBooking &booking, const SetupData &setup)
{
    auto window = std::make_shared<QPointer<QWidget>>();
    // Makes the click handler for one choice. The window is looked up at the click through the
    // shared holder, since the buttons are built before the frame that contains them.
    const auto choose = [window](BriefChoice choice) {
        return [window, choice] {
            if (*window)
                Overlay::close(*window, QVariant::fromValue(int(choice)));
        };
    };
    QList<QWidget *> actions;
    auto *open = new SmallButton(tr2(ctx, u"Open booking"_s, u"বুকিং খুলুন"_s), choose(BriefChoice::open));
    open->setObjectName(u"cal-open-booking"_s);
    actions.append(open);
    if (offersRooms(container, booking)) {
        actions.append(new CreateButton(tr2(ctx, u"Give room numbers"_s, u"রুম নম্বর দিন"_s), choose(BriefChoice::giveRooms),
            true, u"key"_s, u"cal-give-rooms"_s));
    }
    const QString sub = u"#"_s + L10nX::n(ctx, double(booking.number)) + u" · "_s
        + BookingWordsX::dayRange(ctx, booking.checkIn.date(), booking.checkOut.date()) + u" · "_s
        + BookingWordsX::stayLength(ctx, booking.kind, booking.nights.size());
    auto frame = std::make_unique<PanelFrame>(PanelFrameOptions {
        .help = u"free-rooms"_s,
        .container = &container,
        .sheet = sheet,
        .title = booking.name,
        .subtitle = sub,
        .body = briefBody(ctx, booking, setup),
        .actions = actions,
        // Nothing here is saved.
        .enterSubmits = false,
        .keyHint = tr2(ctx, u"Esc closes"_s, u"Esc চাপলে বন্ধ"_s),
    });
    frame->setObjectName(u"cal-brief"_s);
    *window = frame.get();
    return frame;
}

} // namespace

QString briefRoomsLine(const Ctx &ctx, const CalBooking &booking, const SetupData &setup)
{
    QStringList given;
    // A room may appear in several runs, so its number is added once; an id the setup doesn't know
    // is passed over. Runs on 101, 101 and 102 plus one waiting room give "Rooms 101–102 · 1 not
    // given a room yet".
    for (const CalRun &run : booking.runs)
        if (run.roomId)
            if (const std::optional<Room> room = setup.room(*run.roomId); room && !given.contains(room->number))
                given.append(room->number);
    const qint64 waiting = waitingRooms(booking);
    QString line;
    if (!given.isEmpty())
        line = givenRoomsWords(ctx, given);
    if (!given.isEmpty() && waiting > 0)
        line += u" · "_s;
    // The count appears only after given rooms. Without any, the fixed sentence stands alone, and
    // with no room waiting either the line stays empty.
    if (waiting > 0)
        line += given.isEmpty() ? tr2(ctx, u"Room not given yet"_s, u"রুম এখনো দেওয়া হয়নি"_s)
                                : L10nX::n(ctx, double(waiting))
                + tr2(ctx, u" not given a room yet"_s, u"টির রুম এখনো দেওয়া হয়নি"_s);
    return line;
}

// The booking and setup are taken by value: the panel is built from them and the id is used after
// the wait, when the caller's own copies may be gone.
QCoro::Task<> openBookingBrief(
    ProviderContainer &container, Router &router, QWidget *context, CalBooking booking, SetupData setup)
{
    QPointer<QWidget> owner = context;
    const PanelBuilder build = [&container, booking, setup](QWidget *at, bool sheet) {
        return briefWindow(container, Ctx::of(at), sheet, booking, setup);
    };
    const std::optional<QVariant> chosen = co_await showSetupPanel(context, build, { .width = briefWidth });
    // No result means the window closed without a choice, so nothing more opens.
    if (!owner || !chosen)
        co_return;
    if (BriefChoice(chosen->toInt()) == BriefChoice::open) {
        showBooking(container, router, owner, booking.id);
        co_return;
    }
    const std::shared_ptr<BookingApi> api = container.read(bookingApiProvider);
    std::optional<Booking> full;
    try {
        // The calendar's record is not the full Booking the room panel takes, so that is fetched
        // here. A failure ends in an error toast, which keeps `full` from being read empty below.
        full = co_await api->get(booking.id);
    } catch (const std::exception &error) {
        if (owner)
            Toast::show(owner->window(), errorText(Ctx::of(owner), error), true);
        co_return;
    }
    if (owner)
        co_await openRoomNumbers(container, owner, std::move(*full));
}
