/*
 * Gives two shared button bases their colours and their bubble. Both buttons paint it through one
 * helper that centres it on the box handed to them, and they differ in its size and in whether it
 * is white. The filled button has fixed colours, while the outlined one works its colours out from
 * its enabled state.
 */
#include "whatsapp_button.h"

#include "core/whatsapp/whatsapp_icon.h"

#include <QPainter>

namespace {

constexpr qreal outlineWash = 0.08;
constexpr qreal disabledOpacity = 0.45;

// The bubble, a little larger than the mark's room, centred on it.
void paintBubble(QPainter &painter, const QRectF &box, bool white, qreal size)
{
    // A bubble larger than its box spills evenly over the edges: one of 18 in a box of 16 reaches
    // 1 beyond each side.
    WhatsAppIcon::paint(painter, QRectF(box.center() - QPointF(size / 2, size / 2), QSizeF(size, size)), white);
}

} // namespace

// Green ink while it can be pressed, the set's quiet colours while not.
ButtonStyle WhatsAppOutlineButton::style(std::function<bool()> enabled)
{
    return { .radius = 12,
        .borderWidth = 1.5,
        .padding = { 14, 0, 16, 0 },
        .minimum = { 64, 44 },
        .label = { .size = 14.5, .weight = QFont::DemiBold },
        .iconSize = WhatsAppOutlineButton::iconSize,
        .colors = [enabled = std::move(enabled)](const TolloraColors &c) {
            // Asked whenever the colours are wanted, so a style made once follows a button that is
            // disabled later.
            if (!enabled())
                return ButtonColors { Qt::transparent, c.line, c.muted, Qt::transparent };
            QColor wash = c.greenInk;
            wash.setAlphaF(outlineWash);
            return ButtonColors { Qt::transparent, c.greenInk, c.greenInk, wash };
        } };
}

WhatsAppOutlineButton::WhatsAppOutlineButton(const QString &label, std::function<void()> onTap, QWidget *parent)
    : PaintedButton(label, {}, std::move(onTap), style([this] { return isEnabled(); }), parent)
{ }

void WhatsAppOutlineButton::paintBubble(QPainter &painter, const QRectF &box, bool enabled)
{
    // Opacity is part of the painter's state; restoring it keeps the fade off whatever is painted
    // next.
    painter.save();
    if (!enabled)
        painter.setOpacity(disabledOpacity);
    ::paintBubble(painter, box, false, iconSize);
    painter.restore();
}

void WhatsAppOutlineButton::paintIcon(QPainter &painter, const QRectF &box, const QColor &) const
{
    paintBubble(painter, box, isEnabled());
}

WhatsAppButton::WhatsAppButton(const QString &label, std::function<void()> onPressed, qreal minimumHeight, QWidget *parent)
    : BusyButton(label, std::move(onPressed), false, BusyButtonStyle { .minimum = { 64, minimumHeight } }, parent)
{ }

// Ignores both the theme and the enabled state: the same green and white serve throughout.
BusyButtonColors WhatsAppButton::colorsFor(const TolloraColors &, bool) const
{
    return { QColor::fromRgba(green), Qt::white };
}

void WhatsAppButton::paintMark(QPainter &painter, const QRectF &box, const QColor &) const
{
    ::paintBubble(painter, box, true, iconSize);
}
