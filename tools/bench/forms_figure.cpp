/*
 * Times report documents made from sample data, at two sizes each, so that growth shows as a
 * ratio. The lambdas in measureAccountForms pick the sample source and its least row count, the
 * line helpers hand a timed lambda to repeat and its values to summarise, and pairOf adds the
 * ratio. Samples are made before the clock starts, and a result that fails its check throws
 * instead of giving a time.
 */
#include "forms_figure.h"

#include "kept_files.h"
#include "sample_acc_forms.h"
#include "sample_report.h"

#include "features/report_engine/report_xlsx.h"

#include <QElapsedTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The source's English document built once, in milliseconds; `rows` is how many it must hold.
FigureLine buildLine(const RunPlan &plan, const QString &name, const ReportSource &source, qsizetype rows)
{
    return summarise(name, u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        const ReportDoc doc = source.build(Language::En);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // Checked once the time is taken, so it costs the figure nothing; a day book of 10000
        // needs at least 10001 rows.
        if (doc.rows.size() < rows)
            throw std::runtime_error("the form lost rows");
        return ms;
    }));
}

FigureLine workbookLine(const RunPlan &plan, int bills)
{
    const ReportSource source = sampleGstForm(bills);
    const BillHotel hotel = sampleReportHotel(false);
    QByteArray book;
    FigureLine line = summarise(u"accounts.forms.gst.%1"_s.arg(bills), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        book = reportXlsx(source.build(Language::En), hotel);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // An xlsx file is a ZIP archive, whose first two bytes are PK.
        if (!book.startsWith("PK"))
            throw std::runtime_error("the workbook was not written");
        return ms;
    }));
    // Outside the timed lambda, so the disk is not measured; book holds the last run's bytes.
    keepFile(u"gst-%1-bills.xlsx"_s.arg(bills), book);
    return line;
}

QList<FigureLine> pairOf(const QString &name, const FigureLine &small, const FigureLine &large)
{
    return { small, large, ratioOf(name + u".ratio"_s, large, small) };
}

} // namespace

QList<FigureLine> measureAccountForms(const RunPlan &plan)
{
    QList<FigureLine> lines;
    const auto dayBook = [&](int count) {
        return buildLine(plan, u"accounts.forms.daybook.%1"_s.arg(count), sampleDayBookForm(count), count + 1);
    };
    const auto statement = [&](int count) {
        return buildLine(plan, u"accounts.forms.statement.%1"_s.arg(count), sampleStatementForm(count), count + 2);
    };
    lines << pairOf(u"accounts.forms.daybook"_s, dayBook(10000), dayBook(40000));
    lines << pairOf(u"accounts.forms.statement"_s, statement(10000), statement(40000));
    lines << pairOf(u"accounts.forms.gst"_s, workbookLine(plan, 2000), workbookLine(plan, 8000));
    return lines;
}
