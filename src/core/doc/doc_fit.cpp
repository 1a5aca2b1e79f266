#include "doc_fit.h"

#include <QPainter>

namespace Doc {

ScaledDown::ScaledDown(BoxPtr content)
    : m_content(std::move(content))
{
    adopt(*this, *m_content);
}

ScaledDown::~ScaledDown() { release(*m_content); }

qreal ScaledDown::layoutContent(qreal width, std::optional<qreal>)
{
    const qreal own = m_content->naturalWidth();
    m_scale = own > width && own > 0 ? width / own : 1;
    return m_content->layout(m_scale < 1 ? own : width) * m_scale;
}

void ScaledDown::paintContent(QPainter &painter) const
{
    painter.scale(m_scale, m_scale);
    m_content->paint(painter);
}

BoxPtr scaledDown(BoxPtr content) { return std::make_shared<ScaledDown>(std::move(content)); }

} // namespace Doc
