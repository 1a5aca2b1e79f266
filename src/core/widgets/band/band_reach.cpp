#include "band_reach.h"

#include "core/widgets/band/band_background.h"
#include "core/widgets/band/band_header.h"
#include "core/widgets/band/band_height.h"
#include "core/widgets/band/band_scope.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

namespace {

// Requests are keyed by a number of their own: a new reach may be born where a gone one lived
// before its withdrawal has run.
quint64 nextReachId()
{
    static quint64 last = 0;
    return ++last;
}

// The scroll offset of the scrolled page between the header and the reach, 0 without one.
qreal scrollBetween(const QWidget *header, const QWidget *reach)
{
    for (const QWidget *above = header->parentWidget(); above && above != reach; above = above->parentWidget())
        if (const auto *scrolled = qobject_cast<const QAbstractScrollArea *>(above))
            return scrolled->verticalScrollBar()->value();
    return 0;
}

} // namespace

BandReach::BandReach(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , id(nextReachId())
{
    fillWith(this, child);
}

BandReach::~BandReach() { withdraw(); }

void BandReach::attach(BandHeader *pageHeader) { header = pageHeader; }

bool BandReach::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::ParentChange:
        queue();
        break;
    case QEvent::Hide:
        withdraw();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void BandReach::queue()
{
    if (queued)
        return;
    queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued = false;
            measure();
        },
        Qt::QueuedConnection);
}

void BandReach::measure()
{
    if (!isVisible())
        return;
    BandBackground *above = nearestAbove<BandBackground>(this);
    if (BandBackground *before = background(); before && before != above)
        before->set(id, std::nullopt);
    band = above;
    if (!above || !above->isVisible() || !header || !header->isVisible() || !isAncestorOf(header))
        return;
    if (size().isEmpty() || header->size().isEmpty())
        return;
    const BandMeasure measured { .background = above->size(),
        .area = size(),
        .header = QRectF(header->mapTo(this, QPoint(0, 0)), header->size()),
        .scroll = scrollBetween(header, this),
        .curve = above->curve() };
    above->set(id, BandHeight::needed(measured));
}

void BandReach::withdraw()
{
    if (!band)
        return;
    // Queued on the band itself, so a band that goes meanwhile drops the call.
    QMetaObject::invokeMethod(
        band.data(),
        [band = band, id = id] {
            if (auto *background = qobject_cast<BandBackground *>(band.data()))
                background->set(id, std::nullopt);
        },
        Qt::QueuedConnection);
}

BandBackground *BandReach::background() const { return qobject_cast<BandBackground *>(band.data()); }
