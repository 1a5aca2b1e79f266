#pragma once
// The curves every animation of the program runs on.

// A timing curve from (0, 0) to (1, 1) through two control points, as CSS and the design tools
// write it: at(x) is the curve's height where its horizontal position is x.
class CubicBezier {
public:
    constexpr CubicBezier(double x1, double y1, double x2, double y2) : x1(x1), y1(y1), x2(x2), y2(y2) {}
    double at(double x) const;

private:
    double x1, y1, x2, y2;
};

using EasingFunction = double (*)(double);

namespace Easing {

// (0.2, 0.8) (0.2, 1.0): a fast start and a long, soft landing. The ease of every screen.
double standard(double t);
// (0.2, 1.35) (0.35, 1.0): passes 1 a little before it settles; the toast's entry.
double overshoot(double t);
double linear(double t);
// 1 − (1 − t)³: quick at first, slowing to a stop; scrolls that bring a part into view.
double outCubic(double t);

} // namespace Easing
