/*
 * Works out a hotel's dashboard answer as JSON, with made-up figures that repeat for the same
 * setup, id and day. hotelOf gathers rooms, types, seasons and a seed into one Hotel, which the
 * other steps read but don't change. nightOf turns one day into rooms sold, available and earned,
 * and the period figures, chart bars and coming nights are sums of such nights, so they agree with
 * each other. build settles the period first, since its clipped dates feed the figures, the
 * comparison, the chart, the parties and the types. No state is kept between calls.
 */
#include "demo_dashboard.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Named, so its helpers stand apart from those of the demo's other files built with it.
namespace demo_dashboard {

// Rates are rupees a night. rooms counts the type's rooms that are not removed, those under repair
// included.
struct Type {
    QString id;
    QString name;
    bool ac = true;
    qint64 rooms = 0;
    double rate = 0;
    double noAcRate = 0;
};

// Both ends are nights of the season. hotelOf keeps only seasons whose two dates can be read, so
// seasonOn can compare without checking.
struct Season {
    QString name;
    QDate first;
    QDate last;
};

// rate is the average night rate over all the hotel's rooms, not a rate of one type. Nights before
// started have no sales, and today parts the nights that happened from those only booked so far.
struct Hotel {
    QList<Type> types;
    QList<Season> seasons;
    qint64 rooms = 0;
    qint64 underRepair = 0;
    double rate = 0;
    quint64 seed = 0;
    QDate started;
    QDate today;
};

struct Night {
    qint64 sold = 0;
    qint64 avail = 0;
    qint64 repair = 0;
    double earned = 0;
    QString season;
};

// Nights added up. all counts every room on each night while avail leaves out those under repair,
// so all is never below avail.
struct Sum {
    qint64 sold = 0;
    qint64 avail = 0;
    qint64 all = 0;
    double earned = 0;

    void add(const Night &night, qint64 rooms)
    {
        sold += night.sold;
        avail += night.avail;
        all += rooms;
        earned += night.earned;
    }
};

double rupees(double amount) { return std::round(amount); }

// A steady number in [0, 1) for a hotel and a day.
double steady(quint64 seed, qint64 day)
{
    // Multiplying the day by a large odd number spreads neighbouring days over all 64 bits before
    // the mixing, so one night's figure tells nothing visible about the next. Unsigned overflow
    // wraps by the language's rules and is part of the mixing.
    quint64 x = seed ^ (quint64(day) * 0x9E3779B97F4A7C15ULL);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    // The top 53 bits fit a double exactly, so the largest result is just under 1 and never rounds
    // up to it.
    return double(x >> 11) / double(1ULL << 53);
}

// The financial year runs from 1 April: 31 March 2025 gives 1 April 2024, and 1 April 2025 gives
// itself.
QDate fyStartOf(const QDate &day) { return QDate(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1); }
QDate monthEnd(const QDate &day) { return QDate(day.year(), day.month(), day.daysInMonth()); }
QString ymd(const QDate &day) { return day.toString(Qt::ISODate); }
QJsonObject span(const QDate &from, const QDate &to) { return { { u"from"_s, ymd(from) }, { u"to"_s, ymd(to) } }; }

Hotel hotelOf(const QJsonObject &setup, const QString &hotelId, const QDate &today)
{
    Hotel hotel;
    hotel.today = today;
    // FNV-1a of the id: the same figures every time the demo starts on the same day.
    hotel.seed = 1469598103934665603ULL;
    // Each UTF-16 unit of the id is mixed in whole, in order, so two ids with the same letters in
    // another order get different seeds as a rule.
    for (const QChar c : hotelId)
        hotel.seed = (hotel.seed ^ c.unicode()) * 1099511628211ULL;
    // Rooms are counted by type before the types are read, because each Type takes its count from
    // here. Removed rooms stay out of every count; a room under repair stays in, and nightOf takes
    // it off the rooms available.
    QHash<QString, qint64> roomsOf;
    for (const QJsonValue &room : setup.value(u"rooms"_s).toArray()) {
        const QJsonObject r = room.toObject();
        if (r.value(u"removed"_s).toBool())
            continue;
        roomsOf[r.value(u"roomTypeId"_s).toString()] += 1;
        hotel.underRepair += r.value(u"underRepair"_s).toBool() ? 1 : 0;
        hotel.rooms += 1;
    }
    double rates = 0;
    for (const QJsonValue &value : setup.value(u"roomTypes"_s).toArray()) {
        const QJsonObject t = value.toObject();
        // A type without "ac" is taken to have it, and one without a no-AC rate uses its ordinary
        // night rate.
        const Type type { t.value(u"id"_s).toString(), t.value(u"name"_s).toString(), t.value(u"ac"_s).toBool(true),
            roomsOf.value(t.value(u"id"_s).toString()), t.value(u"rateNight"_s).toDouble(),
            t.value(u"rateNightNoAc"_s).toDouble(t.value(u"rateNight"_s).toDouble()) };
        rates += type.rate * double(type.rooms);
        hotel.types << type;
    }
    // Weighted by rooms: 6 rooms at 1000 and 4 at 2000 give 14000 / 10 = 1400. A hotel without
    // rooms gets 0 instead of a division by zero.
    hotel.rate = hotel.rooms ? rates / double(hotel.rooms) : 0;
    for (const QJsonValue &value : setup.value(u"seasons"_s).toArray()) {
        const QJsonObject s = value.toObject();
        const Season season { s.value(u"name"_s).toString(), QDate::fromString(s.value(u"firstNight"_s).toString(), Qt::ISODate),
            QDate::fromString(s.value(u"lastNight"_s).toString(), Qt::ISODate) };
        if (season.first.isValid() && season.last.isValid())
            hotel.seasons << season;
    }
    // The earlier of the two dates, so at least 45 days of history exist even when the financial
    // year has just begun. Asked on 10 May, 16 April is too recent and 26 March is used; asked on
    // 1 December, 16 April is used.
    hotel.started = std::min(fyStartOf(today).addDays(15), today.addDays(-45));
    return hotel;
}

// The first season in the setup's order wins where two overlap; a day outside them all gives an
// empty name, which callers read as no season.
QString seasonOn(const Hotel &hotel, const QDate &day)
{
    for (const Season &season : hotel.seasons) {
        if (day >= season.first && day <= season.last)
            return season.name;
    }
    return {};
}

// One night: fuller at weekends and in a season; ahead, only what is booked so far.
Night nightOf(const Hotel &hotel, const QDate &day)
{
    Night night { .season = seasonOn(hotel, day) };
    // The season is already set here, so a bar before the start still carries its name while its
    // counts stay zero.
    if (day < hotel.started || hotel.rooms == 0)
        return night;
    const qint64 ago = day.daysTo(hotel.today);
    // A room was under repair for three nights last week.
    night.repair = hotel.underRepair + (ago >= 7 && ago <= 9 ? 1 : 0);
    night.avail = std::max<qint64>(0, hotel.rooms - night.repair);
    // The base share is 0.42 up to 0.72. Friday and Saturday nights add 0.15 and a season 0.2,
    // which can pass 1, so the share is capped before it is multiplied by the rooms.
    double full = 0.42 + 0.3 * steady(hotel.seed, day.toJulianDay());
    if (day.dayOfWeek() >= 5 && day.dayOfWeek() <= 6)
        full += 0.15;
    if (!night.season.isEmpty())
        full += 0.2;
    // The further ahead, the less is booked: 7 days ahead keeps 0.8 of the share, and from 33 days
    // on the floor of 0.08 holds, so far nights don't turn negative.
    if (ago < 0)
        full *= std::max(0.08, 1 - double(-ago) / 35);
    // With 10 rooms available, a steady number of 0.5 and a Friday out of season, the share is
    // 0.57 + 0.15 = 0.72, so 7 rooms are sold. At an average rate of 1400 they earn 9800; in a
    // season each room sold earns a quarter more.
    night.sold = std::clamp<qint64>(std::llround(std::min(1.0, full) * double(night.avail)), 0, night.avail);
    night.earned = rupees(double(night.sold) * hotel.rate * (night.season.isEmpty() ? 1 : 1.25));
    return night;
}

// The nights of the span up to today, as the period's figures count them.
Sum sumOf(const Hotel &hotel, const QDate &from, const QDate &to)
{
    Sum sum;
    // Stopping at today keeps bookings still ahead out of what was earned. Nights before the start
    // are skipped altogether, since adding them would raise all without any rooms available.
    for (QDate day = from; day <= to && day <= hotel.today; day = day.addDays(1)) {
        if (day >= hotel.started)
            sum.add(nightOf(hotel, day), hotel.rooms);
    }
    return sum;
}

// One period's figures, used both for the period asked and for the one it is compared with. Apart
// from the nights' own sums, the amounts are fixed shares of the room earnings. booksFrom adds
// expenses, and today adds the tonight block, taken from the last day of the span.
QJsonObject figures(const Hotel &hotel, const QDate &from, const QDate &to, const std::optional<QDate> &booksFrom, bool today)
{
    const Sum sum = sumOf(hotel, from, to);
    const double rooms = sum.earned;
    const double other = rupees(rooms * 0.12);
    const double taken = rupees((rooms + other) * 0.9);
    const qint64 days = from.daysTo(to) + 1;
    const double back = days >= 7 ? 1200 : 0;
    const double cash = rupees(taken * 0.46);
    const double upi = rupees(taken * 0.38);
    const QJsonArray byMode { QJsonObject { { u"mode"_s, u"cash"_s }, { u"amount"_s, cash } },
        QJsonObject { { u"mode"_s, u"upi"_s }, { u"amount"_s, upi } },
        QJsonObject { { u"mode"_s, u"card"_s }, { u"amount"_s, taken - cash - upi - back } } };
    // About 2.2 room nights to a booking. The counts below are whole-number divisions of this, so
    // fewer than 5 bookings show no walk-ins and fewer than 12 no cancellations.
    const qint64 made = std::llround(double(sum.sold) / 2.2);
    QJsonObject answer { { u"span"_s, span(from, to) },
        { u"filled"_s,
            QJsonObject { { u"sold"_s, sum.sold }, { u"avail"_s, sum.avail }, { u"all"_s, sum.all },
                { u"in"_s, nightOf(hotel, hotel.today).sold }, { u"coming"_s, std::llround(double(sum.sold) * 0.1) } } },
        { u"earned"_s,
            QJsonObject { { u"rooms"_s, rooms }, { u"other"_s, other }, { u"billed"_s, rupees((rooms + other) * 0.86) },
                { u"tax"_s, rupees((rooms + other) * 0.06) }, { u"bills"_s, made } } },
        { u"money"_s,
            QJsonObject { { u"byMode"_s, byMode }, { u"total"_s, taken - back }, { u"back"_s, back },
                { u"times"_s, made + 2 } } },
        { u"bookings"_s,
            QJsonObject { { u"made"_s, made }, { u"walkIns"_s, made / 5 }, { u"cancelled"_s, made / 12 },
                { u"guests"_s, std::llround(double(sum.sold) * 1.9) } } } };
    if (booksFrom) {
        // Only what the books hold: the days since they start.
        const QDate since = std::max(*booksFrom, from);
        // A span that ends before the books start has no expenses to show and gets 0. The key is
        // still there, which tells it from a hotel without books.
        answer.insert(u"expenses"_s, since > to ? 0.0 : rupees(sumOf(hotel, since, to).earned * 0.31));
        answer.insert(u"expensesFrom"_s, ymd(*booksFrom));
    }
    if (today) {
        const Night tonight = nightOf(hotel, to);
        answer.insert(u"tonight"_s,
            QJsonObject { { u"guests"_s, tonight.sold * 2 }, { u"arrived"_s, std::max<qint64>(1, tonight.sold / 3) },
                { u"left"_s, tonight.sold / 4 }, { u"toClean"_s, std::min<qint64>(3, tonight.sold / 4) } });
    }
    // The last day of the span decides which season is reported, and only the span's nights in
    // that season count. Nights before the start need no check, as they add nothing to the sold
    // and earned read here.
    const QString season = seasonOn(hotel, to);
    if (!season.isEmpty()) {
        Sum in;
        for (QDate day = from; day <= to && day <= hotel.today; day = day.addDays(1)) {
            if (seasonOn(hotel, day) == season)
                in.add(nightOf(hotel, day), hotel.rooms);
        }
        answer.insert(u"season"_s, QJsonObject { { u"name"_s, season }, { u"sold"_s, in.sold }, { u"earned"_s, in.earned } });
    }
    return answer;
}

QJsonObject barJson(const QString &key, const QString &state, const QString &season, const Sum &sum, qint64 repair)
{
    return { { u"key"_s, key }, { u"state"_s, state }, { u"season"_s, season }, { u"sold"_s, sum.sold }, { u"avail"_s, sum.avail },
        { u"all"_s, sum.all }, { u"repair"_s, repair }, { u"earned"_s, sum.earned } };
}

// One bar a night, with future nights included, unlike sumOf. Today is "now", later nights are
// "future" and past ones have an empty state.
QJsonArray nightBars(const Hotel &hotel, const QDate &from, const QDate &to)
{
    QJsonArray bars;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const Night night = nightOf(hotel, day);
        Sum sum;
        sum.add(night, hotel.rooms);
        const QString state = day == hotel.today ? u"now"_s : day > hotel.today ? u"future"_s : QString();
        bars << barJson(ymd(day), state, night.season, sum, night.repair);
    }
    return bars;
}

// One bar for each calendar month the span touches, always begun from its first day.
QJsonArray monthBars(const Hotel &hotel, const QDate &from, const QDate &to)
{
    QJsonArray bars;
    for (QDate month(from.year(), from.month(), 1); month <= to; month = month.addMonths(1)) {
        const bool now = month.year() == hotel.today.year() && month.month() == hotel.today.month();
        const bool ahead = month > hotel.today;
        Sum sum;
        QString season;
        // The current month stops at today so that its bar holds only what has happened, while a
        // month wholly ahead runs to its end and shows its bookings so far.
        for (QDate day = month; day <= monthEnd(month) && (ahead || day <= hotel.today); day = day.addDays(1)) {
            if (day < hotel.started)
                continue;
            const Night night = nightOf(hotel, day);
            sum.add(night, hotel.rooms);
            // A month bar has room for one season, and the earliest night that falls in one names
            // it.
            if (season.isEmpty())
                season = night.season;
        }
        bars << barJson(month.toString(u"yyyy-MM"_s), now ? u"now"_s : ahead ? u"future"_s : QString(), season, sum, 0);
    }
    return bars;
}

// The sold and available rooms of an earlier span, against which the chart's bars can be compared.
QJsonObject refOf(const Hotel &hotel, const QDate &from, const QDate &to)
{
    const Sum sum = sumOf(hotel, from, to);
    return { { u"ref"_s, QJsonObject { { u"sold"_s, sum.sold }, { u"avail"_s, sum.avail } } }, { u"refSpan"_s, span(from, to) } };
}

// Today shows 14 nights from today against the 30 days before it; this month and last month are
// each set against the month before them. A year or picked span gets no reference.
QJsonObject chartOf(const Hotel &hotel, const QString &per, const QDate &from, const QDate &to)
{
    QJsonObject chart;
    const QDate today = hotel.today;
    const QDate monthStart(today.year(), today.month(), 1);
    if (per == u"today") {
        chart = refOf(hotel, today.addDays(-30), today.addDays(-1));
        chart.insert(u"bars"_s, nightBars(hotel, today, today.addDays(13)));
    } else if (per == u"month") {
        chart = refOf(hotel, monthStart.addMonths(-1), monthStart.addDays(-1));
        // The bars run to the month's end, not to the period's own last day, which build has cut
        // off at today.
        chart.insert(u"bars"_s, nightBars(hotel, monthStart, monthEnd(today)));
    } else if (per == u"last") {
        chart = refOf(hotel, monthStart.addMonths(-2), monthStart.addMonths(-1).addDays(-1));
        chart.insert(u"bars"_s, nightBars(hotel, from, to));
    } else if (per == u"year") {
        chart.insert(u"months"_s, true);
        // The whole financial year is drawn, so the months still to come appear as future bars.
        chart.insert(u"bars"_s, monthBars(hotel, from, from.addYears(1).addDays(-1)));
    } else {
        // Up to 63 nights get a bar each: 1 April to 2 June is drawn by night, while ending on 3
        // June switches to months.
        const bool months = from.daysTo(to) > 62;
        chart.insert(u"months"_s, months);
        chart.insert(u"bars"_s, months ? monthBars(hotel, from, to) : nightBars(hotel, from, to));
    }
    return chart;
}

// Without a due the key is left out, rather than written as 0.
QJsonObject partyJson(const QString &key, const QString &name, const QString &mobile, qint64 nights, double earned,
    std::optional<double> due, const QDate &lastIn)
{
    QJsonObject party { { u"key"_s, key }, { u"name"_s, name }, { u"mobile"_s, mobile }, { u"bookings"_s, std::max<qint64>(1, nights / 3) },
        { u"nights"_s, nights }, { u"earned"_s, earned }, { u"lastIn"_s, ymd(lastIn) + u"T12:00:00"_s },
        { u"lastOut"_s, ymd(lastIn.addDays(2)) + u"T11:00:00"_s } };
    if (due)
        party.insert(u"due"_s, *due);
    return party;
}

// Two tour operators, one owing nothing, and everyone else.
void addParties(QJsonObject &answer, const Hotel &hotel, const Sum &sum, bool lodge)
{
    const qint64 first = std::llround(double(sum.sold) * 0.18);
    const qint64 second = std::llround(double(sum.sold) * 0.09);
    // With nothing sold there is no average to take, so the hotel's rate stands in and the
    // division by zero is avoided.
    const double perNight = sum.sold ? sum.earned / double(sum.sold) : hotel.rate;
    const QDate recent = hotel.today.addDays(-3);
    answer.insert(u"operators"_s,
        QJsonArray { partyJson(lodge ? u"op:Sea Breeze Tours"_s : u"op:Santiniketan Trips"_s,
                         lodge ? u"Sea Breeze Tours"_s : u"Santiniketan Trips"_s, u"9830011223"_s, first,
                         rupees(double(first) * perNight * 0.9), 6400, recent),
            partyJson(lodge ? u"op:Bengal Holidays"_s : u"op:Kolkata Travels"_s, lodge ? u"Bengal Holidays"_s : u"Kolkata Travels"_s,
                u"9831044556"_s, second, rupees(double(second) * perNight * 0.92), std::nullopt, recent.addDays(-6)) });
    // The others take what the two operators leave, in nights and in money, so the three add up to
    // the period. With 100 nights and 200000 earned, the operators have 18 nights for 32400 and 9
    // for 16560, leaving 73 nights and 151040. The money subtracted must stay the same rounded
    // amounts given to the operators.
    const qint64 rest = sum.sold - first - second;
    answer.insert(u"others"_s,
        partyJson(u"others"_s, u"Everyone else"_s, {}, rest,
            rupees(sum.earned - rupees(double(first) * perNight * 0.9) - rupees(double(second) * perNight * 0.92)), std::nullopt,
            hotel.today));
}

// The period's room nights shared out by type, in proportion to each type's rooms.
QJsonArray typesOf(const Hotel &hotel, const Sum &sum)
{
    QJsonArray types;
    // What the period earned, shared by each type's nights at its rate.
    double worth = 0;
    for (const Type &type : hotel.types)
        worth += double(type.rooms) * type.rate;
    qint64 soldLeft = sum.sold;
    qint64 availLeft = sum.avail;
    // The last type takes what is left, so the types add up to the period's rooms earned.
    double earnedLeft = sum.earned;
    for (qsizetype at = 0; at < hotel.types.size(); ++at) {
        const Type &type = hotel.types[at];
        const bool last = at == hotel.types.size() - 1;
        const double share = hotel.rooms ? double(type.rooms) / double(hotel.rooms) : 0;
        // The cheaper rooms fill a little more.
        const double lean = type.rate < hotel.rate ? 1.08 : 0.94;
        const qint64 avail = last ? availLeft : std::llround(double(sum.avail) * share);
        const qint64 sold = last ? soldLeft : std::min(avail, std::llround(double(sum.sold) * share * lean));
        soldLeft -= sold;
        availLeft -= avail;
        const qint64 noAc = type.ac ? sold / 7 : 0;
        // Shared by rooms times rate, not by nights sold: with 6 rooms at 1000 and 4 at 2000,
        // 100000 splits into 42857 and 57143. When no type has a rate, worth is 0 and the last
        // type takes everything.
        const double earned = last ? earnedLeft : worth > 0 ? rupees(sum.earned * double(type.rooms) * type.rate / worth) : 0.0;
        earnedLeft -= earned;
        types << QJsonObject { { u"id"_s, type.id }, { u"name"_s, type.name }, { u"rooms"_s, type.rooms }, { u"sold"_s, std::max<qint64>(0, sold) },
            { u"avail"_s, std::max<qint64>(0, avail) }, { u"earned"_s, earned },
            { u"soldNoAc"_s, noAc }, { u"earnedNoAc"_s, rupees(double(noAc) * type.noAcRate) } };
    }
    return types;
}

// The span to compare with, or none when it would begin before the hotel started, as a partly
// empty period would make a misleading comparison. A picked 10 to 14 May is compared with the five
// days 5 to 9 May.
std::optional<std::pair<QDate, QDate>> beforeOf(const Hotel &hotel, const QString &per, const QDate &from, const QDate &to)
{
    std::pair<QDate, QDate> days;
    if (per == u"today")
        days = { from.addDays(-1), from.addDays(-1) };
    else if (per == u"month")
        days = { from.addMonths(-1), std::min(from.addMonths(-1).addDays(from.daysTo(to)), from.addDays(-1)) };
    else if (per == u"last")
        days = { from.addMonths(-1), from.addDays(-1) };
    else if (per == u"year")
        days = { from.addYears(-1), to.addYears(-1) };
    else
        days = { from.addDays(-(from.daysTo(to) + 1)), from.addDays(-1) };
    if (days.first < hotel.started)
        return std::nullopt;
    return days;
}

QJsonObject build(const QJsonObject &setup, const QString &hotelId, const DemoDashboardAsk &ask, const QDate &today,
    const std::optional<QDate> &booksFrom)
{
    const Hotel hotel = hotelOf(setup, hotelId, today);
    // A pick without both dates, like an unknown period, falls back to the current month. The two
    // dates can therefore be read below without another check.
    const QString per = ask.per == u"pick" && ask.from && ask.to ? ask.per
        : QStringList { u"today"_s, u"last"_s, u"year"_s }.contains(ask.per)               ? ask.per
                                                                                          : u"month"_s;
    const QDate monthStart(today.year(), today.month(), 1);
    QDate from = monthStart;
    QDate to = today;
    if (per == u"today")
        from = today;
    else if (per == u"last")
        from = monthStart.addMonths(-1), to = monthStart.addDays(-1);
    else if (per == u"year")
        from = fyStartOf(today);
    else if (per == u"pick")
        from = *ask.from, to = std::min(*ask.to, today);
    QJsonObject answer { { u"per"_s, per }, { u"today"_s, ymd(today) }, { u"now"_s, ymd(today) + u"T10:30:00"_s },
        { u"started"_s, ymd(hotel.started) }, { u"booksStarted"_s, booksFrom.has_value() },
        { u"period"_s, figures(hotel, from, to, booksFrom, per == u"today") }, { u"chart"_s, chartOf(hotel, per, from, to) } };
    if (const auto before = beforeOf(hotel, per, from, to))
        answer.insert(u"before"_s, figures(hotel, before->first, before->second, booksFrom, per == u"today"));
    const Sum sum = sumOf(hotel, from, to);
    const bool lodge = booksFrom.has_value();
    addParties(answer, hotel, sum, lodge);
    answer.insert(u"types"_s, typesOf(hotel, sum));
    const QJsonArray buckets = lodge ? QJsonArray { 6200, 3400, 1800, 950 } : QJsonArray { 2500, 1400, 1200, 600 };
    double owed = 0;
    for (const QJsonValue &bucket : buckets)
        owed += bucket.toDouble();
    answer.insert(u"dues"_s, QJsonObject { { u"buckets"_s, buckets }, { u"total"_s, owed }, { u"guests"_s, lodge ? 6 : 4 } });
    // Tomorrow and the 29 nights after it, whatever period was asked for. The sum has its own loop
    // because sumOf stops at today and would give zero here.
    const QJsonArray coming = nightBars(hotel, today.addDays(1), today.addDays(30));
    Sum ahead;
    for (QDate day = today.addDays(1); day <= today.addDays(30); day = day.addDays(1))
        ahead.add(nightOf(hotel, day), hotel.rooms);
    answer.insert(u"books30"_s, QJsonObject { { u"nights"_s, ahead.sold }, { u"money"_s, ahead.earned }, { u"bars"_s, coming } });
    return answer;
}

} // namespace demo_dashboard

QJsonObject demoDashboard(const QJsonObject &setup, const QString &hotelId, const DemoDashboardAsk &ask, const QDate &today,
    const std::optional<QDate> &booksFrom)
{
    return demo_dashboard::build(setup, hotelId, ask, today, booksFrom);
}
