#include "rise_in.h"

#include "core/async/clock.h"
#include "core/paint/widget_picture.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/child_frame.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The nearest ancestor of `block` with room for it and `reach` below it, and its child that holds
// the block. The climb stops at a scroll view's viewport and below a window: both cut what lies
// beyond them anyway.
std::pair<QWidget *, QWidget *> roomBelow(QWidget *block, int reach)
{
    QWidget *branch = block;
    QWidget *host = block->parentWidget();
    while (host && host->parentWidget() && !host->isWindow()
        && !qobject_cast<QAbstractScrollArea *>(host->parentWidget())) {
        if (host->rect().contains(QRect(block->mapTo(host, QPoint()), block->size() + QSize(0, reach))))
            break;
        branch = host;
        host = host->parentWidget();
    }
    return { host, branch };
}

} // namespace

// A see-through sheet over the block and `rise` below it, just above the block's branch and under
// the blocks that follow it, as the block itself would lie. It takes no press and no focus, and
// follows the block at every frame.
class RiseIn::Sheet final : public QWidget {
public:
    Sheet(RiseIn *block, QWidget *host, QWidget *branch)
        : QWidget(host)
        , block(block)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        follow();
        stackUnder(branch);
        branch->stackUnder(this);
        show();
    }

    void follow()
    {
        const QRect reach(block->mapTo(parentWidget(), QPoint()), block->size() + QSize(0, int(std::ceil(rise))));
        setGeometry(reach & parentWidget()->rect());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        block->drawPicture(painter, block->mapTo(parentWidget(), QPoint()) - pos());
    }

private:
    RiseIn *block;
};

RiseIn::RiseIn(QWidget *child, int index, std::chrono::milliseconds delay, QWidget *parent)
    : QWidget(parent), content(child), index(index), delay(delay), motion(this, 0)
{
    frameChild(this, child);
    motion.onFrame([this] {
        if (sheet)
            sheet->follow();
        else
            update();
    });
    motion.onDone([this] { reveal(); });
}

RiseIn::~RiseIn() { delete sheet.data(); }

std::chrono::milliseconds RiseIn::startDelay() const
{
    return step * std::clamp(index, 0, lastStaggered) + delay;
}

bool RiseIn::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type() && Ctx::of(this).reduceMotion)
        land();
    // A deferred delete ends this object inside QWidget::event: nothing of it is read after.
    if (event->type() == QEvent::DeferredDelete)
        return QWidget::event(event);
    const bool placed = event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest ||
                        event->type() == QEvent::Polish;
    const bool handled = QWidget::event(event);
    // The layout has just placed the block (it does so before this runs): keep it out of sight.
    if (placed && pictured)
        keepOutOfSight();
    if (sheet && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        sheet->setVisible(event->type() == QEvent::Show);
    return handled;
}

void RiseIn::keepOutOfSight()
{
    // Still shown, so a field inside keeps the focus it is given and takes typing at once.
    content->move(-content->width() - 1, content->y());
}

void RiseIn::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (scheduled)
        return;
    scheduled = true;
    if (Ctx::of(this).reduceMotion) {
        land();
        return;
    }
    startTimer = std::make_unique<Timer>();
    startTimer->setSingleShot(true);
    connect(startTimer.get(), &Timer::timeout, this, &RiseIn::begin);
    startTimer->start(startDelay());
}

void RiseIn::begin()
{
    // A block that left the screen meanwhile does not animate; it is simply there when it returns.
    if (!isVisible() || Ctx::of(this).reduceMotion) {
        land();
        return;
    }
    openSheet();
    motion.start(0, 1, duration, Easing::standard, Motion::Animated);
}

// Only while the block moves: a page of hundreds of blocks that land at once makes no sheet.
void RiseIn::openSheet()
{
    const auto [host, branch] = roomBelow(this, int(std::ceil(rise)));
    if (host && !sheet)
        sheet = new Sheet(this, host, branch);
}

void RiseIn::land()
{
    if (startTimer)
        startTimer->stop();
    scheduled = true;
    motion.start(motion.value(), 1, duration, Easing::standard, Motion::Instant);
}

void RiseIn::reveal()
{
    delete sheet.data();
    picture = QPixmap();
    if (!pictured)
        return;
    pictured = false;
    layout()->invalidate();
    layout()->activate();
    update();
}

void RiseIn::paintEvent(QPaintEvent *)
{
    if (sheet || !motion.isRunning())
        return;
    QPainter painter(this);
    drawPicture(painter, QPoint());
}

// The part of the child that may show while the block rises, in the child's coordinates: where
// the block and `rise` below it lie inside every ancestor up to the window, with the rows that
// the rise brings into that from above.
QRect RiseIn::seenPart() const
{
    const int reach = int(std::ceil(rise));
    QRect seen(QPoint(), size() + QSize(0, reach));
    for (const QWidget *host = parentWidget(); host; host = host->parentWidget()) {
        seen &= host->rect().translated(-mapTo(host, QPoint()));
        if (host->isWindow())
            break;
    }
    return seen.adjusted(0, -reach, 0, 0).translated(-layout()->contentsRect().topLeft()) & content->rect();
}

void RiseIn::drawPicture(QPainter &painter, QPoint blockAt)
{
    if (!motion.isRunning())
        return;
    // The picture is taken at the first frame, when the page has laid the block out, and again
    // only when a scroll brings more of the block into sight.
    const QRect part = seenPart();
    if (part.isEmpty())
        return;
    if (picture.isNull() || !picturedPart.contains(part)) {
        picture = widgetPicture(content, part);
        picturedPart = part;
    }
    const double t = motion.value();
    painter.setOpacity(std::clamp(t, 0.0, 1.0));
    painter.drawPixmap(
        blockAt + layout()->contentsRect().topLeft() + picturedPart.topLeft() + QPointF(0, (1 - t) * rise), picture);
}
