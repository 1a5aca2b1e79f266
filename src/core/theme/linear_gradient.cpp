/*
 * Resolves a gradient against a box for painting, reads its colour at one position, and blends two
 * gradients whose stops may differ. All of these take their positions from stopsOf. Colours and
 * positions are paired by index, so stops, when given, need one entry per colour, in ascending
 * order.
 */
#include "linear_gradient.h"

#include <algorithm>
#include <cmath>

namespace {

// Three colours without stops get 0, 0.5 and 1; a lone colour gets 0, which avoids dividing by
// zero.
QList<qreal> stopsOf(const LinearGradient &gradient)
{
    if (!gradient.stops.isEmpty())
        return gradient.stops;
    QList<qreal> even;
    const qsizetype count = gradient.colors.size();
    for (qsizetype i = 0; i < count; ++i)
        even << (count > 1 ? qreal(i) / qreal(count - 1) : 0);
    return even;
}

QPointF inBox(const QPointF &alignment, const QRectF &box)
{
    return {box.center().x() + alignment.x() * box.width() / 2, box.center().y() + alignment.y() * box.height() / 2};
}

QPointF lerpPoint(const QPointF &a, const QPointF &b, qreal t) { return a + (b - a) * t; }

} // namespace

QColor lerpColor(const QColor &a, const QColor &b, qreal t)
{
    // Rounds to the nearest step: 0 to 255 at t = 0.5 gives 128. The clamp covers a t outside 0 to
    // 1.
    const auto channel = [t](int x, int y) { return std::clamp(int(std::lround(x + (y - x) * t)), 0, 255); };
    const QRgb p = a.rgba(), q = b.rgba();
    return QColor::fromRgba(qRgba(channel(qRed(p), qRed(q)), channel(qGreen(p), qGreen(q)),
                                  channel(qBlue(p), qBlue(q)), channel(qAlpha(p), qAlpha(q))));
}

QLinearGradient LinearGradient::toQt(const QRectF &box) const
{
    QLinearGradient gradient(inBox(begin, box), inBox(end, box));
    const QList<qreal> positions = stopsOf(*this);
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(positions[i], colors[i]);
    gradient.setSpread(QGradient::PadSpread);
    return gradient;
}

QColor LinearGradient::at(qreal s) const
{
    if (colors.isEmpty())
        return {};
    const QList<qreal> positions = stopsOf(*this);
    if (s <= positions.first())
        return colors.first();
    for (qsizetype i = 1; i < positions.size(); ++i) {
        // The first stop at or past s wins, so where two stops coincide, their exact position
        // takes the earlier colour.
        if (s <= positions[i]) {
            const qreal span = positions[i] - positions[i - 1];
            return lerpColor(colors[i - 1], colors[i], span > 0 ? (s - positions[i - 1]) / span : 1);
        }
    }
    return colors.last();
}

LinearGradient LinearGradient::lerp(const LinearGradient &other, qreal t) const
{
    // The ends are the gradients themselves, not resampled copies.
    if (t <= 0)
        return *this;
    if (t >= 1)
        return other;
    // Sampling at the stops of both keeps the bends of either gradient: {0, 0.4, 0.75, 1} with {0,
    // 0.45, 1} gives five stops. Sorting comes first because std::unique drops only neighbouring
    // duplicates.
    QList<qreal> positions = stopsOf(*this) + stopsOf(other);
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    LinearGradient blended;
    for (qreal s : positions)
        blended.colors << lerpColor(at(s), other.at(s), t);
    blended.stops = positions;
    blended.begin = lerpPoint(begin, other.begin, t);
    blended.end = lerpPoint(end, other.end, t);
    return blended;
}
