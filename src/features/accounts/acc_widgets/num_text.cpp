/*
 * Draws a figure on one line within a given box. NumWords carries the text and its look,
 * paintNumText does the drawing for any painter, and NumText is a widget that holds one NumWords
 * and paints through that same function.
 */
#include "num_text.h"

#include <QPainter>

#include <cmath>

TextLook NumWords::look() const
{
    return { .size = size, .weight = bold ? QFont::ExtraBold : QFont::Medium, .tabular = true };
}

void paintNumText(QPainter &painter, const QRectF &box, const NumWords &figure, const TolloraColors &colors,
    const QColor &surrounding)
{
    // A given colour is looked up in the colours passed in at each painting, so it follows the
    // theme.
    drawTextLine(painter, box, figure.look(), figure.text, figure.color ? figure.color->in(colors) : surrounding,
        figure.left ? Qt::AlignLeft : Qt::AlignRight, TextOverflow::ScaleDown);
}

NumText::NumText(NumWords figure, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , words(std::move(figure))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NumText::setFigure(NumWords figure)
{
    // Taken before the words are replaced, for comparison. The height comes from the size and
    // weight, not the digits, so going from "10" to "1,000" only repaints.
    const int before = sizeHint().height();
    words = std::move(figure);
    if (sizeHint().height() != before)
        updateGeometry();
    refreshSpokenName();
    update();
}

QSize NumText::sizeHint() const
{
    const TextLook look = words.look();
    return { int(std::ceil(look.width(words.text))), int(std::ceil(look.lineBox())) };
}

// Any width: the figure shrinks to it.
QSize NumText::minimumSizeHint() const { return { 0, sizeHint().height() }; }

void NumText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintNumText(painter, rect(), words, colors(), colors().ink);
}
