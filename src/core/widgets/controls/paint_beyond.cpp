#include "paint_beyond.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

class PaintBeyond::Underlay final : public QWidget {
public:
    Underlay(PaintBeyond *owner, QWidget *host)
        : QWidget(host)
        , owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPoint at = owner->widget->mapTo(parentWidget(), QPoint(0, 0)) - pos();
        owner->painting(painter, QRectF(at, owner->widget->size()));
    }

private:
    PaintBeyond *owner;
};

namespace {

// A wrapper exactly as large as what it holds leaves no room around it, also while it holds the
// child out of sight: the underlay then stays where it is instead of moving into the wrapper and
// back, each move laying out every sibling of the wrapper again.
bool isTight(const QWidget *parent, const QWidget *child) { return parent->size() == child->size(); }

} // namespace

PaintBeyond::PaintBeyond(QWidget *widget, QMargins reach, Painting painting)
    : QObject(widget)
    , widget(widget)
    , reach(reach)
    , painting(std::move(painting))
{
    watch(widget);
    follow();
}

PaintBeyond::~PaintBeyond() { delete underlay.data(); }

void PaintBeyond::setReach(QMargins margins)
{
    if (margins == reach)
        return;
    reach = margins;
    follow();
}

void PaintBeyond::update()
{
    if (underlay)
        underlay->update();
}

QWidget *PaintBeyond::host() const { return underlay ? underlay->parentWidget() : nullptr; }

bool PaintBeyond::eventFilter(QObject *watchedObject, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
        follow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watchedObject, event);
}

void PaintBeyond::watch(QWidget *link)
{
    if (watched.contains(link))
        return;
    link->installEventFilter(this);
    watched << link;
}

void PaintBeyond::follow()
{
    QWidget *branch = widget;
    QWidget *host = widget->parentWidget();
    QList<QWidget *> wrappers;
    while (host && host->parentWidget() && isTight(host, branch)) {
        watch(host);
        wrappers << host;
        branch = host;
        host = host->parentWidget();
    }
    if (!host) {
        delete underlay.data();
        return;
    }
    watch(host);
    if (!underlay)
        underlay = new Underlay(this, host);
    else if (underlay->parentWidget() != host)
        underlay->setParent(host);
    const QRect box(widget->mapTo(host, QPoint(0, 0)), widget->size());
    // A wrapper may hold the widget out of its own sight while a picture stands in for it.
    QRect sight = host->rect();
    for (const QWidget *wrapper : std::as_const(wrappers))
        sight &= QRect(wrapper->mapTo(host, QPoint(0, 0)), wrapper->size());
    underlay->setGeometry(box.marginsAdded(reach) & host->rect());
    underlay->stackUnder(branch);
    underlay->setVisible(widget->isVisibleTo(host) && box.intersects(sight));
}
