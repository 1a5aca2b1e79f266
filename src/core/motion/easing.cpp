#include "easing.h"

#include <algorithm>
#include <cmath>

namespace {

// One coordinate of the curve at parameter u; the end points are 0 and 1.
double bezier(double p1, double p2, double u)
{
    const double v = 1 - u;
    return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
}

double bezierSlope(double p1, double p2, double u)
{
    const double v = 1 - u;
    return 3 * v * v * p1 + 6 * v * u * (p2 - p1) + 3 * u * u * (1 - p2);
}

} // namespace

double CubicBezier::at(double x) const
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    // Newton's method converges in a few steps on these gentle curves; bisection catches the rest.
    double u = x;
    for (int i = 0; i < 8; ++i) {
        const double error = bezier(x1, x2, u) - x;
        if (std::abs(error) < 1e-7)
            return bezier(y1, y2, u);
        const double slope = bezierSlope(x1, x2, u);
        if (std::abs(slope) < 1e-6)
            break;
        u = std::clamp(u - error / slope, 0.0, 1.0);
    }
    double low = 0, high = 1;
    u = x;
    while (high - low > 1e-7) {
        if (bezier(x1, x2, u) < x)
            low = u;
        else
            high = u;
        u = (low + high) / 2;
    }
    return bezier(y1, y2, u);
}

namespace Easing {

double standard(double t)
{
    static constexpr CubicBezier curve(0.2, 0.8, 0.2, 1.0);
    return curve.at(t);
}

double overshoot(double t)
{
    static constexpr CubicBezier curve(0.2, 1.35, 0.35, 1.0);
    return curve.at(t);
}

double linear(double t) { return std::clamp(t, 0.0, 1.0); }

double outCubic(double t)
{
    const double rest = 1 - std::clamp(t, 0.0, 1.0);
    return 1 - rest * rest * rest;
}

} // namespace Easing
