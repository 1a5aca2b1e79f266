#include "ring_layout.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Degrees from the rightward direction, y pointing down: upper left, left, lower left, upper
// right, right, lower right.
constexpr qreal noteAngles[Ring::maxNotes] = { 230, 180, 130, -50, 0, 50 };
constexpr int leftNote = 1;
constexpr int rightNote = 4;
// The share of the side mark that stands out beside the mark's centre, on either side.
constexpr qreal leftReach = 0.464;
constexpr qreal rightReach = 0.424;
// The ring around the mark: its centre sits a little up and left of the box's centre.
constexpr QPointF ringShift { -0.02, -0.016 };
constexpr qreal ringRadius = 0.444;
// Between neighbouring notes.
constexpr qreal noteGap = 8;
// Notes by place: the pairs above and below the mark, left then right, and each side's column
// from top to bottom.
constexpr std::array<std::pair<int, int>, 2> mirroredPairs { { { 0, 3 }, { 2, 5 } } };
constexpr std::array<std::array<int, 3>, 2> sideColumns { { { 0, 1, 2 }, { 3, 4, 5 } } };
constexpr int distanceSteps = 40;
constexpr int sizeSteps = 24;
constexpr qreal searchBeyond = 400;

QPointF direction(int note)
{
    const qreal radians = noteAngles[note] * std::numbers::pi / 180;
    return { std::cos(radians), std::sin(radians) };
}

// The nearest distance along the ray at which a box of `size` centred on it stays clear of a
// circle of `radius`.
qreal clearDistance(QPointF ray, QSizeF size, qreal radius)
{
    const qreal w = size.width(), h = size.height();
    qreal lo = 0, hi = radius + w / 2 + h / 2 + searchBeyond;
    for (int i = 0; i < distanceSteps; ++i) {
        const qreal mid = (lo + hi) / 2;
        const qreal dx = std::max(std::abs(ray.x()) * mid - w / 2, 0.0);
        const qreal dy = std::max(std::abs(ray.y()) * mid - h / 2, 0.0);
        if (std::hypot(dx, dy) >= radius)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

// Moves the notes of `boxes` apart where neighbours would overlap: a pair above or below the mark
// sideways, each from the other by half, and a side's upper and lower notes up and down from the
// one beside the mark.
void separate(QList<QRectF> &boxes)
{
    const auto has = [&](int note) { return note < boxes.size(); };
    for (const auto &[left, right] : mirroredPairs) {
        if (!has(right))
            continue;
        const qreal overlap = boxes[left].right() + noteGap - boxes[right].left();
        if (overlap > 0 && boxes[left].intersects(boxes[right].adjusted(-noteGap, 0, 0, 0))) {
            boxes[left].translate(-overlap / 2, 0);
            boxes[right].translate(overlap / 2, 0);
        }
    }
    for (const auto &[upper, side, lower] : sideColumns) {
        if (!has(side))
            continue;
        const QRectF beside = boxes[side].adjusted(0, -noteGap, 0, noteGap);
        if (boxes[upper].intersects(beside))
            boxes[upper].moveBottom(beside.top());
        if (has(lower) && boxes[lower].intersects(beside))
            boxes[lower].moveTop(beside.bottom());
    }
}

bool allFit(QSizeF box, const QList<QSizeF> &sizes, const QList<QPointF> &corners)
{
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QPointF c = corners[i];
        if (c.x() < 0 || c.y() < 0 || c.x() + sizes[i].width() > box.width()
            || c.y() + sizes[i].height() > box.height())
            return false;
    }
    return true;
}

} // namespace

namespace Ring {

qreal widest(const RingRule &rule, QSizeF box, int note)
{
    const qreal W = box.width();
    const qreal cx = W / 2;
    qreal room = W;
    if (note == leftNote)
        room = cx - rule.gap - leftReach * rule.sideMark - 2;
    else if (note == rightNote)
        room = W - cx - rule.gap - rightReach * rule.sideMark - 2;
    return std::max(std::min(rule.chipMin, W / 2), std::min(rule.chipMax, room));
}

QList<QPointF> place(const RingRule &rule, QSizeF box, const QList<QSizeF> &sizes, qreal a)
{
    const QPointF c(box.width() / 2, box.height() / 2);
    const QPointF o = c + ringShift * a;
    const qreal R = ringRadius * a + rule.gap;
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QPointF ray = direction(int(i));
        const QSizeF s = sizes[i];
        boxes.append(QRectF(o + ray * clearDistance(ray, s, R) - QPointF(s.width() / 2, s.height() / 2), s));
    }
    separate(boxes);
    QList<QPointF> corners;
    for (const QRectF &each : std::as_const(boxes))
        corners.append(each.topLeft());
    return corners;
}

qreal markSize(const RingRule &rule, QSizeF box, const QList<QSizeF> &sizes)
{
    const auto fitsAt = [&](qreal a) { return allFit(box, sizes, place(rule, box, sizes, a)); };
    if (fitsAt(rule.mark))
        return rule.mark;
    if (!fitsAt(smallestMark))
        return smallestMark;
    qreal lo = smallestMark, hi = rule.mark;
    for (int i = 0; i < sizeSteps; ++i) {
        const qreal mid = (lo + hi) / 2;
        if (fitsAt(mid))
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

RingPlacement arrange(const RingRule &rule, QSizeF box, int noteCount,
    const std::function<QSizeF(int note, qreal maxWidth)> &measure)
{
    QList<QSizeF> sizes;
    for (int i = 0; i < std::min(noteCount, maxNotes); ++i)
        sizes.append(measure(i, widest(rule, box, i)));
    RingPlacement result;
    result.mark = markSize(rule, box, sizes);
    const qreal side = haloShare * result.mark;
    result.markBox = QRectF(box.width() / 2 - side / 2, box.height() / 2 - side / 2, side, side);
    const QList<QPointF> corners = place(rule, box, sizes, result.mark);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // Pushed back inside the box; what still does not fit may overlap.
        const qreal x = std::clamp(corners[i].x(), 0.0, std::max(box.width() - sizes[i].width(), 0.0));
        const qreal y = std::clamp(corners[i].y(), 0.0, std::max(box.height() - sizes[i].height(), 0.0));
        result.notes.append(QRectF(QPointF(x, y), sizes[i]));
    }
    return result;
}

} // namespace Ring

RingLayout::RingLayout(const RingRule &rule, QWidget *parent)
    : QLayout(parent)
    , current(rule)
{
    setContentsMargins(0, 0, 0, 0);
}

RingLayout::~RingLayout()
{
    delete markItem;
    qDeleteAll(notes);
}

void RingLayout::setRule(const RingRule &rule)
{
    if (rule == current)
        return;
    current = rule;
    invalidate();
}

void RingLayout::setMark(QWidget *mark)
{
    addChildWidget(mark);
    delete markItem;
    markItem = new QWidgetItem(mark);
    invalidate();
}

void RingLayout::addNote(QWidget *note)
{
    addChildWidget(note);
    addItem(new QWidgetItem(note));
}

void RingLayout::addItem(QLayoutItem *item)
{
    if (notes.size() >= Ring::maxNotes) {
        qWarning("RingLayout holds at most six notes");
        delete item;
        return;
    }
    notes.append(item);
    invalidate();
}

// The mark first, then the notes.
QLayoutItem *RingLayout::itemAt(int index) const
{
    if (markItem && index == 0)
        return markItem;
    return notes.value(index - (markItem ? 1 : 0));
}

QLayoutItem *RingLayout::takeAt(int index)
{
    QLayoutItem *taken = nullptr;
    if (markItem && index == 0) {
        std::swap(taken, markItem);
    } else {
        const int note = index - (markItem ? 1 : 0);
        if (note >= 0 && note < notes.size())
            taken = notes.takeAt(note);
    }
    if (taken)
        invalidate();
    return taken;
}

int RingLayout::count() const { return int(notes.size()) + (markItem ? 1 : 0); }

QSize RingLayout::sizeHint() const
{
    const int side = int(std::ceil(Ring::haloShare * current.mark));
    return { side, side };
}

QSize RingLayout::minimumSize() const { return { 0, 0 }; }

void RingLayout::invalidate()
{
    placedFor = QRect();
    QLayout::invalidate();
}

void RingLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (rect == placedFor)
        return;
    placedFor = rect;
    placed = Ring::arrange(current, rect.size(), int(notes.size()), [this](int i, qreal maxWidth) {
        QLayoutItem *item = notes[i];
        const qreal w = std::min<qreal>(item->sizeHint().width(), std::floor(maxWidth));
        const qreal h = item->hasHeightForWidth() ? item->heightForWidth(int(w)) : item->sizeHint().height();
        return QSizeF(w, h);
    });
    const QPoint origin = rect.topLeft();
    if (markItem)
        markItem->setGeometry(placed.markBox.toRect().translated(origin));
    for (qsizetype i = 0; i < notes.size(); ++i)
        notes[i]->setGeometry(placed.notes[i].toRect().translated(origin));
}
