/*
 * Measures, places and paints one account line with free functions that take the options and a
 * rectangle, so the single widget and a list of painted rows share one geometry. The amount is
 * placed first, from the right edge inwards, and the name gets the width left over. PhoneRow hands
 * these functions its own rectangle, then lays the press feedback on top, which paintPhoneRow
 * leaves to its caller.
 */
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

int phoneRowHeight(const PhoneRowOptions &options)
{
    // The taller of the name block and the amount line decides, rounded up so a fraction of a
    // pixel isn't cut off: 33.4 gives 34, plus 12 above and below, 58.
    const qreal tall = std::max(wordsOf(options).height(NameSub::usualSize), figureOf(options).look().lineBox());
    return int(std::ceil(tall)) + 2 * PhoneRow::padY;
}

QRectF phoneAmountBox(const QRectF &place, const PhoneRowOptions &options)
{
    // With a tap the amount ends 16 + 20 + 5 = 41 in from the right edge, clear of the chevron;
    // without one, 16.
    const qreal right = place.right() - PhoneRow::padX - (options.onTap ? PhoneRow::chevronSize + PhoneRow::gap / 2.0 : 0);
    // A short amount takes just its own width, which leaves more room for the name.
    const qreal wide = std::min<qreal>(PhoneRow::mostAmountWidth, figureOf(options).look().width(options.amount));
    return { right - wide, place.top() + PhoneRow::padY, wide, place.height() - 2 * PhoneRow::padY };
}

void paintPhoneRow(QPainter &painter, const QRectF &place, const PhoneRowOptions &options, const TolloraColors &c)
{
    const QRectF amount = phoneAmountBox(place, options);
    paintNumText(painter, amount, figureOf(options), c, c.ink);
    const qreal left = place.left() + PhoneRow::padX;
    // In a very narrow row the amount can start left of the name's edge, so the width is held at
    // zero instead of going negative.
    paintNameSub(painter,
        QRectF(left, place.top() + PhoneRow::padY, std::max<qreal>(0, amount.left() - PhoneRow::gap - left),
            place.height() - 2 * PhoneRow::padY),
        wordsOf(options), NameSub::usualSize, c, c.ink);
    if (options.onTap) {
        const qreal size = PhoneRow::chevronSize;
        Icon::paint(painter,
            QRectF(place.right() - PhoneRow::padX - size, place.center().y() - size / 2, size, size),
            u"chevron_right"_s, c.muted, size);
    }
    // A one-pixel pen centred half a pixel above the bottom fills exactly the row's last line of
    // pixels.
    painter.setPen(QPen(c.line, 1));
    painter.drawLine(QPointF(place.left(), place.bottom() - 0.5), QPointF(place.right(), place.bottom() - 0.5));
}

QString phoneRowWords(const PhoneRowOptions &options)
{
    QStringList words { options.name };
    if (!options.sub.isEmpty())
        words << options.sub;
    if (!options.amount.isEmpty())
        words << options.amount;
    return words.join(u", "_s);
}

// The base is built before `options`, so `given.onTap` is read before `given` is moved from.
PhoneRow::PhoneRow(PhoneRowOptions given, QWidget *parent)
    : PaintedControl(given.onTap ? QAccessible::Button : QAccessible::StaticText, parent)
    , options(std::move(given))
{
    setObjectName(options.key);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // `options` keeps its own onTap, since the chevron and the amount's place are decided by it at
    // each paint.
    if (options.onTap)
        setTap(options.onTap);
}

QString PhoneRow::spokenName() const { return phoneRowWords(options); }

QSize PhoneRow::sizeHint() const { return { 320, phoneRowHeight(options) }; }

QRectF PhoneRow::amountBox() const { return phoneAmountBox(QRectF(rect()), options); }

void PhoneRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPhoneRow(painter, QRectF(rect()), options, c);
    if (hasTap()) {
        QPainterPath shape;
        shape.addRect(rect());
        paintFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), 14));
    }
}
