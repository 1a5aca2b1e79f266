#pragma once
// Where an open panel sits in its layer and the shape of its card: plain arithmetic, kept apart
// from the widgets so each rule can be read (and tested) on its own.

#include "core/overlay/overlay_options.h"

#include <QPainterPath>
#include <QRect>

#include <functional>

namespace Overlay {

// The sheet's drag handle: a bar centred in a strip above the panel.
constexpr int handleStripHeight = 48;
constexpr QSize handleSize{32, 4};
constexpr qreal handleRadius = 2;

// The height a panel asks for at a width.
using HeightForWidth = std::function<int(int width)>;

// The card of a Window, Sheet or Side panel at rest in a layer of `layer` size. A sheet is at most
// `sheetLimit` high (measured when it opened).
QRect restingCard(OverlayPlacement placement, QSize layer, const OverlayOptions &options, int sheetLimit,
                  const HeightForWidth &panelHeight);

// The panel inside a card of `card` size: all of it, below the handle strip on a sheet.
QRect panelInCard(OverlayPlacement placement, QSize card);

// The corner radius of a card that is not a sheet: the options' radius, at most half the card.
qreal cardRadius(const QRectF &card, const OverlayOptions &options);
// The card's outline: a rounded rectangle, a sheet with its top corners rounded only.
QPainterPath cardOutline(OverlayPlacement placement, const QRectF &card, const OverlayOptions &options);

// The handle bar of a sheet card of `card` size.
QRectF handleBar(QSize card);

} // namespace Overlay
