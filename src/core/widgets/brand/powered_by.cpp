/*
 * Draws two centred lines of text as one block and reports the same text to accessibility tools.
 * The size hint and the paint event measure with the same looks and block height, so what is asked
 * for matches what is drawn. Colours are looked up at each paint, not stored resolved.
 */
#include "powered_by.h"

#include "core/theme/ctx.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString poweredBy = QStringLiteral("Powered by Vantrel");
// "Simple technology, a companion you can trust."
const QString makersTagline = QStringLiteral("সহজ প্রযুক্তি, ভরসার সাথী");

// The footer's two lines, each centred in its line box.
constexpr TextLook firstLook { .size = 12.5, .weight = QFont::Normal, .lineHeight = 1.3, .letterSpacing = 0.3 };
constexpr TextLook taglineLook { .size = 15.5, .weight = QFont::DemiBold, .lineHeight = 1.35 };

// Shared by the size hint and the painting; a change to the gap or a line box reaches both.
qreal blockHeight() { return firstLook.lineBox() + PoweredBy::lineGap + taglineLook.lineBox(); }

} // namespace

PoweredBy::PoweredBy(ThemedColor color, std::optional<ThemedColor> taglineColor, const QString &prefix, QWidget *parent)
    : QWidget(parent)
    , color(color)
    , taglineColor(taglineColor.value_or(&TolloraColors::accentInk))
    , prefix(prefix)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The role is set before the name, since naming can create the accessible object with the role
    // known by then.
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(firstLine() + u'\n' + tagline());
}

QString PoweredBy::firstLine() const { return prefix + poweredBy; }

QString PoweredBy::tagline() { return makersTagline; }

QSize PoweredBy::sizeHint() const
{
    // The wider line decides; rounding up keeps a fractional width from being cut.
    const qreal widest = std::max(firstLook.width(firstLine()), taglineLook.width(tagline()));
    return { int(std::ceil(widest)), int(std::ceil(blockHeight())) };
}

void PoweredBy::paintEvent(QPaintEvent *)
{
    const TolloraColors &colors = Ctx::of(this).colors;
    // Extra height is split evenly above and below; with too little, this turns negative and both
    // ends spill equally.
    const qreal top = (height() - blockHeight()) / 2;
    QPainter painter(this);
    drawTextLine(painter, QRectF(0, top, width(), firstLook.lineBox()), firstLook, firstLine(), color.in(colors),
        Qt::AlignHCenter);
    drawTextLine(painter, QRectF(0, top + firstLook.lineBox() + lineGap, width(), taglineLook.lineBox()), taglineLook,
        tagline(), taglineColor.in(colors), Qt::AlignHCenter);
}
