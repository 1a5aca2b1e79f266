/*
 * Turns the facts of a hotel into the JSON answer of each report, reading them and changing
 * nothing, so calls can come in any order. Reports on nights rest on figuresOn, which adds up
 * rooms and money of the live bookings holding a night; books, seasons, filled, filledMonth and
 * night share it and so agree with each other. Reports on takings go through paymentsIn, and those
 * on operators through partiesIn, which groups bookings by mobile or name. Sums of rupees run
 * through Paise. Spans include both their first and last day.
 */
#include "demo_reports.h"

#include "demo_booking_record.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace demo_booking;

// Inside the one namespace, so these parts stand apart from their namesakes in the other files.
namespace demo_reports {
namespace {

constexpr int nightsOnTheBooks = 30;
// A person's payments listed before "more".
constexpr qsizetype firstPayments = 50;

// These readers never fail: a missing key or a value of another type gives an empty string here
// and 0 in number(), so the sums and tests below need no checks of their own.
QString text(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toString(); }
double number(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toDouble(); }
QString ymd(const QDate &day) { return day.toString(u"yyyy-MM-dd"_s); }
// Cutting to ten characters drops a time of day, so "2025-06-18T21:40:00" reads as 18 June. Text
// that is no date gives an invalid QDate.
QDate dayOf(const QJsonValue &value) { return QDate::fromString(value.toString().left(10), u"yyyy-MM-dd"_s); }
// Keeps "nothing to say" apart from zero: no value becomes a JSON null, a value of 0 stays 0.
QJsonValue orNull(const std::optional<double> &value) { return value ? QJsonValue(*value) : QJsonValue(); }

// Money summed as the service sums it, in whole paise.
class Paise {
public:
    // Rounding happens as each amount is added, so binary fractions can't build up over many
    // additions: 0.1 and 0.2 are added as 10 and 20 paise and read back as 0.3. Negative amounts
    // work as well, and cancelled() relies on that.
    void add(double rupees) { paise += std::llround(rupees * 100); }
    double rupees() const { return double(paise) / 100; }

private:
    qint64 paise = 0;
};

// Both ends are included: 10 to 12 June gives three days. A span whose end lies before its start
// gives an empty list.
QList<QDate> daysOf(const DemoSpan &span)
{
    QList<QDate> days;
    for (QDate day = span.from; day <= span.to; day = day.addDays(1))
        days << day;
    return days;
}

// The financial year runs from 1 April to 31 March. 15 February 2025 belongs to the year that
// started on 1 April 2024, and 1 April 2025 starts its own.
QDate fyStartOf(const QDate &day) { return QDate(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1); }

bool isLive(const QJsonObject &booking) { return !isCancelled(booking); }

// The rooms that can be sold: those not under repair.
qint64 roomsToSell(const QJsonObject &setup)
{
    // The repair flag carries no dates, so this count is the one of this moment, and the reports
    // use it for past and coming nights alike.
    const QJsonArray rooms = setup.value(QLatin1String("rooms")).toArray();
    return std::count_if(rooms.begin(), rooms.end(), [](const QJsonValue &room) {
        return !room.toObject().value(QLatin1String("underRepair")).toBool();
    });
}

// The season of that night, as the setup orders them.
QJsonObject seasonOn(const QJsonObject &setup, const QDate &night)
{
    // The first season that covers the night wins, so where two overlap the order in the setup
    // decides. Both firstNight and lastNight belong to the season. A night outside them all gives
    // an empty object, which reads as an empty name and an undefined id.
    for (const QJsonValue &value : setup.value(QLatin1String("seasons")).toArray()) {
        const QJsonObject season = value.toObject();
        if (night >= dayOf(season.value(QLatin1String("firstNight"))) && night <= dayOf(season.value(QLatin1String("lastNight"))))
            return season;
    }
    return {};
}

// Goes by the booked length, not by when guests came or went.
bool holdsNight(const QJsonObject &booking, const QDate &night)
{
    // The day of leaving is not a night held: a check-in on 10 June with length 3 holds the nights
    // of 10, 11 and 12 June, but not 13 June.
    const QDate first = checkInDate(booking);
    return isLive(booking) && night >= first && night < first.addDays(booking.value(QLatin1String("length")).toInteger());
}

// The line's agreed rate that night, for one room.
double lineRateOn(const QJsonObject &line, const QDate &night)
{
    // Nights in a part are compared as text, so the day has to be written in the same yyyy-MM-dd
    // form.
    const QString day = ymd(night);
    // A part gives some nights of the line their own rate. With a line rate of 2000 and a part of
    // rate 2600 naming 2025-06-14, that night costs 2600 and the others 2000. The first part
    // naming the night wins.
    for (const QJsonValue &part : line.value(QLatin1String("parts")).toArray()) {
        if (part.toObject().value(QLatin1String("nights")).toArray().contains(day))
            return number(part.toObject(), "rate");
    }
    return number(line, "rate");
}

// Adds rate times rooms over the lines: two rooms at 2000 and one at 3500 make 7500. It does not
// ask whether the booking holds the night; figuresOn tests that first, and another caller would
// have to do the same.
double moneyOn(const QJsonObject &booking, const QDate &night)
{
    double money = 0;
    for (const QJsonValue &line : booking.value(QLatin1String("lines")).toArray())
        money += lineRateOn(line.toObject(), night) * double(line.toObject().value(QLatin1String("rooms")).toInteger());
    return money;
}

// The rate of a single room, from the first line with that type. A type the booking has no line
// for gives 0.
double rateOfType(const QJsonObject &booking, const QString &typeId, const QDate &night)
{
    for (const QJsonValue &line : booking.value(QLatin1String("lines")).toArray()) {
        if (text(line.toObject(), "roomTypeId") == typeId)
            return lineRateOn(line.toObject(), night);
    }
    return 0;
}

// Rooms times nights: three rooms for two nights are 6.
qint64 roomNights(const QJsonObject &booking)
{
    return roomsBooked(booking) * booking.value(QLatin1String("length")).toInteger();
}

// The room amount of the whole booking, not split by night. The operator reports therefore count a
// booking in full even when its nights reach beyond the span asked for.
double earnedOf(const QJsonObject &booking) { return number(booking.value(QLatin1String("money")).toObject(), "roomAmount"); }

QJsonArray staysOf(const QJsonObject &booking) { return booking.value(QLatin1String("stays")).toArray(); }

// The earliest arrival among the stays. No value means that no stay has a readable time of arrival
// yet, which guestRegister takes as "not arrived".
std::optional<QDateTime> firstIn(const QJsonObject &booking)
{
    std::optional<QDateTime> first;
    for (const QJsonValue &stay : staysOf(booking)) {
        const QDateTime in = timeOf(stay.toObject(), u"in"_s);
        if (in.isValid() && (!first || in < *first))
            first = in;
    }
    return first;
}

// True while at least one stay is open, so a booking with one guest gone and another still there
// is in. An open stay must carry "out" as a null: a missing key reads as undefined, for which
// isNull() is false. Without stays the answer is false.
bool isInNow(const QJsonObject &booking)
{
    const QJsonArray stays = staysOf(booking);
    return std::any_of(stays.begin(), stays.end(), [](const QJsonValue &stay) { return stay.toObject().value(QLatin1String("out")).isNull(); });
}

// Every guest has left.
bool isLeft(const QJsonObject &booking) { return !staysOf(booking).isEmpty() && !isInNow(booking); }

QList<QJsonObject> paymentsOf(const QJsonObject &booking)
{
    QList<QJsonObject> payments;
    for (const QJsonValue &payment : booking.value(QLatin1String("payments")).toArray())
        payments << payment.toObject();
    return payments;
}

// Payments moved between bookings (moved_in, moved_out) pass neither this test nor isRefund, which
// keeps them out of the takings. Only cancelled() looks at them.
bool isTaken(const QJsonObject &payment) { return text(payment, "kind") == u"taken"; }
bool isRefund(const QJsonObject &payment) { return text(payment, "kind") == u"refund"; }

// The booking's bills that stand, of that kind ("stay" or "charge").
QList<QJsonObject> billsOf(const DemoReportFacts &facts, const QString &bookingId, const QString &kind)
{
    // The order of facts.bills is kept, and guestRegister depends on it when it takes the last one
    // as the bill to show. Cancelled bills are left out, so they add to no due or total here.
    QList<QJsonObject> bills;
    for (const QJsonObject &bill : facts.bills) {
        if (text(bill, "bookingId") == bookingId && text(bill, "status") != u"cancelled" && text(bill, "kind") == kind)
            bills << bill;
    }
    return bills;
}

// Looked up by name because payments, bookings and bills record who acted by name, not by id. A
// name that is not in the team gives an empty object, so its role reads as empty text.
QJsonObject member(const DemoReportFacts &facts, const QString &name)
{
    for (const QJsonValue &value : facts.team) {
        if (text(value.toObject(), "name") == name)
            return value.toObject();
    }
    return {};
}

// value() on a missing key gives undefined, which would drop the key from the answer. The null
// keeps it there.
QJsonValue idOrNull(const QJsonObject &member)
{
    return member.contains(QLatin1String("id")) ? member.value(QLatin1String("id")) : QJsonValue();
}

// Each night's rooms booked and money, over live bookings.
struct NightFigures {
    // Counts rooms, not bookings: one booking of four rooms adds 4.
    qint64 booked = 0;
    Paise money;
};

// Goes through the hotel's whole list of bookings for one night, so a report over a span repeats
// that for each of its nights. Cancelled bookings drop out in holdsNight.
NightFigures figuresOn(const DemoReportFacts &facts, const QDate &night)
{
    NightFigures figures;
    for (const QJsonObject &booking : facts.bookings) {
        if (holdsNight(booking, night)) {
            figures.booked += roomsBooked(booking);
            figures.money.add(moneyOn(booking, night));
        }
    }
    return figures;
}

// The part of a night's row that needs no stays. filledMonth adds arrivals, departures and repairs
// to it.
QJsonObject nightFigures(const DemoReportFacts &facts, const QDate &night)
{
    const NightFigures figures = figuresOn(facts, night);
    return { { u"date"_s, ymd(night) }, { u"sold"_s, figures.booked }, { u"avail"_s, roomsToSell(facts.setup) },
        { u"earned"_s, figures.money.rupees() }, { u"season"_s, text(seasonOn(facts.setup, night), "name") } };
}

// What a party is known by: its mobile, else its name.
QString partyKey(const QJsonObject &booking)
{
    // The prefixes keep the two sorts of key apart, so a name that looks like a number can't fall
    // in with a mobile. The key goes out in the rows of operators() and comes back as the one
    // operatorOf() searches for.
    const QString mobile = text(booking, "mobile");
    return mobile.isEmpty() ? u"n:"_s + text(booking, "name") : u"m:"_s + mobile;
}

// Holds at least one booking when it comes from partiesIn, and operatorOf counts on that when it
// takes the last one.
struct Party {
    QString key;
    QList<QJsonObject> bookings;
};

// The parties of the bookings made in the span, in the order first met.
QList<Party> partiesIn(const DemoReportFacts &facts, const DemoSpan &span)
{
    QList<Party> parties;
    // Keeps each party's index, not a pointer to it, since the list may move its elements as it
    // grows.
    QHash<QString, qsizetype> at;
    for (const QJsonObject &booking : facts.bookings) {
        // The day the booking was made decides, not the stay: one made in June for December counts
        // in June.
        if (!span.holds(timeOf(booking, u"bookedAt"_s).date()))
            continue;
        const QString key = partyKey(booking);
        if (!at.contains(key)) {
            at.insert(key, parties.size());
            parties << Party { key, {} };
        }
        parties[at.value(key)].bookings << booking;
    }
    return parties;
}

// A name with Tours, Travels, Holidays and the like, a GSTIN on a bill, or three bookings or more
// with ten rooms or more in all.
bool isOperator(const DemoReportFacts &facts, const Party &party)
{
    // The word boundaries matter: "Sunrise Travels" matches, while the name "Tripathi" does not,
    // although it begins with "trip". Kept static so the pattern is built once and not for each
    // party.
    static const QRegularExpression trade(u"\\b(tours?|travels?|holidays?|trips?|tourism)\\b"_s,
        QRegularExpression::CaseInsensitiveOption);
    qint64 live = 0;
    qint64 rooms = 0;
    // A name or a GSTIN settles the matter at once, and for these two signs a cancelled booking
    // counts as well. The totals below take live bookings alone.
    for (const QJsonObject &booking : party.bookings) {
        if (trade.match(text(booking, "name")).hasMatch())
            return true;
        for (const QJsonObject &bill : billsOf(facts, idOf(booking), u"stay"_s)) {
            if (!text(bill, "guestGstin").isEmpty())
                return true;
        }
        if (isLive(booking)) {
            ++live;
            rooms += roomsBooked(booking);
        }
    }
    // Both limits must be reached. Live bookings of 4, 4 and 2 rooms make an operator; four
    // bookings of 2 rooms do not, having only 8 rooms in all.
    return live >= 3 && rooms >= 10;
}

// No value means that there is no standing stay bill at all, while 0 means that there are bills
// and they are paid. The sum therefore starts unset and begins with the first bill found.
std::optional<double> dueOf(const DemoReportFacts &facts, const QList<QJsonObject> &bookings)
{
    std::optional<Paise> due;
    for (const QJsonObject &booking : bookings) {
        for (const QJsonObject &bill : billsOf(facts, idOf(booking), u"stay"_s)) {
            if (!due)
                due = Paise();
            due->add(number(bill, "due"));
        }
    }
    return due ? std::optional<double>(due->rupees()) : std::nullopt;
}

// Serves a single party as well as the pool of everyone else, so the list may hold bookings of
// many people or be empty.
QJsonObject partyJson(const DemoReportFacts &facts, const QString &key, const QList<QJsonObject> &bookings)
{
    qint64 count = 0;
    qint64 nights = 0;
    Paise earned;
    std::optional<QJsonObject> last;
    // Every booking brought counts; a cancelled one earned nothing.
    for (const QJsonObject &booking : bookings) {
        ++count;
        if (!isLive(booking))
            continue;
        nights += roomNights(booking);
        earned.add(earnedOf(booking));
        // The latest check-in among live bookings gives the last visit, which may still lie ahead.
        // Of two on the same day the one met first stays.
        if (!last || checkInDate(booking) > checkInDate(*last))
            last = booking;
    }
    // The name and mobile come from the last booking in the list, even a cancelled one. An empty
    // list gives empty text here.
    const QJsonObject named = bookings.isEmpty() ? QJsonObject() : bookings.constLast();
    QJsonObject party { { u"key"_s, key }, { u"name"_s, text(named, "name") }, { u"mobile"_s, text(named, "mobile") },
        { u"bookings"_s, count }, { u"nights"_s, nights }, { u"earned"_s, earned.rupees() },
        { u"due"_s, orNull(dueOf(facts, bookings)) } };
    // Null when the party has no live booking.
    party.insert(u"lastIn"_s, last ? last->value(QLatin1String("checkIn")) : QJsonValue());
    party.insert(u"lastOut"_s, last ? last->value(QLatin1String("checkOut")) : QJsonValue());
    return party;
}

} // namespace

// One entry for each room the booking has been given, so rooms booked but not yet assigned are
// missing from it.
QStringList roomNumbers(const QJsonObject &booking)
{
    QStringList numbers;
    for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
        numbers << text(room.toObject(), "number");
    return numbers;
}

// The order of the tests carries the meaning. A cancelled booking is cancelled whatever else it
// holds, and the date is looked at only when there are no stays. With today 18 June, a check-in of
// 18 June without stays is still "coming", one of 17 June is "noshow".
QString stateOf(const QJsonObject &booking, const QDate &today)
{
    if (isCancelled(booking))
        return u"cancelled"_s;
    if (isInNow(booking))
        return u"in"_s;
    if (isLeft(booking))
        return u"left"_s;
    return checkInDate(booking) >= today ? u"coming"_s : u"noshow"_s;
}

// Takings and refunds whose day of payment lies in the span, each with its booking. An empty "by"
// takes in everybody; otherwise the name must match exactly.
QList<std::pair<QJsonObject, QJsonObject>> paymentsIn(const DemoReportFacts &facts, const DemoSpan &span, const QString &by)
{
    QList<std::pair<QJsonObject, QJsonObject>> found;
    for (const QJsonObject &booking : facts.bookings) {
        for (const QJsonObject &payment : paymentsOf(booking)) {
            if ((isTaken(payment) || isRefund(payment)) && span.holds(timeOf(payment, u"takenAt"_s).date())
                && (by.isEmpty() || text(payment, "takenBy") == by))
                found << std::pair { payment, booking };
        }
    }
    // Oldest first across all bookings. Stable, so payments of the same moment keep the order of
    // the bookings. money() lists people in the order this gives, and person() shows the first
    // ones from here.
    std::stable_sort(found.begin(), found.end(),
        [](const auto &a, const auto &b) { return timeOf(a.first, u"takenAt"_s) < timeOf(b.first, u"takenAt"_s); });
    return found;
}

// The sum of what was taken as advance. Refunds are not subtracted, nor is money moved in from
// another booking added.
double advanceOf(const QJsonObject &booking)
{
    Paise advance;
    for (const QJsonObject &payment : paymentsOf(booking)) {
        if (isTaken(payment) && payment.value(QLatin1String("advance")).toBool())
            advance.add(number(payment, "amount"));
    }
    return advance.rupees();
}

QJsonObject books(const DemoReportFacts &facts)
{
    // Today is the first of the 30 nights, so the span ends 29 days later: from 1 June it runs to
    // 30 June.
    const DemoSpan span { facts.today(), facts.today().addDays(nightsOnTheBooks - 1) };
    QJsonArray nights;
    for (const QDate &night : daysOf(span)) {
        const NightFigures figures = figuresOn(facts, night);
        nights << QJsonObject { { u"date"_s, ymd(night) }, { u"booked"_s, figures.booked },
            { u"avail"_s, roomsToSell(facts.setup) }, { u"money"_s, figures.money.rupees() },
            { u"season"_s, text(seasonOn(facts.setup, night), "name") } };
    }
    return { { u"span"_s, span.json() }, { u"nights"_s, nights } };
}

QJsonObject seasons(const DemoReportFacts &facts, const DemoSpan &span)
{
    // One row of the answer: a season, or the nights outside any season.
    struct Cut {
        QJsonValue id;
        QString name;
        QList<QDate> nights;
        qint64 sold = 0;
        qint64 avail = 0;
        Paise earned;
    };
    QList<Cut> cuts;
    for (const QJsonValue &season : facts.setup.value(QLatin1String("seasons")).toArray())
        cuts << Cut { season.toObject().value(QLatin1String("id")), text(season.toObject(), "name") };
    // Nights without a season get a row of their own with a null id. It comes last in the list,
    // and so in the answer.
    cuts << Cut { QJsonValue(), u"Normal nights"_s };
    for (const QDate &night : daysOf(span)) {
        const QJsonValue id = seasonOn(facts.setup, night).value(QLatin1String("id"));
        // An undefined id and a null one are not equal in Qt, so a night without a season is
        // turned to null to find the row above. The result is used without a check because a row
        // is bound to match: the rows were made from the same seasons that seasonOn reads, plus
        // the one with the null id.
        Cut &cut = *std::find_if(cuts.begin(), cuts.end(), [&id](const Cut &c) { return c.id == (id.isUndefined() ? QJsonValue() : id); });
        const NightFigures figures = figuresOn(facts, night);
        cut.nights << night;
        cut.sold += figures.booked;
        cut.avail += roomsToSell(facts.setup);
        cut.earned.add(figures.money.rupees());
    }
    QJsonArray rows;
    for (const Cut &cut : cuts) {
        // A season with no night in the span is left out.
        if (cut.nights.isEmpty())
            continue;
        QJsonArray runs;
        // Joins neighbouring nights into runs, which works because daysOf gave them in ascending
        // order. The nights 1, 2, 3, 10 and 11 June give two runs: from start 0 the end moves to
        // index 2, making 1 to 3 June, then start 3 gives 10 to 11 June.
        for (qsizetype start = 0; start < cut.nights.size();) {
            qsizetype end = start;
            while (end + 1 < cut.nights.size() && cut.nights[end].daysTo(cut.nights[end + 1]) == 1)
                ++end;
            runs << DemoSpan { cut.nights[start], cut.nights[end] }.json();
            start = end + 1;
        }
        rows << QJsonObject { { u"id"_s, cut.id }, { u"name"_s, cut.name }, { u"runs"_s, runs },
            { u"nights"_s, cut.nights.size() }, { u"sold"_s, cut.sold }, { u"avail"_s, cut.avail },
            { u"earned"_s, cut.earned.rupees() } };
    }
    QJsonObject answer { { u"span"_s, span.json() }, { u"rows"_s, rows }, { u"next"_s, QJsonValue() } };
    // The next season is counted from today, whatever span was asked for. One that begins today
    // has already begun and does not qualify; of the later ones the earliest first night wins.
    std::optional<QJsonObject> next;
    for (const QJsonValue &value : facts.setup.value(QLatin1String("seasons")).toArray()) {
        const QDate first = dayOf(value.toObject().value(QLatin1String("firstNight")));
        if (first > facts.today() && (!next || first < dayOf(next->value(QLatin1String("firstNight")))))
            next = value.toObject();
    }
    if (next)
        answer.insert(u"next"_s, QJsonObject { { u"name"_s, text(*next, "name") },
                                     { u"first"_s, ymd(dayOf(next->value(QLatin1String("firstNight")))) },
                                     { u"last"_s, ymd(dayOf(next->value(QLatin1String("lastNight")))) } });
    return answer;
}

// The year is named by its April: 2024 stands for April 2024 to March 2025.
QJsonObject filled(const DemoReportFacts &facts, std::optional<int> fy)
{
    const int year = fy.value_or(fyStartOf(facts.today()).year());
    QJsonArray months;
    // Stops at the month of today, so months ahead are missing from the answer and a year that
    // lies wholly ahead has an empty list.
    for (QDate month(year, 4, 1); month < QDate(year + 1, 4, 1) && month <= facts.today(); month = month.addMonths(1)) {
        // The running month is cut off at today. On 18 June it covers 18 nights, and the rooms
        // available are counted for those 18 alone, so sold and available stay comparable.
        const QDate last = std::min(month.addMonths(1).addDays(-1), facts.today());
        qint64 sold = 0;
        qint64 avail = 0;
        Paise earned;
        for (const QDate &night : daysOf({ month, last })) {
            const NightFigures figures = figuresOn(facts, night);
            sold += figures.booked;
            avail += roomsToSell(facts.setup);
            earned.add(figures.money.rupees());
        }
        // soFar marks the month whose last counted night is today, also when today is the final
        // day of that month.
        months << QJsonObject { { u"month"_s, month.toString(u"yyyy-MM"_s) }, { u"sold"_s, sold }, { u"avail"_s, avail },
            { u"earned"_s, earned.rupees() }, { u"soFar"_s, last == facts.today() } };
    }
    // The current year is put in beforehand so that there is something to choose even in a hotel
    // without bookings. Others are added where a live booking had its check-in on or before today.
    QSet<int> withData { fyStartOf(facts.today()).year() };
    for (const QJsonObject &booking : facts.bookings) {
        if (isLive(booking) && checkInDate(booking) <= facts.today())
            withData.insert(fyStartOf(checkInDate(booking)).year());
    }
    // A QSet has no fixed order, so the years are sorted before they go out.
    QList<int> years(withData.begin(), withData.end());
    std::sort(years.begin(), years.end());
    QJsonArray yearList;
    for (const int each : years)
        yearList << each;
    // The span names the full year, even where the months stop at today.
    return { { u"fy"_s, year }, { u"span"_s, DemoSpan { QDate(year, 4, 1), QDate(year + 1, 3, 31) }.json() },
        { u"months"_s, months }, { u"years"_s, yearList } };
}

QJsonObject filledMonth(const DemoReportFacts &facts, const QDate &month)
{
    const QDate first(month.year(), month.month(), 1);
    const QDate end = first.addMonths(1).addDays(-1);
    QJsonArray nights;
    // Nights up to and including today get a row; the rest of the month is summed up in "ahead". A
    // month that has not begun gives no rows.
    for (QDate night = first; night <= std::min(end, facts.today()); night = night.addDays(1)) {
        QJsonObject row = nightFigures(facts, night);
        qint64 arrived = 0;
        qint64 left = 0;
        for (const QJsonObject &booking : facts.bookings) {
            for (const QJsonValue &stay : staysOf(booking)) {
                // Counts stays and not bookings, so a booking with three stays that began that day
                // adds 3.
                arrived += timeOf(stay.toObject(), u"in"_s).date() == night ? 1 : 0;
                left += timeOf(stay.toObject(), u"out"_s).date() == night ? 1 : 0;
            }
        }
        QJsonArray repair;
        for (const QJsonValue &room : facts.setup.value(QLatin1String("rooms")).toArray()) {
            // The setup knows just the present state of a room, so rooms under repair are named on
            // today's row and the earlier rows get an empty list.
            if (night == facts.today() && room.toObject().value(QLatin1String("underRepair")).toBool())
                repair << room.toObject().value(QLatin1String("number"));
        }
        row.insert(u"arrived"_s, arrived);
        row.insert(u"left"_s, left);
        row.insert(u"repair"_s, repair);
        row.insert(u"state"_s, night == facts.today() ? u"now"_s : u"past"_s);
        nights << row;
    }
    QJsonObject answer { { u"month"_s, first.toString(u"yyyy-MM"_s) }, { u"nights"_s, nights }, { u"ahead"_s, QJsonValue() } };
    if (end > facts.today()) {
        // Begins tomorrow within the running month and on the first for a later one. With today 18
        // June, June gives 19 to 30 June and July the whole month. On the last day of a month
        // nothing lies ahead and the null stays.
        const DemoSpan ahead { std::max(first, facts.today().addDays(1)), end };
        qint64 booked = 0;
        Paise money;
        for (const QDate &night : daysOf(ahead)) {
            const NightFigures figures = figuresOn(facts, night);
            booked += figures.booked;
            money.add(figures.money.rupees());
        }
        // "nights" is the number of rooms booked summed over the nights: four rooms on each of two
        // nights give 8.
        answer.insert(u"ahead"_s, QJsonObject { { u"from"_s, ymd(ahead.from) }, { u"to"_s, ymd(ahead.to) },
                                      { u"nights"_s, booked }, { u"money"_s, money.rupees() } });
    }
    return answer;
}

QJsonObject night(const DemoReportFacts &facts, const QDate &date)
{
    const NightFigures figures = figuresOn(facts, date);
    const QString season = text(seasonOn(facts.setup, date), "name");
    // Builds a row for a numbered room and for one that is still to be assigned. The latter comes
    // with an empty roomId and number.
    const auto roomRow = [&](const QString &roomId, const QString &number, const QString &typeId, const QJsonObject &booking) {
        QJsonObject row { { u"roomId"_s, roomId }, { u"number"_s, number },
            { u"type"_s, text(typeIn(facts.setup, typeId), "name") }, { u"season"_s, season } };
        // An empty booking stands for "nobody holds this room". Repair is told for today alone, so
        // on another date the room shows as free.
        if (booking.isEmpty()) {
            const bool repair = date == facts.today() && roomIn(facts.setup, roomId).value(QLatin1String("underRepair")).toBool();
            row.insert(u"state"_s, repair ? u"repair"_s : u"free"_s);
            return row;
        }
        // Without a room number nobody can have entered, so such a row can't become "in".
        const bool entered = !roomId.isEmpty() && enteredRoom(booking, roomId);
        // A past night is "stayed" for whoever held the room. From today on, a room counts as "in"
        // if it was entered and the booking still has an open stay; otherwise it is "coming".
        row.insert(u"state"_s, date < facts.today() ? u"stayed"_s : entered && isInNow(booking) ? u"in"_s : u"coming"_s);
        row.insert(u"bookingId"_s, idOf(booking));
        row.insert(u"bookingNo"_s, booking.value(QLatin1String("number")));
        row.insert(u"guest"_s, text(booking, "name"));
        row.insert(u"mobile"_s, text(booking, "mobile"));
        // The party consists of this one booking, so a name or a GSTIN decides here; the rule of
        // three bookings can't be met.
        row.insert(u"operator"_s, isOperator(facts, Party { partyKey(booking), { booking } }));
        row.insert(u"rate"_s, rateOfType(booking, typeId, date));
        return row;
    };
    QJsonArray rooms;
    // The bookings of that night are picked out once, so that the search for each room runs over
    // these few and not over the whole list.
    QList<QJsonObject> holding;
    for (const QJsonObject &booking : facts.bookings) {
        if (holdsNight(booking, date))
            holding << booking;
    }
    for (const QJsonValue &value : facts.setup.value(QLatin1String("rooms")).toArray()) {
        const QJsonObject room = value.toObject();
        const QString roomId = text(room, "id");
        // The first booking found with the room takes the row, so each room of the setup appears
        // once.
        const auto holder = std::find_if(holding.cbegin(), holding.cend(), [&](const QJsonObject &b) { return hasRoom(b, roomId); });
        rooms << roomRow(roomId, text(room, "number"), text(room, "roomTypeId"), holder == holding.cend() ? QJsonObject() : *holder);
    }
    // Rooms booked but not given a number yet.
    for (const QJsonObject &booking : holding) {
        for (const QJsonValue &line : booking.value(QLatin1String("lines")).toArray()) {
            const QString typeId = text(line.toObject(), "roomTypeId");
            qint64 numbered = 0;
            for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
                numbered += text(room.toObject(), "roomTypeId") == typeId ? 1 : 0;
            // Adds a row for each room of the line that has no number yet. With 3 rooms booked and
            // 1 assigned, n runs over 1 and 2 and gives two rows. If as many are assigned as
            // booked, the loop does not run.
            for (qint64 n = numbered; n < line.toObject().value(QLatin1String("rooms")).toInteger(); ++n)
                rooms << roomRow(QString(), QString(), typeId, booking);
        }
    }
    return { { u"date"_s, ymd(date) }, { u"season"_s, season }, { u"sold"_s, figures.booked },
        { u"avail"_s, roomsToSell(facts.setup) }, { u"earned"_s, figures.money.rupees() }, { u"rooms"_s, rooms } };
}

// Looks at the hotel's present rooms one by one. A room counts as sold on a night when a live
// booking that holds the night has it assigned; rooms booked but not assigned do not show up here.
QJsonObject rooms(const DemoReportFacts &facts, const DemoSpan &span)
{
    QJsonArray list;
    const QList<QDate> days = daysOf(span);
    for (const QJsonValue &value : facts.setup.value(QLatin1String("rooms")).toArray()) {
        const QJsonObject room = value.toObject();
        const QString roomId = text(room, "id");
        qint64 sold = 0;
        Paise earned;
        for (const QDate &night : days) {
            for (const QJsonObject &booking : facts.bookings) {
                if (holdsNight(booking, night) && hasRoom(booking, roomId)) {
                    ++sold;
                    earned.add(rateOfType(booking, text(room, "roomTypeId"), night));
                }
            }
        }
        // Repair is known from today on, so the nights from today to the end of the span count as
        // lost, if today lies in it. For 10 to 20 June with today 18 June that is 3 nights, which
        // leaves 8 of the 11 available.
        const qint64 repair = room.value(QLatin1String("underRepair")).toBool() && span.holds(facts.today())
            ? facts.today().daysTo(span.to) + 1 : 0;
        list << QJsonObject { { u"id"_s, roomId }, { u"number"_s, text(room, "number") },
            { u"type"_s, text(typeIn(facts.setup, text(room, "roomTypeId")), "name") }, { u"removed"_s, false },
            { u"sold"_s, sold }, { u"avail"_s, qint64(days.size()) - repair }, { u"earned"_s, earned.rupees() },
            { u"repair"_s, repair } };
    }
    return { { u"span"_s, span.json() }, { u"rooms"_s, list } };
}

QJsonObject money(const DemoReportFacts &facts, const DemoSpan &span)
{
    // The takings of one name. Refunds gather in "back" and do not lower the total.
    struct Taker {
        QString name;
        QHash<QString, Paise> byMode;
        Paise back;
        Paise total;
        qint64 times = 0;
    };
    QList<Taker> takers;
    QStringList modes;
    for (const auto &[payment, booking] : paymentsIn(facts, span, {})) {
        const QString name = text(payment, "takenBy");
        auto taker = std::find_if(takers.begin(), takers.end(), [&name](const Taker &t) { return t.name == name; });
        // A new name joins at the end, so people are listed in the order of their first payment or
        // refund in the span. insert() gives back an iterator to the new element; the old one is
        // no longer valid once the list has changed.
        if (taker == takers.end())
            taker = takers.insert(takers.end(), Taker { name });
        // The kind tells the direction, so the sign of the stored amount is dropped.
        const double amount = std::abs(number(payment, "amount"));
        // A refund touches neither modes nor times. Someone who took 5000 in cash and paid back
        // 1000 has total 5000, back 1000 and times 1.
        if (isRefund(payment)) {
            taker->back.add(amount);
            continue;
        }
        const QString mode = text(payment, "mode");
        if (!modes.contains(mode))
            modes << mode;
        taker->byMode[mode].add(amount);
        taker->total.add(amount);
        ++taker->times;
    }
    const QStringList order { u"cash"_s, u"upi"_s, u"card"_s, u"bank"_s };
    // Cash, UPI, card and bank come in this fixed order. A mode outside the list gets position 4
    // and so follows them; the stable sort keeps several of these in the order first met.
    std::stable_sort(modes.begin(), modes.end(), [&order](const QString &a, const QString &b) {
        return (order.contains(a) ? order.indexOf(a) : order.size()) < (order.contains(b) ? order.indexOf(b) : order.size());
    });
    QJsonArray people;
    for (const Taker &taker : takers) {
        QJsonArray byMode;
        // Walks the sorted modes, not the hash, whose order is arbitrary, so the amounts of each
        // person come in the same order.
        for (const QString &mode : modes) {
            if (taker.byMode.contains(mode))
                byMode << QJsonObject { { u"mode"_s, mode }, { u"amount"_s, taker.byMode.value(mode).rupees() } };
        }
        // Takings under a name that is not in the team stay in the report, with a null userId and
        // an empty role.
        const QJsonObject who = member(facts, taker.name);
        people << QJsonObject { { u"userId"_s, idOrNull(who) }, { u"name"_s, taker.name }, { u"role"_s, text(who, "roleName") },
            { u"byMode"_s, byMode }, { u"back"_s, taker.back.rupees() }, { u"total"_s, taker.total.rupees() },
            { u"times"_s, taker.times } };
    }
    return { { u"span"_s, span.json() }, { u"people"_s, people }, { u"modes"_s, QJsonArray::fromStringList(modes) } };
}

// The route gives an id but payments carry names, so the id is first turned into a name through
// the team. An id that is not found there gives no value, which the route answers as not found.
std::optional<QJsonObject> person(const DemoReportFacts &facts, const DemoSpan &span, const QString &userId, bool all)
{
    QString name;
    for (const QJsonValue &value : facts.team) {
        if (text(value.toObject(), "id") == userId)
            name = text(value.toObject(), "name");
    }
    if (name.isEmpty())
        return std::nullopt;
    QJsonArray items;
    qint64 count = 0;
    Paise total;
    Paise back;
    for (const auto &[payment, booking] : paymentsIn(facts, span, name)) {
        const double amount = std::abs(number(payment, "amount"));
        (isRefund(payment) ? back : total).add(amount);
        // The sums and the count are taken before the limit is tested, and the limit skips the
        // item without leaving the loop. So they cover the whole span even when just the first 50
        // are listed.
        count += isRefund(payment) ? 0 : 1;
        if (!all && items.size() >= firstPayments)
            continue;
        // The two kinds use the same word differently: money taken has vType "receipt" and kind
        // "payment", a refund has vType "payment" and kind "refund".
        items << QJsonObject { { u"id"_s, payment.value(QLatin1String("id")) }, { u"at"_s, payment.value(QLatin1String("takenAt")) },
            { u"vType"_s, isRefund(payment) ? u"payment"_s : u"receipt"_s }, { u"vNo"_s, QString() },
            { u"guest"_s, text(booking, "name") }, { u"bookingId"_s, idOf(booking) },
            { u"bookingNo"_s, booking.value(QLatin1String("number")) }, { u"mode"_s, text(payment, "mode") },
            { u"amount"_s, amount }, { u"kind"_s, isRefund(payment) ? u"refund"_s : u"payment"_s } };
    }
    // "more" goes by payments and refunds together, as the list does, while "count" leaves refunds
    // out. With 49 payments and 2 refunds the count is 49, yet there is more to show.
    return QJsonObject { { u"userId"_s, userId }, { u"name"_s, name }, { u"span"_s, span.json() }, { u"items"_s, items },
        { u"count"_s, count }, { u"total"_s, total.rupees() }, { u"back"_s, back.rupees() },
        { u"more"_s, !all && paymentsIn(facts, span, name).size() > firstPayments } };
}

QJsonObject operators(const DemoReportFacts &facts, const DemoSpan &span)
{
    QJsonArray rows;
    QList<QJsonObject> others;
    for (const Party &party : partiesIn(facts, span)) {
        if (isOperator(facts, party))
            rows << partyJson(facts, party.key, party.bookings);
        else
            others << party.bookings;
    }
    // The pool is summed like a party of its own. partyJson would name it after its last booking,
    // so the name and mobile are replaced afterwards.
    QJsonObject everyoneElse = partyJson(facts, u"others"_s, others);
    everyoneElse.insert(u"name"_s, u"Everyone else"_s);
    everyoneElse.insert(u"mobile"_s, QString());
    return { { u"span"_s, span.json() }, { u"rows"_s, rows }, { u"others"_s, everyoneElse } };
}

// Takes a key as given out by operators(), together with the same span, since a party is found
// only through bookings made within it. It does not ask isOperator. The key "others" finds
// nothing, because real keys begin with "m:" or "n:".
std::optional<QJsonObject> operatorOf(const DemoReportFacts &facts, const DemoSpan &span, const QString &key)
{
    const QList<Party> parties = partiesIn(facts, span);
    const auto party = std::find_if(parties.cbegin(), parties.cend(), [&key](const Party &p) { return p.key == key; });
    if (party == parties.cend())
        return std::nullopt;
    QJsonArray bookings;
    for (const QJsonObject &booking : party->bookings) {
        // Cancelled bookings are listed too, but with 0 nights and 0 earned, in line with the sums
        // in partyJson.
        bookings << QJsonObject { { u"bookingId"_s, idOf(booking) }, { u"number"_s, booking.value(QLatin1String("number")) },
            { u"in"_s, booking.value(QLatin1String("checkIn")) }, { u"out"_s, booking.value(QLatin1String("checkOut")) },
            { u"rooms"_s, roomsBooked(booking) }, { u"nights"_s, isLive(booking) ? roomNights(booking) : 0 },
            { u"earned"_s, isLive(booking) ? earnedOf(booking) : 0 }, { u"state"_s, stateOf(booking, facts.today()) } };
    }
    const QJsonObject named = party->bookings.constLast();
    return QJsonObject { { u"key"_s, key }, { u"name"_s, text(named, "name") }, { u"mobile"_s, text(named, "mobile") },
        { u"span"_s, span.json() }, { u"bookings"_s, bookings }, { u"due"_s, orNull(dueOf(facts, party->bookings)) } };
}

QJsonObject cancelled(const DemoReportFacts &facts, const DemoSpan &span)
{
    QJsonArray rows;
    for (const QJsonObject &booking : facts.bookings) {
        // The day of cancelling decides, whenever the stay would have been.
        if (!isCancelled(booking) || !span.holds(timeOf(booking, u"cancelledAt"_s).date()))
            continue;
        Paise advance;
        Paise back;
        Paise moved;
        Paise kept;
        QJsonArray movedTo;
        for (const QJsonObject &payment : paymentsOf(booking)) {
            const QString kind = text(payment, "kind");
            const double amount = std::abs(number(payment, "amount"));
            // Money moved in from another booking counts as advance, just like money taken for
            // this one.
            if (kind == u"taken" || kind == u"moved_in")
                advance.add(amount);
            else if (kind == u"refund")
                back.add(amount);
            else if (kind == u"moved_out") {
                moved.add(amount);
                // One entry for each payment moved out, so a booking that received two of them is
                // named twice.
                movedTo << payment.value(QLatin1String("otherBooking"));
            }
        }
        // What the hotel kept is read from the standing charge bills, not from the payments.
        for (const QJsonObject &bill : billsOf(facts, idOf(booking), u"charge"_s))
            kept.add(number(bill, "total"));
        Paise held;
        // What is left of the advance without a settled use: 10000 paid, 4000 given back, 3000
        // kept and 2000 moved leave 1000 held. Going through Paise rounds off what the subtraction
        // of doubles may leave behind. A result below zero is shown as 0 in the row.
        held.add(advance.rupees() - back.rupees() - kept.rupees() - moved.rupees());
        rows << QJsonObject { { u"bookingId"_s, idOf(booking) }, { u"number"_s, booking.value(QLatin1String("number")) },
            { u"guest"_s, text(booking, "name") }, { u"mobile"_s, text(booking, "mobile") },
            { u"in"_s, booking.value(QLatin1String("checkIn")) }, { u"out"_s, booking.value(QLatin1String("checkOut")) },
            { u"rooms"_s, roomsBooked(booking) }, { u"cancelledAt"_s, booking.value(QLatin1String("cancelledAt")) },
            { u"by"_s, text(booking, "cancelledBy") }, { u"reason"_s, text(booking, "cancelReason") },
            { u"note"_s, text(booking, "cancelNote") }, { u"advance"_s, advance.rupees() }, { u"back"_s, back.rupees() },
            { u"kept"_s, kept.rupees() }, { u"moved"_s, moved.rupees() }, { u"movedTo"_s, movedTo },
            { u"held"_s, std::max(0.0, held.rupees()) } };
    }
    return { { u"span"_s, span.json() }, { u"rows"_s, rows } };
}

QJsonObject guestRegister(const DemoReportFacts &facts, const DemoSpan &span)
{
    // The stays whose guests arrived on a day of the span, as the police register takes them.
    QList<std::pair<QDateTime, QJsonObject>> stays;
    for (const QJsonObject &booking : facts.bookings) {
        const std::optional<QDateTime> in = firstIn(booking);
        // A booking needs a recorded arrival to be listed. Its check-in date is what the span is
        // tested against, and the time of the first arrival sets the order.
        if (in && span.holds(checkInDate(booking)))
            stays << std::pair { *in, booking };
    }
    std::stable_sort(stays.begin(), stays.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QJsonArray rows;
    for (const auto &[in, booking] : stays) {
        const QList<QJsonObject> bills = billsOf(facts, idOf(booking), u"stay"_s);
        qint64 idDue = 0;
        // Counts the booking's rooms with ids still due, asked through the function in the facts.
        // Once everybody has left the count is 0.
        for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
            idDue += isInNow(booking) && facts.idDue(text(room.toObject(), "id")) ? 1 : 0;
        // "out" stays null until the last guest has gone, as the check-out date is just a plan
        // before that. The address comes from the last standing stay bill and is empty without
        // one.
        QJsonObject row { { u"bookingId"_s, idOf(booking) }, { u"number"_s, booking.value(QLatin1String("number")) },
            { u"in"_s, timeText(in) }, { u"out"_s, isLeft(booking) ? booking.value(QLatin1String("checkOut")) : QJsonValue() },
            { u"nights"_s, booking.value(QLatin1String("length")) }, { u"kind"_s, text(booking, "kind") },
            { u"guest"_s, text(booking, "name") }, { u"mobile"_s, text(booking, "mobile") },
            { u"from"_s, bills.isEmpty() ? QString() : text(bills.constLast(), "address") },
            { u"rooms"_s, QJsonArray::fromStringList(roomNumbers(booking)) }, { u"adults"_s, booking.value(QLatin1String("adults")) },
            { u"children"_s, booking.value(QLatin1String("children")) }, { u"idDue"_s, idDue },
            { u"advance"_s, advanceOf(booking) }, { u"inNow"_s, isInNow(booking) }, { u"walkIn"_s, booking.value(QLatin1String("walkIn")) } };
        // Null for the bill and the due says that no bill has been made, which a 0 would not tell
        // from a settled one.
        row.insert(u"bill"_s, bills.isEmpty() ? QJsonValue() : QJsonValue(number(bills.constLast(), "total")));
        row.insert(u"due"_s, bills.isEmpty() ? QJsonValue() : QJsonValue(number(bills.constLast(), "due")));
        rows << row;
    }
    return { { u"span"_s, span.json() }, { u"rows"_s, rows } };
}

QJsonObject work(const DemoReportFacts &facts, const DemoSpan &span)
{
    // The counters of one person; count() below is told which of them to raise.
    struct Did {
        qint64 bookings = 0, checkedIn = 0, checkedOut = 0, bills = 0, moneyTimes = 0, expenses = 0;
    };
    QStringList names;
    QHash<QString, Did> did;
    // Takes a pointer to a member, so one lambda serves all six counters. Work without a name is
    // passed over. A name outside the team is added after the team's names, and did[name] starts a
    // new person at zero.
    const auto count = [&](const QString &name, qint64 Did::*what) {
        if (name.isEmpty())
            return;
        if (!names.contains(name))
            names << name;
        ++(did[name].*what);
    };
    // The team goes in first to set the order of the rows. Those who did nothing are dropped again
    // further down.
    for (const QJsonValue &value : facts.team)
        names << text(value.toObject(), "name");
    for (const QJsonObject &booking : facts.bookings) {
        if (span.holds(timeOf(booking, u"bookedAt"_s).date()))
            count(text(booking, "bookedBy"), &Did::bookings);
        for (const QJsonValue &stay : staysOf(booking)) {
            if (span.holds(timeOf(stay.toObject(), u"in"_s).date()))
                count(text(stay.toObject(), "inBy"), &Did::checkedIn);
            // A stay that ended for another reason than a check-out is not counted as one.
            if (span.holds(timeOf(stay.toObject(), u"out"_s).date()) && text(stay.toObject(), "outReason") == u"checked_out")
                count(text(stay.toObject(), "outBy"), &Did::checkedOut);
        }
        for (const QJsonObject &payment : paymentsOf(booking)) {
            // Refunds are left out, so this agrees with the "times" of money().
            if (isTaken(payment) && span.holds(timeOf(payment, u"takenAt"_s).date()))
                count(text(payment, "takenBy"), &Did::moneyTimes);
        }
    }
    // Bills count as work by the day they were made, whatever their kind or status.
    for (const QJsonObject &bill : facts.bills) {
        if (span.holds(timeOf(bill, u"madeAt"_s).date()))
            count(text(bill, "madeBy"), &Did::bills);
    }
    for (const auto &[by, at] : facts.expenses) {
        if (span.holds(at.date()))
            count(by, &Did::expenses);
    }
    QJsonArray people;
    for (const QString &name : names) {
        // An entry comes into being only when something is counted, so a missing one means no work
        // in the span.
        if (!did.contains(name))
            continue;
        const Did &one = did.value(name);
        // Someone who is not in the team keeps the row, with an empty userId and role.
        const QJsonObject who = member(facts, name);
        people << QJsonObject { { u"userId"_s, text(who, "id") }, { u"name"_s, name }, { u"role"_s, text(who, "roleName") },
            { u"bookings"_s, one.bookings }, { u"checkedIn"_s, one.checkedIn }, { u"checkedOut"_s, one.checkedOut },
            { u"bills"_s, one.bills }, { u"moneyTimes"_s, one.moneyTimes }, { u"expenses"_s, one.expenses } };
    }
    return { { u"span"_s, span.json() }, { u"people"_s, people } };
}

} // namespace demo_reports

// Defined in this file because ymd sits in its unnamed namespace and can't be reached from
// elsewhere.
QJsonObject DemoSpan::json() const { return { { u"from"_s, demo_reports::ymd(from) }, { u"to"_s, demo_reports::ymd(to) } }; }
