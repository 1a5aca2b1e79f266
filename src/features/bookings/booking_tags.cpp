#include "booking_tags.h"

#include "booking.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal warnChipIconSize = 14;
const TextLook warnChipLook { .size = 12, .weight = 600, .lineHeight = 1.25 };

} // namespace

Tag *dueTag(const Ctx &ctx, const Booking &booking)
{
    if (booking.cancelled())
        return new Tag(tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), Tone::Orange);
    if (booking.money.due() > 0)
        return new Tag(tr2(ctx, u"Due"_s, u"বাকি"_s) + u' ' + L10nX::money(ctx, booking.money.due()), Tone::Orange);
    return new Tag(tr2(ctx, u"Paid"_s, u"পুরো জমা"_s), Tone::Green);
}

WarnChip::WarnChip(const QString &text, const QString &icon, QWidget *parent)
    : QWidget(parent)
    , words(new TextBlock(text, warnChipLook, &TolloraColors::accentInk))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(5);
    if (!icon.isEmpty())
        row->addWidget(new GlyphView(icon, warnChipIconSize, &TolloraColors::accentInk), 0, Qt::AlignTop);
    row->addWidget(words, 1);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

void WarnChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ctx::of(this).colors.accentSoft);
    const QRectF box = QRectF(rect());
    const qreal radius = qMin(box.height() / 2, 14.0);
    painter.drawRoundedRect(box, radius, radius);
}
