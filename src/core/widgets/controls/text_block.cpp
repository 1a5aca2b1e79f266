/*
 * Shows a paragraph whose text and look are held by one ParagraphMeasure. Size hints, height for
 * width, painting and the spoken name all read from it, so they agree on the words.
 */
#include "text_block.h"

#include <QPainter>

TextBlock::TextBlock(const QString &text, const TextLook &look, ThemedColor color, Qt::Alignment align,
    QAccessible::Role role, QWidget *parent)
    : PaintedControl(role, parent)
    , measure(text, look)
    , color(color)
    , align(align)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TextBlock::setText(const QString &text)
{
    // False from the measure ends the call here, skipping the new spoken name, layout pass and
    // repaint.
    if (!measure.setText(text))
        return;
    refreshSpokenName();
    updateGeometry();
    update();
}

int TextBlock::heightForWidth(int width) const { return measure.heightAt(width); }

QSize TextBlock::sizeHint() const { return measure.sizeHint(); }

QSize TextBlock::minimumSizeHint() const { return measure.minimumSizeHint(); }

void TextBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The colour is looked up in the current set at each paint.
    drawParagraph(painter, QRectF(0, 0, width(), height()), measure.look(), measure.text(), color.in(colors()),
        align & Qt::AlignHorizontal_Mask);
}
