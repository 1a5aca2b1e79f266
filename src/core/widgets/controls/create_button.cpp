/*
 * Sets up a PaintedButton in fixed amber colours, with a lower minimum height when compact, and
 * chooses between a named icon and the crest. The choice is made once, in the constructor;
 * hasIcon() is true either way, so the row keeps room for the crest although its icon name is
 * empty.
 */
#include "create_button.h"

#include "core/widgets/brand/crest_mark.h"

#include <QPainter>

namespace {

constexpr qreal washAlpha = 0.08;

ButtonStyle createStyle(bool compact)
{
    return { .radius = 12,
        .borderWidth = 0,
        .padding = { 14, 0, 14, 0 },
        .minimum = { CreateButton::minimumWidth, compact ? CreateButton::compactHeight : CreateButton::height },
        .label = { .size = 15, .weight = 600 },
        .iconSize = CreateButton::iconSize,
        .gap = 8,
        .colors = [](const TolloraColors &) {
            // The colour set passed in is not used: the wash is the ink at 8 percent in either
            // set.
            QColor wash = QColor::fromRgba(CreateButton::amberInk);
            wash.setAlphaF(washAlpha);
            return ButtonColors { QColor::fromRgba(CreateButton::amber), Qt::transparent,
                QColor::fromRgba(CreateButton::amberInk), wash };
        } };
}

} // namespace

CreateButton::CreateButton(const QString &label, std::function<void()> onTap, bool compact, const QString &icon,
    const QString &key, QWidget *parent)
    : PaintedButton(label, icon, std::move(onTap), createStyle(compact), parent)
    , crest(icon.isEmpty())
{
    setObjectName(key);
}

void CreateButton::paintIcon(QPainter &painter, const QRectF &box, const QColor &ink) const
{
    if (!crest) {
        PaintedButton::paintIcon(painter, box, ink);
        return;
    }
    painter.save();
    // CrestPainter is given a size but no position, so the origin moves to the box's corner first.
    painter.translate(box.topLeft());
    CrestPainter(ink).paint(painter, box.size());
    painter.restore();
}
