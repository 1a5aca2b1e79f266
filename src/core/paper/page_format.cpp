#include "page_format.h"

#include <QPageSize>

namespace Paper {

PageFormat pageFormat(const SheetSize &sheet)
{
    return { QSizeF(sheet.width * pointsPerMm, sheet.height * pointsPerMm), QMarginsF(0, 0, 0, 0) };
}

QPageLayout PageFormat::layout() const
{
    // A paper lying on its side is the standing size turned, so a printer finds A5 and not an
    // unknown size that happens to be as wide as A5 is tall.
    const QSizeF mm = points / pointsPerMm;
    const bool lying = mm.width() > mm.height();
    return QPageLayout(QPageSize(lying ? mm.transposed() : mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        lying ? QPageLayout::Landscape : QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

} // namespace Paper
