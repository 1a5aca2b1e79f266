/*
 * Works out where a card rests in its layer, which part of it the panel fills, and the outline and
 * handle bar used to paint it. Card rectangles are in layer coordinates, while the panel area and
 * handle bar are relative to the card. Nothing is stored: each result follows from the arguments,
 * with the panel's height asked for through a callback once the width is known.
 */
#include "overlay_geometry.h"

#include <algorithm>
#include <cmath>

namespace Overlay {

namespace {

QRect windowCard(QSize layer, const OverlayOptions &options, const HeightForWidth &panelHeight)
{
    const QRect free = QRect(QPoint(), layer).adjusted(options.margin, options.margin, -options.margin,
                                                       -options.margin);
    // The inner max keeps clamp's upper bound from falling below 1. With a layer 1000 wide, margin
    // 24 and maxWidth 640, 952 is free, the card is 640 wide and its left edge is at 180.
    const int width = std::clamp(free.width(), 1, std::max(options.maxWidth, 1));
    const int limit = std::max(std::min(free.height(), options.maxHeight.value_or(free.height())), 1);
    // The callback runs even when options.height is set, since value_or's argument is evaluated
    // first.
    const int height = std::clamp(options.height.value_or(panelHeight(width)), 1, limit);
    const qreal alignment = std::clamp(options.verticalAlignment, -1.0, 1.0);
    // Alignment shares out the spare height: -1 is top, 0 centre, 1 bottom. With 400 spare, -0.5
    // puts 100 above the card.
    const int top = free.top() + int(std::lround((free.height() - height) * (1 + alignment) / 2));
    return {free.left() + (free.width() - width) / 2, top, width, height};
}

QRect sheetCard(QSize layer, const OverlayOptions &options, int sheetLimit, const HeightForWidth &panelHeight)
{
    const int width = std::clamp(layer.width(), 1, sheetMaxWidth);
    // The strip comes on top of the panel's height, a fixed one included: 300 makes a 348 high
    // sheet.
    const int wanted = handleStripHeight + options.height.value_or(panelHeight(width));
    // The strip's height wins over both limits, so in a layer 40 high the sheet is still 48 and
    // starts at -8.
    const int height = std::max(std::min({wanted, sheetLimit, layer.height()}), handleStripHeight);
    return {(layer.width() - width) / 2, layer.height() - height, width, height};
}

QRect sideCard(QSize layer, const OverlayOptions &options)
{
    // Margin and panel height play no part: the card fills the layer's height against its right
    // edge.
    const int width = std::clamp(layer.width(), 1, std::max(options.maxWidth, 1));
    return {layer.width() - width, 0, width, layer.height()};
}

} // namespace

QRect restingCard(OverlayPlacement placement, QSize layer, const OverlayOptions &options, int sheetLimit,
                  const HeightForWidth &panelHeight)
{
    switch (placement) {
    case OverlayPlacement::Sheet:
        return sheetCard(layer, options, sheetLimit, panelHeight);
    case OverlayPlacement::Side:
        return sideCard(layer, options);
    case OverlayPlacement::Auto:
    case OverlayPlacement::Window:
        break;
    }
    return windowCard(layer, options, panelHeight);
}

QRect panelInCard(OverlayPlacement placement, QSize card)
{
    // On a card shorter than the strip the panel gets height 0, not a negative one.
    const int top = placement == OverlayPlacement::Sheet ? std::min(handleStripHeight, card.height()) : 0;
    return {0, top, card.width(), card.height() - top};
}

qreal cardRadius(const QRectF &card, const OverlayOptions &options)
{
    return std::clamp(options.radius, 0.0, std::min(card.width(), card.height()) / 2);
}

QPainterPath cardOutline(OverlayPlacement placement, const QRectF &card, const OverlayOptions &options)
{
    QPainterPath outline;
    if (placement != OverlayPlacement::Sheet) {
        const qreal radius = cardRadius(card, options);
        outline.addRoundedRect(card, radius, radius);
        return outline;
    }
    // Only the top corners round; the bottom edge meets the bottom of the layer.
    const qreal radius = std::clamp(options.sheetRadius, 0.0, std::min(card.width() / 2, card.height()));
    // The radius may reach the full height, as no bottom corner needs a share: a 400 by 20 sheet
    // with sheetRadius 28 gets 20.
    const qreal diameter = 2 * radius;
    outline.moveTo(card.bottomLeft());
    outline.lineTo(card.left(), card.top() + radius);
    // Qt counts angles counter-clockwise from the right, so 180 with a sweep of -90 runs from the
    // left side over to the top.
    outline.arcTo(QRectF(card.left(), card.top(), diameter, diameter), 180, -90);
    outline.lineTo(card.right() - radius, card.top());
    outline.arcTo(QRectF(card.right() - diameter, card.top(), diameter, diameter), 90, -90);
    outline.lineTo(card.bottomRight());
    outline.closeSubpath();
    return outline;
}

QRectF handleBar(QSize card)
{
    // Dividing by 2.0 keeps half pixels: a 401 wide card has its bar at x 184.5, y 22.
    return {(card.width() - handleSize.width()) / 2.0, (handleStripHeight - handleSize.height()) / 2.0,
            qreal(handleSize.width()), qreal(handleSize.height())};
}

} // namespace Overlay
