#pragma once
// Presses Tab in a window as a user would and lists where focus goes, for tests of reading order.

#include <QList>

class QWidget;

// Where focus stands from the window's first stop on, press after press of Tab, once round: the
// walk ends when focus comes back to where it began, stays put, or after `presses` presses.
QList<QWidget *> tabWalk(QWidget *window, int presses);
// The first control in `walk` that is `wanted` or lies inside it; -1 when none.
qsizetype reachedAt(const QList<QWidget *> &walk, const QWidget *wanted);
