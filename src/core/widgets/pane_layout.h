#pragma once
// Layout helpers for see-through scrolling pages, capped, centred columns, plain rows and
// columns, and emptying a layout.

#include <QMargins>

class QHBoxLayout;
class QLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// A frameless vertical scroll view with no fill of its own: what lies under it shows through.
QScrollArea *clearScroll(QWidget *parent = nullptr);
// Puts `content` in `scroll`, stretched to its width and unfilled too.
void holdIn(QScrollArea *scroll, QWidget *content);
// A clear scroll view holding `content` at once.
QScrollArea *scrollPage(QWidget *content, QWidget *parent = nullptr);
// Scrolls the nearest scroll view holding `widget` until all of it shows, once the layouts
// waiting to be laid out are.
void revealInScroll(QWidget *widget);
// Scrolls a view just built to `value` once its content is tall enough: a view drawn again in
// place of another keeps the other's place.
void restoreScroll(QScrollArea *scroll, int value);
// `content` as wide as the room, at most `maxWidth`, centred across.
QWidget *centredAtMost(QWidget *content, int maxWidth);
// A column or row without a frame of its own, `gap` apart.
QVBoxLayout *columnOf(QWidget *owner, int gap = 0, const QMargins &margins = {});
QHBoxLayout *rowOf(QWidget *owner, int gap = 0, const QMargins &margins = {});
// Empties `layout` at once and deletes its widgets later, so a control whose press brought the
// change can finish its own event first.
void clearLayout(QLayout *layout);
