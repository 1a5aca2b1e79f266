/*
 * Builds canned JSON answers for the report endpoints and registers them on the fake service. Most
 * builders return fixed literals, and the period reports pass through one helper that adds the
 * shared date span. Some answers are made from others: the dashboard borrows the operators rows,
 * and the month workbook borrows the register rows and the dues. The figures are tied together
 * across answers, so changing one amount usually means changing the totals and the sibling reports
 * that repeat it. answerReports builds each GET answer once, when it is called, and replays it for
 * later requests.
 */
#include "report_json.h"

#include "fake_service.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Takes the answer by value, so the caller's literal is moved or copied in and returned with the
// default span of 1 to 15 December. Inserting replaces a "span" already there, which is why the
// books and filled answers, with spans of their own, do not come through here.
QJsonObject withSpan(QJsonObject answer)
{
    answer.insert(u"span"_s, repSpanJson());
    return answer;
}

// Makes one stay wholly from its index, so the same index gives the same row on every run. Index
// 1, for example, gives booking b2, number 1002, day 2026-12-02, mobile 9830010001, rooms 102 and
// 202, two nights and one child.
QJsonObject registerRow(int at)
{
    // The remainder picks the kind of stay: 0 is still in the house, with a null "out", a walk-in
    // flag and one ID due; 1 has a place of origin and a bill; 2 is the h24 kind. Three rows in a
    // row therefore cover all of them.
    const int kind = at % 3;
    // The day runs from 01 to 14 and then starts again, so index 13 is the 14th and index 14 is
    // back on the 1st. However many rows are asked for, each arrival stays inside the default
    // span.
    const QString day = u"2026-12-%1"_s.arg(1 + at % 14, 2, 10, QLatin1Char('0'));
    QJsonObject row { { u"bookingId"_s, u"b%1"_s.arg(at + 1) }, { u"number"_s, 1001 + at },
        { u"in"_s, day + u"T12:30:00"_s }, { u"out"_s, kind == 0 ? QJsonValue() : QJsonValue(day + u"T11:00:00"_s) },
        { u"nights"_s, 1 + at % 4 }, { u"kind"_s, kind == 2 ? u"h24"_s : u"night"_s },
        { u"guest"_s, u"Guest %1"_s.arg(at + 1) }, { u"mobile"_s, u"98300%1"_s.arg(10000 + at % 90000, 5, 10, QLatin1Char('0')) },
        { u"from"_s, kind == 1 ? u"Salt Lake, Kolkata"_s : QString() },
        { u"rooms"_s, QJsonArray { QString::number(101 + at % 20), QString::number(201 + at % 20) } },
        { u"adults"_s, 2 }, { u"children"_s, at % 2 }, { u"idRooms"_s, 2 }, { u"idDue"_s, kind == 0 ? 1 : 0 },
        { u"advance"_s, 1000 }, { u"inNow"_s, kind == 0 }, { u"walkIn"_s, kind == 0 } };
    // Only this kind has the "bill" and "due" keys; in the other kinds they are absent, not null
    // or zero. The bill is a JSON number and the due a string, so a reader has to take money in
    // both forms.
    if (kind == 1) {
        row.insert(u"bill"_s, 5250.5);
        row.insert(u"due"_s, u"1250.50"_s);
    }
    return row;
}

} // namespace

// The one place a from and to pair is built. It serves as a report's own span, as a season's run
// and as the dashboard's reference span.
QJsonObject repSpanJson(const QString &from, const QString &to) { return { { u"from"_s, from }, { u"to"_s, to } }; }

QJsonObject repWorkJson()
{
    return withSpan({ { u"people"_s,
        QJsonArray { QJsonObject { { u"userId"_s, u"u1"_s }, { u"name"_s, u"Rina Sen"_s }, { u"role"_s, u"front_desk"_s },
            { u"bookings"_s, 12 }, { u"checkedIn"_s, 9 }, { u"checkedOut"_s, 7 }, { u"bills"_s, 6 },
            { u"moneyTimes"_s, 14 }, { u"money"_s, 48250.5 }, { u"expenses"_s, 2 } } } } });
}

// Carries "today" instead of a span. The figures hang together: a bill made on 20 November is 25
// days old on 15 December, its due of 3,400 is the only filled bucket, and the buckets add up to
// the guest's total. Move one date and "days" and "oldest" must follow.
QJsonObject repDuesJson()
{
    const QJsonObject bill { { u"id"_s, u"bill1"_s }, { u"number"_s, u"SB/0012"_s }, { u"bookingId"_s, u"b7"_s },
        { u"bookingNumber"_s, 1007 }, { u"madeAt"_s, u"2026-11-20T10:15:00"_s }, { u"total"_s, 8400 },
        { u"due"_s, 3400 }, { u"days"_s, 25 }, { u"mobile"_s, u"9830012345"_s }, { u"guest"_s, u"Amit Roy"_s } };
    return { { u"today"_s, u"2026-12-15"_s },
        { u"rows"_s,
            QJsonArray { QJsonObject { { u"key"_s, u"m:9830012345"_s }, { u"ledgerId"_s, u"l9"_s }, { u"name"_s, u"Amit Roy"_s },
                { u"mobile"_s, u"9830012345"_s }, { u"mobiles"_s, QJsonArray { u"9830012345"_s } },
                { u"buckets"_s, QJsonArray { 0, 3400, 0, 0 } }, { u"total"_s, 3400 }, { u"oldest"_s, u"2026-11-20"_s },
                { u"bills"_s, QJsonArray { bill } } } } } };
}

// The modes add up to the person's total, 12,000 + 8,500.50 = 20,500.50, and the 500 given back is
// kept beside that total, not taken off it. The UPI amount is a string while the cash is a number.
QJsonObject repMoneyJson()
{
    const QJsonArray byMode { QJsonObject { { u"mode"_s, u"cash"_s }, { u"amount"_s, 12000 } },
        QJsonObject { { u"mode"_s, u"upi"_s }, { u"amount"_s, u"8500.50"_s } } };
    return withSpan({ { u"people"_s,
                          QJsonArray { QJsonObject { { u"userId"_s, u"u1"_s }, { u"name"_s, u"Rina Sen"_s },
                              { u"role"_s, u"front_desk"_s }, { u"byMode"_s, byMode }, { u"back"_s, 500 },
                              { u"total"_s, 20500.5 }, { u"times"_s, 9 } } } },
        { u"modes"_s, QJsonArray { u"cash"_s, u"upi"_s } } });
}

// The detail behind the one person of the money answer: the same user id, and the same total, 500
// back and count of 9. Only one of those nine items is listed and "more" is true, so the total
// cannot be had by adding up the items.
QJsonObject repPersonJson()
{
    return withSpan({ { u"userId"_s, u"u1"_s }, { u"name"_s, u"Rina Sen"_s },
        { u"items"_s,
            QJsonArray { QJsonObject { { u"id"_s, u"p1"_s }, { u"at"_s, u"2026-12-14T09:40:00"_s }, { u"vType"_s, u"receipt"_s },
                { u"vNo"_s, u"41"_s }, { u"guest"_s, u"Amit Roy"_s }, { u"bookingId"_s, u"b7"_s }, { u"bookingNo"_s, 1007 },
                { u"mode"_s, u"upi"_s }, { u"amount"_s, 2500 }, { u"kind"_s, u"payment"_s } } } },
        { u"count"_s, 9 }, { u"total"_s, 20500.5 }, { u"back"_s, 500 }, { u"more"_s, true } });
}

// The advance is fully accounted for: 3,000 = 1,000 back + 500 kept + 1,500 moved + 0 held. Keep
// that sum when changing a part. The note is an empty string, not a missing key.
QJsonObject repCancelledJson()
{
    return withSpan({ { u"rows"_s,
        QJsonArray { QJsonObject { { u"bookingId"_s, u"b9"_s }, { u"number"_s, 1009 }, { u"guest"_s, u"Puja Das"_s },
            { u"mobile"_s, u"9433012345"_s }, { u"in"_s, u"2026-12-20T12:00:00"_s }, { u"out"_s, u"2026-12-22T11:00:00"_s },
            { u"rooms"_s, 2 }, { u"cancelledAt"_s, u"2026-12-10T18:05:00"_s }, { u"by"_s, u"Rina Sen"_s },
            { u"reason"_s, u"later"_s }, { u"note"_s, QString() }, { u"advance"_s, 3000 }, { u"back"_s, 1000 },
            { u"kept"_s, 500 }, { u"moved"_s, 1500 }, { u"movedTo"_s, QJsonArray { 1012 } }, { u"held"_s, 0 } } } } });
}

// The party's key holds a colon, a space and a slash, so it must be encoded to travel as the
// single path segment of operators/:key. The "others" object stands outside the rows and has no
// mobile, due or dates, so a reader must manage without them.
QJsonObject repOperatorsJson()
{
    const QJsonObject party { { u"key"_s, u"op:Sea Tours/Digha"_s }, { u"name"_s, u"Sea Tours"_s },
        { u"mobile"_s, u"9800012345"_s }, { u"bookings"_s, 4 }, { u"nights"_s, 11 }, { u"earned"_s, 27500 },
        { u"due"_s, 4000 }, { u"lastIn"_s, u"2026-12-12T12:00:00"_s }, { u"lastOut"_s, u"2026-12-14T11:00:00"_s } };
    const QJsonObject others { { u"key"_s, u"others"_s }, { u"name"_s, u"Everyone else"_s }, { u"bookings"_s, 30 },
        { u"nights"_s, 52 }, { u"earned"_s, 131000 } };
    return withSpan({ { u"rows"_s, QJsonArray { party } }, { u"others"_s, others } });
}

// The detail of the party in the operators answer, with the same key, name, mobile and due of
// 4,000. Its nights are room nights: 3 rooms from the 12th to the 14th make 6, earning 15,000. It
// lists one booking, while the party's row counts four.
QJsonObject repOperatorJson()
{
    return withSpan({ { u"key"_s, u"op:Sea Tours/Digha"_s }, { u"name"_s, u"Sea Tours"_s }, { u"mobile"_s, u"9800012345"_s },
        { u"bookings"_s,
            QJsonArray { QJsonObject { { u"bookingId"_s, u"b3"_s }, { u"number"_s, 1003 }, { u"in"_s, u"2026-12-12T12:00:00"_s },
                { u"out"_s, u"2026-12-14T11:00:00"_s }, { u"rooms"_s, 3 }, { u"nights"_s, 6 }, { u"earned"_s, 15000 },
                { u"state"_s, u"left"_s } } } },
        { u"due"_s, 4000 } });
}

// Asking for 0 rows gives an empty "rows" array with the span still present, which serves for an
// empty report. Larger counts repeat the three kinds in turn, with new booking numbers.
QJsonObject repRegisterJson(int rows)
{
    QJsonArray list;
    for (int at = 0; at < rows; ++at)
        list.append(registerRow(at));
    return withSpan({ { u"rows"_s, list } });
}

// Winter's run of 1 to 15 December is its 15 nights, and 140 sold at 2,500 each make 350,000. The
// second row has no id, runs, sold, avail or earned, so a reader must cope with their absence. The
// next season crosses into the new year.
QJsonObject repSeasonsJson()
{
    return withSpan({ { u"rows"_s,
                          QJsonArray { QJsonObject { { u"id"_s, u"s1"_s }, { u"name"_s, u"Winter"_s },
                                           { u"runs"_s, QJsonArray { repSpanJson(u"2026-12-01"_s, u"2026-12-15"_s) } },
                                           { u"nights"_s, 15 }, { u"sold"_s, 140 }, { u"avail"_s, 180 }, { u"earned"_s, 350000 } },
                              QJsonObject { { u"name"_s, u"Outside seasons"_s }, { u"nights"_s, 0 } } } },
        { u"next"_s, QJsonObject { { u"name"_s, u"Christmas"_s }, { u"first"_s, u"2026-12-24"_s }, { u"last"_s, u"2027-01-01"_s } } } });
}

// One room that has not been removed; 12 nights sold at 2,500 each give the 30,000 earned.
QJsonObject repRoomsJson()
{
    return withSpan({ { u"rooms"_s,
        QJsonArray { QJsonObject { { u"id"_s, u"r1"_s }, { u"number"_s, u"101"_s }, { u"type"_s, u"AC Double"_s },
            { u"removed"_s, false }, { u"sold"_s, 12 }, { u"avail"_s, 15 }, { u"earned"_s, 30000 }, { u"repair"_s, 1 } } } } });
}

// Uses a span of its own, the two nights it lists. Money is 2,500 for each room booked: 8 give
// 20,000 and 3 give 7,500. The second night has no "season" key.
QJsonObject repBooksJson()
{
    return { { u"span"_s, repSpanJson(u"2026-12-15"_s, u"2026-12-16"_s) },
        { u"nights"_s,
            QJsonArray { QJsonObject { { u"date"_s, u"2026-12-15"_s }, { u"booked"_s, 8 }, { u"avail"_s, 12 },
                             { u"money"_s, 20000 }, { u"season"_s, u"Winter"_s } },
                QJsonObject { { u"date"_s, u"2026-12-16"_s }, { u"booked"_s, 3 }, { u"avail"_s, 12 }, { u"money"_s, 7500 } } } } };
}

// The span is the whole financial year, April 2026 to March 2027, though only two months are
// listed. December is marked "soFar", repeats Winter's 140 of 180 and 350,000 from the seasons
// answer, and leaves out "all", which November has.
QJsonObject repFilledJson()
{
    return { { u"fy"_s, 2026 }, { u"span"_s, repSpanJson(u"2026-04-01"_s, u"2027-03-31"_s) },
        { u"months"_s,
            QJsonArray { QJsonObject { { u"month"_s, u"2026-11"_s }, { u"sold"_s, 280 }, { u"avail"_s, 360 }, { u"all"_s, 372 },
                             { u"earned"_s, 700000 } },
                QJsonObject { { u"month"_s, u"2026-12"_s }, { u"sold"_s, 140 }, { u"avail"_s, 180 }, { u"earned"_s, 350000 },
                    { u"soFar"_s, true } } } },
        { u"years"_s, QJsonArray { 2025, 2026 } } };
}

// Has a month in place of a span. The night of the 15th repeats the 8 of 12 and 20,000 of the
// books and night answers. "ahead" begins the day after it and runs to the month's end, with 60
// nights at 2,500 making 150,000.
QJsonObject repFilledMonthJson()
{
    return { { u"month"_s, u"2026-12"_s },
        { u"nights"_s,
            QJsonArray { QJsonObject { { u"date"_s, u"2026-12-15"_s }, { u"sold"_s, 8 }, { u"avail"_s, 12 }, { u"all"_s, 12 },
                { u"arrived"_s, 3 }, { u"left"_s, 2 }, { u"earned"_s, 20000 }, { u"season"_s, u"Winter"_s },
                { u"repair"_s, QJsonArray { u"104"_s } }, { u"state"_s, u"now"_s } } } },
        { u"ahead"_s,
            QJsonObject { { u"from"_s, u"2026-12-16"_s }, { u"to"_s, u"2026-12-31"_s }, { u"nights"_s, 60 }, { u"money"_s, 150000 } } } };
}

// The night's figures stand for the whole house, 8 of 12 sold, while only two rooms are listed, so
// they cannot be counted from the list. The free room has no booking, guest or rate keys at all.
// Here "bookingNo" is a string, where the person answer has a number.
QJsonObject repNightJson()
{
    return { { u"date"_s, u"2026-12-15"_s }, { u"season"_s, u"Winter"_s }, { u"sold"_s, 8 }, { u"avail"_s, 12 },
        { u"all"_s, 12 }, { u"earned"_s, 20000 },
        { u"rooms"_s,
            QJsonArray { QJsonObject { { u"roomId"_s, u"r1"_s }, { u"number"_s, u"101"_s }, { u"type"_s, u"AC Double"_s },
                             { u"state"_s, u"in"_s }, { u"bookingId"_s, u"b3"_s }, { u"bookingNo"_s, u"12"_s },
                             { u"guest"_s, u"Amit Roy"_s }, { u"operator"_s, true }, { u"rate"_s, 2500 }, { u"extras"_s, 300 },
                             { u"season"_s, u"Winter"_s } },
                QJsonObject { { u"roomId"_s, u"r2"_s }, { u"number"_s, u"102"_s }, { u"type"_s, u"AC Double"_s },
                    { u"state"_s, u"free"_s } } } } };
}

namespace {

// One period's figures: 7 of 9 room nights sold, rooms 10,000 and other 1,250.50 earned, 2,000
// taken by cash and UPI, 1,500 spent.
QJsonObject repFiguresJson(const QString &from, const QString &to)
{
    // The two modes must add up to the "total" of 2,000 given below, 1,200 + 800.
    const QJsonArray byMode { QJsonObject { { u"mode"_s, u"cash"_s }, { u"amount"_s, 1200 } },
        QJsonObject { { u"mode"_s, u"upi"_s }, { u"amount"_s, 800 } } };
    return { { u"span"_s, repSpanJson(from, to) },
        { u"filled"_s, QJsonObject { { u"sold"_s, 7 }, { u"avail"_s, 9 }, { u"all"_s, 10 }, { u"in"_s, 2 }, { u"coming"_s, 1 } } },
        { u"earned"_s,
            QJsonObject { { u"rooms"_s, 10000 }, { u"other"_s, u"1250.50"_s }, { u"billed"_s, 9800 }, { u"tax"_s, 540 },
                { u"bills"_s, 4 } } },
        { u"money"_s, QJsonObject { { u"byMode"_s, byMode }, { u"total"_s, 2000 }, { u"back"_s, 0 }, { u"times"_s, 3 } } },
        { u"expenses"_s, 1500 }, { u"expensesFrom"_s, u"2026-04-01"_s },
        { u"bookings"_s, QJsonObject { { u"made"_s, 5 }, { u"walkIns"_s, 2 }, { u"cancelled"_s, 1 }, { u"guests"_s, 11 } } },
        { u"tonight"_s, QJsonObject { { u"guests"_s, 3 }, { u"arrived"_s, 1 }, { u"left"_s, 2 }, { u"toClean"_s, 1 } } },
        { u"season"_s, QJsonObject { { u"name"_s, u"Winter"_s }, { u"sold"_s, 3 }, { u"earned"_s, 10000 } } } };
}

} // namespace

QJsonObject repDashboardJson()
{
    // Makes one chart bar of 10 rooms, earning 2,500 for each one sold: 6 give 15,000, 7 give
    // 17,500 and 3 give 7,500. An empty state or season is sent as an empty string, not left out.
    const auto bar = [](const QString &key, int sold, const QString &state, const QString &season) {
        return QJsonObject { { u"key"_s, key }, { u"sold"_s, sold }, { u"avail"_s, 10 }, { u"all"_s, 10 },
            { u"earned"_s, sold * 2500 }, { u"state"_s, state }, { u"season"_s, season }, { u"repair"_s, 0 } };
    };
    // The earlier period takes the same figures over 1 to 15 November, so a comparison of the two
    // comes out level.
    QJsonObject before = repFiguresJson(u"2026-11-01"_s, u"2026-11-15"_s);
    // Two ways of having nothing are covered: "tonight" is missing altogether, while "season" is
    // present but null.
    before.remove(u"tonight"_s);
    before.insert(u"season"_s, QJsonValue());
    const QJsonObject type { { u"id"_s, u"t1"_s }, { u"name"_s, u"Deluxe"_s }, { u"rooms"_s, 4 }, { u"sold"_s, 7 },
        { u"avail"_s, 9 }, { u"earned"_s, 10000 }, { u"soldNoAc"_s, 2 }, { u"earnedNoAc"_s, 2400 } };
    // The operator row and the others are taken from the operators answer, so the two reports
    // cannot drift apart. The dues buckets add up to their total, 500 + 200 + 100 + 50 = 850, and
    // the 3 nights and 7,500 of "books30" are those of its single bar.
    return { { u"per"_s, u"month"_s }, { u"today"_s, u"2026-12-15"_s }, { u"now"_s, u"2026-12-15T10:30:00"_s },
        { u"started"_s, u"2026-04-01"_s }, { u"booksStarted"_s, true },
        { u"period"_s, repFiguresJson(u"2026-12-01"_s, u"2026-12-15"_s) }, { u"before"_s, before },
        { u"chart"_s,
            QJsonObject { { u"months"_s, false },
                { u"bars"_s,
                    QJsonArray { bar(u"2026-12-14"_s, 6, QString(), QString()), bar(u"2026-12-15"_s, 7, u"now"_s, u"Winter"_s),
                        bar(u"2026-12-16"_s, 3, u"future"_s, u"Winter"_s) } },
                { u"ref"_s, QJsonObject { { u"sold"_s, 5 }, { u"avail"_s, 10 } } },
                { u"refSpan"_s, repSpanJson(u"2025-12-01"_s, u"2025-12-31"_s) } } },
        { u"operators"_s, QJsonArray { repOperatorsJson().value(u"rows"_s)[0] } },
        { u"others"_s, repOperatorsJson().value(u"others"_s) }, { u"types"_s, QJsonArray { type } },
        { u"dues"_s, QJsonObject { { u"buckets"_s, QJsonArray { 500, 200, 100, 50 } }, { u"total"_s, 850 }, { u"guests"_s, 2 } } },
        { u"books30"_s,
            QJsonObject { { u"nights"_s, 3 }, { u"money"_s, 7500 },
                { u"bars"_s, QJsonArray { bar(u"2026-12-16"_s, 3, u"future"_s, u"Winter"_s) } } } } };
}

// The negative UPI amount lowers what was taken: 12,000 - 500.40 = 11,499.60. "me" is sent apart
// from the members. In the second member the user id is null, while the role and mobile are empty
// strings.
QJsonObject repSummaryJson()
{
    const QJsonArray members { QJsonObject { { u"userId"_s, u"u2"_s }, { u"name"_s, u"Rina Das"_s }, { u"role"_s, u"FrontDesk"_s },
                                   { u"mobile"_s, u"9830012345"_s } },
        QJsonObject { { u"userId"_s, QJsonValue() }, { u"name"_s, u"Bapi"_s }, { u"role"_s, QString() }, { u"mobile"_s, QString() } },
        QJsonObject { { u"userId"_s, u"u4"_s }, { u"name"_s, u"Tapas Ghosh"_s }, { u"role"_s, u"Manager"_s },
            { u"mobile"_s, u"983001234"_s } } };
    return { { u"at"_s, u"2026-12-15T18:30:00"_s }, { u"sold"_s, 7 }, { u"avail"_s, 9 }, { u"arrived"_s, 3 }, { u"left"_s, 2 },
        { u"toClean"_s, 1 },
        { u"byMode"_s,
            QJsonArray { QJsonObject { { u"mode"_s, u"cash"_s }, { u"amount"_s, 12000 } },
                QJsonObject { { u"mode"_s, u"upi"_s }, { u"amount"_s, -500.4 } } } },
        { u"taken"_s, 11499.6 }, { u"billed"_s, u"15000.50"_s }, { u"bills"_s, 4 }, { u"due"_s, 3500 }, { u"expenses"_s, 850 },
        { u"tomorrowBooked"_s, 5 }, { u"tomorrowAvail"_s, 9 },
        { u"me"_s, QJsonObject { { u"userId"_s, u"u1"_s }, { u"name"_s, u"Ananya Sen"_s }, { u"role"_s, u"Owner"_s },
                       { u"mobile"_s, QString() }, { u"me"_s, true } } },
        { u"members"_s, members } };
}

// The booking, bill and payment tell one story. Taxable is 12,000 + 600.50 = 12,600.50; each half
// of the GST, 2.5%, rounds to 315.01; the total is 13,230.52. The advance of 5,000 and the payment
// of 4,830.52 make the 9,830.52 paid, which leaves 3,400 due.
QJsonObject repMonthExcelJson()
{
    const QJsonObject booking { { u"number"_s, 1007 }, { u"bookedOn"_s, u"2026-11-28T18:20:00"_s }, { u"guest"_s, u"Amit Roy"_s },
        { u"mobile"_s, u"9830012345"_s }, { u"in"_s, u"2026-12-02"_s }, { u"out"_s, u"2026-12-05"_s }, { u"nights"_s, 3 },
        { u"rooms"_s, 2 }, { u"roomNumbers"_s, QJsonArray { u"101"_s, u"102"_s } }, { u"adults"_s, 4 }, { u"children"_s, 1 },
        { u"agreed"_s, u"12600.50"_s }, { u"advance"_s, 5000 }, { u"state"_s, u"left"_s } };
    const QJsonObject night { { u"night"_s, u"2026-12-02"_s }, { u"room"_s, u"101"_s }, { u"type"_s, u"AC Double"_s },
        { u"guest"_s, u"Amit Roy"_s }, { u"booking"_s, 1007 }, { u"rate"_s, 2100.25 } };
    const QJsonObject bill { { u"number"_s, u"SB/0012"_s }, { u"date"_s, u"2026-12-05"_s }, { u"guest"_s, u"Amit Roy"_s },
        { u"booking"_s, 1007 }, { u"gst"_s, true }, { u"rooms"_s, 12000 }, { u"other"_s, 600.5 }, { u"discount"_s, 0 },
        { u"taxable"_s, 12600.5 }, { u"cgst"_s, 315.01 }, { u"sgst"_s, 315.01 }, { u"total"_s, 13230.52 },
        { u"paid"_s, 9830.52 }, { u"due"_s, 3400 } };
    const QJsonObject payment { { u"at"_s, u"2026-12-05T09:05:00"_s }, { u"vType"_s, u"receipt"_s }, { u"vNo"_s, u"41"_s },
        { u"guest"_s, u"Amit Roy"_s }, { u"booking"_s, 1007 }, { u"mode"_s, u"upi"_s }, { u"amount"_s, 4830.52 },
        { u"kind"_s, u"payment"_s }, { u"by"_s, u"Rina Sen"_s } };
    const QJsonObject expense { { u"day"_s, u"2026-12-03"_s }, { u"number"_s, u"7"_s }, { u"head"_s, u"Vegetables"_s },
        { u"headBn"_s, u"সবজি"_s }, { u"payee"_s, u"Bolpur market"_s }, { u"mode"_s, u"cash"_s }, { u"amount"_s, 850 },
        { u"by"_s, u"Rina Sen"_s }, { u"photo"_s, false } };
    // Two register rows bring in one guest still in the house and one with a bill. "dues" holds
    // the whole dues answer with its own "today", not just the rows.
    return withSpan({ { u"month"_s, u"2026-12"_s }, { u"started"_s, u"2026-08-01"_s }, { u"bookings"_s, QJsonArray { booking } },
        { u"nights"_s, QJsonArray { night } }, { u"bills"_s, QJsonArray { bill } }, { u"money"_s, QJsonArray { payment } },
        { u"expenses"_s, QJsonArray { expense } }, { u"guests"_s, repRegisterJson(2).value(u"rows"_s) },
        { u"dues"_s, repDuesJson() } });
}

// Call this before the screen under test asks for a report, as the dialog desk does before it
// opens its session.
void answerReports(FakeService &service)
{
    // The ":h" segment stands for any hotel's id, and ":who" and ":key" below work the same way,
    // so whichever person or operator is asked for, the same detail comes back.
    const QString at = u"/api/v1/hotels/:h/reports/"_s;
    const std::pair<QString, QJsonObject> answers[] { { u"work"_s, repWorkJson() }, { u"dues"_s, repDuesJson() },
        { u"money"_s, repMoneyJson() }, { u"money/:who"_s, repPersonJson() }, { u"cancelled"_s, repCancelledJson() },
        { u"operators"_s, repOperatorsJson() }, { u"operators/:key"_s, repOperatorJson() },
        { u"register"_s, repRegisterJson() }, { u"seasons"_s, repSeasonsJson() }, { u"rooms"_s, repRoomsJson() },
        { u"books"_s, repBooksJson() }, { u"filled"_s, repFilledJson() }, { u"filled/month"_s, repFilledMonthJson() },
        { u"night"_s, repNightJson() }, { u"dashboard"_s, repDashboardJson() }, { u"month-excel"_s, repMonthExcelJson() },
        { u"today-summary"_s, repSummaryJson() } };
    for (const auto &[path, answer] : answers)
        service.on("GET", at + path, FakeAnswer::json(answer));
    // These writes answer with an empty object and change nothing, so a report read afterwards is
    // the same as before.
    for (const QString &write : { u"reminded"_s, u"printed"_s, u"exported"_s, u"summary-sent"_s })
        service.on("POST", at + write, FakeAnswer::json(QJsonObject {}));
    // Worked out for each request, unlike the answers above: the mobile sent is the mobile
    // returned. If the body has no mobile, the value is undefined and Qt leaves the key out of the
    // reply.
    service.on("PUT", at + u"my-number"_s, [](const FakeRequest &request) {
        return FakeAnswer::json(QJsonObject { { u"mobile"_s, request.json().value(u"mobile"_s) } });
    });
}
