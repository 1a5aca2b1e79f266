#pragma once
// One open panel of the modal layer: the barrier over the window, the card holding the panel,
// the entry and exit, Esc, a click outside and a sheet's drag, the focus while it is open.
//
// A close that the user asks for (Esc, a click outside, a drag, a panel's own close button
// through dismiss()) sends the panel a QCloseEvent first: a panel that ignores it stays open, as
// a busy panel does. close() with a value is the panel's own decision and is never refused.
//
// Entry and exit animate a picture of the card, taken once, while the real card waits out of
// sight (keeping the focus); at rest the real widgets are shown.

#include "core/layout/focus_return.h"
#include "core/motion/animation.h"
#include "core/overlay/overlay_options.h"

#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

class OverlayCard;
class OverlayOutcome;
class OverlayRim;

class OverlayEntry final : public QWidget {
    Q_OBJECT
public:
    // `placement` is Window, Sheet or Side, decided by the opener.
    OverlayEntry(QWidget *layer, std::unique_ptr<QWidget> panel, OverlayPlacement placement, OverlayOptions options);
    ~OverlayEntry() override;

    // The entry whose panel is `inside` or holds it.
    static OverlayEntry *holding(const QWidget *inside);

    QWidget *panel() const { return panelWidget; }
    QWidget *card() const;
    OverlayPlacement placement() const { return where; }
    bool isClosing() const { return closing; }
    std::shared_ptr<OverlayOutcome> outcome() const { return result; }

    // Shows the panel and gives it the focus.
    void open();
    // Closes unless the panel refuses; false when it refused or was closing already.
    bool dismiss();
    // Closes with `value` (none: dismissed), without asking the panel.
    void close(std::optional<QVariant> value);

Q_SIGNALS:
    // The close began: the panel takes no more input.
    void closeStarted();
    // The exit has ended; the entry may go.
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place();
    // A panel that follows the layer's width becomes a sheet or a window as the width asks.
    void followWidth();
    int panelHeightAt(int width) const;
    void showPicture();
    void showWidgets();
    void giveFocusBack();
    void dragTo(qreal offset);
    void endDrag();
    double barrierOpacity() const;
    void paintPicture(QPainter &painter, const OverlayLook &look) const;

    OverlayPlacement where;
    OverlayOptions options;
    std::shared_ptr<OverlayOutcome> result;
    OverlayCard *cardWidget = nullptr;
    OverlayRim *rim = nullptr;
    QPointer<QWidget> panelWidget;
    FocusReturn focusBack;
    QRect resting;
    // Where the card was last placed, dragged or not; what a new place repaints beside the new one.
    QRect placedCard;
    int sheetLimit = 0;
    QPixmap picture;
    // How far in the panel is: 0 out of sight, 1 at rest.
    ValueAnimation shown;
    // How far a sheet is dragged down from rest, and its way back.
    qreal dragOffset = 0;
    ValueAnimation dragBack;
    std::optional<qreal> dragStart;
    bool barrierPressed = false;
    bool closing = false;
};
