/*
 * Puts a booking's money state into a short label and draws warning pills. The words and tone are
 * chosen in one place, so the tag widget and views that paint the words themselves agree. The pill
 * exists both as a widget and as static measuring and painting calls; the two forms share the
 * ground, look and padding constants, so a change to one of these reaches both.
 */
#include "booking_tags.h"

#include "booking.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/tag.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/text_look.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal warnChipIconSize = 14;
constexpr QMarginsF warnChipPadding { 10, 4, 10, 4 };
constexpr qreal warnChipGap = 5;
constexpr qreal warnChipMaxRadius = 14;
const TextLook warnChipLook { .size = 12, .weight = 600, .lineHeight = 1.25 };

void paintWarnGround(QPainter &painter, const QRectF &box, const Ctx &ctx)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ctx.colors.accentSoft);
    // Half the height gives full round ends until the cap: a box 24 high gets radius 12, one 60
    // high with wrapped words gets 14.
    const qreal radius = qMin(box.height() / 2, warnChipMaxRadius);
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

} // namespace

TagWords dueTagWords(const Ctx &ctx, const Booking &booking)
{
    // Tested before the money, so a cancelled booking with an amount still due reads as cancelled.
    if (booking.cancelled())
        return { tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), Tone::Orange };
    if (booking.money.due() > 0)
        return { tr2(ctx, u"Due"_s, u"বাকি"_s) + u' ' + L10nX::money(ctx, booking.money.due()), Tone::Orange };
    return { tr2(ctx, u"Paid"_s, u"পুরো জমা"_s), Tone::Green };
}

// The tag is made without a parent, so the caller has to place it in a layout or otherwise own it.
Tag *dueTag(const Ctx &ctx, const Booking &booking)
{
    const TagWords words = dueTagWords(ctx, booking);
    return new Tag(words.text, words.tone);
}

WarnChip::WarnChip(const QString &text, const QString &icon, QWidget *parent)
    : QWidget(parent)
    , words(new TextBlock(text, warnChipLook, &TolloraColors::accentInk))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(warnChipPadding.toMargins());
    row->setSpacing(int(warnChipGap));
    // Aligned to the top, the icon stays beside the first line when the words wrap.
    if (!icon.isEmpty())
        row->addWidget(new GlyphView(icon, warnChipIconSize, &TolloraColors::accentInk), 0, Qt::AlignTop);
    row->addWidget(words, 1);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void WarnChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintWarnGround(painter, QRectF(rect()), Ctx::of(this));
}

QSizeF WarnChip::measureLine(const QString &text, const QString &icon)
{
    // Without an icon neither its width nor the gap counts. With one, words 100 wide give 10 + 19
    // + 100 + 10 = 139. paintLine steps past the icon by the same 19, so the two must change
    // together.
    const qreal lead = icon.isEmpty() ? 0 : warnChipIconSize + warnChipGap;
    return { warnChipPadding.left() + lead + warnChipLook.width(text) + warnChipPadding.right(),
        warnChipPadding.top() + std::max(warnChipLook.lineBox(), warnChipIconSize) + warnChipPadding.bottom() };
}

void WarnChip::paintLine(QPainter &painter, const QRectF &box, const Ctx &ctx, const QString &text, const QString &icon)
{
    paintWarnGround(painter, box, ctx);
    QRectF content = box.marginsRemoved(warnChipPadding);
    if (!icon.isEmpty()) {
        Icon::paint(painter, QRectF(content.left(), content.center().y() - warnChipIconSize / 2, warnChipIconSize,
                                 warnChipIconSize),
            icon, ctx.colors.accentInk, warnChipIconSize);
        content.setLeft(content.left() + warnChipIconSize + warnChipGap);
    }
    drawTextLine(painter, content, warnChipLook, text, ctx.colors.accentInk);
}
