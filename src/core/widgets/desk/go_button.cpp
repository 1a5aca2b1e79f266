/*
 * Turns a button's tone into its fill and ink colours and paints its icon, on top of what
 * BusyButton does. Both values are kept here, and setLook() asks for a repaint only when one of
 * them changes.
 */
#include "go_button.h"

#include "core/theme/icon.h"
#include "core/widgets/form/busy_button.h"

GoButton::GoButton(const QString &label, std::function<void()> onPressed, Options options, QWidget *parent)
    : BusyButton(label, std::move(onPressed), options.busy, BusyButtonStyle {}, parent)
    , icon(options.icon)
    , goTone(options.tone)
{ }

void GoButton::setLook(const QString &newIcon, GoTone tone)
{
    if (icon == newIcon && goTone == tone)
        return;
    icon = newIcon;
    goTone = tone;
    update();
}

// Being disabled wins over the tone. The create tone uses fixed colours, the others take their
// fill from the colour set; primary leaves the switch for the return below it.
BusyButtonColors GoButton::colorsFor(const TolloraColors &c, bool enabled) const
{
    if (!enabled)
        return { c.disabled, c.muted };
    const QColor darkInk = QColor::fromRgba(BusyCreateButton::amberInk);
    switch (goTone) {
    case GoTone::create:
        return { QColor::fromRgba(BusyCreateButton::amber), darkInk };
    case GoTone::accent:
        return { c.accent, darkInk };
    case GoTone::primary:
        break;
    }
    return { c.primary, Qt::white };
}

void GoButton::paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const
{
    Icon::paint(painter, box, icon, ink, markSize);
}
