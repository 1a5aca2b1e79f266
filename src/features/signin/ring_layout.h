#pragma once
// The layout of the mark ringed by notes: each note sits on a ray from the mark at a fixed angle,
// just clear of a circle around the mark and moved off a neighbour it would overlap, and the mark
// shrinks (not below 72) until every note fits in the box.

#include <QLayout>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>

struct RingRule {
    // The preferred mark size.
    qreal mark = 0;
    // The mark size assumed when limiting the width of the notes beside the mark.
    qreal sideMark = 0;
    // Between the circle around the mark and the notes.
    qreal gap = 0;
    qreal chipMax = 0;
    qreal chipMin = 0;

    bool operator==(const RingRule &) const = default;
};

struct RingPlacement {
    // The mark size chosen.
    qreal mark = 0;
    // 1.45 × mark square, centred in the box.
    QRectF markBox;
    // One per note, in order.
    QList<QRectF> notes;
};

namespace Ring {

constexpr int maxNotes = 6;
constexpr qreal smallestMark = 72;
// The mark's box holds its halo: 1.45 times the mark across.
constexpr qreal haloShare = 1.45;

// The widest note `note` (0 to 5) may be in a box of `box`.
qreal widest(const RingRule &rule, QSizeF box, int note);
// The top-left corners of notes of `sizes` around a mark of `markSize`.
QList<QPointF> place(const RingRule &rule, QSizeF box, const QList<QSizeF> &sizes, qreal markSize);
// The mark size at which every note fits (see the rule above).
qreal markSize(const RingRule &rule, QSizeF box, const QList<QSizeF> &sizes);
// Everything placed; `measure(note, maxWidth)` gives a note's size at most `maxWidth` wide.
RingPlacement arrange(const RingRule &rule, QSizeF box, int noteCount,
    const std::function<QSizeF(int note, qreal maxWidth)> &measure);

} // namespace Ring

// The rule as a layout of one mark item and up to six note items. It lays out again only when its
// box or one of the rule's numbers changes.
class RingLayout final : public QLayout {
public:
    explicit RingLayout(const RingRule &rule, QWidget *parent = nullptr);
    ~RingLayout() override;

    void setRule(const RingRule &rule);
    const RingRule &rule() const { return current; }
    void setMark(QWidget *mark);
    void addNote(QWidget *note);
    // The last placement made, empty before the first.
    const RingPlacement &placement() const { return placed; }

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    QLayoutItem *markItem = nullptr;
    QList<QLayoutItem *> notes;
    RingRule current;
    RingPlacement placed;
    QRect placedFor;
};
