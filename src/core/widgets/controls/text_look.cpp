#include "text_look.h"

#include "core/theme/app_fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

QFont TextLook::font() const
{
    QFont f = AppFonts::text(size, weight);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

qreal TextLook::lineBox() const { return lineHeight > 0 ? size * lineHeight : QFontMetricsF(font()).height(); }

qreal TextLook::width(const QString &text) const { return QFontMetricsF(font()).horizontalAdvance(text); }

qreal TextLook::baseline() const
{
    const QFontMetricsF metrics(font());
    return metrics.ascent() * lineBox() / metrics.height();
}

void drawTextLine(QPainter &painter, const QRectF &box, const TextLook &look, const QString &text, const QColor &color,
    Qt::Alignment align, TextOverflow overflow)
{
    const QFont font = look.font();
    const QFontMetricsF metrics(font);
    const qreal natural = metrics.horizontalAdvance(text);
    const qreal scale = overflow == TextOverflow::ScaleDown && natural > box.width() && natural > 0
        ? std::max(box.width(), qreal(0)) / natural
        : 1;
    const QString shown = overflow == TextOverflow::Elide && natural > box.width()
        ? metrics.elidedText(text, Qt::ElideRight, box.width())
        : text;
    const qreal width = metrics.horizontalAdvance(shown) * scale;
    qreal x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - width;
    const qreal lineTop = box.center().y() - look.lineBox() * scale / 2;

    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.translate(x, lineTop + look.baseline() * scale);
    painter.scale(scale, scale);
    painter.drawText(QPointF(0, 0), shown);
    painter.restore();
}
