#include "dashboard_painters.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal hatchStep = 5;
constexpr qreal hatchStroke = 1.2;
constexpr qreal barRadius = 3;
constexpr qreal sliver = 0.015;
constexpr qreal dash = 4;
constexpr qreal dashStep = 7;
// Bars narrower than this are drawn by whole-pixel fills: smoothing a shape that thin shows
// nothing, and costs a rasterising pass for every shape of hundreds of bars.
constexpr qreal smoothFrom = 3;
// The painter hands a fill of more rows than about 96 to helper threads, which costs more than
// the fill of a thin bar itself: taller fills go in bands.
constexpr qreal fillBand = 40;
constexpr qreal narrowFuture = 0.4;

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

QPen stroke(const QColor &color, qreal width) { return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

// The rectangle with its two top corners rounded and square bottom ones.
QPainterPath topRounded(const QRectF &rect, qreal radius)
{
    const qreal r = std::min({ radius, rect.width() / 2, rect.height() });
    QPainterPath path;
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + r);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(rect.right() - r, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(rect.bottomRight());
    path.closeSubpath();
    return path;
}

bool smooth(const QPainter &painter) { return painter.testRenderHint(QPainter::Antialiasing); }

// The rectangle held to whole device pixels and at least one each way, so a bar thinner than
// a pixel still shows and every bar keeps its place.
QRectF onPixels(const QPainter &painter, const QRectF &rect)
{
    const QTransform &to = painter.deviceTransform();
    const QRectF device = to.mapRect(rect);
    const qreal left = std::round(device.left());
    const qreal top = std::round(device.top());
    const QRectF snapped(QPointF(left, top),
        QPointF(std::max(left + 1, std::round(device.right())), std::max(top + 1, std::round(device.bottom()))));
    return to.inverted().mapRect(snapped);
}

void fillInBands(QPainter &painter, const QRectF &given, const QColor &color)
{
    const QRectF rect = onPixels(painter, given);
    for (qreal top = rect.top(); top < rect.bottom(); top += fillBand)
        painter.fillRect(QRectF(rect.left(), top, rect.width(), std::min(fillBand, rect.bottom() - top)), color);
}

// The outline of `rect` drawn by a pen `width` wide centred on it: stroked when smoothing, else
// as four filled edges.
void outline(QPainter &painter, const QRectF &rect, const QColor &color, qreal width)
{
    if (smooth(painter)) {
        painter.save();
        painter.setPen(stroke(color, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.restore();
        return;
    }
    const QRectF outer = rect.adjusted(-width / 2, -width / 2, width / 2, width / 2);
    const qreal inner = std::max<qreal>(0, outer.height() - 2 * width);
    fillInBands(painter, QRectF(outer.left(), outer.top(), outer.width(), width), color);
    fillInBands(painter, QRectF(outer.left(), outer.bottom() - width, outer.width(), width), color);
    fillInBands(painter, QRectF(outer.left(), outer.top() + width, width, inner), color);
    fillInBands(painter, QRectF(outer.right() - width, outer.top() + width, width, inner), color);
}

bool sameColors(const TolloraColors &a, const TolloraColors &b)
{
    const auto &fields = TolloraColors::colorFields();
    return std::all_of(fields.begin(), fields.end(), [&](QColor TolloraColors::*field) { return a.*field == b.*field; });
}

} // namespace

void hatch(QPainter &painter, const QRectF &rect, const QColor &color)
{
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(stroke(withAlpha(color, 0.65), hatchStroke));
    const qreal h = rect.height();
    for (qreal x = rect.left() - h; x < rect.right(); x += hatchStep)
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + h, rect.top()));
    painter.restore();
    painter.save();
    painter.setPen(stroke(color, hatchStroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0.6, 0.6, -0.6, -0.6));
    painter.restore();
}

void SwatchPainter::paint(QPainter &painter, const QSizeF &size) const
{
    const QRectF box(QPointF(0, 0), size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (outlined) {
        painter.setPen(stroke(color, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), barRadius, barRadius);
    } else if (hatched) {
        hatch(painter, box, color);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(box, barRadius, barRadius);
    }
    painter.restore();
}

bool SwatchPainter::shouldRepaint(const SwatchPainter &old) const
{
    return old.color != color || old.hatched != hatched || old.outlined != outlined;
}

void BarPainter::paint(QPainter &painter, const QSizeF &size) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal height = std::clamp(qreal(bar.pct().value_or(0)) * h / 100, sliver * h, h);
    const QRectF rect(0, h - height, w, height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, w >= smoothFrom);
    painter.setPen(Qt::NoPen);
    if (selected) {
        painter.setBrush(withAlpha(colors.ink, 0.07));
        painter.drawRoundedRect(QRectF(0, 0, w, h), 4, 4);
    }
    const bool future = bar.state == u"future";
    if (!smooth(painter)) {
        // Too thin to show hatching: a lighter fill tells the nights ahead.
        fillInBands(painter, rect, future ? withAlpha(colors.primary, narrowFuture) : bar.state == u"now" ? nowAmber : colors.primary);
    } else if (future) {
        hatch(painter, rect, colors.primary);
    } else {
        painter.setBrush(bar.state == u"now" ? nowAmber : colors.primary);
        painter.drawPath(topRounded(rect, barRadius));
    }
    painter.setBrush(Qt::NoBrush);
    if (!bar.season.isEmpty() && !plain)
        outline(painter, QRectF(0.75, 0.75, w - 1.5, h - 1.5), withAlpha(seasonOrange, 0.8), 1.2);
    if (selected) {
        painter.setPen(stroke(colors.ink, 2));
        painter.drawPath(topRounded(rect.adjusted(-1.5, -1.5, 1.5, 1.5), barRadius + 1.5));
    }
    painter.restore();
}

bool BarPainter::shouldRepaint(const BarPainter &old) const
{
    return !(old.bar == bar) || old.selected != selected || old.plain != plain || !sameColors(old.colors, colors);
}

void RefPainter::paint(QPainter &painter, const QSizeF &size) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal y = h - qreal(std::clamp(percent, 0, 100)) * h / 100;
    painter.save();
    painter.setPen(stroke(color, 1.2));
    for (qreal x = 0; x < w; x += dashStep)
        painter.drawLine(QPointF(x, y), QPointF(std::clamp(x + dash, qreal(0), w), y));
    painter.restore();
}
