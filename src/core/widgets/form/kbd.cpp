/*
 * Measures and paints key caps with two free functions, which the widget uses as well. The widget
 * stores a function for its words: when a context arrives, event calls reword, which keeps the
 * result in shown. The size hint, the accessible name and the painting all come from that stored
 * text.
 */
#include "kbd.h"

#include "core/theme/ctx.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>

#include <cmath>

namespace {
const TextLook capText { .size = Kbd::fontSize, .weight = QFont::DemiBold };
constexpr qreal padX = 7;
constexpr qreal padY = 3;
constexpr QRgb darkBorder = 0x40FFFFFF;
constexpr QRgb darkText = 0xC7FFFFFF;
} // namespace

QSizeF keyCapSize(const QString &label)
{
    // A label 10 wide gives a cap 24 wide, with 7 of padding on either side.
    return { capText.width(label) + 2 * padX, capText.lineBox() + 2 * padY };
}

void paintKeyCap(QPainter &painter, const QRectF &box, const QString &label, bool dark, const TolloraColors &c)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(dark ? QColor::fromRgba(darkBorder) : c.line, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a unit in on each side keeps the pen's full width of 1 inside the box.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), Kbd::radius, Kbd::radius);
    drawTextLine(painter, box, capText, label, dark ? QColor::fromRgba(darkText) : c.muted, Qt::AlignHCenter);
    painter.restore();
}

// A fixed label becomes a function that ignores its context, so both constructors share the path
// through reword.
Kbd::Kbd(const QString &label, bool dark, QWidget *parent)
    : Kbd([label](const Ctx &) { return label; }, dark, parent)
{ }

Kbd::Kbd(std::function<QString(const Ctx &)> words, bool dark, QWidget *parent)
    : QWidget(parent)
    , words(std::move(words))
    , dark(dark)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
}

bool Kbd::event(QEvent *event)
{
    // The words follow the language of where the cap is shown; a panel makes it before it is
    // placed in its window.
    if (contextArrived(this, event))
        reword();
    return QWidget::event(event);
}

void Kbd::reword()
{
    const QString next = words(Ctx::of(this));
    if (next == shown)
        return;
    shown = next;
    setAccessibleName(shown);
    // The size hint depends on the words, so the layout has to be told as well as the painting.
    updateGeometry();
    update();
}

QSize Kbd::sizeHint() const
{
    const QSizeF size = keyCapSize(label());
    return { int(std::ceil(size.width())), int(std::ceil(size.height())) };
}

void Kbd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintKeyCap(painter, QRectF(rect()), shown, dark, Ctx::of(this).colors);
}
