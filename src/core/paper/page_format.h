#pragma once
// The PDF page of a paper: its size in points, no margins.

#include "core/paper/sheet_size.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>

namespace Paper {

struct PageFormat {
    QSizeF points;
    QMarginsF margins;

    // The same page for the print window. Qt keeps whole points, so this is the paper in
    // millimetres, which it keeps exactly.
    QPageLayout layout() const;
};

PageFormat pageFormat(const SheetSize &sheet);

} // namespace Paper
