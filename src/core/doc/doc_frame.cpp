/*
 * Keeps the children and frame that column, row and wrap layouts share. Those layouts ask it for
 * the space inside the padding, and painting then draws the frame and the children over it.
 */
#include "doc_frame.h"

#include <QPainter>

namespace Doc {

FramedBox::FramedBox(Frame frame, QList<BoxPtr> children)
    : m_frame(frame)
    , m_children(std::move(children))
{
    // Later loops dereference every child unchecked, so nulls must go before the first adopt.
    m_children.removeAll(nullptr);
    for (const BoxPtr &child : std::as_const(m_children))
        adopt(*this, *child);
}

FramedBox::~FramedBox()
{
    // Children are shared pointers and can outlive this box, so each adopt is matched by a release
    // here.
    for (const BoxPtr &child : std::as_const(m_children))
        release(*child);
}

void FramedBox::paintContent(QPainter &painter) const
{
    paintFrame(painter);
    for (const BoxPtr &child : m_children)
        child->paint(painter);
}

qreal FramedBox::innerWidth(qreal width) const
{
    return std::max<qreal>(0, width - m_frame.padding.left() - m_frame.padding.right());
}

std::optional<qreal> FramedBox::innerHeight(std::optional<qreal> height) const
{
    // No height stays distinct from height 0: layouts fall back to their content's own height only
    // when there is none.
    if (!height)
        return std::nullopt;
    return std::max<qreal>(0, *height - m_frame.padding.top() - m_frame.padding.bottom());
}

void FramedBox::paintFrame(QPainter &painter) const
{
    const QRectF box(QPointF(0, 0), size());
    // The rounded path ends here and never reads ruleEdges.
    if (m_frame.radius > 0) {
        paintRoundedFrame(painter, box);
        return;
    }
    if (m_frame.fill.alpha() > 0)
        painter.fillRect(box, m_frame.fill);
    if (m_frame.rule.alpha() == 0 || m_frame.ruleWidth <= 0)
        return;
    // Rules lie inside the box, so a ruled box is no larger than a plain one.
    const qreal w = m_frame.ruleWidth;
    const Qt::Edges edges = m_frame.ruleEdges;
    if (edges & Qt::TopEdge)
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), w), m_frame.rule);
    if (edges & Qt::BottomEdge)
        painter.fillRect(QRectF(box.left(), box.bottom() - w, box.width(), w), m_frame.rule);
    if (edges & Qt::LeftEdge)
        painter.fillRect(QRectF(box.left(), box.top(), w, box.height()), m_frame.rule);
    if (edges & Qt::RightEdge)
        painter.fillRect(QRectF(box.right() - w, box.top(), w, box.height()), m_frame.rule);
}

void FramedBox::paintRoundedFrame(QPainter &painter, const QRectF &box) const
{
    const bool ruled = m_frame.rule.alpha() > 0 && m_frame.ruleWidth > 0;
    // A pen is centred on its path, so half the rule's width is taken off each side to keep the
    // stroke inside the box. A box of 100 by 40 with a rule of 2 gives a path of 98 by 38 and a
    // radius of at most 19.
    const qreal inset = ruled ? m_frame.ruleWidth / 2 : 0;
    const QRectF line = box.adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::min({ m_frame.radius, line.width() / 2, line.height() / 2 });
    // Children are painted next with the same painter, so the brush and pen are put back
    // afterwards.
    painter.save();
    painter.setBrush(m_frame.fill.alpha() > 0 ? QBrush(m_frame.fill) : QBrush(Qt::NoBrush));
    painter.setPen(ruled ? QPen(m_frame.rule, m_frame.ruleWidth) : QPen(Qt::NoPen));
    painter.drawRoundedRect(line, radius, radius);
    painter.restore();
}

} // namespace Doc
