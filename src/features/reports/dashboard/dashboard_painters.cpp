#include "dashboard_painters.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr qreal hatchStep = 5;
constexpr qreal hatchStroke = 1.2;
constexpr qreal barRadius = 3;
constexpr qreal sliver = 0.015;
constexpr qreal dash = 4;
constexpr qreal dashStep = 7;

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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (selected) {
        painter.setBrush(withAlpha(colors.ink, 0.07));
        painter.drawRoundedRect(QRectF(0, 0, w, h), 4, 4);
    }
    if (bar.state == u"future") {
        hatch(painter, rect, colors.primary);
    } else {
        painter.setBrush(bar.state == u"now" ? nowAmber : colors.primary);
        painter.drawPath(topRounded(rect, barRadius));
    }
    painter.setBrush(Qt::NoBrush);
    if (!bar.season.isEmpty() && !plain) {
        painter.setPen(stroke(withAlpha(seasonOrange, 0.8), 1.2));
        painter.drawRect(QRectF(0.75, 0.75, w - 1.5, h - 1.5));
    }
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
