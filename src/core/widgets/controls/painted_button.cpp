/*
 * Measures and paints a button's face from a ButtonStyle, either for a PaintedButton or, through
 * buttonFaceSize() and paintButtonFace(), without a widget. Both ways share the same helpers and
 * the same order: box, then feedback, then icon and label, so the wash never covers the content.
 * contentWidth() is the one place that adds up the row, which keeps the size hints and the painted
 * positions in step.
 */
#include "painted_button.h"

#include "core/theme/icon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

PaintedButton::PaintedButton(
    const QString &label, const QString &icon, std::function<void()> onTap, ButtonStyle style, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , text(label)
    , icon(icon)
    , style(std::move(style))
{
    // Goes through setTap() because that also sets the cursor and the focus policy.
    setTap(std::move(onTap));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

namespace {

qreal contentWidth(const ButtonStyle &style, const QString &text, bool withIcon, qreal labelWidth)
{
    const bool withLabel = !text.isEmpty();
    // The gap counts only between an icon and a label. With an icon of 18, a gap of 8 and a label
    // of 50 the row is 76 wide; without a label it is 18.
    return (withIcon ? style.iconSize : 0) + (withIcon && withLabel ? style.gap : 0) + (withLabel ? labelWidth : 0);
}

QPainterPath faceShape(const QRectF &box, const ButtonStyle &style)
{
    QPainterPath shape;
    shape.addRoundedRect(box, style.radius, style.radius);
    return shape;
}

void paintFaceBox(QPainter &painter, const QRectF &box, const QPainterPath &shape, const ButtonStyle &style,
    const ButtonColors &paint)
{
    painter.fillPath(shape, paint.fill);
    if (style.borderWidth > 0 && paint.border.alpha() > 0) {
        // Inside the edge, as the box's own border.
        const qreal inset = style.borderWidth / 2;
        painter.save();
        painter.setPen(QPen(paint.border, style.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), style.radius - inset, style.radius - inset);
        painter.restore();
    }
}

void paintFaceContent(QPainter &painter, const QRectF &box, const ButtonStyle &style, const ButtonColors &paint,
    const QString &text, const ButtonIcon &icon)
{
    const bool withIcon = bool(icon);
    const QRectF inner = box.marginsRemoved(style.padding);
    // Asked with a label width of 0, contentWidth() gives what the icon and gap need; the label
    // gets the rest, never less than 0.
    const qreal labelRoom = std::max<qreal>(0, inner.width() - contentWidth(style, text, withIcon, 0));
    const qreal labelWidth = std::min(style.label.width(text), labelRoom);
    // A box 120 wide with padding 14 leaves 92 inside, so 66 for the label. A label of 50 makes a
    // row of 76 around the centre at 60: the icon starts at 22, the label at 48, and the row ends
    // at 98.
    const qreal left = inner.center().x() - contentWidth(style, text, withIcon, labelWidth) / 2;
    const qreal iconLeft = style.iconTrails ? left + labelWidth + (text.isEmpty() ? 0 : style.gap) : left;
    const qreal labelLeft = style.iconTrails || !withIcon ? left : left + style.iconSize + style.gap;
    if (withIcon)
        icon(painter, QRectF(iconLeft, inner.center().y() - style.iconSize / 2, style.iconSize, style.iconSize), paint.ink);
    if (!text.isEmpty())
        drawTextLine(painter, QRectF(labelLeft, inner.top(), labelWidth, inner.height()), style.label, text, paint.ink);
}

} // namespace

QSizeF buttonFaceSize(const ButtonStyle &style, const QString &label, bool withIcon)
{
    const qreal width = style.padding.left() + contentWidth(style, label, withIcon, style.label.width(label)) + style.padding.right();
    const qreal lineBox = label.isEmpty() ? 0 : style.label.lineBox();
    const qreal height = style.padding.top() + std::max(lineBox, style.iconSize) + style.padding.bottom();
    // Rounded up, so that a width of 100.2 becomes 101 and the label is not cut short; toSize() in
    // sizeHint() then has nothing left to round.
    return { std::ceil(std::max(width, style.minimum.width())), std::ceil(std::max(height, style.minimum.height())) };
}

void paintButtonFace(QPainter &painter, const QRectF &box, const ButtonStyle &style, const ButtonColors &colors,
    const QString &label, const ButtonIcon &icon, const PressLook &look, const QColor &ringColor)
{
    const QPainterPath shape = faceShape(box, style);
    paintFaceBox(painter, box, shape, style, colors);
    paintPressFeedback(painter, shape, colors.hoverWash, ringColor, look);
    paintFaceContent(painter, box, style, colors, label, icon);
}

QSize PaintedButton::sizeHint() const { return buttonFaceSize(style, text, hasIcon()).toSize(); }

QSize PaintedButton::minimumSizeHint() const
{
    // The label may shrink; the icon and the padding stay.
    const qreal width = style.padding.left() + contentWidth(style, text, hasIcon(), 0) + style.padding.right();
    return { int(std::ceil(std::max(width, style.minimum.width()))), sizeHint().height() };
}

void PaintedButton::paintIcon(QPainter &painter, const QRectF &box, const QColor &ink) const
{
    Icon::paint(painter, box, icon, ink, style.iconSize);
}

void PaintedButton::paintEvent(QPaintEvent *)
{
    // The style's colors function is called at each paint, so it must be set and a new colour set
    // shows at the next paint.
    const ButtonColors paint = style.colors(colors());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A button that cannot be pressed now is drawn faint.
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    const QRectF box = rect();
    const QPainterPath shape = faceShape(box, style);
    paintFaceBox(painter, box, shape, style, paint);
    // The inherited paintFeedback() is used here instead of paintPressFeedback(), since it also
    // records that the focus ring was drawn.
    paintFeedback(painter, shape, paint.hoverWash);
    // An empty ButtonIcon tells paintFaceContent() to keep no room for an icon; otherwise the call
    // goes to the virtual paintIcon(), so subclasses can paint their own mark.
    const ButtonIcon drawIcon = hasIcon()
        ? ButtonIcon([this](QPainter &p, const QRectF &b, const QColor &ink) { paintIcon(p, b, ink); })
        : ButtonIcon();
    paintFaceContent(painter, box, style, paint, text, drawIcon);
}
