#include "core/widgets/pane_layout.h"

#include "core/theme/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The content takes nearly all room until its cap; the sides share what is left.
constexpr int contentShare = 1000;

} // namespace

QScrollArea *clearScroll(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    markClearScroll(scroll);
    scroll->viewport()->setAutoFillBackground(false);
    // Not a Tab stop of its own: the keyboard scrolls it by moving through what it holds.
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

void holdIn(QScrollArea *scroll, QWidget *content)
{
    scroll->setWidget(content);
    // setWidget turns filling on; what lies under the scroll view paints the background.
    content->setAutoFillBackground(false);
    content->show();
}

void revealInScroll(QWidget *widget)
{
    QWidget *up = widget->parentWidget();
    while (up && !qobject_cast<QScrollArea *>(up))
        up = up->parentWidget();
    if (!up)
        return;
    // A row just added has no place until its layouts have run, which may take another turn.
    const QPointer<QScrollArea> scroll = static_cast<QScrollArea *>(up);
    const QPointer<QWidget> shown = widget;
    QTimer::singleShot(0, scroll, [scroll, shown] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (scroll && shown)
            scroll->ensureWidgetVisible(shown, 0, 24);
    });
}

void restoreScroll(QScrollArea *scroll, int value)
{
    QScrollBar *bar = scroll->verticalScrollBar();
    if (value <= 0)
        return;
    if (bar->maximum() >= value) {
        bar->setValue(value);
        return;
    }
    // A view built anew has no height until its layouts have run; its range grows as they do.
    auto growing = std::make_shared<QMetaObject::Connection>();
    *growing = QObject::connect(bar, &QScrollBar::rangeChanged, bar, [bar, value, growing](int, int most) {
        bar->setValue(std::min(value, most));
        if (most >= value)
            QObject::disconnect(*growing);
    });
}

QScrollArea *scrollPage(QWidget *content, QWidget *parent)
{
    QScrollArea *scroll = clearScroll(parent);
    holdIn(scroll, content);
    return scroll;
}

QWidget *centredAtMost(QWidget *content, int maxWidth)
{
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    content->setMaximumWidth(maxWidth);
    row->addStretch(1);
    row->addWidget(content, contentShare);
    row->addStretch(1);
    return holder;
}

QVBoxLayout *columnOf(QWidget *owner, int gap, const QMargins &margins)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(margins);
    column->setSpacing(gap);
    return column;
}

QHBoxLayout *rowOf(QWidget *owner, int gap, const QMargins &margins)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(margins);
    row->setSpacing(gap);
    return row;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Later, so a control whose press brought the change can finish its own event first.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        else if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}
