#pragma once
// A reader of SVG-style path data: M L H V C S Z, absolute (upper case) and relative (lower
// case), numbers written without separators ("-.5.25"), pairs after a command repeating it.

#include <QPainterPath>
#include <QStringView>

// Ends on any input: numbers after a close with no new command are skipped, and a command whose
// numbers run out is dropped.
QPainterPath parsePathData(QStringView text);
