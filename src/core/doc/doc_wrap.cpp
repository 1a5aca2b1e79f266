/*
 * Fills runs from left to right and places each one only when it is complete, because centring
 * needs the run's full width and height. The frame is left empty, so there is no padding and
 * positions start at 0.
 */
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
    QList<Box *> run;
    qreal x = 0;
    qreal top = 0;
    qreal runHeight = 0;
    for (const BoxPtr &child : children()) {
        const qreal own = std::min(width, child->naturalWidth());
        // x already includes the gap after the last child. With width 100 and gap 10, children of
        // 40 and 50 fit exactly, and a third starts a new run. Testing x > 0 keeps a run from
        // being closed before it has taken up any width.
        if (x > 0 && x + own > width) {
            // The gap after the run's last child is not part of its width.
            placeRun(run, x - m_look.gap, runHeight, top, width);
            top += runHeight + m_look.runGap;
            run.clear();
            x = 0;
            runHeight = 0;
        }
        runHeight = std::max(runHeight, child->layout(own));
        run.append(child.get());
        x += own + m_look.gap;
    }
    // The loop closes a run only when another child overflows it, so the last one is placed here.
    placeRun(run, x - m_look.gap, runHeight, top, width);
    return children().isEmpty() ? 0 : top + runHeight;
}

void Wrap::placeRun(const QList<Box *> &run, qreal used, qreal height, qreal top, qreal width)
{
    qreal x = m_look.centred ? std::max<qreal>(0, (width - used) / 2) : 0;
    for (Box *child : run) {
        const qreal down = m_look.centred ? (height - child->size().height()) / 2 : 0;
        place(*child, QPointF(x, top + down));
        x += child->size().width() + m_look.gap;
    }
}

BoxPtr wrap(QList<BoxPtr> children, WrapLook look) { return std::make_shared<Wrap>(std::move(children), look); }

} // namespace Doc
