// A sample report of three A5 pages in the gallery's language, as their page images, and its roll
// slip (always English) on the 3-inch roll; then the books' printed forms the same way: a
// three-page statement with joined lines and dues, the day book with a cancelled receipt, the
// trial balance with a difference and the GST summary.

#include "gallery_page.h"
#include "gallery_sections.h"
#include "sample_acc_forms.h"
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

// Statement lines that fill three A5 pages.
constexpr int threePagesOfLines = 40;

QList<QWidget *> pagesOf(const ReportDoc &doc, bool bengali)
{
    const QList<QByteArray> pages = reportPages(
        doc, Paper::SheetSize::a5(), printedAt, sampleReportHotel(bengali), bengali ? u"রিনা দাস"_s : u"Rina Das"_s);
    QList<QWidget *> images;
    for (const QByteArray &png : pages)
        images.append(pageImage(png));
    return images;
}

QWidget *rollOf(const ReportDoc &doc, int letters)
{
    const ReportRoll roll = reportRoll(doc, printedAt, sampleReportHotel(false), u"Rina Das"_s, letters);
    auto *preview = new RollPreview;
    preview->setRoll(std::make_shared<RollLines>(roll.lines), letters);
    return preview;
}

struct GalleryForm {
    QString name;
    ReportSource source;
};

QList<GalleryForm> galleryForms()
{
    return { { u"Statement"_s, sampleStatementForm(threePagesOfLines) }, { u"Day book"_s, sampleDayBookForm(6) },
        { u"Trial balance"_s, sampleTrialForm() }, { u"GST summary"_s, sampleGstForm(3) } };
}

} // namespace

GallerySection reportSection()
{
    return { u"report"_s, [](const Ctx &ctx) -> QWidget * {
                auto *page = new GalleryPage;
                const bool bengali = ctx.language == Language::Bn;
                page->addRow(u"Report · A5 · page images"_s, pagesOf(sampleReport(bengali, threePagesOfEntries), bengali),
                    shownPageWidth + 16, { 8, 8, 8, 8 });
                const ReportDoc sample = sampleReport(false, 10);
                page->addRow(u"Report roll slip · 58 mm · 80 mm"_s, { rollOf(sample, 32), rollOf(sample, 48) }, 400,
                    { 24, 24, 24, 24 });
                for (const GalleryForm &form : galleryForms()) {
                    page->addRow(form.name + u" · A5"_s, pagesOf(form.source.build(ctx.language), bengali),
                        shownPageWidth + 16, { 8, 8, 8, 8 });
                    const ReportDoc english = form.source.build(Language::En);
                    page->addRow(form.name + u" roll slip · 58 mm · 80 mm"_s, { rollOf(english, 32), rollOf(english, 48) },
                        400, { 24, 24, 24, 24 });
                }
                return page;
            } };
}
