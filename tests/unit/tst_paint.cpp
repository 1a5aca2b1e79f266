/*
 * Draws through the Paint and Icon helpers into images and reads the pixels back. Many tests draw
 * the same thing twice, through the helper and through plain QPainter calls or a whole paint, and
 * allow no difference or a small stated one; others look at single points where the alpha can be
 * worked out by hand. The helpers at the top make transparent images at a given pixel ratio, turn
 * logical points into device pixels and measure differences. Data rows vary the ratio, the size
 * and fractions of a pixel, where seams and rounding would show. Kept pictures outlast a call, so
 * their tests draw again to cover reuse.
 */
#include "core/paint/bands.h"
#include "core/paint/box_shadow.h"
#include "core/paint/gradient_text.h"
#include "core/paint/kept_text.h"
#include "core/paint/layer.h"
#include "core/paint/painted_once.h"
#include "core/paint/path_trim.h"
#include "core/paint/rounded_box.h"
#include "core/paint/sweep_gradient.h"
#include "core/theme/app_fonts.h"
#include "core/theme/icon.h"
#include "test_main.h"

#include <QGlyphRun>
#include <QLineF>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <functional>

namespace {

// A tall box's shadow painted by a widget standing somewhere down its parent.
class ShadowedBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The shadow's own edge ends at 2440 + 6 spread + 8 offset = 2454; with 16 of blur added
        // it still fits the 2500 high widget the test makes.
        Paint::paintBoxShadow(painter, QRectF(40, 40, 160, 2400), 16, { QColor(0, 0, 0, 180), 16, 6, { 0, 8 } });
    }
};

// Width and height are logical: 200 at ratio 2 makes 400 device pixels. The fill is needed because
// a new QImage holds undefined pixels.
QImage transparentImage(int width, int height, qreal ratio = 1)
{
    QImage image(QSize(width, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// What `paint` draws on a transparent image.
QImage paintedOn(int width, int height, qreal ratio, const std::function<void(QPainter &)> &paint)
{
    QImage image = transparentImage(width, height, ratio);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

// Alpha at a logical point of an image with a device pixel ratio.
int alphaAt(const QImage &image, QPointF logical)
{
    // The product is rounded to the nearest pixel: 37.5 reads pixel 38 at ratio 1 and pixel 75 at
    // ratio 2.
    const QPoint pixel = (logical * image.devicePixelRatio()).toPoint();
    return qAlpha(image.pixel(pixel));
}


// The largest difference of any channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // pixel() undoes the premultiplication, so where alpha is low a small difference in
            // the stored value counts for more.
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({ largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}

// The stripe lies over the fill, so dimming each by itself would let the fill show through the
// stripe. The clip and the render hint stay set on the painter afterwards.
void paintStripedBox(QPainter &painter, const QRectF &box)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, 6, 6);
    painter.fillPath(shape, QColor(40, 120, 200));
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(QPen(QColor(250, 200, 40), 3));
    painter.drawLine(box.bottomLeft(), box.topRight());
}

// Adds up the straight pieces of each flattened contour. A curve comes out slightly short of its
// true length, but whole and trimmed paths are measured the same way, so their ratio holds within
// the tests' tolerance.
QList<qreal> contourLengths(const QPainterPath &path)
{
    QList<qreal> lengths;
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        qreal length = 0;
        for (qsizetype i = 1; i < polygon.size(); ++i)
            length += QLineF(polygon[i - 1], polygon[i]).length();
        lengths.append(length);
    }
    return lengths;
}

// An open corner, 150 long, and a curve below it.
QPainterPath twoContours()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 0);
    path.lineTo(100, 50);
    // The second moveTo opens a new contour; without it the trim would run across both shapes as
    // one line.
    path.moveTo(0, 100);
    path.cubicTo(50, 200, 150, 0, 200, 100);
    return path;
}

// The rectangle includes its last row and column. An image with nothing painted gives an empty
// one, since a null QRect united with a pixel is just that pixel and no pixel is added.
QRect paintedBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class PaintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trimmingKeepsTheGivenShareOfEveryContour_data()
    {
        QTest::addColumn<qreal>("fraction");
        QTest::newRow("half") << 0.5;
        QTest::newRow("a tenth") << 0.1;
        QTest::newRow("nearly all") << 0.95;
    }

    void trimmingKeepsTheGivenShareOfEveryContour()
    {
        QFETCH(qreal, fraction);
        const QPainterPath path = twoContours();
        const QPainterPath trimmed = Paint::trimPath(path, fraction);
        const QList<qreal> whole = contourLengths(path);
        const QList<qreal> part = contourLengths(trimmed);
        // Even at a tenth, both contours must still be there.
        QCOMPARE(part.size(), 2);
        // The share is taken of each contour's own length, not of the path's total: at one half
        // the corner keeps 75 of its 150, give or take 0.75.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(qAbs(part[i] - whole[i] * fraction) < whole[i] * 0.005, qPrintable(QString::number(part[i])));
        // Each trimmed contour starts where its contour starts.
        QCOMPARE(trimmed.toSubpathPolygons()[0].first(), QPointF(0, 0));
        QCOMPARE(trimmed.toSubpathPolygons()[1].first(), QPointF(0, 100));
    }

    void trimmingEndsOnTheSegmentItReaches()
    {
        const QPointF end = Paint::trimPath(twoContours(), 0.8).toSubpathPolygons()[0].last();
        // 0.8 of 150 is 120: all 100 along the top, then 20 down the side, which ends at (100,
        // 20).
        QVERIFY(QLineF(end, QPointF(100, 20)).length() < 1e-6);
    }

    void trimmingAtTheEndsGivesNothingOrThePath()
    {
        // Zero and anything below it give an empty path, while 1 must give back the same elements,
        // curve included, and not a flattened copy.
        QVERIFY(Paint::trimPath(twoContours(), 0).isEmpty());
        QVERIFY(Paint::trimPath(twoContours(), -1).isEmpty());
        QCOMPARE(Paint::trimPath(twoContours(), 1), twoContours());
    }

    void layerFadesOverlappingShapesAsOne_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void layerFadesOverlappingShapesAsOne()
    {
        QFETCH(qreal, ratio);
        QImage image = transparentImage(120, 120, ratio);
        QPainter painter(&image);
        // The layer has to take the painter's scale and the image's ratio into account: its 80
        // logical units cover 120 of the image's, and up to 240 device pixels.
        painter.scale(1.5, 1.5);
        Paint::paintInLayer(painter, QRectF(0, 0, 80, 80), 0.5, [](QPainter &layer) {
            layer.fillRect(QRectF(10, 10, 30, 30), Qt::red);
            layer.fillRect(QRectF(20, 20, 30, 30), Qt::red);
        });
        painter.end();
        // Logical 1.5 × (25, 25) lies in both squares; drawn one by one it would be 75 % covered.
        QVERIFY(qAbs(alphaAt(image, { 37.5, 37.5 }) - 128) <= 1);
        // Divided by the 1.5 scale, 18 is 12, which lies in the first square alone; it must be as
        // faded as the overlap. The point 5, next, is about 3.3, outside both.
        QVERIFY(qAbs(alphaAt(image, { 18, 18 }) - 128) <= 1);
        QCOMPARE(alphaAt(image, { 5, 5 }), 0);
        // Drawn at device resolution: the square's edge (logical 15) is sharp in device pixels.
        const int edge = qRound(15 * ratio);
        // The square starts at 10 × 1.5 = 15, so at device pixel 15 or 30. A layer painted at a
        // lower resolution and stretched would smear this step over several pixels.
        QCOMPARE(qAlpha(image.pixel(edge - 1, edge + 10)), 0);
        QVERIFY(qAlpha(image.pixel(edge, edge + 10)) >= 127);
    }

    void maskLayerCompositedDestinationInClearsWhatItDoesNotCover()
    {
        QImage image = transparentImage(100, 100);
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::blue);
        Paint::paintInLayer(painter, QRectF(0, 0, 100, 100), 1, [](QPainter &layer) {
            layer.fillRect(QRectF(0, 0, 100, 100), Qt::red);
            // The mask is a layer so that its transparent half takes part in the compositing too:
            // DestinationIn keeps red only where the mask has alpha and clears x from 50 to 100. A
            // plain fillRect in that mode would touch only the rectangle it fills and leave the
            // rest red.
            Paint::paintInLayer(
                layer, QRectF(0, 0, 100, 100), 1,
                [](QPainter &mask) { mask.fillRect(QRectF(0, 0, 50, 100), Qt::black); },
                QPainter::CompositionMode_DestinationIn);
        });
        painter.end();
        // The mask acts on the outer layer alone: the blue under it stays.
        QCOMPARE(QColor(image.pixel(25, 50)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(75, 50)), QColor(Qt::blue));
    }

    void layerHonoursTheClip()
    {
        QImage image = transparentImage(100, 100);
        QPainter painter(&image);
        // The clip is set on the outer painter, yet it must bound what the layer puts down: red at
        // x 25, nothing at x 75.
        painter.setClipRect(QRect(0, 0, 50, 100));
        Paint::paintInLayer(painter, QRectF(0, 0, 100, 100), 1,
            [](QPainter &layer) { layer.fillRect(QRectF(0, 0, 100, 100), Qt::red); });
        painter.end();
        QCOMPARE(qAlpha(image.pixel(25, 50)), 255);
        QCOMPARE(qAlpha(image.pixel(75, 50)), 0);
    }

    void shadowSpreadGrowsOrShrinksTheBox_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }

    void shadowSpreadGrowsOrShrinksTheBox()
    {
        QFETCH(qreal, ratio);
        const QRectF box(50, 50, 100, 100);
        QImage inside = transparentImage(200, 200, ratio);
        QPainter insidePainter(&inside);
        // The shadow's values are colour, blur, spread and offset. A spread of -10 shrinks the box
        // from 50..150 to 60..140, so x 149 and y 152 lie 9 and 12 beyond the edge, out of reach
        // of a blur of 4.
        Paint::paintBoxShadow(insidePainter, box, 12, { Qt::black, 4, -10, {} });
        insidePainter.end();
        QCOMPARE(alphaAt(inside, { 100, 100 }), 255);
        QCOMPARE(alphaAt(inside, { 149, 100 }), 0);
        QCOMPARE(alphaAt(inside, { 100, 152 }), 0);

        QImage outside = transparentImage(200, 200, ratio);
        QPainter outsidePainter(&outside);
        // With no blur the edge is hard: a spread of 10 gives 40..160, so 155 and 44 are fully
        // covered and 165 is bare.
        Paint::paintBoxShadow(outsidePainter, box, 12, { Qt::black, 0, 10, {} });
        outsidePainter.end();
        QCOMPARE(alphaAt(outside, { 155, 100 }), 255);
        QCOMPARE(alphaAt(outside, { 100, 44 }), 255);
        QCOMPARE(alphaAt(outside, { 165, 100 }), 0);
    }

    void shadowBlurFadesAcrossTheGrownEdgeAndFollowsTheOffset()
    {
        QImage image = transparentImage(240, 240);
        QPainter painter(&image);
        Paint::paintBoxShadow(painter, QRectF(60, 60, 100, 100), 12, { QColor(0, 0, 0, 200), 16, 10, { 0, 8 } });
        painter.end();
        // The grown box's right edge is at 170; below, it moved to 178.
        QVERIFY(qAbs(qAlpha(image.pixel(170, 110)) - 100) <= 8);
        // The blur is centred on the edge, so alpha there is half of 200. Downwards the edge is at
        // 160 + 10 + 8 = 178.
        QVERIFY(qAbs(qAlpha(image.pixel(110, 178)) - 100) <= 8);
        QCOMPARE(qAlpha(image.pixel(110, 110)), 200);
        // The offset moves the top edge to 60 - 10 + 8 = 58. Row 48 is thus 10 outside the shadow
        // and row 172 is 6 inside it; without the offset they would be 2 inside the top and 2
        // outside the bottom.
        QVERIFY(qAlpha(image.pixel(110, 48)) < qAlpha(image.pixel(110, 172)));
    }

    void aTallBoxsShadowIsTheSameAllAlongItsEdgesAndItsCornersStayRound()
    {
        QImage tall = transparentImage(240, 3200);
        QPainter tallPainter(&tall);
        Paint::paintBoxShadow(tallPainter, QRectF(60, 60, 100, 3000), 12, { QColor(0, 0, 0, 200), 16, 10, { 0, 8 } });
        tallPainter.end();
        QImage small = transparentImage(240, 240);
        QPainter smallPainter(&small);
        Paint::paintBoxShadow(smallPainter, QRectF(60, 60, 100, 100), 12, { QColor(0, 0, 0, 200), 16, 10, { 0, 8 } });
        smallPainter.end();
        // The columns lie on both sides of the shadow's left edge at 50, and on and beyond its
        // right edge at 170.
        for (const int x : { 30, 45, 52, 170, 185 }) {
            // Both rows are far from either end of the 3000 long box, where the shadow depends on
            // x alone.
            QCOMPARE(tall.pixel(x, 900), tall.pixel(x, 2400));
            // The top corners are those of the short box.
            QCOMPARE(tall.pixel(x, 40), small.pixel(x, 40));
        }
        QCOMPARE(qAlpha(tall.pixel(110, 1600)), 200);
    }

    void boxesOfAnyLengthDrawTheBottomCornersOfTheShortBox()
    {
        const Paint::BoxShadow shadow { QColor(0, 0, 0, 200), 16, 10, { 0, 8 } };
        QImage small = transparentImage(240, 240);
        QPainter smallPainter(&small);
        Paint::paintBoxShadow(smallPainter, QRectF(60, 60, 100, 100), 12, shadow);
        smallPainter.end();
        // Boxes of other lengths, painted one after the other, each end as the short box does.
        for (const int length : { 3000, 1200, 1201 }) {
            QImage tall = transparentImage(240, length + 140);
            QPainter tallPainter(&tall);
            Paint::paintBoxShadow(tallPainter, QRectF(60, 60, 100, length), 12, shadow);
            tallPainter.end();
            // The long box ends at 60 + length and the short one at 160, so rows are matched by
            // their distance from the end: for 1200, row 1260 is compared with row 160.
            for (const int x : { 30, 45, 52, 110, 170, 185 })
                for (const int below : { 0, 10, 30 })
                    QCOMPARE(tall.pixel(x, 160 + length - 100 + below), small.pixel(x, 160 + below));
        }
    }

    // Only what a repaint reaches is drawn, and that exactly as in a whole paint.
    void aShadowRepaintedInPartDrawsThatPartAsAWholePaintDoes()
    {
        QWidget parent;
        parent.resize(260, 3000);
        auto *box = new ShadowedBox(&parent);
        box->setGeometry(10, 300, 240, 2500);
        QImage whole = transparentImage(260, 3000);
        parent.render(&whole);
        QImage part = transparentImage(260, 3000);
        const QRect reached(0, 1500, 260, 400);
        // render() puts the region's top left corner at the given offset, so passing that same
        // corner keeps every pixel at the place it has in the whole picture.
        parent.render(&part, reached.topLeft(), QRegion(reached));
        for (int y = reached.top(); y <= reached.bottom(); y += 37)
            for (const int x : { 20, 45, 60, 130, 220, 245 })
                QCOMPARE(part.pixel(x, y), whole.pixel(x, y));
        QImage corner = transparentImage(260, 3000);
        // The box's bottom is at 300 + 2440 = 2740 in the parent and the shadow's edge at 2754, so
        // this strip holds the bottom corners and the fade below them.
        const QRect bottom(0, 2680, 260, 120);
        parent.render(&corner, bottom.topLeft(), QRegion(bottom));
        for (int y = bottom.top(); y <= bottom.bottom(); y += 7)
            for (const int x : { 20, 45, 60, 130, 220, 245 })
                QCOMPARE(corner.pixel(x, y), whole.pixel(x, y));
    }

    // Under a box filled opaquely, leaving out the shadow it hides changes no pixel.
    void aShadowUnderAnOpaqueBoxLeavesOutOnlyWhatTheBoxHides_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("tall") << QRectF(60, 60, 300, 2400) << 16.0;
        QTest::newRow("small") << QRectF(60, 60, 120, 90) << 16.0;
        // Large corners leave more of the shadow uncovered, so what is left out has to stay clear
        // of the rounding.
        QTest::newRow("round") << QRectF(60, 60, 400, 400) << 120.0;
        // The box's edge pixels are covered only in part here, and the shadow under them still
        // shows through; it may not be left out.
        QTest::newRow("a fraction of a pixel") << QRectF(60.5, 60.25, 333.3, 517.7) << 20.0;
    }
    void aShadowUnderAnOpaqueBoxLeavesOutOnlyWhatTheBoxHides()
    {
        QFETCH(QRectF, box);
        QFETCH(qreal, radius);
        // With -26 of spread and 20 of offset the shadow's edge ends 6 above the box's own bottom,
        // so what shows below the box is only the blur.
        const Paint::BoxShadow shadow { QColor(0, 47, 140, 89), 40, -26, { 0, 20 } };
        // Paints the shadow and then the opaque box over it, as a caller that passes OpaqueBox has
        // to; without that box the part left out would be a visible hole.
        const auto painted = [&](Paint::OverShadow over) {
            QImage image = transparentImage(int(box.right()) + 120, int(box.bottom()) + 160);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            Paint::paintBoxShadow(painter, box, radius, shadow, over);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(13, 27, 62));
            painter.drawRoundedRect(box, radius, radius);
            return image;
        };
        QCOMPARE(painted(Paint::OverShadow::OpaqueBox), painted(Paint::OverShadow::Anything));
    }

    void aShadowFromAFractionOfAPixelHasNoSeam()
    {
        const QRectF box(60.5, 60.25, 333.3, 517.7);
        QImage image = transparentImage(500, 760);
        image.fill(Qt::white);
        QPainter painter(&image);
        Paint::paintBoxShadow(painter, box, 20, { QColor(0, 0, 0, 56), 60, -24, { 0, 30 } });
        painter.end();
        // Below the box the shadow fades smoothly: no column stands out from both its neighbours.
        const int y = int(box.bottom()) + 20;
        for (int x = int(box.left()) + 1; x < int(box.right()); ++x) {
            // On white, a black shadow's red channel alone tells how dark each column is.
            const int left = qRed(image.pixel(x - 1, y)), here = qRed(image.pixel(x, y)), right = qRed(image.pixel(x + 1, y));
            // A column passes if it is within 2 levels of either neighbour, or lies between them:
            // 200, 205, 210 gives 5 × -5, below zero. A seam such as 200, 190, 200 gives -10 × -10
            // = 100 and fails.
            QVERIFY2(std::abs(here - left) <= 2 || std::abs(here - right) <= 2 || (here - left) * (here - right) < 0,
                qPrintable(QStringLiteral("column %1: %2 %3 %4").arg(x).arg(left).arg(here).arg(right)));
        }
    }

    // Boxes as the kits draw them, each over a striped background so any blending shows.
    void aRoundedBoxDrawsAsItsPathDoes_data()
    {
        QTest::addColumn<QRectF>("outline");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("edge");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("ratio");
        // Glass and ink are translucent. An edge straddles the outline and its inner half lies
        // over the fill, so an overlap drawn twice, or left out, changes the colour there.
        const QColor blue(40, 120, 200), line(210, 215, 230), glass(255, 255, 255, 40), ink(20, 30, 60, 170);
        // An edge 1 wide centred on 10.5 covers exactly pixel 10. The next two rows reach the same
        // outer side at 10, from 10.75 with a width of 1.5 and from 11 with a width of 2.
        QTest::newRow("filled and edged") << QRectF(10.5, 10.5, 351, 150) << 14.0 << blue << line << 1.0 << 1.0;
        QTest::newRow("a wider edge") << QRectF(10.75, 20.75, 350.5, 150.5) << 14.0 << blue << line << 1.5 << 1.0;
        QTest::newRow("edge in by its width's half") << QRectF(11, 11, 170, 40) << 11.0 << glass << ink << 2.0 << 1.0;
        QTest::newRow("translucent") << QRectF(10.5, 10.5, 200, 90) << 12.0 << glass << ink << 1.0 << 1.0;
        QTest::newRow("fill only") << QRectF(10, 10, 600, 400) << 28.0 << blue << QColor(Qt::transparent) << 0.0 << 1.0;
        QTest::newRow("edge only") << QRectF(10.5, 10.5, 600, 400) << 28.0 << QColor(Qt::transparent) << line << 1.0 << 1.0;
        QTest::newRow("twice the pixels") << QRectF(10.5, 10.5, 351, 150) << 14.0 << blue << line << 1.0 << 2.0;
        QTest::newRow("a pixel and a half") << QRectF(10.5, 10.5, 351, 150) << 14.0 << blue << line << 1.0 << 1.5;
        // The outline's sides fall inside pixels, where pieces cut at whole pixels cannot simply
        // be copied.
        QTest::newRow("off whole pixels") << QRectF(10.3, 10.6, 351.2, 150) << 14.0 << blue << line << 1.0 << 1.0;
        // Two corners of radius 12 take 24 of the 30, which leaves almost nothing straight between
        // them.
        QTest::newRow("too small to gain") << QRectF(10.5, 10.5, 30, 30) << 12.0 << blue << line << 1.0 << 1.0;
    }

    void aRoundedBoxDrawsAsItsPathDoes()
    {
        QFETCH(QRectF, outline);
        QFETCH(qreal, radius);
        QFETCH(QColor, fill);
        QFETCH(QColor, edge);
        QFETCH(qreal, width);
        QFETCH(qreal, ratio);
        const auto background = [&] {
            QImage image = transparentImage(640, 440, ratio);
            QPainter painter(&image);
            // Stripes 3 wide stand every 7, their alpha between 120 and 249, with bare transparent
            // gaps between them.
            for (int x = 0; x < 640; x += 7)
                painter.fillRect(QRectF(x, 0, 3, 440), QColor(255, 140 + x % 100, 60, 120 + x % 130));
            return image;
        };
        QImage byPath = background();
        {
            QPainter painter(&byPath);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(outline, radius, radius);
            painter.fillPath(path, fill);
            // A QPen of width 0 is not absent: it draws a line one pixel wide. So the stroke must
            // be skipped for a box without an edge.
            if (width > 0)
                painter.strokePath(path, QPen(edge, width));
        }
        QImage bySlices = background();
        {
            QPainter painter(&bySlices);
            painter.setRenderHint(QPainter::Antialiasing);
            Paint::drawRoundedBox(painter, outline, radius, fill, edge, width);
        }
        // Qt draws an edge a pixel wide line by line, rounding a corner's pixels by where it
        // stands: its own four corners differ by a level, and so may the slices'..
        QCOMPARE_LE(largestDifference(bySlices, byPath), width == 1 ? 1 : 0);
    }

    void aFillInBandsCoversWhatOneFillDoes_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("antialiased");
        QTest::addColumn<qreal>("turn");
        QTest::newRow("a narrow margin") << QRectF(0, 0, 24, 430) << 1.0 << false << 0.0;
        QTest::newRow("shorter than a band") << QRectF(30, 10, 200, 50) << 1.0 << false << 0.0;
        QTest::newRow("bands end to end") << QRectF(30, 0, 200, 128) << 1.0 << false << 0.0;
        QTest::newRow("twice the pixels") << QRectF(10, 7, 300, 400) << 2.0 << false << 0.0;
        // At 1.5 the area's top falls on device row 10.5, and without antialiasing whole bands
        // must round to the same rows as the single fill.
        QTest::newRow("a pixel and a half") << QRectF(10, 7, 300, 401) << 1.5 << false << 0.0;
        QTest::newRow("from a fraction of a pixel") << QRectF(10.5, 3.25, 300, 390.6) << 1.0 << true << 0.0;
        // Turned by 10 degrees, a band's sides cross pixels at a slant, and two antialiased bands
        // meeting there would leave a visible line.
        QTest::newRow("turned") << QRectF(100, 40, 200, 300) << 1.0 << true << 10.0;
    }

    // A translucent fill shows any seam between bands, or a row filled twice.
    void aFillInBandsCoversWhatOneFillDoes()
    {
        QFETCH(QRectF, area);
        QFETCH(qreal, ratio);
        QFETCH(bool, antialiased);
        QFETCH(qreal, turn);
        const QColor glass(20, 90, 200, 97);
        // Both ways of filling run under the same hint, ratio and rotation, so a difference can
        // come only from cutting the area into bands.
        const auto filled = [&](const std::function<void(QPainter &)> &fill) {
            return paintedOn(400, 440, ratio, [&](QPainter &painter) {
                painter.setRenderHint(QPainter::Antialiasing, antialiased);
                painter.rotate(turn);
                fill(painter);
            });
        };
        const QImage once = filled([&](QPainter &painter) { painter.fillRect(area, glass); });
        const QImage inBands = filled([&](QPainter &painter) { Paint::fillInBands(painter, area, glass); });
        QCOMPARE(largestDifference(inBands, once), 0);
    }

    void anImageInBandsDrawsAsOneDrawDoes_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("whole pixels") << 1.0;
        QTest::newRow("twice the pixels") << 2.0;
    }

    // Drawn pixel for pixel from a whole device pixel, as a sliced box draws its pieces.
    void anImageInBandsDrawsAsOneDrawDoes()
    {
        QFETCH(qreal, ratio);
        QImage picture(90, 300, QImage::Format_ARGB32_Premultiplied);
        // Colour and alpha change from row to row and column to column, so a band taken one row
        // off, or a row drawn twice, shows.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, QColor(x * 2, y % 256, 90, 60 + (x + y) % 190));
        // The source starts away from the picture's corner, so every band has to add that start to
        // its own.
        const QRect source(5, 7, 80, 290);
        // Dividing by the ratio gives each picture pixel one device pixel: at ratio 2 the 80 by
        // 290 source covers 40 by 145 logical units. No scaling takes part in the comparison.
        const QRectF target(QPointF(12, 9), QSizeF(source.size()) / ratio);
        const QImage once = paintedOn(200, 340, ratio, [&](QPainter &painter) { painter.drawImage(target, picture, source); });
        const QImage inBands
            = paintedOn(200, 340, ratio, [&](QPainter &painter) { Paint::drawImageInBands(painter, target, picture, source); });
        QCOMPARE(largestDifference(inBands, once), 0);
    }

    void gradientTextShapesBengaliAsAWhole()
    {
        const QString text = QStringLiteral("ক্ষমা");
        const Paint::ScaledFont font(AppFonts::text(40), 40);
        QTextLayout layout(text, font.font());
        layout.beginLayout();
        // Glyph runs come from laid-out lines; without this one the layout would give none, and
        // the check below would pass with zero glyphs.
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns())
            glyphs += run.glyphIndexes().size();
        // The word is five UTF-16 units, and the first three join into one sign. Shaping it
        // character by character would lose the join and give at least as many glyphs as units.
        QVERIFY(glyphs < text.size()); // the conjunct is one glyph

        const Paint::GradientText line(text, font);
        QImage painted = transparentImage(200, 80);
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing);
        // The point is the top left of the text's box, whereas drawText below takes the baseline;
        // adding ascent() to y makes the two agree.
        line.paint(painter, QPointF(10, 10), { { 0, Qt::red }, { 1, Qt::blue } });
        painter.end();

        // The same pixels as the text drawn whole by the painter.
        QImage reference = transparentImage(200, 80);
        QPainter referencePainter(&reference);
        referencePainter.setFont(font.font());
        referencePainter.drawText(QPointF(10, 10 + line.ascent()), text);
        referencePainter.end();
        const QRect bounds = paintedBounds(painted);
        QVERIFY(!bounds.isEmpty());
        // The corners may differ by 2 pixels, across and down added together, which leaves room
        // for different edge smoothing but not for a shifted line.
        QVERIFY((bounds.topLeft() - paintedBounds(reference).topLeft()).manhattanLength() <= 2);
        QVERIFY((bounds.bottomRight() - paintedBounds(reference).bottomRight()).manhattanLength() <= 2);
        QVERIFY(QRectF(QPointF(10, 10), line.size()).adjusted(-2, -2, 2, 2).contains(bounds));

        // Red at the top of the box, blue at its bottom.
        const auto colourAtRow = [&](int y) {
            // Takes the first fully opaque pixel of the row, as the smoothed rim of a glyph is
            // partly transparent. If the row has none, the invalid colour has red and blue both 0
            // and the comparisons below fail.
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                if (qAlpha(painted.pixel(x, y)) == 255)
                    return QColor(painted.pixel(x, y));
            }
            return QColor();
        };
        const QColor top = colourAtRow(bounds.top() + 4);
        const QColor bottom = colourAtRow(bounds.bottom() - 4);
        QVERIFY(top.red() > top.blue());
        QVERIFY(bottom.blue() > bottom.red());
    }

    void sweepGradientRunsClockwiseFromItsStartAngle()
    {
        QImage image = transparentImage(100, 100);
        QPainter painter(&image);
        // The angle is in radians and -π/2 points to 12 o'clock. Qt's own conical gradient runs
        // anticlockwise, so swapped turning would show blue at 9 o'clock and fail the check at 3.
        painter.fillRect(image.rect(),
            Paint::sweepGradient(
                { 50, 50 }, -M_PI / 2, { { 0, Qt::red }, { 0.25, Qt::blue }, { 0.5, Qt::green }, { 1, Qt::red } }));
        painter.end();
        const auto near = [](QColor actual, QColor expected) {
            return qAbs(actual.red() - expected.red()) < 16 && qAbs(actual.green() - expected.green()) < 16
                && qAbs(actual.blue() - expected.blue()) < 16;
        };
        // Pixel 52 lies just past the start: about 0.9 % of a turn, which is 3.6 % of the way to
        // blue or some 9 levels, inside the 16 allowed.
        QVERIFY(near(image.pixel(52, 5), Qt::red)); // 12 o'clock
        QVERIFY(near(image.pixel(95, 50), Qt::blue)); // 3 o'clock
        QVERIFY(near(image.pixel(50, 95), Qt::green)); // 6 o'clock
    }

    void aKeptPictureDrawsAsPaintingInPlaceAndDimsAsOne_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("whole pixels") << 1.0 << QPointF(10, 12) << 1.0;
        QTest::newRow("a fraction of a pixel") << 1.0 << QPointF(10.25, 12.5) << 1.0;
        QTest::newRow("ratio 2, dimmed") << 2.0 << QPointF(10.3, 12.7) << 0.25;
    }

    void aKeptPictureDrawsAsPaintingInPlaceAndDimsAsOne()
    {
        QFETCH(qreal, ratio);
        QFETCH(QPointF, at);
        QFETCH(qreal, opacity);
        const QRectF box(at, QSizeF(41.5, 30));
        // The kept way dims through the painter's opacity, the other through a layer's. The two
        // agree only if the kept picture is dimmed as a whole.
        const auto paintAll = [&](bool kept) {
            QImage image = transparentImage(80, 60, ratio);
            image.fill(Qt::white);
            QPainter painter(&image);
            const Paint::Drawing draw = [&](QPainter &into) { paintStripedBox(into, box); };
            if (kept) {
                painter.setOpacity(opacity);
                // The data rows share this key and the box's size, so a picture kept for one ratio
                // or fraction of a pixel must not spoil the drawing at another.
                Paint::paintOnce(painter, box, QStringLiteral("striped-test"), draw);
            } else {
                // A dimmed picture fades as one: its stripes do not show its fill through them.
                Paint::paintInLayer(painter, box, opacity, draw);
            }
            return image;
        };
        const QImage inPlace = paintAll(false);
        QCOMPARE_LE(largestDifference(paintAll(true), inPlace), 2);
        // The second time the kept picture serves, and still draws the same.
        QCOMPARE_LE(largestDifference(paintAll(true), inPlace), 2);
    }

    void aKeptPictureIsPaintedOncePerSizeAndKey()
    {
        QImage image = transparentImage(100, 100);
        QPainter painter(&image);
        int painted = 0;
        // The count goes up only when paintOnce really calls the drawing, not when it reuses a
        // picture.
        const Paint::Drawing draw = [&](QPainter &into) {
            ++painted;
            into.fillRect(QRectF(0, 0, 10, 10), Qt::red);
        };
        const QString key = QStringLiteral("count-test");
        Paint::paintOnce(painter, QRectF(0, 0, 10, 10), key, draw);
        // A move by whole pixels changes neither size nor key, so the second call must not paint
        // again.
        painter.translate(30, 40);
        Paint::paintOnce(painter, QRectF(0, 0, 10, 10), key, draw);
        QCOMPARE(painted, 1);
        // A wider box under the same key, then the same box under another key, each need a picture
        // of their own: 1 + 2 = 3.
        Paint::paintOnce(painter, QRectF(0, 0, 12, 10), key, draw);
        Paint::paintOnce(painter, QRectF(0, 0, 10, 10), key + u'2', draw);
        QCOMPARE(painted, 3);
        painter.end();
        QCOMPARE(QColor(image.pixel(35, 45)), QColor(Qt::red));
    }

    void aKeptLineDrawsAsQPainterDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("latin") << QStringLiteral("Room 204 · Till Fri 11:00") << 1.0;
        QTest::newRow("bengali, dimmed") << QStringLiteral("শুক্র ১১:০০ পর্যন্ত") << 0.25;
        // The same line comes dimmed first and then in full. If the opacity were kept along with
        // the text, this row would come out too pale.
        QTest::newRow("bengali") << QStringLiteral("শুক্র ১১:০০ পর্যন্ত") << 1.0;
        QTest::newRow("latin dimmed") << QStringLiteral("Room 204 · Till Fri 11:00") << 0.25;
    }

    void aKeptLineDrawsAsQPainterDoes()
    {
        QFETCH(QString, text);
        QFETCH(qreal, opacity);
        const Paint::ScaledFont font(AppFonts::text(15, QFont::DemiBold), 15);
        const auto paintLine = [&](bool kept) {
            QImage image = transparentImage(260, 40);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setOpacity(opacity);
            painter.setPen(QColor(20, 60, 120));
            painter.setFont(font.font());
            if (kept)
                Paint::drawKeptLine(painter, QPointF(6, 26), font, text);
            else
                painter.drawText(QPointF(6, 26), text);
            return image;
        };
        const QImage drawn = paintLine(false);
        QImage blank = transparentImage(260, 40);
        blank.fill(Qt::white);
        // Two blank images would agree perfectly, so the reference must have ink. Even at opacity
        // 0.25 the pen's red of 20 on white lowers that channel by about 59, above the 40 asked
        // for.
        QVERIFY(largestDifference(drawn, blank) > 40);
        QCOMPARE_LE(largestDifference(paintLine(true), drawn), 2);
        // Called again so that the line kept by the first call is drawn as well.
        QCOMPARE_LE(largestDifference(paintLine(true), drawn), 2);
    }

    void iconIsCentredInItsBoxInItsColour()
    {
        QImage image = transparentImage(64, 64);
        QPainter painter(&image);
        Icon::paint(painter, QRectF(0, 0, 64, 64), QStringLiteral("home"), Qt::red, 40);
        painter.end();
        const QRect bounds = paintedBounds(image);
        // The icon is asked for at 40 in a box of 64, so its ink may not pass 40, and a width
        // above 20 rules out a stray dot or an empty image.
        QVERIFY(bounds.width() > 20 && bounds.width() <= 40);
        QVERIFY(qAbs(bounds.center().x() - 32) <= 2);
        QVERIFY(qAbs(bounds.center().y() - 32) <= 3);
        // The house's left wall.
        QCOMPARE(image.pixel(bounds.left() + 8, bounds.bottom() - 2), QColor(Qt::red).rgba());
    }
};

TOLLORA_TEST_MAIN(PaintTest)
#include "tst_paint.moc"
