/*
 * Paints a round icon button and opens its guide on a tap. The tap, the hover and press feedback
 * and the focus on colours come from PaintedControl; the slug kept here gives the object name, the
 * spoken name and the page to open.
 */
#include "help_icon.h"

#include "core/help/help.h"
#include "core/help/window_help.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal washAlpha = 0.1;

} // namespace

HelpIcon::HelpIcon(ProviderContainer &container, const QString &slug, QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , guide(slug)
{
    setObjectName(u"how-"_s + slug);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setTap([this, &container] { Help::open(container, this, guide); });
}

QSize HelpIcon::sizeHint() const
{
    // 22 for the icon and 4 on both sides make a square of 30, which the fixed size policy then
    // holds.
    const int side = int(std::ceil(iconSize + 2 * padding));
    return { side, side };
}

QString HelpIcon::spokenName() const { return howToWords(ctx(), guide); }

// The words need the context, so they are set when the widget is polished, before it is first
// shown, and again when the context changes. The event still goes on to the base class.
bool HelpIcon::event(QEvent *event)
{
    // The tooltip follows the language, as the spoken name does.
    if (event->type() == QEvent::Polish || event->type() == CtxChangeEvent::type())
        setToolTip(spokenName());
    return PaintedControl::event(event);
}

void HelpIcon::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addEllipse(QRectF(rect()));
    // A copy, so that the low alpha touches the wash alone and the icon keeps its full ink.
    QColor wash = c.blueInk;
    wash.setAlphaF(washAlpha);
    paintFeedback(painter, shape, wash);
    Icon::paint(painter, QRectF(rect()), u"help_outline"_s, c.blueInk, iconSize);
}
