#pragma once
// The brand mark: a blue disc with a house, a bed and a hanging lamp, an orange ribbon and arm,
// and a crest at the upper right, built up part by part as `progress` runs from 0 to 1.

#include <QRectF>
#include <QSizeF>

#include <functional>

class CubicBezier;
class QPainter;
class QPainterPath;

class MarkPainter {
public:
    // progress: 0 shows nothing, 1 the complete mark. opacity: of the whole mark. swing: the lamp's
    // angle in radians, positive clockwise on screen. intro: the slower start-screen build-up
    // instead of the quick looping one.
    MarkPainter(double progress, double opacity, double swing, bool intro);

    // Draws into the square of side `size.width()` at the painter's origin; the height is ignored.
    void paint(QPainter &painter, const QSizeF &size) const;
    bool shouldRepaint(const MarkPainter &old) const;
    // Where a swing of the lamp up to `maxSwing` either way changes the complete mark drawn in a
    // square of side `size.width()`: the lamp's arc and the light inside the house.
    static QRectF swingArea(const QSizeF &size, double maxSwing);

private:
    struct Shared;
    struct Windows;
    using Drawing = std::function<void(QPainter &)>;

    static const Shared &shared();
    static double seg(double t, double start, double end, const CubicBezier &curve);
    static void alpha(QPainter &canvas, const Drawing &drawing, double x);
    static QPainterPath part(const QPainterPath &path, double x);
    static void reveal(
        QPainter &canvas, const QPainterPath &guide, const Drawing &drawing, double x, double brushWidth);

    Windows windows() const;
    // Every part fully drawn: the mark as it stands between entrances.
    static bool isWhole(const Windows &w);
    void paintDisc(QPainter &canvas, double c) const;
    static void paintInterior(QPainter &canvas, double d);
    void paintLight(QPainter &canvas, double h) const;
    static void paintRoof(QPainter &canvas, double e);
    static void paintWalls(QPainter &canvas, double f);
    void paintBed(QPainter &canvas, double g) const;
    static void paintArm(QPainter &canvas, double m);
    static void paintRibbon(QPainter &canvas, double l);
    void paintCrest(QPainter &canvas, double o) const;

    double m_progress;
    double m_opacity;
    double m_swing;
    bool m_intro;
};
