#pragma once
// Layout helpers for see-through scrolling pages and capped, centred columns.

class QScrollArea;
class QWidget;

// A frameless vertical scroll view with no fill of its own: what lies under it shows through.
QScrollArea *clearScroll(QWidget *parent = nullptr);
// Puts `content` in `scroll`, stretched to its width and unfilled too.
void holdIn(QScrollArea *scroll, QWidget *content);
// A clear scroll view holding `content` at once.
QScrollArea *scrollPage(QWidget *content, QWidget *parent = nullptr);
// `content` as wide as the room, at most `maxWidth`, centred across.
QWidget *centredAtMost(QWidget *content, int maxWidth);
