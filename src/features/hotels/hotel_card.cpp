/*
 * Puts one hotel's card together from child widgets: a row of badge, text column and chevron
 * becomes the content of a TolloraCard, which gets the tap action and the border colour. The texts
 * are worded once, from the Ctx given to the constructor, so a change of language or of the
 * hotel's data needs a new card. The outer widget keeps its own copy of the summary for callers
 * that ask which hotel it shows.
 */
#include "hotel_card.h"

#include "core/format/labels.h"
#include "core/theme/icon.h"
#include "core/widgets/child_frame.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/tollora_card.h"
#include "hotel_words.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TextLook nameLook { .size = 16.5, .weight = QFont::DemiBold, .lineHeight = 1.25 };
const TextLook lineLook { .size = 12.5 };
constexpr int afterName = 3;
constexpr int beforeRole = 8;
constexpr qreal chevronSize = 22;

// The muted chevron at the card's end.
class Chevron final : public QWidget {
public:
    Chevron()
    {
        setFixedSize(int(chevronSize), int(chevronSize));
        // Mouse events pass the chevron by and reach what lies beneath it, so it stays part of the
        // card's tap area.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Icon::paint(painter, rect(), u"chevron_right"_s, Ctx::of(this).colors.muted, chevronSize);
    }
};

QWidget *details(const Ctx &ctx, const HotelSummary &hotel)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TextBlock(hotel.name(), nameLook, &TolloraColors::ink));
    column->addSpacing(afterName);
    column->addWidget(new TextBlock(hotelLineText(ctx, hotel), lineLook, &TolloraColors::muted));
    column->addSpacing(beforeRole);
    // Left alignment keeps the tag at its own width; without it the column would stretch the tag
    // across the card.
    column->addWidget(new Tag(roleLabel(ctx, hotel.roleName(), hotel.roleKind()), Tone::Blue), 0, Qt::AlignLeft);
    return box;
}

} // namespace

QString hotelCardKey(const QString &hotelId) { return u"hotel-"_s + hotelId; }

HotelCard::HotelCard(const Ctx &ctx, const HotelSummary &hotel, bool lastUsed, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , summary(hotel)
    , lastUsed(lastUsed)
{
    setObjectName(hotelCardKey(hotel.id()));
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new HotelBadge(hotel.name(), badgeSize), 0, Qt::AlignVCenter);
    row->addSpacing(afterBadge);
    // The stretch of 1 gives the texts the width left over, which pushes the chevron to the far
    // end.
    row->addWidget(details(ctx, hotel), 1);
    row->addWidget(new Chevron, 0, Qt::AlignVCenter);
    CardOptions options {
        .padding = { padding, padding, padding, padding }, .onTap = std::move(onTap), .spokenName = hotel.name()
    };
    if (lastUsed)
        options.borderColor = &TolloraColors::primary;
    auto *card = new TolloraCard(content, std::move(options));
    frameChild(this, card);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}
