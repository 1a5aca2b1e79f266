/*
 * Cuts a path down to a leading fraction of its length, contour by contour. The path's elements
 * are first gathered into cubic segments, whose lengths are then measured by sampling. Whole
 * segments are copied while length remains, and the one in which it runs out is split at the
 * matching parameter. The fraction applies to each contour separately, so they grow together
 * rather than one after another.
 */
#include "path_trim.h"

#include <QLineF>

#include <array>

namespace Paint {

namespace {

// A segment of a contour as a cubic; a line's control points lie at its thirds, so its
// parameter runs evenly along it.
struct Segment {
    std::array<QPointF, 4> points;
    bool curve = false;
};

using Contour = QList<Segment>;

QList<Contour> contoursOf(const QPainterPath &path)
{
    QList<Contour> contours;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point(element.x, element.y);
        if (element.isMoveTo()) {
            contours.append(Contour());
        } else if (element.isLineTo()) {
            // Control points at the thirds let lines share the measuring and splitting of curves:
            // from 0 to 9 they lie at 3 and 6.
            const QPointF step = (point - current) / 3;
            contours.last().append({ { current, current + step, point - step, point }, false });
        } else if (element.isCurveTo()) {
            // A cubic takes three elements: this one holds the first control point, the next two
            // the second control point and the end. They are skipped together below.
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            contours.last().append({ { current, point, QPointF(second.x, second.y), QPointF(end.x, end.y) }, true });
            i += 2;
            current = QPointF(end.x, end.y);
            continue;
        }
        current = point;
    }
    return contours;
}

QPointF bezierPoint(const std::array<QPointF, 4> &p, qreal t)
{
    const qreal u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

// Enough samples that a cut lands well within a thousandth of a curve's length.
constexpr int curveSamples = 64;

// Arc length from t = 0 to each of the samples; the last entry is the segment's length.
std::array<qreal, curveSamples + 1> arcLengths(const Segment &segment)
{
    std::array<qreal, curveSamples + 1> lengths {};
    QPointF previous = segment.points[0];
    for (int i = 1; i <= curveSamples; ++i) {
        const QPointF next = bezierPoint(segment.points, qreal(i) / curveSamples);
        lengths[i] = lengths[i - 1] + QLineF(previous, next).length();
        previous = next;
    }
    return lengths;
}

// Finds the first sample at or past the length and interpolates between it and the one before. On
// a straight segment 64 long, a length of 10.5 stops at sample 11 and gives 10.5 / 64.
qreal parameterAtLength(const std::array<qreal, curveSamples + 1> &lengths, qreal length)
{
    int i = 1;
    while (i < curveSamples && lengths[i] < length)
        ++i;
    const qreal span = lengths[i] - lengths[i - 1];
    // Coinciding samples span no length, so this avoids dividing by zero.
    const qreal within = span > 0 ? (length - lengths[i - 1]) / span : 0;
    return (i - 1 + within) / curveSamples;
}

// The part of a cubic from 0 to t (de Casteljau).
std::array<QPointF, 4> bezierHead(const std::array<QPointF, 4> &p, qreal t)
{
    const QPointF a = p[0] + (p[1] - p[0]) * t;
    const QPointF b = p[1] + (p[2] - p[1]) * t;
    const QPointF c = p[2] + (p[3] - p[2]) * t;
    const QPointF ab = a + (b - a) * t;
    const QPointF bc = b + (c - b) * t;
    return { p[0], a, ab, ab + (bc - ab) * t };
}

void appendSegment(QPainterPath &out, const std::array<QPointF, 4> &p, bool curve)
{
    if (curve)
        out.cubicTo(p[1], p[2], p[3]);
    else
        out.lineTo(p[3]);
}

void appendTrimmed(QPainterPath &out, const Contour &contour, qreal fraction)
{
    QList<std::array<qreal, curveSamples + 1>> lengths;
    qreal total = 0;
    for (const Segment &segment : contour) {
        lengths.append(arcLengths(segment));
        total += lengths.last().back();
    }
    // A contour without length adds nothing, not even a move.
    if (total <= 0)
        return;
    // Lines of 30 and 10 at a fraction of 0.5 leave 20 to draw: the first is cut at 20, what is
    // left falls to -10, and the loop ends before the second.
    qreal left = total * fraction;
    out.moveTo(contour.first().points[0]);
    for (qsizetype i = 0; i < contour.size() && left > 0; ++i) {
        const qreal length = lengths[i].back();
        // A cut exactly at a segment's end keeps it whole, without a split.
        if (length <= left) {
            appendSegment(out, contour[i].points, contour[i].curve);
        } else {
            const qreal t = parameterAtLength(lengths[i], left);
            appendSegment(out, bezierHead(contour[i].points, t), contour[i].curve);
        }
        left -= length;
    }
}

} // namespace

QPainterPath trimPath(const QPainterPath &path, qreal fraction)
{
    if (fraction >= 1)
        return path;
    QPainterPath trimmed;
    if (fraction <= 0)
        return trimmed;
    for (const Contour &contour : contoursOf(path)) {
        if (!contour.isEmpty())
            appendTrimmed(trimmed, contour, fraction);
    }
    return trimmed;
}

} // namespace Paint
