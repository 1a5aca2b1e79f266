#pragma once
// Trimming a path to the first part of its length, for shapes that draw themselves on.

#include <QPainterPath>

namespace Paint {

// The first `fraction` of the length of every contour of `path`, each trimmed contour starting
// with a move to its beginning. 0 or less gives an empty path, 1 or more the path itself. Curves
// stay curves: a cut segment is split where its arc length reaches the cut.
QPainterPath trimPath(const QPainterPath &path, qreal fraction);

} // namespace Paint
