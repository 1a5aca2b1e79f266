#pragma once
// The card an open panel lies on, and the rim drawn over its edge. The card paints the surface
// (and a sheet's drag handle), clips a window's panel to the rounded outline, tells its entry when
// the panel's size changes, and is the dialog screen readers announce. The rim, a sibling above,
// draws the window's border anti-aliased over the clipped edge.

#include "core/overlay/overlay_options.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace Overlay {

// The options' colours as `asking` sees them now.
OverlayLook lookOf(const OverlayOptions &options, const QWidget *asking);
// The card's surface as the card paints it.
void paintCardSurface(QPainter &painter, OverlayPlacement placement, const QRectF &card, const OverlayOptions &options,
                      const OverlayLook &look);
// The border over the card's edge (windows only).
void paintCardEdge(QPainter &painter, OverlayPlacement placement, const QRectF &card, const OverlayOptions &options,
                   const OverlayLook &look);

} // namespace Overlay

class OverlayCard final : public QWidget {
    // Its own class name, so screen readers are told of a dialog whatever views answer plain ones.
    Q_OBJECT
public:
    OverlayCard(QWidget *parent, OverlayPlacement placement, OverlayOptions options,
                std::function<void()> panelResized);
    // The panel is shown as a sheet or a window from now on.
    void setPlacement(OverlayPlacement now, OverlayOptions options);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitMask();

    OverlayPlacement placement;
    OverlayOptions options;
    std::function<void()> panelResized;
};

class OverlayRim final : public QWidget {
public:
    OverlayRim(QWidget *parent, OverlayPlacement placement, OverlayOptions options);
    // Over a card resting at `card`, with room outside it for the border's soft outer pixels.
    void cover(const QRect &card);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OverlayPlacement placement;
    OverlayOptions options;
};
