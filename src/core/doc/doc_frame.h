#pragma once
// What a column or a row may draw around its children: a fill, rules along some of its edges and
// padding inside them.

#include "doc_box.h"

#include <QColor>
#include <QMarginsF>

namespace Doc {

struct Frame {
    QMarginsF padding;
    QColor fill = Qt::transparent;
    QColor rule = Qt::transparent;
    qreal ruleWidth = 0;
    Qt::Edges ruleEdges = {};
};

// A box with a frame around content that lies inside its padding.
class FramedBox : public Box {
public:
    explicit FramedBox(Frame frame)
        : m_frame(frame)
    {
    }

protected:
    const Frame &frame() const { return m_frame; }
    qreal innerWidth(qreal width) const;
    std::optional<qreal> innerHeight(std::optional<qreal> height) const;
    qreal outerHeight(qreal inner) const { return inner + m_frame.padding.top() + m_frame.padding.bottom(); }
    QPointF innerOrigin() const { return { m_frame.padding.left(), m_frame.padding.top() }; }
    // The fill and the rules, under the content.
    void paintFrame(QPainter &painter) const;

private:
    Frame m_frame;
};

} // namespace Doc
