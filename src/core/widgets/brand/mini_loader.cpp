#include "mini_loader.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// On a loaderGrid of 24 units.
constexpr qreal loaderGrid = 24;
const QPointF centre(12, 12);
constexpr qreal discRadius = 7;
constexpr qreal loaderRoofWidth = 1.7;
constexpr qreal arcRadius = 10;
constexpr qreal arcWidth = 2.4;
constexpr double shortestArc = 0.1;
constexpr double arcBreath = 0.32;
const QColor discColor = QColor::fromRgba(0xFF0A73E8);
const QColor arcColor = QColor::fromRgba(0xFFFD8820);

// The spinner at `turn` of a turn, on the 24-unit loaderGrid.
void paintSpinner(QPainter &painter, double turn)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(discColor);
    painter.drawEllipse(centre, discRadius, discRadius);

    QPainterPath roof({ 8.8, 12.8 });
    roof.lineTo(12, 10.2);
    roof.lineTo(15.2, 12.8);
    painter.strokePath(roof, QPen(Qt::white, loaderRoofWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Qt counts degrees counter-clockwise from 3 o'clock; the arc starts at 12 o'clock when the
    // turn is 0 and sweeps clockwise.
    const QRectF circle(centre.x() - arcRadius, centre.y() - arcRadius, 2 * arcRadius, 2 * arcRadius);
    const double startDegrees = 90 - 360 * turn;
    QPainterPath arc;
    arc.arcMoveTo(circle, startDegrees);
    arc.arcTo(circle, startDegrees, -360 * MiniLoader::arcShare(turn));
    painter.strokePath(arc, QPen(arcColor, arcWidth, Qt::SolidLine, Qt::RoundCap));
}

} // namespace

double MiniLoader::arcShare(double turn) { return shortestArc + arcBreath * (1 - std::cos(2 * M_PI * turn)) / 2; }

MiniLoader::MiniLoader(qreal size, QWidget *parent)
    : BrandLoopView(size, parent)
{ }

void MiniLoader::followMotion(bool reduceMotion) { loop.start(reduceMotion ? slowTurn : turn); }

void MiniLoader::paintSquare(QPainter &painter) const
{
    painter.scale(side() / loaderGrid, side() / loaderGrid);
    paintSpinner(painter, value());
}
