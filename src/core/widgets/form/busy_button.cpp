/*
 * Draws buttons whose look is computed by a separate value, BusyButtonFace, from label, style,
 * colours and busy state. BusyButton fills such a face afresh for each size question and each
 * painting, so measuring and drawing follow the same arithmetic. The face centres a lead (spinner
 * or mark) and the label as one block. The spinner is a child widget that BusyButton moves to the
 * place the face names. Subclasses supply the colours, the style and perhaps a mark.
 */
#include "busy_button.h"

#include "core/widgets/brand/crest_mark.h"
#include "core/widgets/brand/mini_loader.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

BusyButton::BusyButton(
    const QString &label, std::function<void()> onPressed, bool busy, BusyButtonStyle style, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , text(label)
    , style(std::move(style))
{
    // The parameter has been moved from by now, so the member of the same name is read.
    setSizePolicy(this->style.wide ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The action goes in before setBusy, which chooses the cursor by whether there is one.
    setOnPressed(std::move(onPressed));
    setBusy(busy);
}

void BusyButton::setOnPressed(std::function<void()> onPressed)
{
    pressed = std::move(onPressed);
    if (!pressed) {
        setTap({});
    } else {
        // A busy button ignores presses: the request it started is still running.
        setTap([this] {
            if (!busy && pressed)
                pressed();
        });
    }
    update();
}

void BusyButton::setLabel(const QString &label)
{
    if (label == text)
        return;
    text = label;
    refreshSpokenName();
    updateGeometry();
    update();
}

void BusyButton::setBusy(bool value)
{
    busy = value;
    // The spinner is made on the first busy turn: a board of a hundred idle buttons stays light.
    if (busy && !spinner)
        spinner = new MiniLoader(spinnerSize, this);
    // Once made, the spinner is kept hidden and reused on later busy turns.
    if (spinner)
        spinner->setVisible(busy);
    // Busy outranks the action: a busy button shows the busy cursor even when it has one.
    setCursor(busy ? Qt::BusyCursor : pressed ? Qt::PointingHandCursor : Qt::ArrowCursor);
    placeSpinner();
    update();
}

BusyButtonFace BusyButton::measuredFace() const
{
    BusyButtonFace shown { .label = text, .style = style, .busy = busy };
    // While busy the spinner takes the lead's room, so the mark is left out.
    if (!busy && hasMark())
        shown.mark = [this](QPainter &painter, const QRectF &box, const QColor &ink) { paintMark(painter, box, ink); };
    return shown;
}

BusyButtonFace BusyButton::face() const
{
    BusyButtonFace shown = measuredFace();
    // Busy counts as enabled, so a button without an action still keeps its colours while busy.
    shown.colors = colorsFor(colors(), busy || bool(pressed));
    return shown;
}

// The face rounds its width up first; toSize() alone rounds to nearest and could cut 100.3 to 100.
QSize BusyButton::sizeHint() const { return measuredFace().size().toSize(); }

QSize BusyButton::minimumSizeHint() const { return measuredFace().leastSize().toSize(); }

int BusyButton::heightForWidth(int width) const { return measuredFace().heightAt(width); }

void BusyButton::placeSpinner()
{
    if (spinner)
        spinner->move(measuredFace().spinnerPlace(QRectF(rect())).topLeft().toPoint());
}

void BusyButton::resizeEvent(QResizeEvent *) { placeSpinner(); }

void BusyButton::paintEvent(QPaintEvent *)
{
    const BusyButtonFace shown = face();
    QPainter painter(this);
    const QPainterPath shape = shown.paintGround(painter, QRectF(rect()));
    // The wash goes between ground and label so that it does not tint the text; a busy button
    // gives no feedback.
    if (!busy)
        paintFeedback(painter, shape, QColor::fromRgba(BusyButtonFace::pressWash));
    shown.paintLabel(painter, QRectF(rect()));
}

// Room before the label, gap included: 20 + 8 = 28 for a spinner beside it, 20 for one in its
// place, 18 + 8 = 26 for a mark, otherwise 0.
qreal BusyButtonFace::leadWidth() const
{
    if (busy)
        return spinnerSize + (style.spinnerHidesLabel ? 0 : gap);
    return mark ? markSize + gap : 0;
}

// With padding 16, a mark and a label 90.2 wide, the width is 32 + 26 + 90.2 = 148.2, rounded up
// to 149. A short label falls back to the style's minimum width.
QSizeF BusyButtonFace::size() const
{
    const qreal labelWidth = busy && style.spinnerHidesLabel ? 0 : style.label.width(label);
    const qreal width = 2 * style.padding + leadWidth() + labelWidth;
    return { std::ceil(std::max(width, style.minimum.width())), style.minimum.height() };
}

// Leaves the label out of the sum, so a layout may squeeze the button until just padding and lead
// remain; the label then wraps or is scaled down.
QSizeF BusyButtonFace::leastSize() const
{
    return { std::ceil(std::max(2 * style.padding + leadWidth(), style.minimum.width())), style.minimum.height() };
}

// Without wrapping the label stays one line however small the room, and paintLabel shrinks it to
// fit.
QStringList BusyButtonFace::labelLines(qreal room) const
{
    if (!style.wraps || style.label.width(label) <= room)
        return { label };
    return style.label.wrap(label, room);
}

// The minimum height already holds one line, so three lines add two line boxes. The floor of 1
// keeps an empty wrap result from making the button shorter than its minimum.
int BusyButtonFace::heightAt(int width) const
{
    const qreal room = std::max<qreal>(0, width - 2 * style.padding - leadWidth());
    const qreal extraLines = qreal(std::max<qsizetype>(1, labelLines(room).size()) - 1);
    return int(std::ceil(style.minimum.height() + extraLines * style.label.lineBox()));
}

// Centres spinner and label together. In a box 200 wide with padding 16 and a label 80 wide beside
// the spinner, left is (200 - 28 - 80) / 2 = 46; with the label hidden it is (200 - 20) / 2 = 90.
// The label counts for no more than its room and never less than 0, and int() puts the spinner on
// whole pixels from the box's corner.
QRectF BusyButtonFace::spinnerPlace(const QRectF &box) const
{
    const qreal labelWidth
        = style.spinnerHidesLabel ? 0 : std::min(style.label.width(label), box.width() - 2 * style.padding - leadWidth());
    const qreal left = (box.width() - leadWidth() - std::max<qreal>(0, labelWidth)) / 2;
    return { box.left() + int(left), box.top() + int((box.height() - spinnerSize) / 2), spinnerSize, spinnerSize };
}

QPainterPath BusyButtonFace::paintGround(QPainter &painter, const QRectF &box) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, style.radius, style.radius);
    painter.fillPath(shape, colors.fill);
    if (colors.border.alpha() > 0) {
        painter.setPen(QPen(colors.border, 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel inward, a pen 1 wide covers whole pixels inside the box; the radius shrinks
        // by the same half to stay parallel to the fill.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), style.radius - 0.5, style.radius - 0.5);
    }
    return shape;
}

void BusyButtonFace::paintLabel(QPainter &painter, const QRectF &box) const
{
    if (busy && style.spinnerHidesLabel)
        return;
    const qreal room = std::max<qreal>(0, box.width() - 2 * style.padding - leadWidth());
    const QStringList lines = labelLines(room);
    // The block is as wide as its widest line, capped at the room, since a longer line will be
    // scaled down to that.
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, std::min(style.label.width(line), room));
    const qreal left = box.left() + (box.width() - leadWidth() - widest) / 2;
    if (mark)
        mark(painter, QRectF(left, box.top() + (box.height() - markSize) / 2, markSize, markSize), colors.ink);
    const qreal lineBox = style.label.lineBox();
    // Line boxes are stacked from here, so the whole stack is centred in the height, whether one
    // line or several.
    qreal top = box.top() + (box.height() - lineBox * qreal(lines.size())) / 2;
    for (const QString &line : lines) {
        // Each line of a wrapped label stands centred under the one before.
        const qreal lineWidth = std::min(style.label.width(line), room);
        // In a block 80 wide, a line of 50 moves 15 to the right; the lead is added afterwards, so
        // a mark stays left of all lines.
        const qreal lineLeft = lines.size() > 1 ? left + (widest - lineWidth) / 2 : left;
        drawTextLine(painter, QRectF(lineLeft + leadWidth(), top, lineWidth, lineBox), style.label, line, colors.ink,
            Qt::AlignLeft, TextOverflow::ScaleDown);
        top += lineBox;
    }
}

BusyCreateButton::BusyCreateButton(
    const QString &label, std::function<void()> onPressed, Options options, QWidget *parent)
    : BusyButton(label, std::move(onPressed), options.busy, BusyButtonStyle { .wide = options.wide }, parent)
    , plain(options.plain)
{ }

BusyButtonColors BusyCreateButton::colorsFor(const TolloraColors &c, bool enabled) const
{
    if (!enabled)
        return { c.disabled, c.muted };
    return plain ? BusyButtonColors { c.primary, Qt::white }
                 : BusyButtonColors { QColor::fromRgba(amber), QColor::fromRgba(amberInk) };
}

void BusyCreateButton::paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const
{
    painter.save();
    // The crest is painted from the origin at a given size, so the origin moves to the mark's box
    // and is restored afterwards.
    painter.translate(box.topLeft());
    CrestPainter(ink).paint(painter, box.size());
    painter.restore();
}

OutlineButton::OutlineButton(const QString &label, std::function<void()> onPressed, QWidget *parent)
    : BusyButton(label, std::move(onPressed), false,
        BusyButtonStyle { .minimum = { 64, 48 }, .label = { .size = 15, .weight = QFont::DemiBold },
            .spinnerHidesLabel = true, .wraps = true },
        parent)
{ }

BusyButtonColors OutlineButton::colorsFor(const TolloraColors &c, bool enabled) const
{
    // The fill is transparent in both states, so the ink alone tells a disabled button apart.
    return { Qt::transparent, enabled ? c.ink : c.muted, c.line };
}

// While busy, padding and spinner need 2 × 16 + 20 = 52, which is more than the minimum width of
// 40.
DangerButton::DangerButton(const QString &label, std::function<void()> onPressed, bool busy, QWidget *parent)
    : BusyButton(
        label, std::move(onPressed), busy, BusyButtonStyle { .minimum = { 40, 36 }, .spinnerHidesLabel = true }, parent)
{ }

BusyButtonColors DangerButton::colorsFor(const TolloraColors &c, bool) const { return { c.danger, Qt::white }; }
