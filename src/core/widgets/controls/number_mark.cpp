/*
 * Fills a circle or rounded square and centres a number on it, in the look's text style or else in
 * the widget's bold font.
 */
#include "number_mark.h"

#include "core/theme/ctx_root.h"

#include <QPainter>

NumberMark::NumberMark(QString number, NumberMarkLook look, QWidget *parent)
    : QWidget(parent)
    , number(std::move(number))
    , look(std::move(look))
{
    // Reads the member, as the parameter of the same name has been moved from.
    setFixedSize(int(this->look.side), int(this->look.side));
}

void NumberMark::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c.*look.fill);
    // With a side of 28, a radius of 14 gives a circle, while 8 gives a rounded square.
    if (look.radius * 2 >= look.side)
        painter.drawEllipse(QRectF(rect()));
    else
        painter.drawRoundedRect(QRectF(rect()), look.radius, look.radius);
    if (look.text) {
        drawTextLine(painter, QRectF(rect()), *look.text, number, c.*look.ink, Qt::AlignHCenter);
        return;
    }
    painter.setPen(c.*look.ink);
    QFont font = this->font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, number);
}
