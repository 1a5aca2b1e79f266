#pragma once
// A square holding one of the brand's looping pictures (the mark, the swinging lamp, the small
// spinner). Each frame repaints this square alone; the loop runs only while the square is on
// screen, and each picture says what reduced motion means for it.

#include "core/paint/backdrop.h"
#include "core/widgets/brand/resumable_loop.h"

#include <QWidget>

class BrandLoopView : public QWidget {
    Q_OBJECT
public:
    qreal side() const { return squareSide; }
    // The loop's value now (0 to 1).
    double value() const { return loop.value(); }
    bool isLooping() const { return loop.isRunning(); }
    const Backdrop &backdrop() const { return beneath; }

    QSize sizeHint() const override;

protected:
    // A frame every `every`: a slow picture looks the same at a lower rate.
    BrandLoopView(qreal side, QWidget *parent, std::chrono::milliseconds every = AnimationClock::frame);

    // On showing and whenever reduced motion is turned on or off.
    virtual void followMotion(bool reduceMotion) = 0;
    // Paints the picture into the square (0, 0) to (side, side).
    virtual void paintSquare(QPainter &painter) const = 0;
    // What a frame of the loop changes, in the square's coordinates; the whole square unless the
    // picture knows better.
    virtual QRectF frameArea() const { return { 0, 0, squareSide, squareSide }; }

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    Backdrop beneath;
    ResumableLoop loop;

private:
    QPointF squareOrigin() const;

    qreal squareSide;
};
