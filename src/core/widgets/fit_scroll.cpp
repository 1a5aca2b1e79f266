/*
 * Puts the content into a holder with side margins and reports the holder's sizes as its own, so
 * the surrounding layout can give it the content's full height. A zero minimum lets that layout
 * squeeze it, and then it scrolls.
 */
#include "fit_scroll.h"

#include "core/theme/theme.h"

#include <QEvent>
#include <QVBoxLayout>

FitScroll::FitScroll(QWidget *content, int sideMargin, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    markClearScroll(this);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(sideMargin, 0, sideMargin, 0);
    column->addWidget(content);
    // setWidget also installs this scroll area as the holder's event filter, which is how
    // eventFilter below gets to see its layout requests.
    setWidget(holder);
    // The frame's surface shows through: setWidget turns filling on.
    holder->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void FitScroll::setSideMargin(int sideMargin)
{
    widget()->layout()->setContentsMargins(sideMargin, 0, sideMargin, 0);
}

QSize FitScroll::sizeHint() const { return widget()->sizeHint(); }

QSize FitScroll::minimumSizeHint() const { return { 0, 0 }; }

bool FitScroll::hasHeightForWidth() const { return widget()->hasHeightForWidth(); }

// The width includes the side margins: the holder's layout takes them off before asking the
// content.
int FitScroll::heightForWidth(int width) const { return widget()->heightForWidth(width); }

bool FitScroll::eventFilter(QObject *watched, QEvent *event)
{
    // The scroll area itself only resizes its content; the frame is told here.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
