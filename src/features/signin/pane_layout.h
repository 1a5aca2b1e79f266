#pragma once
// Layout helpers the two sign-in layouts share.

class QScrollArea;
class QWidget;

// A frameless vertical scroll view whose `content` is stretched to its width; what lies under it
// shows through.
QScrollArea *scrollPage(QWidget *content, QWidget *parent = nullptr);
// `content` as wide as the room, at most `maxWidth`, centred across.
QWidget *centredAtMost(QWidget *content, int maxWidth);
