/*
 * Paints one of four house pictures with fixed coordinates on a 120 × 92 grid. The widget turns
 * its box width into a single scale factor, and paintEvent hands the scaled painter and the
 * current colours to a short-lived ArtPainter. That draws the roof, then the parts of the chosen
 * kind from back to front, so the order of the fill and stroke calls decides what covers what.
 */
#include "brand_art.h"

#include "core/theme/ctx.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor warmLight = QColor::fromRgba(0xFFFDE9A0);
constexpr qreal roofWidth = 7;
constexpr qreal postWidth = 5;
constexpr qreal cordWidth = 1.6;
constexpr qreal ribbonWidth = 5;
constexpr qreal cornerRadius = 3;
// How strong the warm light is, on the dark set and on the light one.
constexpr qreal smallLampLight[] = { 0.45, 0.18 };
constexpr qreal bigLampLight[] = { 0.35, 0.14 };

QRectF box(qreal left, qreal top, qreal right, qreal bottom) { return { QPointF(left, top), QPointF(right, bottom) }; }

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Multiplies the alpha the colour already has: a colour at 0.5 with opacity 0.7 ends at 0.35.
QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

// A dome over the line from (centreX − rx, y) to (centreX + rx, y): half an ellipse, closed.
QPainterPath dome(qreal centreX, qreal y, qreal rx, qreal ry)
{
    QPainterPath path({ centreX - rx, y });
    // Qt measures angles anticlockwise from three o'clock, so the arc starts at the left end,
    // where the path stands, and the negative sweep takes it over the top to the right end.
    path.arcTo(QRectF(centreX - rx, y - ry, 2 * rx, 2 * ry), 180, -180);
    path.closeSubpath();
    return path;
}

// Paints one picture on the 120 × 92 grid.
class ArtPainter {
public:
    // Keeps references to both arguments, so it must not outlive the painter or the colours;
    // paintEvent uses it within one statement.
    ArtPainter(QPainter &painter, const TolloraColors &colors)
        : painter(painter)
        , colors(colors)
    { }

    void paint(ArtKind kind)
    {
        roof();
        switch (kind) {
        case ArtKind::bed:
            return bed();
        case ArtKind::door:
            return door();
        case ArtKind::lamp:
            return bigLamp();
        case ArtKind::book:
            return book();
        }
    }

private:
    void stroke(const QPainterPath &path, const QBrush &brush, qreal width)
    {
        painter.strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void line(QPointF from, QPointF to, const QBrush &brush, qreal width)
    {
        QPainterPath path(from);
        path.lineTo(to);
        stroke(path, brush, width);
    }
    void fill(const QPainterPath &path, const QColor &color) { painter.fillPath(path, color); }
    void fillRounded(const QRectF &rect, qreal radius, const QColor &color)
    {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        fill(path, color);
    }
    qreal lightStrength(const qreal (&strengths)[2]) const { return strengths[colors.isDark ? 1 : 0]; }

    void roof()
    {
        QPainterPath path({ 18, 46 });
        path.lineTo(60, 18);
        path.lineTo(102, 46);
        stroke(path, colors.artStroke, roofWidth);
    }

    // The arguments are the y at which each post ends, so a picture can shorten them one by one.
    void posts(qreal leftEnd = 84, qreal rightEnd = 84)
    {
        line({ 24, 50 }, { 24, leftEnd }, colors.artStroke, postWidth);
        line({ 96, 50 }, { 96, rightEnd }, colors.artStroke, postWidth);
    }

    // With the defaults the rim lies at y = 35 and the shade is 5.6 high, which just covers the
    // cord's end at 30. The light widens from 15 at the rim to 39 at y = 55, 12 more on each side.
    void lamp(qreal cord = 30, qreal r = 7.5)
    {
        line({ 60, 22 }, { 60, cord }, colors.artStroke, cordWidth);
        const qreal rim = cord + 5;
        fill(dome(60, rim, r, 0.75 * r), colors.accent);
        fill(polygon({ { 60 - r, rim }, { 60 + r, rim }, { 60 + r + 12, rim + 20 }, { 60 - r - 12, rim + 20 } }),
            withOpacity(warmLight, lightStrength(smallLampLight)));
    }

    // Two curves meet at (74, 84) with nearly the same slope, so the join shows no corner. The
    // gradient runs between two points of equal height, so its colour changes from left to right
    // alone. Its colours are fixed and do not follow the colour set.
    void ribbon()
    {
        QPainterPath path({ 6, 58 });
        path.cubicTo({ 11, 80 }, { 44, 91 }, { 74, 84 });
        path.cubicTo({ 88, 81 }, { 98, 71 }, { 104, 53 });
        const QRectF span = box(6, 50, 106, 90);
        QLinearGradient swoosh(span.topLeft(), span.topRight());
        swoosh.setColorAt(0, QColor::fromRgba(0xFFFD6616));
        swoosh.setColorAt(1, QColor::fromRgba(0xFFFDC330));
        stroke(path, swoosh, ribbonWidth);
    }

    void bed()
    {
        // The right post stops at 68, close to where the ribbon crosses it at about y = 69; the
        // left one ends just past its crossing near 79.
        posts(82, 68);
        lamp();
        fillRounded(box(36, 52, 84, 64), cornerRadius, colors.artShade);
        // The pillows lie over the headboard filled before them, and end at 64 where the cover
        // begins.
        fillRounded(box(39, 56, 57, 64), cornerRadius, colors.artPaper);
        fillRounded(box(61, 56, 79, 64), cornerRadius, colors.artPaper);
        fillRounded(box(31, 64, 89, 73), cornerRadius, colors.artPaper);
        fillRounded(box(31, 73, 89, 79), 2, colors.artShade);
        ribbon();
    }

    void door()
    {
        posts();
        lamp();
        fillRounded(box(48, 54, 72, 86), cornerRadius, colors.artShade);
        // The leaf covers the opening at the left and narrows to x = 60, leaving the shade visible
        // to its right, which makes the door look ajar. The knob at x = 56 sits near the leaf's
        // free edge.
        fill(polygon({ { 48, 54 }, { 66, 54 }, { 60, 58 }, { 60, 86 }, { 48, 86 } }), colors.accent);
        QPainterPath knob;
        knob.addEllipse(QPointF(56, 71), 1.6, 1.6);
        fill(knob, Qt::white);
        QPainterPath swoosh({ 84, 84 });
        swoosh.quadTo({ 98, 82 }, { 106, 72 });
        stroke(swoosh, withOpacity(colors.accent, 0.7), 4);
    }

    void bigLamp()
    {
        line({ 60, 22 }, { 60, 40 }, colors.artStroke, 2);
        fill(dome(60, 52, 13, 10), colors.accent);
        QPainterPath rim;
        // Filled after the dome, so the flat ellipse covers its straight lower edge and the lamp
        // seems seen slightly from below.
        rim.addEllipse(QPointF(60, 52), 13, 2.5);
        fill(rim, warmLight);
        fill(polygon({ { 47, 53 }, { 73, 53 }, { 89, 83 }, { 31, 83 } }),
            withOpacity(warmLight, lightStrength(bigLampLight)));
    }

    void book()
    {
        posts();
        lamp();
        fillRounded(box(36, 58, 59, 82), cornerRadius, colors.artPaper);
        fillRounded(box(61, 58, 84, 82), cornerRadius, colors.artPaper);
        // The loop variable is a qreal because an int variable inside the braces of a QPointF
        // would be a narrowing conversion, which does not compile.
        for (const qreal y : { 64, 69, 74 }) {
            line({ 41, y }, { 54, y }, colors.artShade, 2);
            line({ 66, y }, { 79, y }, colors.artShade, 2);
        }
        ribbon();
    }

    QPainter &painter;
    const TolloraColors &colors;
};

} // namespace

QString artKindName(ArtKind kind)
{
    switch (kind) {
    case ArtKind::bed:
        return QStringLiteral("ArtKind.bed");
    case ArtKind::door:
        return QStringLiteral("ArtKind.door");
    case ArtKind::lamp:
        return QStringLiteral("ArtKind.lamp");
    case ArtKind::book:
        return QStringLiteral("ArtKind.book");
    }
    // Reached just for a value outside the enum. Without a default case the compiler can warn when
    // a new kind is not handled.
    return {};
}

BrandArt::BrandArt(ArtKind kind, qreal width, QWidget *parent)
    : QWidget(parent)
    , art(kind)
    , boxWidth(width)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF BrandArt::boxSize() const { return { boxWidth, boxWidth * gridHeight / gridWidth }; }

QSize BrandArt::sizeHint() const
{
    // Rounded up so the picture is not cut: a width of 100 gives a height of 76.67 and a hint of
    // 77.
    const QSizeF size = boxSize();
    return { int(std::ceil(size.width())), int(std::ceil(size.height())) };
}

void BrandArt::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = boxSize();
    // Moved before scaling, so the offset that centres the picture counts in widget pixels and not
    // in grid units. Both axes share one factor, which keeps circles round.
    painter.translate((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.scale(boxWidth / gridWidth, boxWidth / gridWidth);
    ArtPainter(painter, Ctx::of(this).colors).paint(art);
}
