#pragma once
// What lies beneath a looping view, kept as pixels, so the view can paint opaque: a frame of its
// loop then repaints the view alone, and none of the ancestors under it. The pixels are first taken
// at the loop's first frame (before it, the ancestors paint beneath the view as usual), and again
// when anything but a frame repaints the view (its ancestors changed, the theme or language
// changed) and when the view has moved or changed size within its window.

#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

class QPaintEvent;
class QPainter;

class Backdrop {
public:
    explicit Backdrop(QWidget *view);

    // In place of the view's update() for a frame of its loop.
    void frameChanged(const QRect &area);
    void frameChanged();

    // First thing in the view's paintEvent. False while the view is left out of the picture being
    // taken of what lies beneath it: it paints nothing then. Otherwise draws what lies beneath
    // into the painter, clipped to the event's region, once the pixels are kept.
    bool paintBeneath(QPainter &painter, const QPaintEvent *event);

    // How many times the pixels were taken.
    int takes() const { return taken; }

private:
    bool isCurrent(const QPaintEvent *event) const;
    void take();
    // The part of `part` the view covers, `area` in the view's coordinates, painted as it shows.
    void paintPart(QPainter &painter, QWidget *part, const QRect &area, QWidget::RenderFlags flags) const;

    QWidget *view;
    QPixmap pixels;
    QPoint takenAt;
    QRegion frames;
    bool taking = false;
    bool painted = false;
    int taken = 0;
};
