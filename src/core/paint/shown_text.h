#pragma once
// The most of one text a view lays out or measures: far beyond any name, address or note, and
// little enough that no text, however it came, holds a frame up.

#include <QString>

namespace Paint {

inline constexpr qsizetype shownTextLimit = 4000;

// `text`, or its first `shownTextLimit` characters (never half a pair) and "…".
QString shownPart(const QString &text);

} // namespace Paint
