#include "doc_wrap.h"

namespace Doc {

Wrap::Wrap(QList<BoxPtr> children, WrapLook look)
    : FramedBox({}, std::move(children))
    , m_look(look)
{
}

qreal Wrap::naturalWidth() const
{
    qreal total = m_look.gap * std::max<qsizetype>(0, children().size() - 1);
    for (const BoxPtr &child : children())
        total += child->naturalWidth();
    return total;
}

qreal Wrap::layoutContent(qreal width, std::optional<qreal>)
{
    qreal x = 0;
    qreal top = 0;
    qreal runHeight = 0;
    for (const BoxPtr &child : children()) {
        const qreal own = std::min(width, child->naturalWidth());
        if (x > 0 && x + own > width) {
            top += runHeight + m_look.runGap;
            x = 0;
            runHeight = 0;
        }
        runHeight = std::max(runHeight, child->layout(own));
        place(*child, QPointF(x, top));
        x += own + m_look.gap;
    }
    return children().isEmpty() ? 0 : top + runHeight;
}

BoxPtr wrap(QList<BoxPtr> children, WrapLook look) { return std::make_shared<Wrap>(std::move(children), look); }

} // namespace Doc
