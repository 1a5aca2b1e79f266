/*
 * Paints one rounded block behind a column of children that has the given padding and no spacing.
 * The themed colour is resolved at each paint, so a new background needs only a repaint, not a new
 * layout.
 */
#include "tint_box.h"

#include "core/theme/ctx.h"

#include <QPainter>
#include <QVBoxLayout>

TintBox::TintBox(ThemedColor background, qreal radius, QMargins padding, QWidget *parent)
    : QWidget(parent)
    , background(background)
    , radius(radius)
    , layout(new QVBoxLayout(this))
{
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
}

void TintBox::setBackground(ThemedColor color)
{
    background = color;
    update();
}

void TintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background.in(Ctx::of(this).colors));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}
