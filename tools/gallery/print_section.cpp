// The roll preview of a sample slip on both roll widths.

#include "gallery_page.h"
#include "gallery_sections.h"
#include "sample_slip.h"

#include "core/widgets/roll_preview.h"

using namespace Qt::StringLiterals;

namespace {

// The same letters value shapes the slip and sets the preview, so the lines fit the roll: 32 for
// 58 mm, 48 for 80 mm.
RollPreview *previewOf(int letters)
{
    auto *preview = new RollPreview;
    preview->setRoll(sampleSlip(letters), letters);
    return preview;
}

} // namespace

GallerySection printSection()
{
    // The Ctx goes unused, so the slip is built alike for both languages.
    return { u"print"_s, [](const Ctx &) -> QWidget * {
                auto *page = new GalleryPage;
                page->addRow(u"RollPreview · 58 mm · 80 mm"_s, { previewOf(32), previewOf(48) },
                             400, { 24, 24, 24, 24 });
                return page;
            } };
}
