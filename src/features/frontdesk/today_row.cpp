/*
 * Turns one booking into a tappable row: a name, a line of coloured text parts and perhaps a
 * button. todayRowParts() picks the words and placeParts() sets them on up to two lines;
 * heightForWidth() and paintEvent() both go through these two, so the height asked for fits what
 * is painted. The button is made when the widget's context arrives, not in the constructor, and
 * from then on it narrows the room for the parts. Sizes are measured with Ctx::forMeasuring, while
 * painting uses Ctx::of.
 */
#include "today_row.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/rooms/room_state.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowHeight = 58;
const TextLook nameLook { .size = 15, .weight = QFont::DemiBold };
const TextLook lineLook { .size = 12.5 };

QStringList numbersOf(const QList<RoomStay> &stays)
{
    QStringList numbers;
    for (const RoomStay &stay : stays)
        numbers << stay.number;
    return numbers;
}

QStringList numbersOf(const QList<BookedRoom> &rooms)
{
    QStringList numbers;
    for (const BookedRoom &room : rooms)
        numbers << room.number;
    return numbers;
}

// Measuring and painting both take their look from here. Bold words are wider, so a second source
// for the weight would put boxes and text out of step.
TextLook lookOf(TodayInk ink)
{
    TextLook look = lineLook;
    if (ink == TodayInk::LateBold || ink == TodayInk::AccentBold)
        look.weight = QFont::Bold;
    else if (ink == TodayInk::AccentSemiBold)
        look.weight = QFont::DemiBold;
    return look;
}

struct PlacedPart {
    TodayPart part;
    QRectF box;
};

constexpr int partLines = 2;
const QString separator = u" · "_s;

// The parts from `top` on in `room`: one that does not fit the first line starts the second
// (without its leading separator), where the line's end is cut.
QList<PlacedPart> placeParts(const QList<TodayPart> &parts, qreal room, qreal top)
{
    QList<PlacedPart> placed;
    qreal left = 0;
    int line = 0;
    for (TodayPart part : parts) {
        // With 200 of room and parts 80, 90 and 60 wide, the third would end at 230, so it moves
        // to the second line at 0. A part too wide for a whole line stays where it is: `left` is
        // still 0 and a move would gain nothing.
        if (line + 1 < partLines && left > 0 && left + lookOf(part.ink).width(part.text) > room) {
            ++line;
            left = 0;
            top += lineLook.lineBox();
            if (part.text.startsWith(separator))
                part.text = part.text.mid(separator.size());
        }
        const TextLook look = lookOf(part.ink);
        // Cut to the room that remains, since on the second line there is no further line to move
        // to.
        const qreal width = std::min(look.width(part.text), room - left);
        if (width <= 0)
            break;
        placed << PlacedPart { part, QRectF(left, top, width, look.lineBox()) };
        left += width;
    }
    return placed;
}

QColor colorOf(const TolloraColors &c, TodayInk ink)
{
    switch (ink) {
    case TodayInk::LateBold:
        return BoardTones::of(c, RoomState::late).fg;
    case TodayInk::AccentSemiBold:
    case TodayInk::AccentBold:
        return c.accentInk;
    case TodayInk::Muted:
        break;
    }
    return c.muted;
}

// The accent "Check out" of a leaving row.
ButtonStyle checkOutStyle()
{
    return { .radius = 12,
        .padding = { 12, 0, 12, 0 },
        .minimum = { 40, 36 },
        .label = { .size = 13.5, .weight = 700 },
        .iconSize = 0,
        .colors = [](const TolloraColors &c) { return ButtonColors { c.accent, Qt::transparent, Qt::white, c.barHover }; } };
}

class CompactButton final : public PaintedButton {
public:
    CompactButton(const QString &label, std::function<void()> onTap, QWidget *parent = nullptr)
        : PaintedButton(label, {}, std::move(onTap), checkOutStyle(), parent)
    { }
};

} // namespace

QList<TodayPart> todayRowParts(const Ctx &ctx, const Booking &booking, bool leaving, const QDateTime &at)
{
    QList<TodayPart> parts;
    if (leaving) {
        parts << TodayPart { roomRanges(numbersOf(booking.inNow())) + u" · "_s };
        // The very moment of check-out already counts as late, with 0 minutes. Whole minutes are
        // passed on, so 3,599 seconds late is 59.
        if (at >= booking.checkOut) {
            parts << TodayPart { tr2(ctx, u"Late"_s, u"সময় পার"_s) + u" · "_s
                    + BookingWordsX::lateWords(ctx, booking.checkOut.secsTo(at) / 60),
                TodayInk::LateBold };
        } else {
            parts << TodayPart { tr2(ctx, u"Out "_s, u"যাবেন "_s) + BookingWordsX::time(ctx, booking.checkOut) };
        }
    } else {
        // Counts the rooms still to come: 3 booked with 1 checked in gives 2. The numbers after it
        // come from the waiting rooms, and when that list is empty the accent words take their
        // place.
        parts << TodayPart { L10nX::rooms(ctx, int(booking.roomCount() - booking.checkedIn().size())) + u" · "_s };
        const QList<BookedRoom> waiting = booking.waiting();
        if (!waiting.isEmpty())
            parts << TodayPart { roomRanges(numbersOf(waiting)) };
        else
            parts << TodayPart { tr2(ctx, u"No numbers yet"_s, u"নম্বর দেওয়া হয়নি"_s), TodayInk::AccentSemiBold };
        parts << TodayPart { u" · "_s + tr2(ctx, u"In "_s, u"আসবেন "_s) + BookingWordsX::time(ctx, booking.checkIn) };
    }
    const double due = booking.money.due();
    // A booking paid in full, or beyond, gets no part for money.
    if (due > 0) {
        parts << TodayPart { u" · "_s };
        parts << TodayPart { tr2(ctx, u"Due"_s, u"বাকি"_s) + u' ' + L10nX::money(ctx, due), TodayInk::AccentBold };
    }
    return parts;
}

TodayRow::TodayRow(const Booking &booking, bool leaving, const QDateTime &at, bool divider, std::function<void()> onTap,
    std::function<void()> action, QWidget *parent)
    : QWidget(parent)
    , booking(booking)
    , leaving(leaving)
    , at(at)
    , divider(divider)
    , onTap(std::move(onTap))
    , action(std::move(action))
{
    setObjectName(u"today-row-"_s + booking.id);
    // As tall as its line needs: a second one when the parts do not fit beside the button.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
    // The parameter of the same name has been moved from, so the member is the one to test and
    // hand on.
    if (this->onTap) {
        // Reached by Tab and pressed by keys or a screen reader, as by a click.
        setFocusPolicy(Qt::TabFocus);
        setAccessibleRole(this, QAccessible::Button, this->onTap);
    }
    setAccessibleName(booking.name);
}

QString TodayRow::lineText() const
{
    QString text;
    for (const TodayPart &part : todayRowParts(Ctx::forMeasuring(this), booking, leaving, at))
        text += part.text;
    return text;
}

// Until makeButton() has run the parts have the full width. Afterwards the button and the gap of
// 10 come off: a width of 300 with a button of 80 leaves 210.
qreal TodayRow::partsRoom(int width) const { return width - (go ? go->sizeHint().width() + buttonGap : 0); }

qreal TodayRow::partsTop() { return 12 + nameLook.lineBox(); }

// The height is that for the width the row has now, which is why resizeEvent() asks for a new
// layout when another width gives another height.
QSize TodayRow::sizeHint() const { return { 200, heightForWidth(width()) }; }

QSize TodayRow::minimumSizeHint() const { return { 0, rowHeight }; }

int TodayRow::heightForWidth(int width) const
{
    const QList<PlacedPart> placed
        = placeParts(todayRowParts(Ctx::forMeasuring(this), booking, leaving, at), partsRoom(width), partsTop());
    const qreal bottom = placed.isEmpty() ? 0 : placed.last().box.bottom();
    return std::max(rowHeight, int(std::ceil(bottom + rowHeight - partsTop() - lineLook.lineBox())));
}

void TodayRow::makeButton()
{
    // A later arrival of the context finds the button in place and makes no second one.
    if (go || !action)
        return;
    const Ctx &ctx = Ctx::of(this);
    if (leaving)
        go = new CompactButton(tr2(ctx, u"Check out"_s, u"চেক-আউট করুন"_s), action, this);
    else
        go = new CreateButton(tr2(ctx, u"Check in"_s, u"চেক-ইন করুন"_s), action, true, u"login"_s, {}, this);
    go->setObjectName(leaving ? u"today-out-"_s + booking.id : u"today-in-"_s + booking.id);
    // Qt leaves a child hidden when it is added to a parent already on screen, so it is shown by
    // hand. The parts now have less room and may need a second line, hence updateGeometry(). No
    // resize need follow if the height stays the same, hence the direct call with a null event to
    // place the button.
    go->show();
    updateGeometry();
    resizeEvent(nullptr);
}

bool TodayRow::event(QEvent *event)
{
    if (contextArrived(this, event)) {
        makeButton();
        update();
    }
    return QWidget::event(event);
}

void TodayRow::resizeEvent(QResizeEvent *event)
{
    // Its size hint follows its width: a layout that placed it by the hint of another width (a
    // row in a column aligned to the top) asks again.
    if (event && event->oldSize().width() != width() && heightForWidth(event->oldSize().width()) != heightForWidth(width()))
        updateGeometry();
    if (!go)
        return;
    const QSize size = go->sizeHint();
    go->setGeometry(width() - size.width(), (height() - size.height()) / 2, size.width(), size.height());
}

void TodayRow::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    QPainter painter(this);
    if (divider)
        painter.fillRect(QRectF(0, 0, width(), 1), ctx.colors.line);
    const qreal right = partsRoom(width());
    drawTextLine(painter, QRectF(0, 10, right, nameLook.lineBox()), nameLook, booking.name, ctx.colors.ink);
    for (const PlacedPart &placed : placeParts(todayRowParts(ctx, booking, leaving, at), right, partsTop()))
        drawTextLine(painter, placed.box, lookOf(placed.part.ink), placed.part.text, colorOf(ctx.colors, placed.part.ink));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ctx.colors.primary, 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 2, -1, -2), 8, 8);
    }
}

void TodayRow::keyPressEvent(QKeyEvent *event)
{
    // Other keys go on to the base class, as do all keys when the row has no tap.
    if (onTap && pressesByKey(event)) {
        onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TodayRow::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TodayRow::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void TodayRow::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the row before the release does nothing.
    if (rect().contains(event->position().toPoint()) && onTap)
        onTap();
}
