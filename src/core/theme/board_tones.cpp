/*
 * Looks a state name up in a fixed table and builds its tone from the light or the dark half of
 * the row, chosen by the set's isDark alone. A name without a row takes its colours from the set
 * itself.
 */
#include "board_tones.h"

#include "core/theme/tollora_colors.h"

#include <QStringView>

namespace {

struct ToneRow {
    QStringView state;
    QRgb lightBg, lightFg, lightBorder;
    QRgb darkBg, darkFg, darkBorder;
};

// Each value is 0xAARRGGBB: 0x1C4FD7A0 has alpha 28 of 255 and lets the surface behind show
// through, while 0x00000000 draws no border at all.
constexpr ToneRow toneRows[] = {
    {u"free", 0xFFE7F7EF, 0xFF08734C, 0xFFA4DCC2, 0x1C4FD7A0, 0xFF86E5BE, 0x574FD7A0},
    {u"arriving", 0xFFEAF3FE, 0xFF0A4FB8, 0xFF5F9EEA, 0x1A1EA4FD, 0xFF9AD4FF, 0xBF5AB4FF},
    {u"staying", 0xFF0F80E8, 0xFFFFFFFF, 0x00000000, 0xFF0B6BD8, 0xFFFFFFFF, 0x00000000},
    {u"leaving", 0xFFFFEFE1, 0xFF9A4306, 0xFFF2AE72, 0x26FD8820, 0xFFFFBA7C, 0x8CFD8820},
    {u"late", 0xFFFDECEC, 0xFFB3261E, 0xFFE57F78, 0x26FF8A80, 0xFFFF9E95, 0xD9FF8A80},
    {u"clean", 0xFFFFF6D8, 0xFF7A5600, 0xFFE6C35C, 0x1FFDC330, 0xFFFFD66E, 0x80FDC330},
};

// The "staying" tile: a blue gradient from its upper left to its lower right, and light sub text.
void addStayingGradient(StateTone &tone, bool dark)
{
    const QPointF begin{-0.77, -1.0}, end{0.77, 1.0};
    tone.gradient = dark ? LinearGradient{{QColor::fromRgba(0xFF1C8EF0), QColor::fromRgba(0xFF0047B8)}, {}, begin, end}
                         : LinearGradient{{QColor::fromRgba(0xFF1EA4FD), QColor::fromRgba(0xFF005ED4)}, {}, begin, end};
    // White at alpha 209 of 255 in the dark and 224 in the light.
    tone.sub = QColor::fromRgba(dark ? 0xD1FFFFFF : 0xE0FFFFFF);
}

} // namespace

namespace BoardTones {

StateTone of(const TolloraColors &colors, const QString &state)
{
    for (const ToneRow &row : toneRows) {
        if (row.state != state)
            continue;
        const bool dark = colors.isDark;
        // fromRgba keeps the alpha byte; QColor's constructor from a QRgb would make the
        // translucent tones opaque.
        StateTone tone{QColor::fromRgba(dark ? row.darkBg : row.lightBg), QColor::fromRgba(dark ? row.darkFg : row.lightFg),
                       QColor::fromRgba(dark ? row.darkBorder : row.lightBorder), std::nullopt, std::nullopt};
        if (row.state == u"staying")
            addStayingGradient(tone, dark);
        return tone;
    }
    // During a theme blend these follow the blended set passed in, whereas the table's tones
    // switch at once when isDark turns.
    return {colors.fill, colors.danger, colors.line, std::nullopt, std::nullopt};
}

} // namespace BoardTones
