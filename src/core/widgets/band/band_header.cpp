/*
 * Asks the nearest BandReach above to measure again when this header, or a box between the two,
 * moves. The header's own changes arrive in event, those of the boxes through event filters laid
 * along the parent chain. The chain is walked afresh each time, so a header under a new parent
 * drops its old path.
 */
#include "band_header.h"

#include "core/widgets/band/band_reach.h"
#include "core/widgets/band/band_scope.h"

#include <QEvent>

BandHeader::BandHeader(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    fillWith(this, child);
}

bool BandHeader::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::ParentChange:
        tellReach();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool BandHeader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move)
        tellReach();
    return QWidget::eventFilter(watched, event);
}

void BandHeader::tellReach()
{
    BandReach *reach = nearestAbove<BandReach>(this);
    // Runs without a reach too: the empty path then takes the filters off the old boxes.
    watchPathTo(reach);
    if (!reach)
        return;
    reach->attach(this);
    reach->queue();
}

void BandHeader::watchPathTo(const BandReach *reach)
{
    QList<QPointer<QWidget>> between;
    if (reach)
        for (QWidget *above = parentWidget(); above && above != reach; above = above->parentWidget())
            between << above;
    if (between == path)
        return;
    for (const QPointer<QWidget> &old : std::as_const(path))
        if (old)
            old->removeEventFilter(this);
    // Installed after the old filters are removed; the other way round, a box in both lists would
    // lose its filter.
    for (const QPointer<QWidget> &box : std::as_const(between))
        box->installEventFilter(this);
    path = between;
}
