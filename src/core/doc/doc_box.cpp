/*
 * Implements the steps shared by all boxes: layout() records the size around layoutContent(), and
 * paint() moves the origin to the box before paintContent().
 */
#include "doc_box.h"

#include <QPainter>

namespace Doc {

Box::~Box() = default;

qreal Box::layout(qreal width, std::optional<qreal> height)
{
    width = std::max<qreal>(0, width);
    const qreal taken = layoutContent(width, height);
    // A given height wins over the content's own: content taking 30 in a box given 50 reports 50.
    m_size = QSizeF(width, height ? *height : taken);
    m_laidOut = true;
    return m_size.height();
}

void Box::paint(QPainter &painter) const
{
    painter.save();
    painter.translate(m_position);
    paintContent(painter);
    painter.restore();
}

// Adds positions while climbing, leaving out the ancestor's own: (10, 5) inside a parent at (0,
// 20) gives (10, 25) in the grandparent.
std::optional<QPointF> Box::offsetIn(const Box *ancestor) const
{
    QPointF offset;
    for (const Box *box = this; box; box = box->m_parent) {
        if (box == ancestor)
            return offset;
        offset += box->m_position;
    }
    return std::nullopt;
}

// Only the back link is set here, not ownership; the position is cleared so that no earlier
// placement lingers.
void Box::adopt(Box &parent, Box &child)
{
    child.m_parent = &parent;
    child.m_position = {};
}

} // namespace Doc
