#include "phone_row.h"

#include "core/theme/icon.h"
#include "features/accounts/acc_widgets/name_sub.h"
#include "features/accounts/acc_widgets/num_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

NameSubWords wordsOf(const PhoneRowOptions &options) { return { .name = options.name, .sub = options.sub, .bold = options.bold }; }

NumWords figureOf(const PhoneRowOptions &options) { return { .text = options.amount, .bold = options.bold, .color = options.color }; }

} // namespace

PhoneRow::PhoneRow(PhoneRowOptions given, QWidget *parent)
    : PaintedControl(given.onTap ? QAccessible::Button : QAccessible::StaticText, parent)
    , options(std::move(given))
{
    setObjectName(options.key);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (options.onTap)
        setTap(options.onTap);
}

QString PhoneRow::spokenName() const
{
    QStringList words { options.name };
    if (!options.sub.isEmpty())
        words << options.sub;
    words << options.amount;
    return words.join(u", "_s);
}

QSize PhoneRow::sizeHint() const
{
    const qreal tall = std::max(wordsOf(options).height(NameSub::usualSize), figureOf(options).look().lineBox());
    return { 320, int(std::ceil(tall)) + 2 * padY };
}

QRectF PhoneRow::amountBox() const
{
    const qreal right = width() - padX - (options.onTap ? chevronSize + gap / 2.0 : 0);
    const qreal wide = std::min<qreal>(mostAmountWidth, figureOf(options).look().width(options.amount));
    return { right - wide, qreal(padY), wide, qreal(height() - 2 * padY) };
}

void PhoneRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF amount = amountBox();
    paintNumText(painter, amount, figureOf(options), c, c.ink);
    paintNameSub(painter, QRectF(padX, padY, std::max<qreal>(0, amount.left() - gap - padX), height() - 2 * padY),
        wordsOf(options), NameSub::usualSize, c, c.ink);
    if (options.onTap) {
        Icon::paint(painter,
            QRectF(width() - padX - chevronSize, (height() - chevronSize) / 2.0, chevronSize, chevronSize),
            u"chevron_right"_s, c.muted, chevronSize);
    }
    painter.setPen(QPen(c.line, 1));
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    if (hasTap()) {
        QPainterPath shape;
        shape.addRect(rect());
        paintFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), 14));
    }
}
