/*
 * Sends Tab to the widget that has focus and records where focus lands, giving a list that can be
 * searched for a control or its container.
 */
#include "tab_walk.h"

#include "core/layout/focus_order.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

QList<QWidget *> tabWalk(QWidget *window, int presses)
{
    QApplication::setActiveWindow(window);
    if (!focusInReadingOrder(window, nullptr, true))
        return {};
    QList<QWidget *> walk { QApplication::focusWidget() };
    for (int i = 0; i < presses; ++i) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // Tested before the append, so the starting widget is not listed twice when the walk comes
        // round.
        if (!now || now == from || now == walk.first())
            break;
        walk.append(now);
    }
    return walk;
}

qsizetype reachedAt(const QList<QWidget *> &walk, const QWidget *wanted)
{
    for (qsizetype i = 0; i < walk.size(); ++i)
        if (walk[i] == wanted || wanted->isAncestorOf(walk[i]))
            return i;
    return -1;
}
