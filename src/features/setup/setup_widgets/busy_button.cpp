/*
 * Draws push buttons that can show a request in progress. The base class keeps the label, the
 * handler and the busy flag; size hints, spinner placement and painting all measure from these
 * through leadWidth, so the parts line up. The subclasses choose the colours by state, and one of
 * them draws a crest as its mark.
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
    , spinner(new MiniLoader(spinnerSize, this))
{
    // Here `style` names the parameter, already moved from, so the member has to be read through
    // `this`.
    setSizePolicy(this->style.wide ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    setOnPressed(std::move(onPressed));
    // Comes after the handler is stored, because the idle cursor is picked from it.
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
            // The handler is looked up at press time, so a replaced one takes effect without a new
            // tap.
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
    spinner->setVisible(busy);
    setCursor(busy ? Qt::BusyCursor : pressed ? Qt::PointingHandCursor : Qt::ArrowCursor);
    placeSpinner();
    update();
}

// Width taken before the label: the spinner while busy, else the mark, else nothing. The gap
// belongs to a label that follows, so a spinner standing alone goes without it.
qreal BusyButton::leadWidth() const
{
    if (busy)
        return spinnerSize + (style.spinnerHidesLabel ? 0 : gap);
    return hasMark() ? markSize + gap : 0;
}

QSize BusyButton::sizeHint() const
{
    const qreal labelWidth = busy && style.spinnerHidesLabel ? 0 : style.label.width(text);
    const qreal width = 2 * style.padding + leadWidth() + labelWidth;
    return { int(std::ceil(std::max(width, style.minimum.width()))), int(style.minimum.height()) };
}

// Leaves the label out, so a layout may squeeze the button below its sizeHint; the label is then
// scaled down in paintEvent.
QSize BusyButton::minimumSizeHint() const
{
    return { int(std::ceil(std::max(2 * style.padding + leadWidth(), style.minimum.width()))),
        int(style.minimum.height()) };
}

void BusyButton::placeSpinner()
{
    // Repeats the centring of paintEvent, so the spinner stands right before the label. With the
    // label hidden its width counts as 0 and the spinner lands in the middle.
    const qreal labelWidth
        = style.spinnerHidesLabel ? 0 : std::min(style.label.width(text), width() - 2 * style.padding - leadWidth());
    const qreal left = (width() - leadWidth() - std::max<qreal>(0, labelWidth)) / 2;
    spinner->move(int(left), int((height() - spinnerSize) / 2));
}

void BusyButton::resizeEvent(QResizeEvent *) { placeSpinner(); }

void BusyButton::paintEvent(QPaintEvent *)
{
    // A busy button keeps its enabled colours even when it has no handler.
    const BusyButtonColors paint = colorsFor(colors(), busy || bool(pressed));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), style.radius, style.radius);
    painter.fillPath(shape, paint.fill);
    if (!busy)
        paintFeedback(painter, shape, QColor(255, 255, 255, 30));
    // The spinner is a child widget and paints itself, so nothing is left to draw here.
    if (busy && style.spinnerHidesLabel)
        return;
    // Clamped at 0 for a button narrower than its padding and lead, where the difference would be
    // negative.
    const qreal room = std::max<qreal>(0, width() - 2 * style.padding - leadWidth());
    const qreal labelWidth = std::min(style.label.width(text), room);
    const qreal left = (width() - leadWidth() - labelWidth) / 2;
    if (!busy && hasMark())
        paintMark(painter, QRectF(left, (height() - markSize) / 2, markSize, markSize), paint.ink);
    drawTextLine(painter, QRectF(left + leadWidth(), 0, labelWidth, height()), style.label, text, paint.ink,
        Qt::AlignLeft, TextOverflow::ScaleDown);
}

BusyCreateButton::BusyCreateButton(
    const QString &label, std::function<void()> onPressed, Options options, QWidget *parent)
    : BusyButton(label, std::move(onPressed), options.busy, BusyButtonStyle { .wide = options.wide }, parent)
    , plain(options.plain)
{ }

// Without a handler and not busy it turns grey; otherwise `plain` picks white on the primary
// colour over the amber pair.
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
    // The crest is given a size but no position, so the origin moves to the box; restoring it
    // keeps the label drawn next in its place.
    painter.translate(box.topLeft());
    CrestPainter(ink).paint(painter, box.size());
    painter.restore();
}

DangerButton::DangerButton(const QString &label, std::function<void()> onPressed, bool busy, QWidget *parent)
    : BusyButton(
        label, std::move(onPressed), busy, BusyButtonStyle { .minimum = { 40, 36 }, .spinnerHidesLabel = true }, parent)
{ }

BusyButtonColors DangerButton::colorsFor(const TolloraColors &c, bool) const { return { c.danger, Qt::white }; }
