#include "report_sheet_files.h"

#include "report_csv.h"
#include "report_pages.h"
#include "report_xlsx.h"

#include "core/paper/page_pdf.h"
#include "features/bills/bill_hotel.h"

using namespace Qt::StringLiterals;

Paper::SheetSize reportSheetSize(const QString &paper, bool landscape)
{
    const Paper::SheetSize standing = paper == u"a5"_s ? Paper::SheetSize::a5()
        : paper == u"letter"_s                      ? Paper::SheetSize::letter()
                                                    : Paper::SheetSize::a4();
    return landscape ? standing.landscape() : standing;
}

Paper::SheetSize ReportPrint::size() const { return reportSheetSize(paper, landscape); }

ReportFile reportFile(const ReportPrint &print, const QString &kind)
{
    const ReportDoc &doc = print.doc;
    const BillHotel &hotel = *print.hotel;
    const auto named = [&](const QString &extension) { return reportFileName(doc, hotel.name, extension); };
    if (kind == u"xlsx"_s)
        return { reportXlsx(doc, hotel), u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s,
            named(u"xlsx"_s) };
    if (kind == u"csv"_s)
        return { reportCsv(doc), u"text/csv"_s, named(u"csv"_s) };
    if (kind == u"picture"_s)
        return { reportPicture(doc, print.time, hotel, print.printedBy).png, u"image/png"_s, named(u"png"_s) };
    const Paper::SheetSize sheet = print.size();
    const QList<QByteArray> pages = reportPages(doc, sheet, print.time, hotel, print.printedBy);
    return { Paper::billPdf(pages, sheet, doc.title), u"application/pdf"_s, named(u"pdf"_s) };
}
