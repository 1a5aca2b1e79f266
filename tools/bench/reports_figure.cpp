/*
 * Times how long guest registers and one person's payments take to be read, built into documents
 * and cut into pages, at two sizes whose ratio shows how the work grows. The sample data is made
 * before any clock starts, so it never counts. Reading and paging are checked in msToRead and
 * msToPage, which throw on a short or empty result; the row counts of built documents are checked
 * by their callers. measurePersonTable must build before it pages, because paging works on the
 * documents its last builds left behind.
 */
#include "reports_figure.h"

#include "sample_report.h"

#include "core/theme/ctx.h"
#include "features/report_engine/report_pages.h"
#include "features/reports/rep_reports/guest_tables.h"
#include "features/reports/rep_reports/money_tables.h"
#include "features/reports/reports_api/rep_records.h"
#include "report_json.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The answer as the service client hands it over, decoded; the figure is the reading.
double msToRead(const QJsonObject &answer, int rows)
{
    QElapsedTimer clock;
    clock.start();
    const RepRegister read = RepRegister::fromJson(answer);
    // The clock is read before the row check, so the check costs the figure nothing.
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (read.rows.size() != rows)
        throw std::runtime_error("the register was not read whole");
    return ms;
}

QJsonObject registerAnswer(int rows)
{
    // The answer goes out to compact text and is parsed back, so the timed reading starts from an
    // object the JSON parser made. This round trip happens before the timing.
    const QByteArray text = QJsonDocument(repRegisterJson(rows)).toJson(QJsonDocument::Compact);
    return QJsonDocument::fromJson(text).object();
}

// One person's payments in a month: receipts by UPI and cash, every tenth given back.
RepPersonPayments paymentsOf(int count)
{
    RepPersonPayments person { .name = u"Rina Sen"_s, .count = count, .more = false };
    const QDateTime first(QDate(2026, 12, 1), QTime(9, 0));
    for (int i = 0; i < count; ++i) {
        // Indexes 9, 19, 29 and so on are refunds, and being odd they are all cash. For i = 9 the
        // amount is 1000 + 2 × 250.5 = 1501, added to `back` and not to `total`. The amounts
        // repeat every 7 payments, the guests and bookings every 300.
        const bool back = i % 10 == 9;
        person.items.append({ .id = u"p%1"_s.arg(i), .at = first.addSecs(qint64(i) * 480), .vType = u"receipt"_s,
            .vNo = QString::number(1000 + i), .guest = u"Guest Number %1"_s.arg(i % 300), .bookingId = u"b%1"_s.arg(i % 300),
            .bookingNo = 1000 + i % 300, .mode = i % 2 == 0 ? u"upi"_s : u"cash"_s, .amount = 1000 + i % 7 * 250.5,
            .kind = back ? u"refund"_s : u"payment"_s });
        (back ? person.back : person.total) += 1000 + i % 7 * 250.5;
    }
    return person;
}

// The document laid out as pages of the sheet, in milliseconds.
double msToPage(const ReportDoc &doc, const Paper::SheetSize &sheet)
{
    QElapsedTimer clock;
    clock.start();
    // The print time and the name are fixed, so runs do not differ by them.
    const auto pages = reportPageRanges(doc, sheet, QDateTime(QDate(2026, 12, 31), QTime(18, 0)), sampleReportHotel(false), u"Rina Das"_s);
    if (pages.isEmpty())
        throw std::runtime_error("the table made no pages");
    return double(clock.nsecsElapsed()) / 1e6;
}

// One person's table built into its document, in milliseconds; the last one made is kept in `doc`.
double msToBuild(const Ctx &ctx, const RepPersonPayments &person, ReportDoc &doc)
{
    QElapsedTimer clock;
    clock.start();
    ReportDoc made = personTable(ctx, person, u"This month · 1–31 December 2026"_s, {}, {}, {}).doc(ctx);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // The run before's document is let go outside the timing.
    doc = std::move(made);
    return ms;
}

// The register built, its document made and laid out on lying A4, all in one.
FigureLine registerLine(const RunPlan &plan, int rows)
{
    const Ctx ctx;
    // The records are read once, outside the runs: this figure covers building and paging, not
    // reading.
    const RepRegister reg = RepRegister::fromJson(repRegisterJson(rows));
    return summarise(u"reports.tables.register.%1"_s.arg(rows), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        const ReportDoc doc = registerTable(ctx, reg, u"This month · 1–31 December 2026"_s, {}).doc(ctx);
        // A whole document holds one row more than there are stays, so 5,000 stays must give
        // 5,001.
        if (doc.rows.size() != rows + 1)
            throw std::runtime_error("the register was not built whole");
        const double built = double(clock.nsecsElapsed()) / 1e6;
        // msToPage keeps its own clock, so the figure is the sum of two spans that do not overlap.
        // The document is freed after both have been read.
        return built + msToPage(doc, Paper::SheetSize::a4().landscape());
    }));
}

} // namespace

QList<FigureLine> measureRegisterTable(const RunPlan &plan)
{
    // A quick run takes 500 and 2,000 rows. The figure names are made from the scaled sizes, and
    // the ratio still compares four to one.
    const int scale = plan.quick ? 10 : 1;
    const FigureLine small = registerLine(plan, 5000 / scale);
    const FigureLine large = registerLine(plan, 20000 / scale);
    return { small, large, ratioOf(u"reports.tables.register.%1.ratio"_s.arg(20000 / scale), large, small) };
}

QList<FigureLine> measurePersonTable(const RunPlan &plan)
{
    const int scale = plan.quick ? 10 : 1;
    const int few = 5000 / scale;
    const int many = 20000 / scale;
    const Ctx ctx;
    const RepPersonPayments small = paymentsOf(few);
    const RepPersonPayments large = paymentsOf(many);
    // These outlive the build runs: msToBuild replaces them on every run, and the paging below
    // reads what the last run left.
    ReportDoc smallDoc;
    ReportDoc largeDoc;
    const InTurns built = repeatInTurns(plan, [&] { return msToBuild(ctx, small, smallDoc); },
        [&] { return msToBuild(ctx, large, largeDoc); });
    // Checked once between the two stages, so a short document is never paged and the check stays
    // outside the timings.
    if (smallDoc.rows.size() != few + 1 || largeDoc.rows.size() != many + 1)
        throw std::runtime_error("the person's table was not built whole");
    const InTurns paged = repeatInTurns(plan, [&] { return msToPage(smallDoc, Paper::SheetSize::a4()); },
        [&] { return msToPage(largeDoc, Paper::SheetSize::a4()); });
    const QString smallName = u"reports.tables.person.%1"_s.arg(few);
    const QString largeName = u"reports.tables.person.%1"_s.arg(many);
    const QList<FigureLine> lines { summarise(smallName, u"ms"_s, built.first),
        summarise(smallName + u".pages"_s, u"ms"_s, paged.first), summarise(largeName, u"ms"_s, built.second),
        summarise(largeName + u".pages"_s, u"ms"_s, paged.second) };
    // The indexes follow the order of `lines`: 0 and 1 are the small build and its pages, 2 and 3
    // the large ones. A reordering there must be matched here, or a ratio would compare different
    // work.
    return lines
        + QList<FigureLine> { ratioOf(largeName + u".ratio"_s, lines[2], lines[0]),
              ratioOf(largeName + u".pages.ratio"_s, lines[3], lines[1]) };
}

QList<FigureLine> measureReportsRead(const RunPlan &plan)
{
    // Both sizes stay the same in a quick run. The count given to msToRead must equal the one its
    // answer was made with, or it throws.
    const QJsonObject small = registerAnswer(5000);
    const QJsonObject large = registerAnswer(20000);
    return sizesInTurns(plan, u"reports.read"_s, { 5000, [&] { return msToRead(small, 5000); } },
        { 20000, [&] { return msToRead(large, 20000); } }, u"reports.read.ratio"_s);
}
