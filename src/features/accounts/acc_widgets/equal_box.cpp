/*
 * Draws a text beside an icon on a tinted box whose height follows the wrapped text. textWidth
 * gives the width for both measuring and painting, so the text is drawn with the wrapping it was
 * measured for.
 */
#include "equal_box.h"

#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook look { .size = 13.5, .weight = QFont::DemiBold };

// Padding, icon and gap take 24 + 20 + 10 = 54, so a box 200 wide leaves 146 for the text. The
// floor of 1 keeps the width positive in a very narrow box.
qreal textWidth(int width) { return std::max(1, width - 2 * EqualBox::pad - EqualBox::iconSize - EqualBox::iconGap); }

} // namespace

EqualBox::EqualBox(bool equal, QString text, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , equal(equal)
    , text(std::move(text))
{
    setObjectName(u"equal-box"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void EqualBox::set(bool nowEqual, QString nowText)
{
    if (nowEqual == equal && nowText == text)
        return;
    // Must be measured before the text is replaced, or the two heights would always agree and the
    // layout would never be told.
    const int before = heightForWidth(width());
    equal = nowEqual;
    text = std::move(nowText);
    if (heightForWidth(width()) != before)
        updateGeometry();
    refreshSpokenName();
    update();
}

int EqualBox::heightForWidth(int width) const
{
    return int(std::ceil(std::max<qreal>(iconSize, look.paragraphHeight(text, textWidth(width))))) + 2 * pad;
}

QSize EqualBox::sizeHint() const
{
    // Rounded up so that textWidth of this width is no less than the text's own, and the text fits
    // on one line.
    const int wide = int(std::ceil(look.paragraphWidth(text))) + 2 * pad + iconSize + iconGap;
    return { wide, heightForWidth(wide) };
}

void EqualBox::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    const QColor ink = equal ? c.ok : c.accentInk;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, equal ? c.okSoft : c.accentSoft);
    const qreal textHeight = look.paragraphHeight(text, textWidth(width()));
    // The taller of icon and text is centred in the box. A taller text starts level with the
    // icon's top; a shorter one is centred against the icon below.
    const qreal top = (height() - std::max<qreal>(iconSize, textHeight)) / 2;
    Icon::paint(painter, QRectF(pad, top, iconSize, iconSize), equal ? u"check_circle"_s : u"warning"_s, ink, iconSize);
    drawParagraph(painter, QRectF(pad + iconSize + iconGap, top + std::max<qreal>(0, (iconSize - textHeight) / 2),
                               textWidth(width()), textHeight),
        look, text, ink);
}
