#include "text_block.h"

#include <QPainter>

#include <cmath>

TextBlock::TextBlock(const QString &text, const TextLook &look, ThemedColor color, Qt::Alignment align,
    QAccessible::Role role, QWidget *parent)
    : PaintedControl(role, parent)
    , words(text)
    , look(look)
    , color(color)
    , align(align)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextBlock::setText(const QString &text)
{
    if (text == words)
        return;
    words = text;
    refreshSpokenName();
    updateGeometry();
    update();
}

int TextBlock::heightForWidth(int width) const { return int(std::ceil(look.paragraphHeight(words, width))); }

QSize TextBlock::sizeHint() const
{
    // The widest line unwrapped, as the layout itself measures it, and a pixel to spare: at
    // exactly that width the layout may still break the line.
    const int width = int(std::ceil(look.paragraphWidth(words))) + 1;
    return { width, heightForWidth(width) };
}

QSize TextBlock::minimumSizeHint() const { return { 0, int(std::ceil(look.lineBox())) }; }

void TextBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawParagraph(painter, QRectF(0, 0, width(), height()), look, words, color.in(colors()), align & Qt::AlignHorizontal_Mask);
}
