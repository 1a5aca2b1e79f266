#include "report_figure.h"

#include "doc_figure.h"
#include "kept_files.h"
#include "sample_report.h"

#include "core/paper/page_pdf.h"
#include "core/theme/ctx.h"
#include "accounts_json.h"
#include "features/accounts/report_print/account_reports.h"
#include "features/guests/register/register_doc.h"
#include "features/report_engine/report_pages.h"
#include "features/report_engine/report_sheet_files.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTimer>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// A police register of `rows` guests in the fifteen columns a thana asks for first.
ReportDoc policeRegister(int rows)
{
    RegisterLayout layout { .id = u"l1"_s, .name = u"Sadar thana"_s, .columns = {}, .isDefault = true };
    for (const char *key : { "sl", "name", "age", "sex", "address", "mobile", "nation", "idType", "idLast4", "inAt",
             "room", "from", "purpose", "outAt", "to" })
        layout.columns.append({ QString::fromLatin1(key), QString::fromLatin1(key), true });
    RegisterGiving giving { .layout = layout, .rows = {}, .from = QDate(2026, 3, 1), .to = QDate(2026, 3, 31),
        .givenTo = u"Sadar Police Station"_s };
    for (int i = 0; i < rows; ++i)
        giving.rows.append({ .guestId = QString::number(i),
            .values = { { u"name"_s, u"Guest Number %1"_s.arg(i) }, { u"age"_s, u"34"_s }, { u"sex"_s, u"F"_s },
                { u"address"_s, u"12 Lake Road, Salt Lake, Kolkata 700091"_s }, { u"mobile"_s, u"9830012345"_s },
                { u"nation"_s, u"Indian"_s }, { u"idType"_s, u"aadhaar"_s }, { u"idLast4"_s, u"4821"_s },
                { u"inAt"_s, u"2026-03-06T14:00:00+05:30"_s }, { u"room"_s, QString::number(101 + i % 40) },
                { u"from"_s, u"Kolkata"_s }, { u"purpose"_s, u"tourism"_s },
                { u"outAt"_s, u"2026-03-08T11:00:00+05:30"_s }, { u"to"_s, u"Puri"_s } },
            .sides = {},
            .foreign = false });
    return registerDoc(Ctx {}, giving, false);
}

// Runs `job` to its end on the UI thread's event loop while a timer there ticks every 5 ms: the
// time it took, and the longest the UI thread went without turning meanwhile.
struct TimedJob {
    double took = 0;
    double stall = 0;
};

TimedJob timedJob(const std::function<QCoro::Task<>()> &job)
{
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer took;
    took.start();
    sinceTick.start();
    tick.start();
    QCoro::waitFor(job());
    tick.stop();
    return { double(took.nsecsElapsed()) / 1e6, std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6) };
}

// Each run's times and stalls, the warm-ups left out of both.
struct TimedRuns {
    QList<double> times;
    QList<double> stalls;
};

TimedRuns timedRuns(const RunPlan &plan, const std::function<QCoro::Task<>()> &job)
{
    TimedRuns runs;
    runs.times = repeat(plan, [&] {
        const TimedJob one = timedJob(job);
        runs.stalls.append(one.stall);
        return one.took;
    });
    runs.stalls = runs.stalls.mid(runs.stalls.size() - runs.times.size());
    return runs;
}

// A day book of `rows` rows made into the sheet's PDF on standing A4, as Save does it: the time
// to the file, the longest stall of the UI thread, and the file's kilobytes a page.
QList<FigureLine> dayBookPdfLines(const RunPlan &plan, int rows)
{
    ReportDoc doc = sampleReport(false, rows);
    doc.rows.resize(rows);
    const ReportPrint print { .doc = doc, .docEn = doc, .hotel = sampleReportHotel(false), .printedBy = u"Rina Das"_s,
        .time = QDateTime(QDate(2026, 4, 30), QTime(18, 45)) };
    QByteArray pdf;
    const TimedRuns runs = timedRuns(plan, [&]() -> QCoro::Task<> { pdf = (co_await reportFile(print, u"pdf"_s)).bytes; });
    keepFile(u"report-%1-rows.pdf"_s.arg(rows), pdf);
    const int pages = int(reportPageRanges(doc, print.size(), print.time, print.hotel, print.printedBy).size());
    const QString name = u"report.pages.%1"_s.arg(rows);
    return { summarise(name, u"ms"_s, runs.times), summarise(name + u".ui_stall"_s, u"ms"_s, runs.stalls),
        summarise(name + u".page_kb"_s, u"KB"_s, { double(pdf.size()) / 1024 / pages }) };
}

// The register's pages made on the worker as the register and the sheet make them.
QList<FigureLine> registerPagesLines(const RunPlan &plan, int rows)
{
    const ReportDoc doc = policeRegister(rows);
    const BillHotel hotel = sampleReportHotel(false);
    const Paper::SheetSize sheet = Paper::SheetSize::a4().landscape();
    QList<QByteArray> pages;
    const TimedRuns runs = timedRuns(plan, [&]() -> QCoro::Task<> {
        pages = co_await reportPagesOnWorker(doc, sheet, QDateTime(QDate(2026, 3, 31), QTime(18, 0)), hotel, u"Rina Das"_s);
    });
    keepFile(u"register-%1-rows.pdf"_s.arg(rows), Paper::billPdf(pages, sheet, doc.title));
    const QString name = u"report.pages.register.%1"_s.arg(rows);
    return { summarise(name, u"ms"_s, runs.times), summarise(name + u".ui_stall"_s, u"ms"_s, runs.stalls) };
}

// A party's statement of `lines` lines made into the reminder's PDF on standing A4 on the worker,
// as a dues reminder makes it while its wait card shows.
QList<FigureLine> remindPdfLines(const RunPlan &plan, int lines)
{
    QJsonObject answer = accStatementJson();
    const QJsonArray sample = answer.value(u"rows"_s).toArray();
    QJsonArray rows;
    for (int i = 0; i < lines; ++i)
        rows << sample.at(i % sample.size());
    answer.insert(u"rows"_s, rows);
    const AccStatement statement = AccStatement::fromJson(answer);
    const AccBooks books = AccBooks::fromJson(accBooksJson());
    const ReportDoc doc = AccReportSource::statement(books, *statement.ledger, statement).builder(Ctx {});
    const BillHotel hotel = sampleReportHotel(false);
    QByteArray pdf;
    const TimedRuns runs = timedRuns(plan, [&]() -> QCoro::Task<> {
        pdf = co_await reportPdfOnWorker(doc, Paper::SheetSize::a4(), QDateTime(QDate(2026, 3, 31), QTime(18, 0)), hotel, u"Rina Das"_s);
    });
    keepFile(u"reminder-%1-lines.pdf"_s.arg(lines), pdf);
    const QString name = u"reports.remind.pdf.%1"_s.arg(lines);
    return { summarise(name, u"ms"_s, runs.times), summarise(name + u".ui_stall"_s, u"ms"_s, runs.stalls) };
}

} // namespace

QList<FigureLine> measureReportPages(const RunPlan &plan)
{
    // A smoke run proves the figures on a tenth of the rows, in a few seconds.
    const int scale = plan.quick ? 10 : 1;
    const QList<FigureLine> month = dayBookPdfLines(plan, 5000 / scale);
    const QList<FigureLine> year = dayBookPdfLines(plan, 20000 / scale);
    return month + year + QList<FigureLine> { ratioOf(u"report.pages.%1.ratio"_s.arg(20000 / scale), year[0], month[0]) }
        + registerPagesLines(plan, 4000 / scale) + remindPdfLines(plan, 300 / scale);
}
