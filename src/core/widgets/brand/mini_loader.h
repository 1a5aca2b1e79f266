#pragma once
// The small spinner of busy buttons and rows: a blue disc with a white roof and an orange arc
// going round it, its length breathing from a tenth of the circle to 0.42 and back each turn.
// A turn takes 900 ms, 2400 ms with motion reduced.

#include "core/widgets/brand/brand_loop_view.h"

#include <chrono>

class MiniLoader final : public BrandLoopView {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds turn { 900 };
    static constexpr std::chrono::milliseconds slowTurn { 2400 };

    // The arc's sweep, as a share of the circle, at `turn` (0 to 1) of a turn.
    static double arcShare(double turn);

    explicit MiniLoader(qreal size, QWidget *parent = nullptr);

protected:
    void followMotion(bool reduceMotion) override;
    void paintSquare(QPainter &painter) const override;
};
