/*
 * Draws a key cap whose words come from a function of the context. When a context arrives the
 * words are worked out and kept in `shown`, which painting then reads, so a change of language
 * reaches the cap without rebuilding it.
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
// The top byte is the alpha, here 0x40 or about a quarter, which is why the colour is read with
// fromRgba.
constexpr QRgb darkBorder = 0x40FFFFFF;
constexpr QRgb darkText = 0xC7FFFFFF;
} // namespace

// A fixed label becomes a function that ignores its context, so both kinds of cap take the same
// path.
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
    // Unchanged words cost no new layout or repaint.
    if (next == shown)
        return;
    shown = next;
    setAccessibleName(shown);
    updateGeometry();
    update();
}

QSize Kbd::sizeHint() const
{
    return { int(std::ceil(capText.width(label()) + 2 * padX)), int(std::ceil(capText.lineBox() + 2 * padY)) };
}

void Kbd::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(dark ? QColor::fromRgba(darkBorder) : c.line, 1));
    // The half-pixel inset centres the 1-pixel line on whole pixels and keeps it inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    drawTextLine(
        painter, QRectF(rect()), capText, shown, dark ? QColor::fromRgba(darkText) : c.muted, Qt::AlignHCenter);
}
