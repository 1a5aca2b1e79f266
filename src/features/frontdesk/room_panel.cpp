/*
 * Builds what the desk sees and can do for one room of the board, all within the constructor.
 * roomPanelPlan first decides the room's case, and that plan drives the rest: headRow shows the
 * room and its state, FactsCard its facts, caseNote a line of advice, and actionWidget turns the
 * planned actions into widgets in the plan's order. A room out of service stops after the head and
 * its repair box. The helpers share PanelParts, a bundle of references that lasts only while the
 * constructor runs, so a callback must take what it needs out of it.
 */
#include "room_panel.h"

#include "ac_switch/ac_switch_panel.h"
#include "board/room_panel_plan.h"
#include "board/room_words.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/help/window_help.h"
#include "core/state/provider_container.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_pill.h"
#include "desk_openers.h"
#include "features/bookings/booking_screens.h"
#include "features/bookings/booking_tags.h"
#include "features/setup/setup_data/setup_data.h"
#include "frontdesk_widgets/cleaned_button.h"
#include "frontdesk_widgets/room_badge.h"
#include "frontdesk_widgets/room_paint.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal badgeWidth = 64;
constexpr qreal badgeHeight = 60;
// The labels share one fixed width so that the values of all lines start at the same place.
constexpr int labelColumn = 108;
const TextLook panelNameLook { .size = 16, .weight = 700 };
const TextLook panelMutedLook { .size = 12.5 };
const TextLook factLabelLook { .size = 13 };
const TextLook factValueLook { .size = 13.5, .weight = 600 };
const TextLook buttonLook { .size = 14, .weight = 600 };

enum class ButtonKind { Accent, Outlined, Sky };

// The colours are given as a function of the theme's colours, not as fixed values, so the button
// can ask for them again under another theme. `kind` is captured by value because the function
// outlives this call.
ButtonStyle buttonStyle(ButtonKind kind)
{
    return { .radius = 12,
        .padding = { 14, 0, 14, 0 },
        .minimum = { 64, qreal(RoomPanel::buttonHeight) },
        .label = buttonLook,
        .colors = [kind](const TolloraColors &c) {
            switch (kind) {
            case ButtonKind::Accent:
                return ButtonColors { c.accent, Qt::transparent, Qt::white, c.barHover };
            case ButtonKind::Sky:
                return ButtonColors { c.skySoft, c.skyLine, c.skyInk, c.barHover };
            case ButtonKind::Outlined:
                // Outlined leaves the switch for the return below, which also gives the function a
                // result for a value outside the enum.
                break;
            }
            return ButtonColors { c.surface, c.line, c.ink, c.barHover };
        } };
}

class DeskButton final : public PaintedButton {
public:
    DeskButton(const QString &label, const QString &icon, std::function<void()> onTap, ButtonKind kind, const QString &key)
        : PaintedButton(label, icon, std::move(onTap), buttonStyle(kind), nullptr)
    {
        // The key becomes the object name, by which the button can be found among the panel's
        // children.
        setObjectName(key);
    }
};

// The facts of the room: label and value lines, under the booking head when there is one.
class FactsCard final : public QWidget {
public:
    FactsCard(const Ctx &ctx, QList<RoomFact> facts, QWidget *head)
        : facts(std::move(facts))
    {
        setObjectName(u"room-facts"_s);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(14, 12, 14, 12);
        column->setSpacing(6);
        // The head is null when the facts stand without a booking; the card then starts with its
        // first fact.
        if (head)
            column->addWidget(head);
        // `this->` matters here: the parameter of the same name hides the member and has already
        // been moved from, so looping over it could show no facts.
        for (const RoomFact &fact : this->facts) {
            auto *line = new QHBoxLayout;
            line->setSpacing(8);
            auto *label = new TextBlock(fact.label, factLabelLook, &TolloraColors::muted);
            label->setFixedWidth(labelColumn);
            line->addWidget(label, 0, Qt::AlignTop);
            line->addWidget(new TextBlock(fact.value, factValueLook, toneColor(ctx, fact.tone)), 1);
            column->addLayout(line);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The colours are read at each paint, so the box follows the theme without being built
        // again.
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        RoomPaint::paintOutlinedBox(painter, rect(), 14, c.fill, c.line);
    }

private:
    // Plain, Ok and Danger give a pointer to a member of the theme's colours, which can be looked
    // up in whichever theme applies. Late has no such member here and takes its colour from the
    // board's tones for the `ctx` passed in. An unlisted tone falls through to the plain ink.
    static ThemedColor toneColor(const Ctx &ctx, FactTone tone)
    {
        switch (tone) {
        case FactTone::Danger:
            return &TolloraColors::danger;
        case FactTone::Ok:
            return &TolloraColors::ok;
        case FactTone::Late:
            return BoardTones::of(ctx.colors, RoomState::late).fg;
        case FactTone::Plain:
            break;
        }
        return &TolloraColors::ink;
    }

    QList<RoomFact> facts;
};

// The out-of-service box: a build icon and where to put the room back in service.
class RepairBox final : public QWidget {
public:
    explicit RepairBox(const Ctx &ctx)
    {
        setObjectName(u"room-repair"_s);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(10);
        // This empty widget only reserves the icon's place beside the text; paintEvent draws the
        // icon itself. Its corner at 14, 12 and its side of 20 repeat the row's left and top
        // margins and this size, so a change to one needs the same change in the other.
        auto *icon = new QWidget;
        icon->setFixedSize(20, 20);
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(new TextBlock(tr2(ctx, u"Put back in service from Hotel setup › Rooms."_s,
                                         u"হোটেল সেট-আপ › রুম থেকে আবার চালু করুন।"_s),
                           factValueLook, &TolloraColors::danger),
            1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.dangerSoft);
        painter.drawRoundedRect(QRectF(rect()), 12, 12);
        Icon::paint(painter, QRectF(14, 12, 20, 20), u"build"_s, c.danger, 20);
    }
};

// The words take all the spare width, which pushes the due tag to the right edge, level with the
// guest's name. The bottom margin of 6 sets the head apart from the facts below it in the card.
QWidget *guestHead(const Ctx &ctx, const Booking &booking)
{
    auto *head = new QWidget;
    head->setObjectName(u"guest-head"_s);
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 6);
    auto *words = new QVBoxLayout;
    words->setSpacing(2);
    words->addWidget(new TextBlock(booking.name, panelNameLook, &TolloraColors::ink));
    words->addWidget(new TextBlock(BookingWordsX::bookingNo(ctx, booking.number) + u" · "_s
            + L10nX::rooms(ctx, int(booking.roomCount())) + u" · "_s + showMobile(booking.mobile),
        panelMutedLook, &TolloraColors::muted));
    row->addLayout(words, 1);
    row->addWidget(dueTag(ctx, booking), 0, Qt::AlignTop);
    return head;
}

// Holds references only, several of them to locals and parameters of the RoomPanel constructor. It
// must not be kept or captured by a callback that runs after the constructor has returned.
struct PanelParts {
    ProviderContainer &container;
    Router &router;
    QWidget *anchor;
    const BoardData &board;
    const BoardRoom &room;
    const RoomPanelPlan &plan;
    const Ctx &ctx;
    const QDateTime &at;
};

// The widget of one action, or none when its panel is not built yet.
QWidget *actionWidget(const PanelParts &p, RoomAction action)
{
    const Ctx &ctx = p.ctx;
    // Each action except Cleaned and WalkIn reads the booking without testing it, so the plan may
    // list those actions only when it carries a booking. An opener that comes back empty yields
    // nullptr, and the constructor then leaves the action out instead of showing a button that
    // does nothing.
    const std::optional<Booking> &b = p.plan.booking;
    switch (action) {
    case RoomAction::CheckOut: {
        DeskAction open = DeskOpeners::checkOut(p.container, p.anchor, *b);
        // The plan decides whether checking out is the main step now: the button is filled with
        // the accent colour when checkOutFilled is set and outlined otherwise.
        return open ? new DeskButton(tr2(ctx, u"Check out"_s, u"চেক-আউট করুন"_s), u"logout"_s, open,
                          p.plan.checkOutFilled ? ButtonKind::Accent : ButtonKind::Outlined, u"room-check-out"_s)
                    : nullptr;
    }
    case RoomAction::MoveRoom: {
        DeskAction open = DeskOpeners::moveRoom(p.container, p.anchor, *b, p.room.id);
        return open ? new DeskButton(tr2(ctx, u"Move room"_s, u"রুম বদলান"_s), u"swap_horiz"_s, open,
                          ButtonKind::Outlined, u"room-move"_s)
                    : nullptr;
    }
    case RoomAction::StayLonger: {
        DeskAction open = DeskOpeners::stayLonger(p.container, p.anchor, *b);
        return open ? new DeskButton(tr2(ctx, u"Stay longer"_s, u"থাকা বাড়ান"_s), u"nights_stay"_s, open,
                          ButtonKind::Outlined, u"room-stay-longer"_s)
                    : nullptr;
    }
    case RoomAction::AcSwitch: {
        DeskAction open = DeskOpeners::acSwitch(p.container, p.anchor, *b, p.room.id);
        // Tested before anything is built, so the room's AC line never appears without the button
        // under it.
        if (!open)
            return nullptr;
        auto *acLine = new QWidget;
        auto *column = new QVBoxLayout(acLine);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(RoomPanel::actionGap);
        column->addWidget(new AcRoomLine(*b, p.room.id, p.room.roomTypeId, p.at));
        // The button offers the opposite of the present state as the plan sees it. Both forms
        // carry the same object name, so whoever looks the button up need not know which way it
        // switches.
        column->addWidget(p.plan.acTurnsOn
                ? new DeskButton(tr2(ctx, u"AC on from tonight"_s, u"আজ রাত থেকে এসি চালু"_s), u"ac_unit"_s, open,
                      ButtonKind::Sky, u"ac-switch"_s)
                : new DeskButton(tr2(ctx, u"AC off from tonight"_s, u"আজ রাত থেকে এসি বন্ধ"_s), u"mode_fan_off"_s,
                      open, ButtonKind::Sky, u"ac-switch"_s));
        return acLine;
    }
    case RoomAction::TakeMoney: {
        DeskAction open = DeskOpeners::takeMoney(p.container, p.anchor, *b);
        return open ? new DeskButton(tr2(ctx, u"Take money"_s, u"টাকা নিন"_s), u"account_balance_wallet"_s, open,
                          ButtonKind::Outlined, u"room-take-money"_s)
                    : nullptr;
    }
    case RoomAction::CheckIn: {
        DeskAction open = DeskOpeners::checkIn(p.container, p.anchor, *b);
        return open ? new CreateButton(tr2(ctx, u"Check in"_s, u"চেক-ইন করুন"_s), open, false, u"login"_s,
                          u"room-check-in"_s)
                    : nullptr;
    }
    // This action has no opener to test, so it gives a widget whenever the plan lists it. The
    // button takes a list of rooms, here a list of one.
    case RoomAction::Cleaned:
        return new CleanedButton(p.container, ctx, { p.room }, { .wide = true });
    case RoomAction::WalkIn: {
        DeskAction open = DeskOpeners::walkIn(p.container, p.anchor, p.room);
        if (!open)
            return nullptr;
        const QString label = tr2(ctx, u"Walk-in guest"_s, u"ওয়াক-ইন অতিথি"_s);
        // In a free room the walk-in is the main action and gets the filled button; in another
        // case it stays outlined beside that case's own actions. The object name is the same for
        // both.
        if (p.plan.which == RoomCase::Free)
            return new CreateButton(label, open, false, u"directions_walk"_s, u"room-walk-in"_s);
        return new DeskButton(label, u"directions_walk"_s, open, ButtonKind::Outlined, u"room-walk-in"_s);
    }
    case RoomAction::OpenBooking: {
        // The link is clicked long after `p` and the plan are gone. The local references name the
        // container and router themselves, which must outlive the panel, while the booking's id is
        // copied. Capturing `p` or `b` by reference instead would leave the click reading dead
        // objects.
        ProviderContainer &container = p.container;
        Router &router = p.router;
        QWidget *anchor = p.anchor;
        const QString id = b->id;
        auto *link = new LinkButton(tr2(ctx, u"Open booking"_s, u"বুকিং খুলুন"_s),
            [&container, &router, anchor, id] { showBooking(container, router, anchor, id); });
        link->setObjectName(u"room-open-booking"_s);
        return link;
    }
    }
    return nullptr;
}

QWidget *headRow(ProviderContainer &container, const Ctx &ctx, const BoardRoom &room, const SetupData &setup,
    const RoomPanelPlan &plan, const std::function<void()> &onClose)
{
    auto *head = new QWidget;
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new RoomBadge(room.number, plan.state, badgeWidth, badgeHeight), 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(4);
    // A room whose type is not in the setup still gets its panel: a dash stands for the name and
    // the type line is left out.
    const std::optional<RoomType> type = setup.typeOf(room.roomTypeId);
    words->addWidget(new TextBlock(type ? type->name : u"—"_s, panelNameLook, &TolloraColors::ink));
    if (type)
        words->addWidget(new TextBlock(typeLine(ctx, setup, room.roomTypeId), panelMutedLook, &TolloraColors::muted));
    auto *pills = new QHBoxLayout;
    pills->setSpacing(8);
    pills->addWidget(new StatePill(plan.state));
    pills->addWidget(new WindowHelp(container, u"room-board"_s), 1);
    words->addLayout(pills);
    row->addLayout(words, 1);
    // An empty function means that the panel stands where it can't be closed, so no button is made
    // for it.
    if (onClose) {
        auto *close = new TopIconButton(u"close"_s, tr2(ctx, u"Close"_s, u"বন্ধ করুন"_s), onClose);
        close->setObjectName(u"room-panel-close"_s);
        row->addWidget(close, 0, Qt::AlignTop);
    }
    return head;
}

// Arriving reads the booking untested, as the plan must carry one in that case. An empty result,
// from a booking with no note or a case without advice, tells the constructor to add no line at
// all.
QString caseNote(const Ctx &ctx, const RoomPanelPlan &plan, const BoardData &board, const BoardRoom &room,
    const SetupData &setup)
{
    switch (plan.which) {
    case RoomCase::Arriving:
        return plan.booking->note;
    case RoomCase::ToClean:
        return tr2(ctx, u"The guest has left. Tap Cleaned when the room is ready for the next guest."_s,
            u"অতিথি চলে গেছেন। রুম পরের অতিথির জন্য তৈরি হলে “পরিষ্কার হয়েছে” চাপুন।"_s);
    case RoomCase::Free:
        return freeRoomNote(ctx, board, room, setup);
    default:
        return {};
    }
}

} // namespace

RoomPanel::RoomPanel(ProviderContainer &container, Router &router, const BoardData &board, const BoardRoom &room,
    const SetupData &setup, const QDateTime &at, std::function<void()> onClose, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"room-panel-"_s + room.id);
    const Ctx &ctx = Ctx::forMeasuring(parent ? parent : this);
    // Worked out once and passed to each helper, so the badge, the facts and the actions agree on
    // one case and one moment `at`. The current hotel is read, not watched: a later change of it
    // doesn't reach this panel.
    const RoomPanelPlan plan = roomPanelPlan(board, room, setup, at, container.read(currentHotelProvider));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(actionGap);
    column->addWidget(headRow(container, ctx, room, setup, plan, onClose));
    // The layout already puts actionGap between two widgets, so only the difference is added: 14 -
    // 8 = 6, which with the usual 8 makes the headGap of 14 under the head.
    column->addSpacing(headGap - actionGap);
    // Nothing below applies to a room out of service: it gets no facts, note or action buttons,
    // even if the plan were to list some.
    if (plan.which == RoomCase::OutOfService) {
        column->addWidget(new RepairBox(ctx));
        return;
    }
    // The booking is read only in these two cases; in the others the card gets a null head.
    const bool withBooking = plan.which == RoomCase::GuestIn || plan.which == RoomCase::Arriving;
    column->addWidget(new FactsCard(ctx, roomFacts(ctx, plan, board, room, setup, at),
        withBooking ? guestHead(ctx, *plan.booking) : nullptr));
    if (const QString note = caseNote(ctx, plan, board, room, setup); !note.isEmpty())
        column->addWidget(new TextBlock(note, panelMutedLook, &TolloraColors::muted));
    const PanelParts parts { container, router, this, board, room, plan, ctx, at };
    // Move room and Stay longer share one row. It is made when the first of them turns up, so it
    // takes that one's place in the column. If the plan lists check out, move room, stay longer
    // and take money, the column shows check out, then the two side by side, then take money. When
    // only one of the two exists, it fills the row alone.
    QHBoxLayout *pair = nullptr;
    for (const RoomAction action : plan.actions) {
        QWidget *button = actionWidget(parts, action);
        if (!button)
            continue;
        if (action == RoomAction::MoveRoom || action == RoomAction::StayLonger) {
            if (!pair) {
                pair = new QHBoxLayout;
                pair->setSpacing(actionGap);
                column->addLayout(pair);
            }
            pair->addWidget(button, 1);
            continue;
        }
        // An empty alignment lets a button fill the panel's width; the booking link keeps its own
        // width at the left, so that it reads as a link.
        column->addWidget(button, 0, action == RoomAction::OpenBooking ? Qt::AlignLeft : Qt::Alignment());
    }
}
