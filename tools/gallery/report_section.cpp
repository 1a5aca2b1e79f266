// A sample report of three A5 pages in the gallery's language, as their page images, and its roll
// slip (always English) on the 3-inch roll.

#include "gallery_page.h"
#include "gallery_sections.h"
#include "sample_report.h"

#include "core/theme/ctx.h"
#include "core/widgets/roll_preview.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_roll.h"

#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// Entries that fill three A5 pages of the sample report.
constexpr int threePagesOfEntries = 44;
constexpr int shownPageWidth = 360;
const QDateTime printedAt(QDate(2026, 4, 30), QTime(18, 45));

QWidget *pageImage(const QByteArray &png)
{
    auto *label = new QLabel;
    const QPixmap page = QPixmap::fromImage(QImage::fromData(png, "PNG"));
    label->setPixmap(page.scaledToWidth(shownPageWidth, Qt::SmoothTransformation));
    return label;
}

QList<QWidget *> pagesOf(bool bengali)
{
    const QList<QByteArray> pages = reportPages(sampleReport(bengali, threePagesOfEntries), Paper::SheetSize::a5(),
        printedAt, sampleReportHotel(bengali), bengali ? u"রিনা দাস"_s : u"Rina Das"_s);
    QList<QWidget *> images;
    for (const QByteArray &png : pages)
        images.append(pageImage(png));
    return images;
}

QWidget *rollOf(int letters)
{
    const ReportRoll roll = reportRoll(sampleReport(false, 10), printedAt, sampleReportHotel(false), u"Rina Das"_s, letters);
    auto *preview = new RollPreview;
    preview->setRoll(std::make_shared<RollLines>(roll.lines), letters);
    return preview;
}

} // namespace

GallerySection reportSection()
{
    return { u"report"_s, [](const Ctx &ctx) -> QWidget * {
                auto *page = new GalleryPage;
                page->addRow(u"Report · A5 · page images"_s, pagesOf(ctx.language == Language::Bn), shownPageWidth + 16,
                    { 8, 8, 8, 8 });
                page->addRow(u"Report roll slip · 58 mm · 80 mm"_s, { rollOf(32), rollOf(48) }, 400, { 24, 24, 24, 24 });
                return page;
            } };
}
