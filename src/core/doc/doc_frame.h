#pragma once
// What a column or a row may draw around its children: a fill, rules along some of its edges and
// padding inside them; and the box that holds children inside such a frame.

#include "doc_box.h"

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>

namespace Doc {

struct Frame {
    QMarginsF padding;
    QColor fill = Qt::transparent;
    QColor rule = Qt::transparent;
    qreal ruleWidth = 0;
    Qt::Edges ruleEdges = {};
    // Rounded corners; a rounded frame is ruled on all four edges. Larger than half a side, the
    // ends are semicircles.
    qreal radius = 0;
};

// A box with children inside a frame: it paints the frame, then the children where its layout put them.
class FramedBox : public Box {
public:
    FramedBox(Frame frame, QList<BoxPtr> children);
    ~FramedBox() override;

protected:
    const Frame &frame() const { return m_frame; }
    const QList<BoxPtr> &children() const { return m_children; }
    qreal innerWidth(qreal width) const;
    std::optional<qreal> innerHeight(std::optional<qreal> height) const;
    qreal outerHeight(qreal inner) const { return inner + m_frame.padding.top() + m_frame.padding.bottom(); }
    QPointF innerOrigin() const { return { m_frame.padding.left(), m_frame.padding.top() }; }
    void paintContent(QPainter &painter) const final;

private:
    void paintFrame(QPainter &painter) const;
    void paintRoundedFrame(QPainter &painter, const QRectF &box) const;

    Frame m_frame;
    QList<BoxPtr> m_children;
};

} // namespace Doc
