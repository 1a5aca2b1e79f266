#include "whatsapp_button.h"

#include "core/whatsapp/whatsapp_icon.h"

#include <QPainter>

namespace {

constexpr qreal outlineWash = 0.08;
constexpr qreal disabledOpacity = 0.45;

// Green ink while it can be pressed, the set's quiet colours while not.
ButtonStyle outlineStyle(const QWidget *button)
{
    return { .radius = 12,
        .borderWidth = 1.5,
        .padding = { 14, 0, 16, 0 },
        .minimum = { 64, 44 },
        .label = { .size = 14.5, .weight = QFont::DemiBold },
        .iconSize = WhatsAppOutlineButton::iconSize,
        .colors = [button](const TolloraColors &c) {
            if (!button->isEnabled())
                return ButtonColors { Qt::transparent, c.line, c.muted, Qt::transparent };
            QColor wash = c.greenInk;
            wash.setAlphaF(outlineWash);
            return ButtonColors { Qt::transparent, c.greenInk, c.greenInk, wash };
        } };
}

// The hidden bubble drawn centred on `box`.
void paintBubble(QPainter &painter, const QRectF &box, WhatsAppIcon *bubble, qreal size)
{
    painter.save();
    painter.translate(box.center() - QPointF(size / 2, size / 2));
    bubble->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

} // namespace

WhatsAppOutlineButton::WhatsAppOutlineButton(const QString &label, std::function<void()> onTap, QWidget *parent)
    : PaintedButton(label, {}, std::move(onTap), outlineStyle(this), parent)
    , bubble(new WhatsAppIcon(iconSize, false, this))
{
    bubble->hide();
}

void WhatsAppOutlineButton::paintIcon(QPainter &painter, const QRectF &box, const QColor &) const
{
    painter.save();
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    paintBubble(painter, box, bubble, iconSize);
    painter.restore();
}

WhatsAppButton::WhatsAppButton(const QString &label, std::function<void()> onPressed, qreal minimumHeight, QWidget *parent)
    : BusyButton(label, std::move(onPressed), false, BusyButtonStyle { .minimum = { 64, minimumHeight } }, parent)
    , bubble(new WhatsAppIcon(iconSize, true, this))
{
    bubble->hide();
}

BusyButtonColors WhatsAppButton::colorsFor(const TolloraColors &, bool) const
{
    return { QColor::fromRgba(green), Qt::white };
}

// The bubble is a little larger than the mark's room and stays centred on it.
void WhatsAppButton::paintMark(QPainter &painter, const QRectF &box, const QColor &) const
{
    paintBubble(painter, box, bubble, iconSize);
}
