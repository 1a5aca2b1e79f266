/*
 * Builds a hotel's month of made-up records as JSON, reads it into a RepMonthExcel and times how
 * long monthWorkbook takes to turn that into bytes. Each kind of record has a maker that recordsOf
 * calls once per index, monthOf sets the size of the blocks, and madeLine repeats the timed call
 * as the run plan says. A record follows from its index alone, so repeated measurements work on
 * equal data. The same is done for 60 and for 120 rooms, and the two results give the ratio.
 */
#include "month_figure.h"

#include "core/theme/ctx.h"
#include "features/reports/month_excel/month_workbook.h"

#include <QElapsedTimer>
#include <QJsonArray>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The day wraps after 30, so an index of any size stays within November: 0 gives 2026-11-01, 29
// gives 2026-11-30 and 30 is the 1st again.
QString dayOf(int at) { return u"2026-11-%1"_s.arg(1 + at % 30, 2, 10, QLatin1Char('0')); }

// A block of `count` records, the i-th made by `record`.
QJsonArray recordsOf(int count, const std::function<QJsonObject(int)> &record)
{
    QJsonArray records;
    for (int at = 0; at < count; ++at)
        records << record(at);
    return records;
}

// Every ninth booking, from index 0, is cancelled. Adding 10000 to the index keeps the mobile at
// ten digits for indexes up to 89,999.
QJsonObject booking(int at)
{
    return { { u"number"_s, 1000 + at }, { u"bookedOn"_s, dayOf(at) + u"T10:00:00"_s }, { u"guest"_s, u"Guest %1"_s.arg(at) },
        { u"mobile"_s, u"98300%1"_s.arg(10000 + at) }, { u"in"_s, dayOf(at) }, { u"out"_s, dayOf(at + 2) }, { u"nights"_s, 2 },
        { u"rooms"_s, 2 }, { u"roomNumbers"_s, QJsonArray { u"101"_s, u"102"_s } }, { u"adults"_s, 4 }, { u"children"_s, at % 2 },
        { u"agreed"_s, 8400.5 + at }, { u"advance"_s, 2000 }, { u"state"_s, at % 9 == 0 ? u"cancelled"_s : u"left"_s } };
}

// Sixty records in a row share a day, one for each of the rooms 101 to 160: index 61 is room 102
// on 2026-11-02. Guests and bookings repeat after 450, so the booking numbers stay within 1000 to
// 1449, which the block of bookings also holds.
QJsonObject night(int at)
{
    return { { u"night"_s, dayOf(at / 60) }, { u"room"_s, QString::number(101 + at % 60) }, { u"type"_s, u"AC Double"_s },
        { u"guest"_s, u"Guest %1"_s.arg(at % 450) }, { u"booking"_s, 1000 + at % 450 }, { u"rate"_s, 2100.25 } };
}

QJsonObject bill(int at)
{
    return { { u"number"_s, u"SB/%1"_s.arg(at, 4, 10, QLatin1Char('0')) }, { u"date"_s, dayOf(at) }, { u"guest"_s, u"Guest %1"_s.arg(at) },
        { u"booking"_s, 1000 + at }, { u"gst"_s, at % 3 != 0 }, { u"rooms"_s, 8000 }, { u"other"_s, 400.5 }, { u"discount"_s, 0 },
        { u"taxable"_s, 8400.5 }, { u"cgst"_s, 210.01 }, { u"sgst"_s, 210.01 }, { u"total"_s, 8820.52 }, { u"paid"_s, 8820.52 },
        { u"due"_s, 0 } };
}

// Each amount is half of a bill's 8820.52. Even indexes pay in cash and odd ones by upi; every
// twentieth, from index 0, is a refund.
QJsonObject payment(int at)
{
    return { { u"at"_s, dayOf(at) + u"T09:05:00"_s }, { u"vType"_s, u"receipt"_s }, { u"vNo"_s, QString::number(at + 1) },
        { u"guest"_s, u"Guest %1"_s.arg(at % 450) }, { u"booking"_s, 1000 + at % 450 }, { u"mode"_s, at % 2 ? u"upi"_s : u"cash"_s },
        { u"amount"_s, 4410.26 }, { u"kind"_s, at % 20 == 0 ? u"refund"_s : u"payment"_s }, { u"by"_s, u"Rina Sen"_s } };
}

QJsonObject expense(int at)
{
    return { { u"day"_s, dayOf(at) }, { u"number"_s, QString::number(at + 1) }, { u"head"_s, u"Vegetables"_s }, { u"headBn"_s, u"সবজি"_s },
        { u"payee"_s, u"Bolpur market"_s }, { u"mode"_s, u"cash"_s }, { u"amount"_s, 850 }, { u"by"_s, u"Rina Sen"_s },
        { u"photo"_s, at % 2 == 0 } };
}

QJsonObject guest(int at)
{
    return { { u"bookingId"_s, u"b%1"_s.arg(at) }, { u"number"_s, 1000 + at }, { u"in"_s, dayOf(at) + u"T12:30:00"_s },
        { u"nights"_s, 2 }, { u"guest"_s, u"Guest %1"_s.arg(at) }, { u"mobile"_s, u"98300%1"_s.arg(10000 + at) },
        { u"from"_s, u"Salt Lake, Kolkata"_s }, { u"rooms"_s, QJsonArray { u"101"_s, u"102"_s } }, { u"adults"_s, 2 },
        { u"children"_s, 0 }, { u"idDue"_s, at % 5 == 0 ? 1 : 0 }, { u"advance"_s, 2000 }, { u"bill"_s, 8820.52 } };
}

QJsonObject due(int at)
{
    return { { u"key"_s, u"m:98300%1"_s.arg(10000 + at) }, { u"name"_s, u"Guest %1"_s.arg(at) },
        { u"mobiles"_s, QJsonArray { u"98300%1"_s.arg(10000 + at) } }, { u"buckets"_s, QJsonArray { 0, 1200.5, 0, 0 } },
        { u"total"_s, 1200.5 }, { u"oldest"_s, dayOf(at) }, { u"bills"_s, QJsonArray {} } };
}

// The month of a hotel of `rooms` rooms; 60 rooms give the counts above.
RepMonthExcel monthOf(int rooms)
{
    // Whole-number division: 120 rooms give 2 and double each block, 90 rooms would still give 1,
    // and fewer than 60 would give 0 and leave the blocks empty.
    const int scale = rooms / 60;
    return RepMonthExcel::fromJson({ { u"month"_s, u"2026-11"_s },
        { u"span"_s, QJsonObject { { u"from"_s, u"2026-11-01"_s }, { u"to"_s, u"2026-11-30"_s } } },
        { u"bookings"_s, recordsOf(450 * scale, booking) }, { u"nights"_s, recordsOf(1900 * scale, night) },
        { u"bills"_s, recordsOf(350 * scale, bill) }, { u"money"_s, recordsOf(700 * scale, payment) },
        { u"expenses"_s, recordsOf(200 * scale, expense) }, { u"guests"_s, recordsOf(450 * scale, guest) },
        { u"dues"_s, QJsonObject { { u"today"_s, u"2026-11-30"_s }, { u"rows"_s, recordsOf(80 * scale, due) } } } });
}

FigureLine madeLine(const RunPlan &plan, int rooms)
{
    // Made once, ahead of the runs, so that building and reading the JSON stays out of the figure.
    const RepMonthExcel month = monthOf(rooms);
    const Ctx ctx;
    return summarise(u"month.workbook.%1"_s.arg(rooms), u"ms"_s, repeat(plan, [&] {
        QElapsedTimer clock;
        clock.start();
        const QByteArray bytes = monthWorkbook(ctx, month, u"Sea View Lodge"_s);
        // The time is taken before the check below. An .xlsx workbook is a ZIP archive, which
        // starts with the letters PK; other bytes end the measurement with an exception instead of
        // giving a quick but empty result.
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (!bytes.startsWith("PK"))
            throw std::runtime_error("the month made no workbook");
        return ms;
    }));
}

} // namespace

QList<FigureLine> measureMonthWorkbook(const RunPlan &plan)
{
    const FigureLine month = madeLine(plan, 60);
    const FigureLine twice = madeLine(plan, 120);
    return { month, twice, ratioOf(u"month.workbook.ratio"_s, twice, month) };
}
