/*
 * Sets a room badge beside a title and a line of text, and paints the ground of the room's state
 * behind them. The texts and the badge are fixed when the card is made; the state is also kept,
 * because each repaint needs it for the ground.
 */
#include "room_card.h"

#include "core/theme/ctx.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/rooms/room_state.h"
#include "features/frontdesk/frontdesk_widgets/room_badge.h"
#include "features/frontdesk/frontdesk_widgets/room_paint.h"

#include <QBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr QSizeF roomCardBadge { 60, 54 };

} // namespace

RoomCard::RoomCard(const QString &state, const QString &number, const QString &title, const QString &line,
    QWidget *parent)
    : QWidget(parent)
    , state(state)
{
    setObjectName(u"room-card"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(new RoomBadge(number, state, roomCardBadge.width(), roomCardBadge.height()), 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(3);
    // The staying ground is a gradient, so its words take fixed whites, the line at alpha 214 of
    // 255, about 84%. On other states the colours point into the theme's set.
    const bool onGradient = state == RoomState::staying;
    words->addWidget(new TextBlock(title, { .size = 16, .weight = QFont::Bold },
        onGradient ? ThemedColor(QColor(Qt::white)) : ThemedColor(&TolloraColors::ink)));
    words->addWidget(new TextBlock(line, { .size = 12.5 },
        onGradient ? ThemedColor(QColor(255, 255, 255, 214)) : ThemedColor(&TolloraColors::muted)));
    words->addStretch(1);
    row->addLayout(words, 1);
}

void RoomCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    RoomPaint::paintBox(painter, QRectF(rect()), Ctx::of(this).colors, state, 14, Qt::transparent);
}
