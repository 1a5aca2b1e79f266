#pragma once
// The complete brand mark with its lamp swinging up to 0.22 radians each side of straight down,
// 2600 ms each way, first clockwise. With motion reduced the lamp hangs straight.

#include "core/widgets/brand/brand_loop_view.h"

#include <chrono>

class SwingingMark final : public BrandLoopView {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds oneWay { 2600 };
    static constexpr double maxSwing = 0.22;

    // The swing's controller runs back and forth between 0 and 1; `v` is its value.
    static double swingAt(double v);
    // The controller's value now: the loop's value folded into a run up and back down.
    double controllerValue() const;

    explicit SwingingMark(qreal size, QWidget *parent = nullptr);

protected:
    void followMotion(bool reduceMotion) override;
    void paintSquare(QPainter &painter) const override;
    QRectF frameArea() const override;
};
