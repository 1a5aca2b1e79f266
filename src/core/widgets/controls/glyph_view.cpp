/*
 * Paints one icon glyph in a fixed square, its side rounded up to whole pixels, with the colour
 * looked up at each paint.
 */
#include "glyph_view.h"

#include "core/theme/ctx.h"
#include "core/theme/icon.h"

#include <QPainter>

#include <cmath>

GlyphView::GlyphView(const QString &name, qreal size, ThemedColor color, QWidget *parent)
    : QWidget(parent)
    , name(name)
    , size(size)
    , color(color)
{
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    // Clicks pass through to whatever lies beneath the glyph.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GlyphView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Icon::paint(painter, QRectF(rect()), name, color.in(Ctx::of(this).colors), size);
}
