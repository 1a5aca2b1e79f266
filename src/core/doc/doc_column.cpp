/*
 * Stacks children in two passes. The first lays each one out to learn the height they need,
 * flexible ones at height 0; the second hands the spare height to the flexible ones and places
 * everything from the top down.
 */
#include "doc_column.h"

namespace Doc {

Column::Column(QList<BoxPtr> children, ColumnLook look)
    : FramedBox(look.frame, std::move(children))
    , m_gap(look.gap)
{
}

qreal Column::naturalWidth() const
{
    qreal widest = 0;
    for (const BoxPtr &child : children())
        widest = std::max(widest, child->naturalWidth());
    return widest + frame().padding.left() + frame().padding.right();
}

qreal Column::layoutContent(qreal width, std::optional<qreal> height)
{
    const qreal inner = innerWidth(width);
    qreal natural = 0;
    qreal flexes = 0;
    for (const BoxPtr &child : children()) {
        // Height 0 keeps a flexible space from claiming anything before the spare height is known.
        natural += child->flex() > 0 ? child->layout(inner, 0) : child->layout(inner);
        flexes += child->flex();
    }
    natural += m_gap * std::max<qsizetype>(0, children().size() - 1);

    const std::optional<qreal> given = innerHeight(height);
    const qreal spare = given && flexes > 0 ? std::max<qreal>(0, *given - natural) : 0;
    qreal y = innerOrigin().y();
    for (const BoxPtr &child : children()) {
        // With 30 spare, children of flex 1 and 2 get 10 and 20.
        if (child->flex() > 0)
            child->layout(inner, spare * child->flex() / flexes);
        place(*child, QPointF(innerOrigin().x(), y));
        y += child->size().height() + m_gap;
    }
    return outerHeight(natural + spare);
}

BoxPtr column(QList<BoxPtr> children, ColumnLook look) { return std::make_shared<Column>(std::move(children), look); }

} // namespace Doc
