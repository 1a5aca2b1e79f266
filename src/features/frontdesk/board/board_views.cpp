/*
 * Paints the board's small controls and animates their changes. The chips, the switch's options
 * and the rows keep the values to show and run a ValueAnimation whose frames only ask for a
 * repaint; paintEvent blends colours or opacity from its current value. Where a size hint is
 * measured from text, it adds up the same looks and gaps that paintEvent lays out, so a change to
 * one needs the same change in the other. Taps go out through the callbacks given at construction.
 */
#include "board_views.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/board_tones.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/state_pill.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook chipLook { .size = 13.5, .weight = 600 };
const TextLook countLook { .size = 13, .weight = 700 };
constexpr qreal chipIcon = 16;
constexpr qreal chipPad = 14;
constexpr qreal chipGap = 6;
constexpr int stripGap = 8;
// The strip is solid up to this share of its width: at 400 pixels the fade runs from 360 to 400.
constexpr qreal fadeFrom = 0.9;

const TextLook floorLook { .size = 15, .weight = 700 };
const TextLook floorCountLook { .size = 13 };

const TextLook rowWordLook { .size = 13, .weight = 700 };
const TextLook rowTitleLook { .size = 14.5, .weight = 600 };
const TextLook rowLineLook { .size = 12 };
constexpr qreal rowPadY = 10;
constexpr qreal rowGap = 12;
constexpr qreal rowIcon = 16;
constexpr qreal chevron = 22;

// "acoff" is not a room state, so it has to be caught before the value is looked up among the
// board tones.
QColor chipIconInk(const TolloraColors &c, const QString &value)
{
    if (value == u"acoff"_s)
        return c.skyInk;
    if (value == RoomState::staying)
        return c.link;
    return BoardTones::of(c, value).fg;
}

// An empty name means no icon; sizeHint and paintEvent both test for it and then leave out the
// icon together with its gap.
QString chipIconName(const QString &value)
{
    if (value == u"all"_s)
        return {};
    return value == u"acoff"_s ? u"mode_fan_off"_s : stateIcon(value);
}

} // namespace

// The blend starts at its end value, so a chip created as selected appears filled at once instead
// of fading in.
StateChip::StateChip(const QString &value, int count, bool selected, bool phone, std::function<void()> onTap,
    QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , key(value)
    , number(count)
    , phone(phone)
    , blend(this, selected ? 1 : 0)
{
    setObjectName(u"chip-"_s + value);
    setTap(std::move(onTap));
    setSelected(selected);
    blend.onFrame([this] { update(); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StateChip::setChip(int count, bool selected, bool nowPhone)
{
    number = count;
    phone = nowPhone;
    // The colour fade starts only when the selection really changes; a new count alone leaves a
    // running fade undisturbed.
    if (selected != isSelected()) {
        setSelected(selected);
        blend.animateTo(selected ? 1 : 0, colourDuration, Easing::linear,
            ctx().reduceMotion ? Motion::Instant : Motion::Animated);
    }
    // The spoken name contains the count, and the size depends on the count's width and on
    // `phone`, so both are refreshed even when the selection stayed the same.
    refreshSpokenName();
    updateGeometry();
    update();
}

QString StateChip::label() const
{
    const Ctx &c = Ctx::forMeasuring(this);
    if (key == u"all"_s)
        return tr2(c, u"All"_s, u"সব"_s);
    if (key == u"acoff"_s)
        return tr2(c, u"AC off"_s, u"এসি বন্ধ"_s);
    return stateWord(c, key);
}

QString StateChip::spokenName() const { return label() + u' ' + L10nX::n(ctx(), number); }

QSize StateChip::sizeHint() const
{
    const Ctx &c = Ctx::forMeasuring(this);
    const qreal icon = chipIconName(key).isEmpty() ? 0 : chipIcon + chipGap;
    // A label 30 wide and a count 8 wide need 14 + 30 + 6 + 8 + 14 = 72, or 94 with an icon and
    // its gap. Rounding up keeps a fraction of a pixel from being cut off.
    const qreal width = chipPad + icon + chipLook.width(label()) + chipGap + countLook.width(L10nX::n(c, number)) + chipPad;
    return { int(std::ceil(width)), int(phone ? phoneHeight : otherHeight) };
}

void StateChip::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    const double t = blend.value();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the one pixel outline on whole pixels and inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, lerpColor(c.surface, c.primary, t));
    QColor border = c.line;
    // The outline fades as the fill turns to the primary colour: a quarter of the way in it keeps
    // three quarters of its alpha, and a selected chip has none.
    border.setAlphaF(border.alphaF() * (1 - t));
    painter.strokePath(shape, QPen(border, 1));
    // Painted over the fill but before icon and text, so the feedback does not cover them.
    paintFeedback(painter, shape, c.barHover);
    qreal left = chipPad;
    const QString icon = chipIconName(key);
    if (!icon.isEmpty()) {
        Icon::paint(painter, QRectF(left, (height() - chipIcon) / 2, chipIcon, chipIcon), icon,
            lerpColor(chipIconInk(c, key), Qt::white, t), chipIcon);
        left += chipIcon + chipGap;
    }
    const QString text = label();
    // The text box has one spare pixel, but `left` moves on by the plain text width, so the
    // count's place still agrees with sizeHint.
    drawTextLine(painter, QRectF(left, 0, chipLook.width(text) + 1, height()), chipLook, text, lerpColor(c.ink, Qt::white, t));
    left += chipLook.width(text) + chipGap;
    drawTextLine(painter, QRectF(left, 0, width() - left, height()), countLook, L10nX::n(ctx(), number),
        lerpColor(c.muted, Qt::white, t));
}

ChipStrip::ChipStrip(QWidget *parent)
    : QWidget(parent)
    , scroll(new QScrollArea(this))
    , row(new QWidget)
    , rowLayout(new QHBoxLayout(row))
{
    setObjectName(u"board-chips"_s);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(stripGap);
    // The stretch pushes the chips to the left and must stay the last item, since setChips counts
    // on finding it there.
    rowLayout->addStretch();
    row->setAutoFillBackground(false);
    // The scroll area takes ownership of `row`, which was created without a parent.
    scroll->setWidget(row);
    scroll->setFocusPolicy(Qt::NoFocus);
    // The row grows to the viewport when the chips are few and scrolls when they need more than
    // its width.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(u"background: transparent"_s);
    // The scroll area owns the effect. Its mask depends on the width and is therefore set in
    // resizeEvent.
    auto *fade = new QGraphicsOpacityEffect(scroll);
    scroll->setGraphicsEffect(fade);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// `chips` must be new ones: a chip already in the strip would be deleted before it could be
// inserted again. Pointers obtained earlier from chips() are dead after this call.
void ChipStrip::setChips(const QList<StateChip *> &chips)
{
    // Stops at one item, the stretch. A layout item does not own its widget, so the two are
    // deleted separately.
    while (rowLayout->count() > 1) {
        QLayoutItem *item = rowLayout->takeAt(0);
        delete item->widget();
        delete item;
    }
    int tallest = 0;
    for (qsizetype i = 0; i < chips.size(); ++i) {
        rowLayout->insertWidget(int(i), chips[i]);
        tallest = std::max(tallest, chips[i]->sizeHint().height());
    }
    // The strip takes the height of its tallest chip, 44 on the phone and 36 elsewhere; with no
    // chips it shrinks to 0.
    setFixedHeight(tallest);
}

QList<StateChip *> ChipStrip::chips() const { return row->findChildren<StateChip *>(Qt::FindDirectChildrenOnly); }

void ChipStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The gradient is in pixels and has to be rebuilt for each new width. Only the alpha of its
    // colours matters to the mask, and the two black stops hold it opaque up to `fadeFrom`. The
    // cast below relies on the constructor having set this kind of effect.
    QLinearGradient mask(0, 0, width(), 0);
    mask.setColorAt(0, Qt::black);
    mask.setColorAt(fadeFrom, Qt::black);
    mask.setColorAt(1, Qt::transparent);
    static_cast<QGraphicsOpacityEffect *>(scroll->graphicsEffect())->setOpacityMask(mask);
}

// One round button of the switch; `value` is true for the tiles and false for the list. It starts
// unselected, and ViewSwitch calls setOn to give it its first state and its tooltip.
class ViewSwitch::Option final : public PaintedControl {
public:
    Option(bool value, std::function<void()> onTap, QWidget *parent)
        : PaintedControl(QAccessible::Button, parent)
        , value(value)
        , blend(this, 0)
    {
        setObjectName(value ? u"board-tiles"_s : u"board-list"_s);
        setTap(std::move(onTap));
        setFixedSize(int(side), int(side));
        blend.onFrame([this] { update(); });
    }
    void setOn(bool on, Motion how)
    {
        setSelected(on);
        blend.animateTo(on ? 1 : 0, StateChip::colourDuration, Easing::linear,
            Ctx::forMeasuring(this).reduceMotion ? Motion::Instant : how);
        setToolTip(value ? tr2(Ctx::forMeasuring(this), u"Show the rooms as tiles, four in a row"_s,
                               u"রুমগুলো টাইলে দেখান, এক সারিতে চারটে"_s)
                         : tr2(Ctx::forMeasuring(this), u"Show the rooms as a list"_s, u"রুমগুলো তালিকায় দেখান"_s));
    }

protected:
    QString spokenName() const override
    {
        return value ? tr2(ctx(), u"Tiles"_s, u"টাইল"_s) : tr2(ctx(), u"List"_s, u"তালিকা"_s);
    }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        const double t = blend.value();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = c.primary;
        // An option that is off has a fully transparent circle, so the box painted by ViewSwitch
        // shows through.
        fill.setAlphaF(t);
        QPainterPath shape;
        shape.addEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
        painter.fillPath(shape, fill);
        paintFeedback(painter, shape, c.barHover);
        // The inset of 12 on each side of the 44 pixel button leaves 20, the icon size passed
        // here.
        Icon::paint(painter, QRectF(rect()).adjusted(12, 12, -12, -12), value ? u"grid_view"_s : u"view_agenda"_s,
            lerpColor(c.muted, Qt::white, t), 20);
    }

private:
    bool value;
    ValueAnimation blend;
};

// A tap only reports the choice through `onChange`; the highlight moves when setTiles is called.
// Tapping the option that is already on reports it again.
ViewSwitch::ViewSwitch(bool tiles, std::function<void(bool)> onChange, QWidget *parent)
    : QWidget(parent)
    , list(new Option(false, [onChange] { onChange(false); }, this))
    , grid(new Option(true, [onChange] { onChange(true); }, this))
{
    setObjectName(u"board-switch"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(list);
    layout->addWidget(grid);
    list->setOn(!tiles, Motion::Instant);
    grid->setOn(tiles, Motion::Instant);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ViewSwitch::setTiles(bool tiles)
{
    list->setOn(!tiles, Motion::Animated);
    grid->setOn(tiles, Motion::Animated);
}

void ViewSwitch::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    RoomPaint::paintOutlinedBox(painter, rect(), height() / 2.0, c.surface, c.line);
}

FloorHead::FloorHead(const QString &name, int rooms, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , name(name)
    , rooms(rooms)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize FloorHead::sizeHint() const { return { 200, int(std::ceil(floorLook.lineBox())) + 8 }; }

QString FloorHead::spokenName() const { return name + u", "_s + L10nX::rooms(ctx(), rooms); }

void FloorHead::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF line(0, 0, width(), floorLook.lineBox());
    drawTextLine(painter, line, floorLook, name, colors().ink);
    // Capped at the widget's width, so the count's rectangle never gets a negative width; a name
    // that fills the line leaves the count no room.
    const qreal left = std::min(floorLook.width(name) + 8, qreal(width()));
    drawTextLine(painter, line.adjusted(left, 0, 0, 0), floorCountLook, L10nX::rooms(ctx(), rooms), colors().muted);
}

// The row becomes the parent of `cleaned` and so deletes it with itself; null means the row has no
// such button. Dimming and ring begin at their end values, so a new row does not animate into
// place.
BoardRow::BoardRow(const BoardRowView &view, std::function<void()> onTap, QWidget *cleaned, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , shown(view)
    , cleaned(cleaned)
    , dim(this, view.dimmed ? dimmedOpacity : 1)
    , ring(this)
{
    setObjectName(u"row-"_s + view.number);
    setTap(std::move(onTap));
    ring.set(false, view.flashing, Motion::Instant);
    dim.onFrame([this] { update(); });
    if (cleaned)
        cleaned->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BoardRow::setView(const BoardRowView &view, Motion how)
{
    // An equal view returns early, so repeated updates do not restart a running fade or ring. The
    // comparison is the defaulted one, so a field added to BoardRowView counts without further
    // work.
    if (view == shown)
        return;
    // Stored before the refreshes below, because the spoken name and the size hint are read from
    // `shown`.
    shown = view;
    ring.set(false, view.flashing, how);
    dim.animateTo(view.dimmed ? dimmedOpacity : 1, RoomPaint::dimDuration, Easing::linear,
        ctx().reduceMotion ? Motion::Instant : how);
    refreshSpokenName();
    updateGeometry();
    update();
}

QSize BoardRow::sizeHint() const
{
    qreal text = rowWordLook.lineBox() + rowTitleLook.lineBox();
    if (!shown.lines.isEmpty())
        text += rowLineLook.lineBox();
    // One pill height is added however many pills are due, as they stand side by side. paintEvent
    // also takes IdDue's height for either of them.
    if (shown.idDue || shown.acOff)
        text += 4 + tilePillSize(Ctx::forMeasuring(this), TilePill::IdDue).height();
    // The taller of badge and text decides: a text of 50 gives way to the badge's 56 plus its
    // ring, and the padding adds 20.
    const qreal badge = badgeHeight + 2 * RoomPaint::ringReach;
    return { 300, int(std::ceil(std::max(badge, text) + 2 * rowPadY)) };
}

QString BoardRow::spokenName() const
{
    return shown.number + u", "_s + stateWord(ctx(), shown.state) + u", "_s + shown.title;
}

void BoardRow::resizeEvent(QResizeEvent *event)
{
    PaintedControl::resizeEvent(event);
    // Keeps the button at its hinted size, against the right edge and centred in height.
    // paintEvent reads its width to know where the text has to end.
    if (cleaned) {
        const QSize size = cleaned->sizeHint();
        cleaned->setGeometry(width() - size.width(), (height() - size.height()) / 2, size.width(), size.height());
    }
}

void BoardRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn before the opacity is set, so the divider keeps its full strength on a dimmed row.
    if (shown.divider)
        painter.fillRect(QRectF(0, 0, width(), 1), c.line);
    // Applies to all that this painter draws from here on. The cleaned button is a child that
    // paints itself and is not dimmed by it.
    painter.setOpacity(dim.value());
    const qreal badgeBox = badgeWidth + 2 * RoomPaint::ringReach;
    const QRectF badgeArea(0, (height() - badgeHeight - 2 * RoomPaint::ringReach) / 2, badgeBox,
        badgeHeight + 2 * RoomPaint::ringReach);
    const QRectF badge = RoomPaint::paintBox(painter, badgeArea, c, shown.state, 14, ring.color(c));
    RoomPaint::paintNumberOverIcon(painter, badge, c, shown.state, shown.number, 19, 17);

    const qreal left = badgeBox + rowGap;
    // In a row 300 wide the text ends at 274 before the chevron, or at 202 before a button 90
    // wide.
    const qreal right = width() - (cleaned ? cleaned->width() + 8 : chevron + 4);
    // A row too narrow for any text gets 0 here instead of a negative width.
    const qreal widthLeft = std::max<qreal>(0, right - left);
    qreal text = rowWordLook.lineBox() + rowTitleLook.lineBox() + (shown.lines.isEmpty() ? 0 : rowLineLook.lineBox());
    const qreal pills = shown.idDue || shown.acOff ? 4 + tilePillSize(ctx(), TilePill::IdDue).height() : 0;
    // Text and pills are centred as one block: height 100, text 50 and pills 24 put the top at 13.
    // Both sums must match those in sizeHint.
    qreal top = (height() - text - pills) / 2;
    const QColor ink = shown.state == RoomState::staying ? c.link : RoomPaint::iconInk(c, shown.state);
    Icon::paint(painter, QRectF(left, top + (rowWordLook.lineBox() - rowIcon) / 2, rowIcon, rowIcon),
        stateIcon(shown.state), ink, rowIcon);
    drawTextLine(painter, QRectF(left + rowIcon + 5, top, widthLeft - rowIcon - 5, rowWordLook.lineBox()), rowWordLook,
        stateWord(ctx(), shown.state), ink);
    top += rowWordLook.lineBox();
    drawTextLine(painter, QRectF(left, top, widthLeft, rowTitleLook.lineBox()), rowTitleLook, shown.title, c.ink);
    top += rowTitleLook.lineBox();
    // The lines are joined into a single one, which is why one line's height is enough for any
    // number of them.
    if (!shown.lines.isEmpty()) {
        drawTextLine(painter, QRectF(left, top, widthLeft, rowLineLook.lineBox()), rowLineLook,
            shown.lines.join(u" · "_s), c.muted);
        top += rowLineLook.lineBox();
    }
    if (pills > 0) {
        qreal x = left;
        top += 4;
        // `x` advances only past a pill that is drawn, so AcOff moves to the left edge when IdDue
        // is absent.
        for (const TilePill pill : { TilePill::IdDue, TilePill::AcOff }) {
            if ((pill == TilePill::IdDue && !shown.idDue) || (pill == TilePill::AcOff && !shown.acOff))
                continue;
            const QSizeF size = tilePillSize(ctx(), pill);
            paintTilePill(painter, QRectF(QPointF(x, top), size), ctx(), pill);
            x += size.width() + 4;
        }
    }
    // The chevron takes the right edge only when no button stands there.
    if (!cleaned)
        Icon::paint(painter, QRectF(width() - chevron, (height() - chevron) / 2, chevron, chevron), u"chevron_right"_s,
            c.muted, chevron);
}
