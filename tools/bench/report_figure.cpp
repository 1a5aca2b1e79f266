#include "report_figure.h"

#include "doc_figure.h"
#include "kept_files.h"
#include "sample_report.h"

#include "core/paper/page_pdf.h"
#include "features/report_engine/report_pages.h"

using namespace Qt::StringLiterals;

namespace {

// The report's PDF on A4, from its rows to its bytes.
QByteArray reportPdf(const ReportDoc &doc, const BillHotel &hotel)
{
    const QDateTime printedAt(QDate(2026, 4, 30), QTime(18, 45));
    const QList<QByteArray> pages = reportPages(doc, Paper::SheetSize::a4(), printedAt, hotel, u"Rina Das"_s);
    return Paper::billPdf(pages, Paper::SheetSize::a4(), doc.title);
}

FigureLine reportPagesLine(const RunPlan &plan, int rows)
{
    ReportDoc doc = sampleReport(false, rows);
    doc.rows.resize(rows);
    const BillHotel hotel = sampleReportHotel(false);
    QByteArray pdf;
    const FigureLine line = summarise(u"report.pages.%1"_s.arg(rows), u"ms"_s,
        repeat(plan, [&] { return millisecondsOf([&] { pdf = reportPdf(doc, hotel); }); }));
    keepFile(u"report-%1-rows.pdf"_s.arg(rows), pdf);
    return line;
}

} // namespace

QList<FigureLine> measureReportPages(const RunPlan &plan)
{
    const FigureLine thousand = reportPagesLine(plan, 1000);
    const FigureLine fourThousand = reportPagesLine(plan, 4000);
    return { thousand, fourThousand, ratioOf(u"report.pages.4000.ratio"_s, fourThousand, thousand) };
}
