#pragma once
// Counts the paint events each of some widgets receives that reach into one widget's square, to
// tell which of them a change of that widget repaints.

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

class PaintCounts final : public QObject {
public:
    // `square`, then every ancestor of it up to its window.
    explicit PaintCounts(QWidget *square)
        : square(square)
    {
        for (QWidget *up = square; up; up = up->parentWidget())
            up->installEventFilter(this);
    }

    int of(const QObject *widget) const { return counts.value(widget); }
    int total() const
    {
        int sum = 0;
        for (int count : counts)
            sum += count;
        return sum;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QRect area(widget->mapFrom(square->window(), square->mapTo(square->window(), QPoint())), square->size());
        if (static_cast<QPaintEvent *>(event)->region().intersects(area))
            ++counts[watched];
        return false;
    }

private:
    QWidget *square;
    QHash<const QObject *, int> counts;
};
