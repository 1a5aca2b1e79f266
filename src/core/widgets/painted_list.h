#pragma once
// What the painted lists (bookings, bills) share: their blocks rising in one after another on a
// list's first showing (the twelfth and later with the twelfth), the card of a table drawn around
// what is shown, and a line struck through cancelled words.

#include "core/motion/animation.h"

#include <QRect>
#include <QRectF>

class QColor;
class QPainter;
class QString;
class QWidget;
struct TextLook;
struct TolloraColors;

class ListRise {
public:
    // Repaints `view` each frame.
    explicit ListRise(QWidget *view);

    // A new list: rises now when the view is shown, else when it is next shown; at once with
    // reduced motion.
    void replay();
    // From the view's show event.
    void shown();
    // 0 before the block starts to rise, 1 in place.
    double progress(int block) const;

private:
    QWidget *view;
    ValueAnimation entry;
    bool pending = false;
};

// The table's card, `height` high and as wide as `width`, with its shadow drawn for a slice
// around `exposed` so one blurred picture serves every scroll position; risen by `rise` (0 to 1).
void paintListCard(QPainter &painter, const TolloraColors &colors, int width, int height, const QRect &exposed, double rise);

// A line through the words of one line drawn in `line` with `look`.
void strikeWords(QPainter &painter, const QRectF &line, const TextLook &look, const QString &text, const QColor &ink);
