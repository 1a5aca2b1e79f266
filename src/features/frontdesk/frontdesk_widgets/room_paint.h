#pragma once
// The one recipe every painted room of the front desk follows: the state's box with the picked
// or flash ring inside the view's own rectangle, and the number over the state icon.

#include "core/motion/animation.h"

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;
class QWidget;
struct TolloraColors;

namespace RoomPaint {

// Kept clear around the box for the ring.
constexpr qreal ringReach = 4;
constexpr std::chrono::milliseconds ringDuration { 300 };
constexpr std::chrono::milliseconds dimDuration { 250 };

// White on "staying", else the set's ink.
QColor numberInk(const TolloraColors &colors, const QString &state);
// The danger colour on "repair", else the tone's ink.
QColor iconInk(const TolloraColors &colors, const QString &state);
// The box of `state` inset from `area` by the ring's reach, with a ring of `ring` (transparent: none).
QRectF paintBox(QPainter &painter, const QRectF &area, const TolloraColors &colors, const QString &state,
    qreal radius, const QColor &ring);
// The number in bold, scaled down to fit, directly above the state icon, centred in `box`.
void paintNumberOverIcon(QPainter &painter, const QRectF &box, const TolloraColors &colors, const QString &state,
    const QString &number, qreal numberSize, qreal iconSize);

// A rounded box in `fill` with a 1-pixel `border` inside `area`: the facts card, the view
// switch and the cleaned button's edge.
void paintOutlinedBox(QPainter &painter, const QRectF &area, qreal radius, const QColor &fill, const QColor &border);

} // namespace RoomPaint

// The ring of a painted room: picked wins over flashing, and it fades in and out. Each frame
// repaints the owner, or only the room's `area` in it where the owner paints many rooms.
class RoomRing {
public:
    explicit RoomRing(QWidget *owner, std::function<QRect()> area = {});

    void set(bool picked, bool flashing, Motion how);
    QColor color(const TolloraColors &colors) const;

private:
    void repaint() const;

    QWidget *owner;
    std::function<QRect()> area;
    bool picked = false;
    bool flashing = false;
    ValueAnimation level;
};
