/*
 * Builds the coloured pills for room states and the two small pills of room tiles. Each
 * constructor hands the base class a function for the words, a fixed look and a function for the
 * colours; both functions take the context, so language and colour set are read when they are
 * called. The widgets and the free functions that measure and paint the tile pills share the same
 * helpers, which keeps the two forms alike.
 */
#include "state_pill.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/board_tones.h"
#include "core/widgets/rooms/room_state.h"

using namespace Qt::StringLiterals;

namespace {

PillColors stateColors(const Ctx &ctx, const QString &state)
{
    const TolloraColors &c = TolloraColorsX::c(ctx);
    const QString key = RoomState::shown(state);
    const StateTone tone = BoardTones::of(c, key);
    // Repair swaps the tone's fill and ink for the danger colours and sets no gradient; only the
    // border still comes from the tone.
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

// A given word stays fixed in every language. Without one, the state is captured by value and its
// word looked up per context.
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

namespace {

QString idDueWords(const Ctx &ctx) { return tr2(ctx, u"ID due"_s, u"আইডি বাকি"_s); }
QString acOffWords(const Ctx &ctx) { return tr2(ctx, u"AC off"_s, u"এসি বন্ধ"_s); }
PillColors idDueColors(const Ctx &)
{
    return { .fill = QColor::fromRgba(IdDuePill::amber), .ink = QColor::fromRgba(IdDuePill::navy) };
}

// `fromRgba` keeps the alpha of the fill: 0xEB is 235 of 255, about 92 % opaque, so the tile shows
// through slightly.
PillColors acOffColors(const Ctx &)
{
    return { .fill = QColor::fromRgba(AcOffPill::fill), .ink = QColor::fromRgba(AcOffPill::skyInk) };
}


PillLook idDueLook() { return tilePillLook({}, 0); }
PillLook acOffLook() { return tilePillLook(u"mode_fan_off"_s, AcOffPill::iconSize); }

TextLook readableText(const Ctx &ctx, const PillLook &look)
{
    TextLook text = look.text;
    text.size = ScreenSizeX::readable(ctx, text.size);
    return text;
}

} // namespace

IdDuePill::IdDuePill(QWidget *parent)
    : Pill(idDueWords, idDueLook(), idDueColors, parent)
{ }

AcOffPill::AcOffPill(QWidget *parent)
    : Pill(acOffWords, acOffLook(), acOffColors, parent)
{
    setObjectName(u"ac-off-pill"_s);
}

// Measures with the same look and scaled text as `paintTilePill`, so a box of this size fits what
// is drawn there.
QSizeF tilePillSize(const Ctx &ctx, TilePill pill)
{
    const PillLook look = pill == TilePill::IdDue ? idDueLook() : acOffLook();
    return Pill::measure(look, readableText(ctx, look), pill == TilePill::IdDue ? idDueWords(ctx) : acOffWords(ctx));
}

void paintTilePill(QPainter &painter, const QRectF &box, const Ctx &ctx, TilePill pill)
{
    const bool idDue = pill == TilePill::IdDue;
    const PillLook look = idDue ? idDueLook() : acOffLook();
    Pill::paint(painter, box, look, readableText(ctx, look), idDue ? idDueColors(ctx) : acOffColors(ctx),
        idDue ? idDueWords(ctx) : acOffWords(ctx));
}
