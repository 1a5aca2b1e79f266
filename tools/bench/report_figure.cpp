#include "report_figure.h"

#include "doc_figure.h"
#include "kept_files.h"
#include "sample_report.h"

#include "core/paper/page_pdf.h"
#include "core/theme/ctx.h"
#include "features/guests/register/register_doc.h"
#include "features/report_engine/report_pages.h"

#include <QElapsedTimer>
#include <QTimer>

#include <qcoro/qcorotask.h>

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

// The register's pages made on the worker as the register and the sheet make them, while a timer
// on the UI thread ticks every 5 ms: the time to the pages, and the longest the UI thread went
// without turning.
QList<FigureLine> registerPagesLines(const RunPlan &plan, int rows)
{
    const ReportDoc doc = policeRegister(rows);
    const BillHotel hotel = sampleReportHotel(false);
    const Paper::SheetSize sheet = Paper::SheetSize::a4().landscape();
    QList<double> stalls;
    QList<QByteArray> pages;
    const QList<double> times = repeat(plan, [&] {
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
        pages = QCoro::waitFor(reportPagesOnWorker(doc, sheet, QDateTime(QDate(2026, 3, 31), QTime(18, 0)), hotel,
            u"Rina Das"_s));
        tick.stop();
        stalls.append(std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6));
        return double(took.nsecsElapsed()) / 1e6;
    });
    keepFile(u"register-%1-rows.pdf"_s.arg(rows), Paper::billPdf(pages, sheet, doc.title));
    const QString name = u"report.pages.register.%1"_s.arg(rows);
    // repeat() keeps the runs after the warm-ups; so do the stalls.
    stalls = stalls.mid(stalls.size() - times.size());
    return { summarise(name, u"ms"_s, times), summarise(name + u".ui_stall"_s, u"ms"_s, stalls) };
}

} // namespace

QList<FigureLine> measureReportPages(const RunPlan &plan)
{
    const FigureLine thousand = reportPagesLine(plan, 1000);
    const FigureLine fourThousand = reportPagesLine(plan, 4000);
    return QList<FigureLine> { thousand, fourThousand, ratioOf(u"report.pages.4000.ratio"_s, fourThousand, thousand) }
        + registerPagesLines(plan, 4000);
}
