/*
 * Lays out the base first, since its height decides where the top box can go, then paints the top
 * box over it under a temporary rotation and opacity.
 */
#include "doc_layer.h"

#include <QPainter>

#include <cmath>

namespace Doc {

Layered::Layered(BoxPtr base, BoxPtr top, LayerLook look)
    : m_base(std::move(base))
    , m_top(std::move(top))
    , m_look(look)
{
    adopt(*this, *m_base);
    adopt(*this, *m_top);
}

Layered::~Layered()
{
    release(*m_base);
    release(*m_top);
}

qreal Layered::layoutContent(qreal width, std::optional<qreal> height)
{
    const qreal taken = m_base->layout(width, height);
    const qreal topWidth = std::min(width, m_top->naturalWidth());
    const qreal topHeight = m_top->layout(topWidth);
    // With 100 across and a top box 40 wide, align.x of -1, 0 and 1 gives x of 0, 30 and 60.
    place(*m_top, QPointF((width - topWidth) / 2 * (1 + m_look.align.x()), (taken - topHeight) / 2 * (1 + m_look.align.y())));
    return taken;
}

void Layered::paintContent(QPainter &painter) const
{
    m_base->paint(painter);
    const QPointF centre = m_top->position() + QPointF(m_top->size().width() / 2, m_top->size().height() / 2);
    painter.save();
    // Multiplying keeps whatever opacity an enclosing layer has already set.
    painter.setOpacity(painter.opacity() * m_look.opacity);
    // The centre becomes the origin for the turn and is then moved back, so the box spins in
    // place.
    painter.translate(centre);
    painter.rotate(m_look.angle * 180 / M_PI);
    painter.translate(-centre);
    m_top->paint(painter);
    painter.restore();
}

BoxPtr layered(BoxPtr base, BoxPtr top, LayerLook look)
{
    return std::make_shared<Layered>(std::move(base), std::move(top), look);
}

} // namespace Doc
