#pragma once
// The crest, a cross of two rounded bars: the add icon of create buttons, and the form kit's
// 18-pixel add mark.

#include "core/widgets/brand/themed_color.h"

#include <QColor>
#include <QSizeF>
#include <QWidget>

class QPainter;

class CrestPainter {
public:
    explicit CrestPainter(const QColor &color)
        : color(color)
    { }

    // Paints into the square of side `size.width()` at the painter's origin.
    void paint(QPainter &painter, const QSizeF &size) const;
    bool shouldRepaint(const CrestPainter &old) const { return old.color != color; }

private:
    QColor color;
};

class CrestMark final : public QWidget {
    Q_OBJECT
public:
    CrestMark(qreal size, ThemedColor color, QWidget *parent = nullptr);

    void setColor(ThemedColor color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal side;
    ThemedColor color;
};
