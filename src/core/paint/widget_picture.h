#pragma once
// A picture of a widget and its children on a transparent ground, at the screen's pixel ratio.
// QWidget::grab fills the ground with the window colour, which shows as a pale box wherever the
// widget is rounded or see-through; moving pictures must keep the widget's own transparency.

class QPixmap;
class QRect;
class QWidget;

QPixmap widgetPicture(QWidget *widget);
// Only `part` of the widget, in its own coordinates: for a widget far larger than what is seen of it.
QPixmap widgetPicture(QWidget *widget, const QRect &part);
