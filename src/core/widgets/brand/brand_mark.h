#pragma once
// The looping brand mark of loaders: built up in about two seconds, held, faded out, and built
// again, once every 3400 ms. With motion reduced it stands complete and still.

#include "core/widgets/brand/brand_loop_view.h"

#include <chrono>

class BrandMark final : public BrandLoopView {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds period { 3400 };

    // What the mark shows at the loop's value `v` (0 to 1).
    struct Frame {
        double progress;
        double opacity;
    };
    static Frame frameAt(double v, bool reduceMotion);

    explicit BrandMark(qreal size, QWidget *parent = nullptr);

protected:
    void followMotion(bool reduceMotion) override;
    void paintSquare(QPainter &painter) const override;
};
