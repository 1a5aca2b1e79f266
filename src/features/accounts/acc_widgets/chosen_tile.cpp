/*
 * Keeps the choice in two forms: the selected flag, which changes at once, and an animated share
 * from 0 to 1, which painting blends by. setChosen moves both, and each animation frame asks for a
 * repaint. A subclass calls paintTile with its own painter and can go on drawing with the returned
 * shape.
 */
#include "chosen_tile.h"

#include "core/motion/easing.h"

#include <QPainter>

namespace {

QColor mixed(const QColor &from, const QColor &to, qreal share)
{
    const auto at = [share](float a, float b) { return a + (b - a) * float(share); };
    return QColor::fromRgbF(at(from.redF(), to.redF()), at(from.greenF(), to.greenF()), at(from.blueF(), to.blueF()),
        at(from.alphaF(), to.alphaF()));
}

} // namespace

ChosenTile::ChosenTile(QAccessible::Role role, bool chosen, QWidget *parent)
    : PaintedControl(role, parent)
    , shown(this, chosen ? 1 : 0)
{
    setSelected(chosen);
    shown.onFrame([this] { update(); });
}

void ChosenTile::setChosen(bool chosen, Motion how)
{
    setSelected(chosen);
    shown.animateTo(chosen ? 1 : 0, std::chrono::milliseconds(changeMs), Easing::standard, how);
}

QPainterPath ChosenTile::paintTile(QPainter &painter) const
{
    const TolloraColors &c = colors();
    const qreal share = std::clamp(chosenShare(), 0.0, 1.0);
    const qreal border = 1 + share;
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A pen is centred on its path, so the shape is inset by half the border: 0.5 for a 1-pixel
    // line, 1 for a 2-pixel one. Otherwise the outer half would be cut off.
    shape.addRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), radius, radius);
    painter.fillPath(shape, mixed(c.fill, c.blueSoft, share));
    painter.setPen(QPen(mixed(c.line, c.primary, share), border));
    painter.drawPath(shape);
    QColor wash = c.link;
    wash.setAlphaF(0.08);
    paintFeedback(painter, shape, wash);
    return shape;
}
