#include "backdrop.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

Backdrop::Backdrop(QWidget *view)
    : view(view)
{
}

void Backdrop::frameChanged(const QRect &area)
{
    // Until its loop moves after it was first painted, the view is painted over what its
    // ancestors paint beneath it, as any view is, so a screen full of loaders takes no pixels for
    // its first frame.
    if (!view->testAttribute(Qt::WA_OpaquePaintEvent) && painted) {
        take();
        view->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    frames += area;
    view->update(area);
}

void Backdrop::frameChanged() { frameChanged(view->rect()); }

bool Backdrop::paintBeneath(QPainter &painter, const QPaintEvent *event)
{
    if (taking)
        return false;
    if (!view->testAttribute(Qt::WA_OpaquePaintEvent)) {
        painted = true;
        return true;
    }
    if (!isCurrent(event))
        take();
    frames = {};
    painter.save();
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, pixels);
    painter.restore();
    return true;
}

bool Backdrop::isCurrent(const QPaintEvent *event) const
{
    return !pixels.isNull() && pixels.deviceIndependentSize().toSize() == view->size()
        && pixels.devicePixelRatio() == view->devicePixelRatioF() && takenAt == view->mapTo(view->window(), QPoint())
        && event->region().subtracted(frames).isEmpty();
}

void Backdrop::take()
{
    const qreal ratio = view->devicePixelRatioF();
    takenAt = view->mapTo(view->window(), QPoint());
    pixels = QPixmap((QSizeF(view->size()) * ratio).toSize());
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    // From the window down: each ancestor's own paint, then its children standing beneath the
    // next ancestor (with theirs), as the window stacks them.
    QList<QWidget *> chain;
    for (QWidget *up = view; !up->isWindow(); up = up->parentWidget())
        chain.prepend(up->parentWidget());
    chain << view;
    const QRect area(QPoint(), view->size());
    taking = true;
    for (qsizetype level = 0; level + 1 < chain.size(); ++level) {
        QWidget *ancestor = chain[level];
        paintPart(painter, ancestor, area, level == 0 ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject *child : ancestor->children()) {
            if (child == chain[level + 1])
                break;
            auto *below = qobject_cast<QWidget *>(child);
            if (below && below->isVisible() && !below->isWindow())
                paintPart(painter, below, area, QWidget::DrawChildren);
        }
    }
    taking = false;
    ++taken;
}

void Backdrop::paintPart(QPainter &painter, QWidget *part, const QRect &area, QWidget::RenderFlags flags) const
{
    // The view's square in the part's own coordinates, cut to the part.
    QWidget *window = view->window();
    const QPoint viewAt = part->mapFrom(window, view->mapTo(window, QPoint()));
    const QRect shown = QRect(viewAt, area.size()) & part->rect();
    if (shown.isEmpty())
        return;
    part->render(&painter, shown.topLeft() - viewAt, QRegion(shown), flags);
}
