/*
 * Draws a mark in which a disc holds a house with a bed and a hanging lamp, crossed by an arm, a
 * ribbon and a crest, each building up within its own window of one progress value. paint() maps a
 * fixed design box onto the painter's square, turns the progress into nine local values through
 * windows() and seg(), and hands each value to the method that paints that part. Paths and
 * gradients sit in one Shared object in design units, so nothing there depends on size or time.
 * Once every value reaches 1 at full opacity, only the lamp and its light are painted afresh
 * between two kept pictures. swingArea() gives the region that motion can touch and must turn the
 * lamp just as paintLight() does.
 */
#include "mark_painter.h"

#include "core/motion/easing.h"
#include "core/paint/layer.h"
#include "core/paint/painted_once.h"
#include "core/paint/path_trim.h"

#include <QLinearGradient>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The design box (100, 100) to (1200, 1200) fills the painter's square.
constexpr double designSide = 1100;
constexpr double designOrigin = 100;
// The bounds given to each layer: 60 to 1240 both ways, 40 units beyond the design box on every
// side. A shape reaching past them can be cut off while it is in a layer.
const QRectF layerBounds(60, 60, 1180, 1180);

const QPointF discCenter(628, 632);
constexpr double discRadius = 488;
// The underside of the roof's peak, not the peak of its centre line: that line tops out at y 286,
// and its 54 wide stroke, slanting about 33 degrees, reaches some 32 units below it there. The
// interior peaks at the same point, and the lamp's cord hangs from it and turns about it.
const QPointF roofApex(584, 318);
// Six units inside the dome, whose top is at y 378; the dome is filled after the cord and hides
// the joint.
const QPointF cordEnd(584, 384);
// The exact middle of the crest's wide bar (954 to 1178, 528 to 594). The tall bar is centred at x
// 1062, so it stands 4 units to the left of the turning point.
const QPointF crestCenter(1066, 561);

constexpr double roofWidth = 54;
constexpr double cordWidth = 7;
constexpr double ribbonEdgeWidth = 9;
constexpr double armBrush = 230;
// A reveal brush must be wide enough to cover its shape across the whole guide. reveal() drops the
// mask at 1, so whatever the brush had missed would pop in on the last frame.
constexpr double ribbonBrush = 240;
constexpr double wallRadius = 17;
constexpr double bedRadius = 22;
constexpr double crestRadius = 8;

constexpr CubicBezier easeOut { 0, 0, 0.58, 1 };
constexpr CubicBezier easeInOut { 0.42, 0, 0.58, 1 };
constexpr CubicBezier fastOut { 0.22, 1, 0.36, 1 };
// The only curve here with a control value above 1, so a part eased by it runs past its final
// place and settles back.
constexpr CubicBezier overshoot { 0.2, 1.35, 0.35, 1 };
constexpr CubicBezier softOut { 0.2, 0.8, 0.2, 1 };

// When each part builds up, as a share of `progress`, and how it eases.
struct Window {
    // `start` must be less than `end`, since seg() divides by their difference.
    double start;
    double end;
    CubicBezier curve;
};

// Disc, interior, roof, walls, bed, light, ribbon, arm, crest.
using Choreography = std::array<Window, 9>;

// The last window closes at 0.76, so for the rest of the loop the mark stands complete.
// Neighbouring windows overlap: the bed starts at 0.28 while the walls are still growing until
// 0.34.
constexpr Choreography loopChoreography { { { 0, 0.14, overshoot }, { 0.08, 0.20, easeOut }, { 0.10, 0.28, softOut },
    { 0.20, 0.34, softOut }, { 0.28, 0.42, overshoot }, { 0.38, 0.46, easeOut }, { 0.42, 0.62, easeInOut },
    { 0.54, 0.68, easeInOut }, { 0.64, 0.76, overshoot } } };
// Unlike the loop, this one fills the whole of `progress`: the crest lands exactly at 1.
constexpr Choreography introChoreography { { { 0, 0.22, fastOut }, { 0.12, 0.32, easeOut }, { 0.18, 0.42, easeInOut },
    { 0.30, 0.50, easeInOut }, { 0.40, 0.60, fastOut }, { 0.52, 0.66, easeOut }, { 0.58, 0.82, easeInOut },
    { 0.72, 0.90, easeInOut }, { 0.84, 1.00, fastOut } } };

QLinearGradient linear(QPointF from, QPointF to, const QGradientStops &stops)
{
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    return gradient;
}

QRadialGradient radial(QPointF center, double radius, const QGradientStops &stops)
{
    QRadialGradient gradient(center, radius);
    gradient.setStops(stops);
    return gradient;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Left open on purpose of its use as a stroke or guide: closing the roof's line would add a beam
// between its two lower ends.
QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    return path;
}

QPainterPath ellipse(QPointF center, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(center, rx, ry);
    return path;
}

// Qt limits an absolute radius to half the side, so a rectangle shorter than twice `radius` still
// gives a valid shape. A wall 34 wide with radius 17 has fully round ends, and while it is only 10
// high its vertical radius is 5.
void fillRoundedRect(QPainter &canvas, const QRectF &rect, double radius, const QBrush &brush)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    canvas.fillPath(path, brush);
}

// Takes edges, not a width and height: box(271, 500, 305, 852) is 34 wide and 352 high.
QRectF box(double left, double top, double right, double bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

// The mark's paths and shaders, built once for the whole process.
struct MarkPainter::Shared {

    QLinearGradient disc = linear({ 970, 193 }, { 335, 1071 },
        { { 0, QColor::fromRgba(0xFF2FB8FF) }, { 0.35, QColor::fromRgba(0xFF0A7CF5) }, { 0.7, QColor::fromRgba(0xFF0050C8) }, { 1, QColor::fromRgba(0xFF00308F) } });
    QRadialGradient interior
        = radial({ 584, 470 }, 380, { { 0, QColor::fromRgba(0xFF0A4FB8) }, { 0.55, QColor::fromRgba(0xFF022E80) }, { 1, QColor::fromRgba(0xFF012264) } });
    QPainterPath interiorPath = polygon({ { 290, 505 }, { 584, 318 }, { 835, 488 }, { 835, 860 }, { 290, 860 } });
    QRadialGradient light = radial({ 584, 432 }, 330, { { 0, QColor::fromRgba(0x8CFDE9A0) }, { 1, QColor::fromRgba(0x00FDE9A0) } });
    QPainterPath lightPath = polygon({ { 528, 432 }, { 640, 432 }, { 790, 560 }, { 380, 560 } });
    QPainterPath dome = makeDome();
    // Half the width is 58, so the rim spans x 526 to 642, exactly the foot of the dome. Change
    // the two together.
    QPainterPath rim = ellipse({ 584, 430 }, 116 / 2.0, 22 / 2.0);
    QPainterPath roof = polyline({ { 262, 494 }, { 584, 286 }, { 902, 494 } });
    // Fixed to the full wall height, so a growing wall uncovers the shading instead of stretching
    // it.
    QLinearGradient wall = linear({ 0, 500 }, { 0, 852 }, { { 0, Qt::white }, { 1, QColor::fromRgba(0xFFB9D7FB) } });
    QLinearGradient head = linear({ 0, 520 }, { 0, 616 }, { { 0, QColor::fromRgba(0xFF1E90F7) }, { 1, QColor::fromRgba(0xFF0A5ED6) } });
    QPainterPath mattress = makeMattress();
    QLinearGradient arm = linear(
        { 640, 600 }, { 784, 1030 }, { { 0, QColor::fromRgba(0xFFFDBE34) }, { 0.55, QColor::fromRgba(0xFFFD9020) }, { 1, QColor::fromRgba(0xFFE5641A) } });
    QPainterPath armPath = makeArm();
    QPainterPath armMask = polyline({ { 640, 590 }, { 1000, 1050 } });
    // Runs level across the ribbon's whole width, x 128 to 1040. With both ends at the same y, the
    // colour depends on x alone.
    QLinearGradient ribbon = linear({ 128, 0 }, { 1040, 0 },
        { { 0, QColor::fromRgba(0xFFE5641A) }, { 0.45, QColor::fromRgba(0xFFFD7A1C) }, { 0.8, QColor::fromRgba(0xFFFD9A22) }, { 1, QColor::fromRgba(0xFFFDC330) } });
    QPainterPath ribbonPath = makeRibbon();
    QPainterPath ribbonEdge = makeRibbonEdge();
    QPainterPath ribbonMask = makeRibbonMask();
    QLinearGradient crest = linear({ 954, 452 }, { 1178, 670 }, { { 0, QColor::fromRgba(0xFFFFCB3A) }, { 1, QColor::fromRgba(0xFFFD8A1E) } });

private:
    static QPainterPath makeDome()
    {
        QPainterPath path({ 526, 430 });
        path.quadTo({ 528, 380 }, { 584, 378 });
        path.quadTo({ 640, 380 }, { 642, 430 });
        path.closeSubpath();
        return path;
    }

    // Only the upper left corner is rounded, by the curve from (322, 682) to (362, 642); the
    // others stay square.
    static QPainterPath makeMattress()
    {
        QPainterPath path({ 362, 642 });
        for (const QPointF point : { QPointF(760, 642), QPointF(760, 706), QPointF(322, 706), QPointF(322, 682) })
            path.lineTo(point);
        path.quadTo({ 322, 642 }, { 362, 642 });
        path.closeSubpath();
        return path;
    }

    static QPainterPath makeArm()
    {
        QPainterPath path({ 640, 628 });
        path.quadTo({ 700, 600 }, { 790, 618 });
        path.lineTo(1000, 1000);
        path.quadTo({ 960, 1030 }, { 925, 1012 });
        path.lineTo(700, 650);
        path.quadTo({ 670, 640 }, { 640, 628 });
        path.closeSubpath();
        return path;
    }

    // The ribbon's inner edge, from the path's current point at the left end on to the tip.
    static void addInnerEdge(QPainterPath &path)
    {
        path.cubicTo({ 149, 732 }, { 287, 852 }, { 420, 902 });
        path.cubicTo({ 531, 944 }, { 665, 891 }, { 770, 835 });
        path.cubicTo({ 845, 794 }, { 884, 705 }, { 925, 630 });
        path.lineTo(960, 566);
    }

    // Goes along the inner edge to the tip at (960, 566), across to (1040, 598), then back along
    // the outer edge to the start, so the outline closes without crossing itself.
    static QPainterPath makeRibbon()
    {
        QPainterPath path({ 128, 592 });
        addInnerEdge(path);
        path.lineTo(1040, 598);
        path.cubicTo({ 1000, 698 }, { 960, 807 }, { 880, 880 });
        path.cubicTo({ 792, 960 }, { 677, 1053 }, { 560, 1035 });
        path.cubicTo({ 399, 1011 }, { 264, 887 }, { 150, 770 });
        path.cubicTo({ 108, 727 }, { 135, 651 }, { 128, 592 });
        path.closeSubpath();
        return path;
    }

    // Starts slightly inside the ribbon's left end and then shares its inner edge, so the
    // highlight follows any change made in addInnerEdge().
    static QPainterPath makeRibbonEdge()
    {
        QPainterPath path({ 132, 600 });
        addInnerEdge(path);
        return path;
    }

    static QPainterPath makeRibbonMask()
    {
        QPainterPath path({ 110, 540 });
        path.cubicTo({ 155, 721 }, { 287, 906 }, { 460, 978 });
        path.cubicTo({ 588, 1031 }, { 744, 933 }, { 855, 850 });
        path.cubicTo({ 942, 785 }, { 979, 668 }, { 1015, 565 });
        return path;
    }
};

// The local value of each part's time window.
struct MarkPainter::Windows {
    // The order must match the Choreography arrays, because windows() fills these fields by
    // position.
    double disc, interior, roof, walls, bed, light, ribbon, arm, crest;
};

MarkPainter::MarkPainter(double progress, double opacity, double swing, bool intro)
    : m_progress(progress)
    , m_opacity(opacity)
    , m_swing(swing)
    , m_intro(intro)
{ }

// Together with the size, these four values are all that paint() depends on. The swing counts too,
// as it changes the picture while progress stands still.
bool MarkPainter::shouldRepaint(const MarkPainter &old) const
{
    return old.m_progress != m_progress || old.m_opacity != m_opacity || old.m_intro != m_intro
        || old.m_swing != m_swing;
}

// Built on the first call, which the language makes safe across threads, and only read afterwards.
const MarkPainter::Shared &MarkPainter::shared()
{
    static const Shared resources;
    return resources;
}

// The clamp holds the time, not the result: before the window it counts as 0, after it as 1, but
// an overshooting curve can still return more than 1. In the loop at progress 0.27, the walls'
// window of 0.20 to 0.34 gives (0.27 - 0.20) / 0.14 = 0.5, which the curve then eases.
double MarkPainter::seg(double t, double start, double end, const CubicBezier &curve)
{
    return curve.at(std::clamp((t - start) / (end - start), 0.0, 1.0));
}

// A layer is used only between 0 and 1, so a finished part costs no more than its own drawing.
void MarkPainter::alpha(QPainter &canvas, const Drawing &drawing, double x)
{
    if (x <= 0)
        return;
    if (x >= 1)
        drawing(canvas);
    else
        Paint::paintInLayer(canvas, layerBounds, x, drawing);
}

QPainterPath MarkPainter::part(const QPainterPath &path, double x) { return Paint::trimPath(path, x); }

void MarkPainter::reveal(
    QPainter &canvas, const QPainterPath &guide, const Drawing &drawing, double x, double brushWidth)
{
    if (x <= 0)
        return;
    if (x >= 1) {
        drawing(canvas);
        return;
    }
    // The shape is drawn whole and then masked, so its gradient stays put while the brush
    // advances. Only the brush's coverage matters, not its colour. For the arm at 0.5, half of the
    // guide ends at (820, 820), and the round cap reaches 115 units further.
    Paint::paintInLayer(canvas, layerBounds, 1, [&](QPainter &layer) {
        drawing(layer);
        // The brush goes on a layer of its own: composited destination-in, it clears every
        // pixel it does not cover, not only those under the stroke.
        Paint::paintInLayer(
            layer, layerBounds, 1,
            [&](QPainter &brush) {
                brush.strokePath(part(guide, x), QPen(Qt::black, brushWidth, Qt::SolidLine, Qt::RoundCap));
            },
            QPainter::CompositionMode_DestinationIn);
    });
}

MarkPainter::Windows MarkPainter::windows() const
{
    const Choreography &windows = m_intro ? introChoreography : loopChoreography;
    const auto value = [&](std::size_t part) {
        return seg(m_progress, windows[part].start, windows[part].end, windows[part].curve);
    };
    return { value(0), value(1), value(2), value(3), value(4), value(5), value(6), value(7), value(8) };
}

bool MarkPainter::isWhole(const Windows &w)
{
    // The smallest value decides: one part below 1 is enough to keep paint() off the kept
    // pictures.
    return std::min({ w.disc, w.interior, w.roof, w.walls, w.bed, w.light, w.ribbon, w.arm, w.crest }) >= 1;
}

// Asked for on every frame of the loop: the union of the lamp's paths is worked out once.
QRectF MarkPainter::swingArea(const QSizeF &size, double maxSwing)
{
    // One cache per thread, so no lock is needed. It gains an entry for each distinct `maxSwing`
    // and drops none, so callers should pass the fixed limit of the swing, not the current angle.
    thread_local QHash<double, QRectF> areas;
    auto found = areas.constFind(maxSwing);
    if (found == areas.constEnd()) {
        const Shared &s = shared();
        QPainterPath lamp = s.dome.united(s.rim);
        // The cord as a rectangle, matching the flat-capped line that paintLight() draws with the
        // same width.
        lamp.addRect(QRectF(roofApex.x() - cordWidth / 2, roofApex.y(), cordWidth, cordEnd.y() - roofApex.y()));
        // The light stays inside the interior; the lamp sweeps its arc, sampled finely enough that
        // the arc between two samples bulges by far less than a pixel.
        QRectF area = s.interiorPath.boundingRect();
        constexpr int steps = 8;
        // Seventeen turns from one extreme to the other, in radians: a limit of 0.4 is sampled
        // every 0.05.
        for (int step = -steps; step <= steps; ++step) {
            QTransform turn;
            turn.translate(roofApex.x(), roofApex.y());
            turn.rotateRadians(maxSwing * step / steps);
            turn.translate(-roofApex.x(), -roofApex.y());
            area |= turn.map(lamp).boundingRect();
        }
        found = areas.insert(maxSwing, area);
    }
    const QRectF area = *found;
    // The cached area is in design units, so one entry serves every size. With no swing it is the
    // interior's bounds, 545 by 542 at (290, 318); at width 220 the scale is 0.2, giving 109 by
    // 108.4 at (38, 43.6).
    const double scale = size.width() / designSide;
    return { (area.topLeft() - QPointF(designOrigin, designOrigin)) * scale, area.size() * scale };
}

void MarkPainter::paint(QPainter &painter, const QSizeF &size) const
{
    if (m_opacity <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the width counts, the mark being square. The translation is applied to points first: at
    // width 220, (100, 100) lands on 0 and (1200, 1200) on 220.
    painter.scale(size.width() / designSide, size.width() / designSide);
    painter.translate(-designOrigin, -designOrigin);
    const Windows w = windows();
    const auto drawUnder = [&](QPainter &canvas) {
        paintDisc(canvas, w.disc);
        paintInterior(canvas, w.interior);
    };
    // Stacking order, which is not the order in time: the arm starts after the ribbon but is
    // painted before it, so it comes out from underneath.
    const auto drawOver = [&](QPainter &canvas) {
        paintRoof(canvas, w.roof);
        paintWalls(canvas, w.walls);
        paintBed(canvas, w.bed);
        paintArm(canvas, w.arm);
        paintRibbon(canvas, w.ribbon);
        paintCrest(canvas, w.crest);
    };
    // For a faded mark this goes into a single layer at full strength and the layer is faded as
    // one. Fading each part alone would let the disc show through the walls and the bed.
    const auto drawParts = [&](QPainter &canvas) {
        drawUnder(canvas);
        paintLight(canvas, w.light);
        drawOver(canvas);
    };
    if (m_opacity >= 1 && isWhole(w)) {
        // The swinging loop moves only the lamp and its light: what lies under and over them is
        // kept as two pictures.
        Paint::paintOnce(painter, layerBounds, u"mark-under"_s, drawUnder);
        paintLight(painter, w.light);
        Paint::paintOnce(painter, layerBounds, u"mark-over"_s, drawOver);
    } else if (m_opacity < 1)
        Paint::paintInLayer(painter, layerBounds, m_opacity, drawParts);
    else
        drawParts(painter);
    painter.restore();
}

void MarkPainter::paintDisc(QPainter &canvas, double c) const
{
    if (c <= 0)
        return;
    canvas.save();
    // At half way the disc has 0.575 of its size in the loop and 0.675 in the intro. The scale
    // follows an overshoot above 1, while the opacity below is held at 1.
    const double scale = m_intro ? 0.35 + 0.65 * c : 0.15 + 0.85 * c;
    canvas.translate(discCenter);
    canvas.scale(scale, scale);
    canvas.translate(-discCenter);
    alpha(
        canvas,
        [](QPainter &layer) {
            QPainterPath circle;
            circle.addEllipse(discCenter, discRadius, discRadius);
            layer.fillPath(circle, shared().disc);
        },
        std::clamp(c, 0.0, 1.0));
    canvas.restore();
}

void MarkPainter::paintInterior(QPainter &canvas, double d)
{
    alpha(
        canvas, [](QPainter &layer) { layer.fillPath(shared().interiorPath, shared().interior); }, d);
}

void MarkPainter::paintLight(QPainter &canvas, double h) const
{
    const auto turnAboutApex = [this](QPainter &layer) {
        layer.translate(roofApex);
        layer.rotate(qRadiansToDegrees(m_swing));
        layer.translate(-roofApex);
    };
    alpha(
        canvas,
        [&](QPainter &layer) {
            const Shared &s = shared();
            layer.save();
            if (m_swing != 0) {
                // The clip is set before the turn, so it stays on the interior while the light
                // swings beneath it; after the turn it would swing along. At rest the light lies
                // wholly inside the interior and needs no clip.
                layer.setClipPath(s.interiorPath, Qt::IntersectClip);
                turnAboutApex(layer);
            }
            layer.fillPath(s.lightPath, s.light);
            layer.restore();

            // A fresh state without the clip, so the lamp itself is not cut where it swings past
            // the interior's edge.
            layer.save();
            if (m_swing != 0)
                turnAboutApex(layer);
            layer.setPen(QPen(QColor::fromRgba(0xFFDCE9FB), cordWidth, Qt::SolidLine, Qt::FlatCap));
            layer.drawLine(roofApex, cordEnd);
            layer.fillPath(s.dome, QColor::fromRgba(0xFFFD8A1E));
            layer.fillPath(s.rim, QColor::fromRgba(0xFFFDE9A0));
            layer.restore();
        },
        h);
}

void MarkPainter::paintRoof(QPainter &canvas, double e)
{
    if (e <= 0)
        return;
    canvas.strokePath(part(shared().roof, e), QPen(Qt::white, roofWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void MarkPainter::paintWalls(QPainter &canvas, double f)
{
    if (f <= 0)
        return;
    // Both walls grow downwards from a fixed top: at 0.5 the left one reaches y 676 of its final
    // 852.
    fillRoundedRect(canvas, box(271, 500, 305, 500 + 352 * f), wallRadius, shared().wall);
    fillRoundedRect(canvas, box(817, 480, 855, 480 + 200 * f), wallRadius, Qt::white);
}

void MarkPainter::paintBed(QPainter &canvas, double g) const
{
    if (g <= 0)
        return;
    canvas.save();
    // The bed rises into place from below: at 0.5 in the loop it is 40 units low and half opaque.
    // An overshoot to 1.03 lifts it 2.4 units too high before it settles.
    canvas.translate(0, (m_intro ? 50 : 80) * (1 - g));
    alpha(
        canvas,
        [](QPainter &layer) {
            const Shared &s = shared();
            fillRoundedRect(layer, box(362, 520, 760, 616), bedRadius, s.head);
            fillRoundedRect(layer, box(395, 568, 553, 646), bedRadius, QColor::fromRgba(0xFFF4F8FE));
            fillRoundedRect(layer, box(571, 568, 729, 646), bedRadius, QColor::fromRgba(0xFFF4F8FE));
            layer.fillPath(s.mattress, QColor::fromRgba(0xFFF7FAFE));
            // Overlaps its neighbours by 2 units, the mattress ending at y 706 and the next piece
            // starting at 720, so no seam shows between antialiased edges.
            layer.fillRect(box(322, 704, 760, 722), QColor::fromRgba(0xFF0B5BD0));
            fillRoundedRect(layer, box(322, 720, 760, 800), 18, QColor::fromRgba(0xFFEEF4FD));
            fillRoundedRect(layer, box(325, 780, 361, 854), 16, QColor::fromRgba(0xFFE2ECFA));
        },
        std::clamp(g, 0.0, 1.0));
    canvas.restore();
}

void MarkPainter::paintArm(QPainter &canvas, double m)
{
    reveal(
        canvas, shared().armMask, [](QPainter &layer) { layer.fillPath(shared().armPath, shared().arm); }, m, armBrush);
}

void MarkPainter::paintRibbon(QPainter &canvas, double l)
{
    reveal(
        canvas, shared().ribbonMask,
        [](QPainter &layer) {
            const Shared &s = shared();
            layer.fillPath(s.ribbonPath, s.ribbon);
            layer.strokePath(s.ribbonEdge, QPen(QColor::fromRgba(0x8CFFD25A), ribbonEdgeWidth, Qt::SolidLine, Qt::RoundCap));
        },
        l, ribbonBrush);
}

void MarkPainter::paintCrest(QPainter &canvas, double o) const
{
    if (o <= 0)
        return;
    canvas.save();
    canvas.translate(crestCenter);
    // The angles are in radians and unwind to upright as the crest grows: at 0.5 in the loop it is
    // turned back 1.05, about 60 degrees, at half its size. Above 1 it tips slightly past upright.
    canvas.rotate(qRadiansToDegrees((m_intro ? -0.5 : -2.1) * (1 - o)));
    canvas.scale(o, o);
    canvas.translate(-crestCenter);
    fillRoundedRect(canvas, box(954, 528, 1178, 594), crestRadius, shared().crest);
    fillRoundedRect(canvas, box(1022, 452, 1102, 670), crestRadius, shared().crest);
    canvas.restore();
}
