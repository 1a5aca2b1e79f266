/*
 * Turns the choices of the report sheet into what leaves it. The paper code decides the way of a
 * print: a roll code goes through reportRollBytes to the given roll printer, another code becomes
 * pages drawn on a worker that then go to the print dialog. reportFile makes the files from the
 * same ReportPrint and names them after the report and the hotel. The coroutines take their
 * ReportPrint by value, so the references they hold into it stay good across each co_await.
 */
#include "report_sheet_files.h"

#include "report_csv.h"
#include "report_pages.h"
#include "report_roll.h"
#include "report_xlsx.h"

#include "core/paper/page_pdf.h"
#include "core/print/paper_print.h"
#include "features/bills/print_choice.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int narrowRollLetters = 32;

} // namespace

Paper::SheetSize reportSheetSize(const QString &paper, bool landscape)
{
    const Paper::SheetSize standing = paper == u"a5"_s ? Paper::SheetSize::a5()
        : paper == u"letter"_s                      ? Paper::SheetSize::letter()
                                                    : Paper::SheetSize::a4();
    return landscape ? standing.landscape() : standing;
}

bool ReportPrint::roll() const { return BillPaper::isRoll(paper); }

// A roll ignores the turn: "r80" with landscape set is no sheet code, so it gives an upright A4.
Paper::SheetSize ReportPrint::size() const { return reportSheetSize(paper, landscape && !roll()); }

int ReportPrint::rollWidth() const { return paper == u"r58"_s ? narrowRollLetters : rollLetters; }

// A kind other than "xlsx", "csv" or "picture" ends as a PDF. Only a picture can set cut; for the
// rest it stays false.
QCoro::Task<ReportFile> reportFile(ReportPrint print, QString kind)
{
    const ReportDoc &doc = print.doc;
    const BillHotel &hotel = print.hotel;
    const auto named = [&](const QString &extension) { return reportFileName(doc, hotel.name, extension); };
    if (kind == u"xlsx"_s)
        co_return { reportXlsx(doc, hotel), u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s,
            named(u"xlsx"_s) };
    if (kind == u"csv"_s)
        co_return { reportCsv(doc), u"text/csv"_s, named(u"csv"_s) };
    if (kind == u"picture"_s) {
        const ReportPicture picture = co_await reportPictureOnWorker(doc, print.time, hotel, print.printedBy);
        co_return { picture.png, u"image/png"_s, named(u"png"_s), picture.cut };
    }
    const Paper::SheetSize sheet = print.size();
    const QByteArray pdf = co_await reportPdfOnWorker(doc, sheet, print.time, hotel, print.printedBy);
    co_return { pdf, u"application/pdf"_s, named(u"pdf"_s) };
}

QByteArray reportRollBytes(const ReportPrint &print)
{
    return reportRoll(print.docEn, print.time, print.hotel, print.printedBy, print.rollWidth()).bytes;
}

QCoro::Task<bool> printReport(ProviderContainer &container, ReportPrint print, std::optional<RollPrinter> printer)
{
    if (print.roll()) {
        if (!printer)
            co_return false;
        // The slip is made once, from the English report, and the same bytes serve each copy.
        co_await printRollCopies(container, *printer, reportRollBytes(print), print.copies);
        co_return true;
    }
    const Paper::SheetSize sheet = print.size();
    const QList<QByteArray> pages
        = co_await reportPagesOnWorker(print.doc, sheet, print.time, print.hotel, print.printedBy);
    co_return co_await printPaperPages(
        container, pages, sheet, print.copies, reportFileName(print.doc, print.hotel.name, u"pdf"_s));
}

QString statementMessage(const ReportPrint &print, const QString &language, const QString &url)
{
    const QString yours = language == u"bn"_s ? u"আপনার হিসাবের বিবরণ"_s : u"Your statement"_s;
    return u"*"_s + print.hotel.name + u"*\n"_s + print.doc.waTitle.value_or(print.doc.title) + u"\n"_s + yours
        + u": "_s + url;
}
