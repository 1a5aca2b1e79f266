/*
 * Keeps a voucher list's layout, its height and the widgets inside its open rows in step. New
 * content or a box's request for another size leads to boxesChanged(), which lays out before it
 * fixes the height and places the boxes. Boxes for rows in view are made on show, on move, or once
 * control returns to the event loop.
 */
#include "boxed_rows.h"

#include "core/theme/ctx_root.h"

#include <QEvent>
#include <QTimer>

BoxedRows::BoxedRows(std::function<QWidget *(const Voucher &)> makeBox, QWidget *parent)
    : QWidget(parent)
    , makeBox(std::move(makeBox))
{
}

void BoxedRows::keepBoxes(const QSet<QString> &wanted)
{
    for (auto it = boxes.begin(); it != boxes.end();) {
        // A box destroyed elsewhere leaves a null pointer, and its entry goes too.
        if (!wanted.contains(it.key()) || !it.value()) {
            delete it.value();
            it = boxes.erase(it);
        } else {
            ++it;
        }
    }
}

void BoxedRows::relaid()
{
    ++stamp;
    boxesChanged();
    makeBoxesLater();
}

void BoxedRows::makeBoxesLater()
{
    // Several requests before the timer fires share one pass.
    if (boxesPending)
        return;
    boxesPending = true;
    QTimer::singleShot(0, this, [this] {
        boxesPending = false;
        makeBoxesInView();
    });
}

void BoxedRows::makeBoxesInView()
{
    if (!makeBox || !isVisible())
        return;
    const QRect seen = visibleRegion().boundingRect();
    if (seen.isEmpty())
        return;
    bool made = false;
    for (const BoxRoom &room : boxRooms()) {
        // Partly seen rows count: with 100 to 300 in view, a box from 90 to 140 is made.
        if (room.y > seen.bottom() || room.y + room.h < seen.top() || boxes.value(room.voucher->id))
            continue;
        QWidget *box = makeBox(*room.voucher);
        box->setParent(this);
        box->installEventFilter(this);
        boxes.insert(room.voucher->id, box);
        box->show();
        made = true;
    }
    if (made)
        boxesChanged();
}

void BoxedRows::boxesChanged()
{
    layOut(width());
    fitHeight();
    placeBoxes();
    updateGeometry();
    update();
}

// Not every frame around the list asks for its height at its width, so it also holds it as its
// least height.
void BoxedRows::fitHeight()
{
    if (minimumHeight() != laidHeight)
        setMinimumHeight(laidHeight);
}

int BoxedRows::heightForWidth(int width) const
{
    if (width != laidWidth)
        layOut(width);
    return laidHeight;
}

bool BoxedRows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType())
        boxesChanged();
    return QWidget::eventFilter(watched, event);
}

bool BoxedRows::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        // No real width is -1, so the next heightForWidth() lays out afresh.
        laidWidth = -1;
        ++stamp;
        updateGeometry();
        update();
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        makeBoxesInView();
    return handled;
}
