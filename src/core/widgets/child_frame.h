#pragma once
// Views that move a picture of their child (rising in, shrinking while pressed) hold the child in
// a layout of their own, where it keeps its room while hidden behind the picture.

class QWidget;

void frameChild(QWidget *frame, QWidget *child, int margin = 0);
