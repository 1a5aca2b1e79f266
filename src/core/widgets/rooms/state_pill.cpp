#include "state_pill.h"

#include "core/format/l10n_x.h"
#include "core/theme/board_tones.h"
#include "core/widgets/rooms/room_state.h"

using namespace Qt::StringLiterals;

namespace {

PillColors stateColors(const Ctx &ctx, const QString &state)
{
    const TolloraColors &c = TolloraColorsX::c(ctx);
    const QString key = RoomState::shown(state);
    const StateTone tone = BoardTones::of(c, key);
    if (key == RoomState::repair)
        return { .fill = c.dangerSoft, .ink = c.danger, .border = tone.border };
    return { .fill = tone.bg,
        .gradient = tone.gradient,
        .ink = tone.fg,
        .border = key == RoomState::staying ? QColor(Qt::transparent) : tone.border };
}

// The fixed pills of room tiles: small, heavy words.
PillLook tilePillLook(const QString &icon, qreal iconSize)
{
    return { .text = { .size = IdDuePill::textSize, .weight = 800 },
        .readable = true,
        .icon = icon,
        .iconSize = iconSize,
        .gap = 3,
        .padding = { 7, 2, 7, 2 } };
}

} // namespace

StatePill::StatePill(const QString &state, std::optional<QString> word, QWidget *parent)
    : Pill(
        word ? fixedWords(*word) : [state](const Ctx &ctx) { return stateWord(ctx, state); },
        { .text = { .size = textSize, .weight = 700 },
            .icon = stateIcon(state),
            .iconSize = iconSize,
            .gap = 5,
            .padding = { 10, 4, 12, 4 },
            .shrinks = true },
        [state](const Ctx &ctx) { return stateColors(ctx, state); }, parent)
{ }

IdDuePill::IdDuePill(QWidget *parent)
    : Pill([](const Ctx &ctx) { return tr2(ctx, u"ID due"_s, u"আইডি বাকি"_s); }, tilePillLook({}, 0),
        [](const Ctx &) { return PillColors { .fill = QColor::fromRgba(amber), .ink = QColor::fromRgba(navy) }; },
        parent)
{ }

AcOffPill::AcOffPill(QWidget *parent)
    : Pill([](const Ctx &ctx) { return tr2(ctx, u"AC off"_s, u"এসি বন্ধ"_s); },
        tilePillLook(u"mode_fan_off"_s, iconSize),
        [](const Ctx &) { return PillColors { .fill = QColor::fromRgba(fill), .ink = QColor::fromRgba(skyInk) }; },
        parent)
{
    setObjectName(u"ac-off-pill"_s);
}
