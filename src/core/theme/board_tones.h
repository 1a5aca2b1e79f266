#pragma once
// The colours of each room state on the board, the calendar and the bill maker.

#include "core/theme/linear_gradient.h"

#include <QColor>
#include <QString>

#include <optional>

struct TolloraColors;

struct StateTone {
    QColor bg;
    QColor fg;
    QColor border;
    // Replaces bg where present (the "staying" state alone).
    std::optional<LinearGradient> gradient;
    // Secondary text on the tile (the "staying" state alone).
    std::optional<QColor> sub;
};

namespace BoardTones {
// The tone of `state` ("free", "arriving", "staying", "leaving", "late", "clean", compared
// exactly) in the set's brightness; any other state (a room under repair) reads as fill,
// danger and line of the set.
StateTone of(const TolloraColors &colors, const QString &state);
} // namespace BoardTones
