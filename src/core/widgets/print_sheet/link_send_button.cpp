/*
 * Draws a filled button with an icon and a label, and leaves taps, the enabled state and press
 * feedback to PaintedControl. The constructor hands over the action and the state, which
 * paintEvent() reads back to pick the fill.
 */
#include "link_send_button.h"

#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The leading FF is the alpha, which QColor::fromRgba() takes from the value.
constexpr QRgb whatsAppGreen = 0xFF1FAF55;
constexpr qreal iconBox = 22;
constexpr qreal iconSize = 20;
constexpr qreal iconGap = 6;
const TextLook labelLook { .size = 15, .weight = QFont::DemiBold };

} // namespace

LinkSendButton::LinkSendButton(const QString &label, bool enabled, std::function<void()> onTap, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , label(label)
{
    setTap(std::move(onTap));
    setEnabled(enabled);
    setMinimumHeight(buttonHeight - 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize LinkSendButton::sizeHint() const { return { 200, buttonHeight }; }

void LinkSendButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, isEnabled() ? QColor::fromRgba(whatsAppGreen) : colors().disabled);
    const qreal textWidth = labelLook.width(label);
    // The label alone is centred and the icon hangs to its left: at width 300 with a label of 100,
    // the icon box spans 72 to 94 and the text starts at 100.
    const QRectF icon(width() / 2.0 - textWidth / 2 - iconBox - iconGap, 0, iconBox, height());
    Icon::paint(painter, icon, QStringLiteral("link"), Qt::white, iconSize);
    drawTextLine(painter, QRectF(icon.right() + iconGap, 0, textWidth + 4, height()), labelLook, label, Qt::white);
    paintFeedback(painter, shape, QColor(255, 255, 255, 30));
}
