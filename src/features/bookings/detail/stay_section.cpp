/*
 * Builds the Stay section of a booking's detail and the mark for its head. staySection stacks the
 * desk's buttons, a row for each checked-in stay, a row for each room still waiting, and a box for
 * the numbers yet to be given. Both kinds of row go through stayRow, which only lays out what its
 * callers have decided. The check-in, check-out, stay-longer and move buttons appear when the plan
 * allows them and DeskOpeners also returns an action.
 */
#include "stay_section.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"
#include "core/widgets/controls/link_button.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_pill.h"
#include "core/widgets/wrap_row.h"
#include "features/bookings/booking_tags.h"
#include "features/bookings/booking_words.h"
#include "features/bookings/panels/booking_panels.h"
#include "features/frontdesk/desk_openers.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int stayBadgeWidth = 48;
constexpr int stayRowGap = 8;
const TextLook stayTypeLook { .size = 14, .weight = 600 };
const TextLook stayLineLook { .size = 12.5, .lineHeight = 1.35 };
const TextLook stayWordsLook { .size = 14, .weight = 700 };

// The move button of a room row: a swap icon in the link colour, named by its tooltip.
class MoveRoomButton final : public PaintedButton {
public:
    MoveRoomButton(const QString &tooltip, std::function<void()> onTap)
        : PaintedButton({}, u"swap_horiz"_s, std::move(onTap),
            { .radius = 10,
                .minimum = { 40, 40 },
                .iconSize = 20,
                .colors = [](const TolloraColors &c) { return ButtonColors { Qt::transparent, Qt::transparent, c.link, c.barHover }; } },
            nullptr)
    {
        // The tooltip has to be set first, since spokenName() reads it. The refresh belongs in
        // this constructor, because a virtual call made from the base constructor would not reach
        // the override below.
        setToolTip(tooltip);
        refreshSpokenName();
    }

protected:
    QString spokenName() const override { return toolTip(); }
};

// "Front Desk" gives "Front"; a name without a space comes back whole, and an empty one stays
// empty.
QString firstWord(const QString &name) { return name.section(u' ', 0, 0); }

// The room type's name from the setup, else from the booking's line of that type, else "—".
QString typeWords(const DetailParts &p, const QString &roomTypeId)
{
    if (p.setup)
        if (const std::optional<RoomType> type = p.setup->typeOf(roomTypeId))
            return type->name;
    const auto line = std::find_if(p.booking.lines.cbegin(), p.booking.lines.cend(),
        [&](const BookingLine &l) { return l.roomTypeId == roomTypeId; });
    return line != p.booking.lines.cend() ? line->roomTypeName : u"—"_s;
}

// mark and action may be null and are then left out. The object name is built from the room
// number.
QWidget *stayRow(const QString &number, const QString &type, QWidget *mark, const QString &second, QWidget *action)
{
    auto *content = new QWidget;
    QHBoxLayout *row = rowOf(content, 12);
    row->addWidget(roomChip(number, stayBadgeWidth, true), 0, Qt::AlignVCenter);
    auto *words = new QVBoxLayout;
    words->setSpacing(3);
    WrapRow *head = nullptr;
    // wrapping() sets head, so nothing can be added to it before this call.
    QWidget *headBox = wrapping(head, 8);
    head->addWidget(new TextBlock(type, stayTypeLook, &TolloraColors::ink));
    if (mark)
        head->addWidget(mark);
    words->addWidget(headBox);
    words->addWidget(new TextBlock(second, stayLineLook, &TolloraColors::muted));
    row->addLayout(words, 1);
    if (action)
        row->addWidget(action, 0, Qt::AlignVCenter);
    auto *box = new DetailBox(content);
    box->setObjectName(u"stay-row-"_s + number);
    return box;
}

// Judged by the booking's check-out and not by the stay, so all open rooms of a booking show the
// same state.
QWidget *openStayMark(const DetailParts &p, const RoomStay &)
{
    const QDateTime out = p.booking.checkOut;
    // The late test must come first. With check-out at 11:00 on the 5th, a room is staying on the
    // 4th, leaving on the 5th until 10:59, and late from 11:00; with the tests swapped it would
    // still read as leaving that afternoon.
    const QString state = p.now >= out ? RoomState::late : out.date() == p.now.date() ? RoomState::leaving : RoomState::staying;
    return new StatePill(state);
}

QString stayLine(const Ctx &ctx, const Booking &booking, const RoomStay &stay)
{
    // The arrival is read from the stay that firstOf returns, while the move and the departure
    // come from the stay passed in, so the pieces can describe two different records.
    const RoomStay first = booking.firstOf(stay);
    QStringList pieces;
    pieces << tr2(ctx, u"In "_s, u"এসেছেন "_s) + BookingWordsX::dayTime(ctx, first.in) + u" · "_s + firstWord(first.inBy);
    if (stay.movedFrom)
        pieces << tr2(ctx, u"Moved from "_s + *stay.movedFrom, *stay.movedFrom + u" থেকে এসেছেন"_s);
    if (stay.out)
        pieces << tr2(ctx, u"Out "_s, u"গেছেন "_s) + BookingWordsX::dayTime(ctx, *stay.out) + u" · "_s + firstWord(stay.outBy);
    return pieces.join(u" · "_s);
}

QWidget *checkedStayRow(const DetailParts &p, const RoomStay &stay)
{
    const Ctx &ctx = p.ctx;
    QString type = typeWords(p, stay.roomTypeId);
    QWidget *mark = nullptr;
    QWidget *action = nullptr;
    if (stay.open()) {
        // The words about AC are added only for a type known to have it, so without a setup they
        // are left out. They are decided for today's date and can change during a stay.
        const std::optional<RoomType> known = p.setup ? p.setup->typeOf(stay.roomTypeId) : std::nullopt;
        if (known && known->ac && p.booking.noAcOn(stay.roomId, stay.roomTypeId, p.now.date()))
            type += u" · "_s + tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s);
        mark = openStayMark(p, stay);
        // An empty action means no button, so action stays null and stayRow leaves it out. A
        // closed stay does not get this far.
        if (p.plan.moveRooms)
            if (DeskAction move = DeskOpeners::moveRoom(p.container, p.anchor, p.booking, stay.roomId)) {
                action = new MoveRoomButton(tr2(ctx, u"Move room"_s, u"রুম বদলান"_s) + u' ' + stay.number, move);
                action->setObjectName(u"detail-move-"_s + stay.number);
            }
    } else {
        mark = new Tag(tr2(ctx, u"Checked out"_s, u"চেক-আউট হয়েছে"_s), Tone::Muted);
    }
    return stayRow(stay.number, type, mark, stayLine(ctx, p.booking, stay), action);
}

// Returns null when no button applies, so that staySection adds no empty strip to the column.
QWidget *deskButtons(const DetailParts &p)
{
    const Ctx &ctx = p.ctx;
    QList<QWidget *> buttons;
    if (p.plan.checkIn)
        if (DeskAction open = DeskOpeners::checkIn(p.container, p.anchor, p.booking))
            buttons << new DetailButton(tr2(ctx, u"Check in"_s, u"চেক-ইন করুন"_s), u"login"_s, open, DetailButtonLook::amber,
                u"detail-check-in"_s);
    if (p.plan.checkOut)
        if (DeskAction open = DeskOpeners::checkOut(p.container, p.anchor, p.booking))
            buttons << new DetailButton(tr2(ctx, u"Check out"_s, u"চেক-আউট করুন"_s), u"logout"_s, open,
                DetailButtonLook::accent, u"detail-check-out"_s);
    if (p.plan.stayLonger)
        if (DeskAction open = DeskOpeners::stayLonger(p.container, p.anchor, p.booking))
            buttons << new DetailButton(tr2(ctx, u"Stay longer"_s, u"থাকা বাড়ান"_s), u"nights_stay"_s, open,
                DetailButtonLook::outlined, u"detail-stay-longer"_s);
    if (buttons.isEmpty())
        return nullptr;
    WrapRow *row = nullptr;
    QWidget *holder = wrapping(row, 8);
    for (QWidget *button : buttons)
        row->addWidget(button);
    return holder;
}

} // namespace

// Turns the result of stayMark for the given day into a widget.
QWidget *stayChip(const Ctx &ctx, const Booking &booking, const QDate &today)
{
    switch (stayMark(booking, today)) {
    case StayMark::checkedOut:
        return new Tag(tr2(ctx, u"Checked out"_s, u"চেক-আউট হয়েছে"_s), Tone::Muted);
    case StayMark::allIn:
        return new StatePill(RoomState::staying, tr2(ctx, u"Checked in"_s, u"চেক-ইন হয়েছে"_s));
    // With 2 rooms checked in out of 3 booked, this reads "2 of 3 rooms in"; the Bangla text names
    // the booked count first.
    case StayMark::partlyIn: {
        const QString in = L10nX::n(ctx, double(booking.checkedIn().size()));
        const QString booked = L10nX::n(ctx, double(booking.roomCount()));
        return new StatePill(RoomState::staying,
            tr2(ctx, in + u" of "_s + booked + u" rooms in"_s, booked + u"টির মধ্যে "_s + in + u"টি রুমে আছেন"_s));
    }
    case StayMark::arriving:
        return new StatePill(RoomState::arriving, tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s));
    // There is no default label, so a StayMark value without a case of its own would also end in
    // null.
    case StayMark::none:
        break;
    }
    return nullptr;
}

QWidget *staySection(const DetailParts &p)
{
    const Ctx &ctx = p.ctx;
    const Booking &booking = p.booking;
    QWidget *link = nullptr;
    if (p.plan.stayNumbersLink) {
        ProviderContainer &container = p.container;
        QWidget *anchor = p.anchor;
        // booking is a reference here, but the capture copies the object, so the tap does not
        // depend on p. The container is captured by reference and must outlive the link.
        link = new LinkButton(tr2(ctx, u"Give room numbers"_s, u"রুম নম্বর দিন"_s),
            [&container, anchor, booking] { openRoomNumbers(container, anchor, booking); }, u"meeting_room"_s);
        link->setObjectName(u"detail-stay-numbers"_s);
    }
    const auto [section, column] = titledSection(u"detail-stay"_s,
        tr2(ctx, u"Stay"_s, u"থাকা"_s) + u" · "_s + L10nX::rooms(ctx, int(booking.roomCount())), stayRowGap, link);
    if (QWidget *buttons = deskButtons(p))
        column->addWidget(buttons);
    // A local list, so sorting it leaves the booking itself as it was.
    QList<RoomStay> stays = booking.checkedIn();
    // The explicit return type hands out each number by reference; without it the lambda would
    // return a copy on every call.
    sortByRoomNumber(stays, [](const RoomStay &stay) -> const QString & { return stay.number; });
    for (const RoomStay &stay : stays)
        column->addWidget(checkedStayRow(p, stay));
    for (const BookedRoom &room : booking.waiting())
        column->addWidget(stayRow(room.number, typeWords(p, room.roomTypeId), nullptr,
            tr2(ctx, u"Not checked in yet"_s, u"এখনও চেক-ইন হয়নি"_s), nullptr));
    // Once everyone is out the box is dropped, even if some rooms never got a number.
    if (booking.toGive() > 0 && !booking.allOut()) {
        auto *content = new QWidget;
        QHBoxLayout *row = rowOf(content, 10);
        row->addWidget(new TextBlock(BookingWordsX::linesWords(ctx, booking), stayWordsLook, &TolloraColors::ink), 1);
        const QString count = L10nX::n(ctx, double(booking.toGive()));
        row->addWidget(new WarnChip(tr2(ctx, count + u" to give"_s, count + u"টি নম্বর বাকি"_s)), 0, Qt::AlignRight);
        auto *box = new DetailBox(content);
        box->setObjectName(u"detail-to-give"_s);
        column->addWidget(box);
    }
    return section;
}
