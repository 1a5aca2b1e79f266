#pragma once
// How full a night is, shared by every calendar view: plenty free, a few left, or nothing free,
// with the colours of each.

#include "core/theme/tollora_colors.h"

enum class Fill { many, few, full };

// Full below 1 free; few up to a fifth of the capacity (rounded, at least 1); else many.
Fill fillOf(qint64 free, qint64 cap);

namespace FillColors {

// The colour-set roles of each level, for views that read their colours at paint time.
QColor TolloraColors::*fillTextRole(Fill fill);
QColor TolloraColors::*fillBgRole(Fill fill);
// Figures and legend dots.
QColor fillText(const TolloraColors &colors, Fill fill);
// Cell and tile backgrounds.
QColor fillBg(const TolloraColors &colors, Fill fill);

} // namespace FillColors
