/*
 * Paints the page colour with a gradient band across the top, as tall as the largest request or
 * the least height. Requests come in through set, one for each reach id, and are reduced to one
 * maximum. The path is kept between paints, so a change of width, height or curve has to go
 * through reshape before the next paint.
 */
#include "band_background.h"

#include "core/theme/ctx.h"
#include "core/widgets/band/band_scope.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The band's box with square top corners and one elliptical arc as its bottom edge.
QPainterPath bandShape(qreal width, qreal height, qreal curve)
{
    // Held to the height, so the sides cannot end above the band's top.
    const qreal depth = std::clamp(curve, qreal(0), height);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(width, 0);
    path.lineTo(width, height - depth);
    // Runs clockwise from the right end through the bottom to the left: at height 200 and curve 30
    // the sides end at 170 and the middle at 200.
    path.arcTo(QRectF(0, height - 2 * depth, width, 2 * depth), 0, -180);
    path.closeSubpath();
    return path;
}

} // namespace

BandBackground::BandBackground(QWidget *child, qreal minHeight, qreal curve, QWidget *parent)
    : QWidget(parent)
    , leastHeight(minHeight)
    , curveDepth(curve)
{
    fillWith(this, child);
    reshape();
}

void BandBackground::setShape(qreal minHeight, qreal curve)
{
    if (minHeight == leastHeight && curve == curveDepth)
        return;
    const qreal before = bandHeight();
    leastHeight = minHeight;
    curveDepth = curve;
    updateBand(before, bandHeight());
}

qreal BandBackground::bandHeight() const { return std::max(leastHeight, asked); }

void BandBackground::set(quint64 reach, std::optional<qreal> height)
{
    if (height)
        heights.insert(reach, *height);
    else
        heights.remove(reach);
    // Starting from 0 lets the band fall back to its least height once no request is left.
    qreal largest = 0;
    for (const qreal each : std::as_const(heights))
        largest = std::max(largest, each);
    // Compared with the last accepted height, so small steps cannot add up unnoticed: from 100, a
    // request of 100.4 is ignored but 100.8 is taken.
    if (std::abs(largest - asked) <= jitter)
        return;
    // Read before the change, because a shrinking band must also repaint the strip it leaves.
    const qreal before = bandHeight();
    asked = largest;
    updateBand(before, bandHeight());
    Q_EMIT askedHeightChanged(asked);
}

void BandBackground::reshape() { shape = bandShape(width(), bandHeight(), curveDepth); }

void BandBackground::updateBand(qreal before, qreal after)
{
    reshape();
    // Only the band's box changes; the page below it keeps its pixels.
    update(QRect(0, 0, width(), int(std::ceil(std::max(before, after))) + 1));
}

void BandBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reshape();
}

// Runs behind every repaint of the page in front: the shape is kept, not rebuilt here.
void BandBackground::paintEvent(QPaintEvent *)
{
    const TolloraColors &colors = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), colors.page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, colors.heroGradient.toQt(QRectF(0, 0, width(), bandHeight())));
}
