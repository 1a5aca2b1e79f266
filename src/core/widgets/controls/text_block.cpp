#include "text_block.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Wider than any line; text layouts count in fixed point, so not infinity.
constexpr qreal unwrapped = 1e6;

// A text layout breaks lines only at a line separator: each line feed becomes one.
QString lineBroken(QString text)
{
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

} // namespace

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

qreal TextBlock::layOut(QTextLayout &layout, qreal width) const
{
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setFont(look.font());
    const qreal lineBox = look.lineBox();
    const qreal baseline = look.baseline();
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line sits in its own line box, its baseline where the look puts it.
        line.setPosition(QPointF(0, top + baseline - line.ascent()));
        top += lineBox;
    }
    layout.endLayout();
    return top;
}

int TextBlock::heightForWidth(int width) const
{
    QTextLayout layout(lineBroken(words));
    return int(std::ceil(layOut(layout, width)));
}

QSize TextBlock::sizeHint() const
{
    // The widest line unwrapped, as the layout itself measures it, and a pixel to spare: at
    // exactly that width the layout may still break the line.
    QTextLayout layout(lineBroken(words));
    layOut(layout, unwrapped);
    const int width = int(std::ceil(layout.maximumWidth())) + 1;
    return { width, heightForWidth(width) };
}

QSize TextBlock::minimumSizeHint() const { return { 0, int(std::ceil(look.lineBox())) }; }

void TextBlock::paintEvent(QPaintEvent *)
{
    QTextLayout layout(lineBroken(words));
    layOut(layout, width());
    QPainter painter(this);
    painter.setPen(color.in(colors()));
    layout.draw(&painter, QPointF(0, 0));
}
