#include "page_format.h"

#include <QPageSize>

namespace Paper {

PageFormat pageFormat(const SheetSize &sheet)
{
    return { QSizeF(sheet.width * pointsPerMm, sheet.height * pointsPerMm), QMarginsF(0, 0, 0, 0) };
}

QPageLayout PageFormat::layout() const
{
    const QSizeF mm = points / pointsPerMm;
    return QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
        margins, QPageLayout::Millimeter);
}

} // namespace Paper
