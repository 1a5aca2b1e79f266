#pragma once
// The side panel at the right of a list page on desktop that shows one record: a close button
// over the record's holder in a scroll view, with a shadow cast onto the list. The page places
// it and slides it in, or stands it in a widening slot beside itself.

#include "core/motion/animation.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class SideDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr QMargins detailMargins { 22, 0, 22, 28 };

protected:
    SideDrawer(int width, QWidget *holder, const QString &closeName, std::function<void()> onClose, QWidget *parent = nullptr);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    QWidget *holderWidget() const { return held; }

private:
    QWidget *held;
    QWidget *close;
};

// A page with room for a drawer at its right. Beside: the page gives up a slot that widens from
// nothing to the drawer's width as the drawer opens, the drawer standing at its full width from
// the slot's left edge, cut off at the right edge, so it slides in from the right. Over: the page
// keeps its width and the drawer floats over its right edge. Hidden: the page alone, the drawer
// kept for a wider window.
class WideningSlot final : public QWidget {
public:
    enum class Mode { beside, over, hidden };
    static constexpr std::chrono::milliseconds widenTime { 300 };

    explicit WideningSlot(QWidget *page, QWidget *parent = nullptr);

    // Takes `drawer`; the slot widens unless a drawer stands open already, which is replaced in
    // place.
    void open(QWidget *drawer, Motion how);
    // The drawer dropped and the slot gone, at once.
    void close();
    void arrange(Mode mode, int drawerWidth);

    QWidget *page() const { return shownPage; }
    QWidget *drawer() const { return shown; }
    Mode mode() const { return placed; }
    // What the page gives up beside the drawer now.
    int slotWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QWidget *shownPage;
    QPointer<QWidget> shown;
    Mode placed = Mode::beside;
    int fullWidth = 0;
    // 0 closed, 1 the slot at the drawer's width.
    ValueAnimation widen;
};
