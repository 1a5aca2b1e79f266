/*
 * Lays the content out at its natural width and scales the finished result to the box. Layout
 * leaves the scale and left offset for painting to use.
 */
#include "doc_fit.h"

#include <QPainter>

namespace Doc {

Fitted::Fitted(BoxPtr content, Qt::Alignment align)
    : m_content(std::move(content))
    , m_align(align)
{
    adopt(*this, *m_content);
}

Fitted::~Fitted() { release(*m_content); }

qreal Fitted::layoutContent(qreal width, std::optional<qreal>)
{
    const qreal natural = m_content->naturalWidth();
    // Content 200 wide in a box of 150 gets scale 0.75, so a height of 40 is reported as 30.
    m_scale = natural > width && natural > 0 ? width / natural : 1;
    const qreal shown = natural * m_scale;
    const qreal room = std::max<qreal>(0, width - shown);
    m_left = m_align & Qt::AlignRight ? room : m_align & Qt::AlignHCenter ? room / 2 : 0;
    return m_content->layout(natural) * m_scale;
}

void Fitted::paintContent(QPainter &painter) const
{
    // Moving before scaling keeps m_left in the box's own units.
    painter.translate(m_left, 0);
    painter.scale(m_scale, m_scale);
    m_content->paint(painter);
}

BoxPtr fitted(BoxPtr content, Qt::Alignment align) { return std::make_shared<Fitted>(std::move(content), align); }

} // namespace Doc
