/*
 * Works out a booking's bill as JSON. The figures function gathers rows from the booking, the
 * maker's changes and the hotel's settings, finds the discount and hands both to billOf, which
 * adds tax, rounds to whole rupees and spells the total in words. Rows are told apart by "kind",
 * and sums and taxes read their "amount", "sac" and "gstRate". Room rows must come first, because
 * asked rates, the service charge and the night rate rest on them. Bad input leaves by turnDown's
 * throw, so no half-made bill is returned. What is paid and due comes separately, from the
 * booking's payments.
 */
#include "demo_bill_figures.h"

#include "demo_answers.h"
#include "demo_booking_record.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace demo_bill {

namespace {

const QString roomSac = QStringLiteral("996311");
const QString foodSac = QStringLiteral("996331");
// A room above this a night pays GST at the higher rate.
constexpr double higherRateFrom = 7500;
// The rates are percentages. roomRate is also where taxesOf starts for rows that carry no rate of
// their own.
constexpr double roomRate = 5;
constexpr double higherRoomRate = 18;
constexpr double foodRate = 5;

// Amounts are rupees held as doubles; rounding to two decimals after a sum or product keeps stray
// fractions out of the bill: 1234.567 becomes 1234.57.
double paise(double amount) { return std::round(amount * 100) / 100; }

QString text(const QJsonObject &json, const QString &key) { return json.value(key).toString(); }
double number(const QJsonObject &json, const QString &key) { return json.value(key).toDouble(); }

// The code is the two digits a GSTIN begins with. Code and name are compared as Latin-1, so both
// must stay plain ASCII, while nameBn is read as UTF-8.
struct StateName {
    const char *code;
    const char *name;
    const char *nameBn;
};

// The states the sample hotels' guests come from, and their neighbours.
constexpr StateName stateNames[] = {
    { "07", "Delhi", "দিল্লি" },
    { "09", "Uttar Pradesh", "উত্তরপ্রদেশ" },
    { "10", "Bihar", "বিহার" },
    { "18", "Assam", "অসম" },
    { "19", "West Bengal", "পশ্চিমবঙ্গ" },
    { "20", "Jharkhand", "ঝাড়খণ্ড" },
    { "21", "Odisha", "ওড়িশা" },
    { "24", "Gujarat", "গুজরাট" },
    { "27", "Maharashtra", "মহারাষ্ট্র" },
    { "29", "Karnataka", "কর্ণাটক" },
    { "33", "Tamil Nadu", "তামিলনাড়ু" },
    { "36", "Telangana", "তেলেঙ্গানা" },
};

// The index is the number itself, with an empty word at 0 because zero is skipped before the
// lookup. From 20 up englishTens is read by the tens digit, so its first two entries only hold the
// places.
const char *const englishOnes[] = { "", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen" };
const char *const englishTens[] = { "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety" };

// Bengali says every number below a hundred in a word of its own.
const char *const bengaliNumbers[] = { "", "এক", "দুই", "তিন", "চার", "পাঁচ", "ছয়", "সাত", "আট", "নয়", "দশ", "এগারো",
    "বারো", "তেরো", "চোদ্দ", "পনেরো", "ষোলো", "সতেরো", "আঠারো", "উনিশ", "কুড়ি", "একুশ", "বাইশ", "তেইশ", "চব্বিশ",
    "পঁচিশ", "ছাব্বিশ", "সাতাশ", "আঠাশ", "উনত্রিশ", "ত্রিশ", "একত্রিশ", "বত্রিশ", "তেত্রিশ", "চৌত্রিশ", "পঁয়ত্রিশ",
    "ছত্রিশ", "সাঁইত্রিশ", "আটত্রিশ", "উনচল্লিশ", "চল্লিশ", "একচল্লিশ", "বিয়াল্লিশ", "তেতাল্লিশ", "চুয়াল্লিশ",
    "পঁয়তাল্লিশ", "ছেচল্লিশ", "সাতচল্লিশ", "আটচল্লিশ", "উনপঞ্চাশ", "পঞ্চাশ", "একান্ন", "বাহান্ন", "তিপ্পান্ন",
    "চুয়ান্ন", "পঞ্চান্ন", "ছাপ্পান্ন", "সাতান্ন", "আটান্ন", "উনষাট", "ষাট", "একষট্টি", "বাষট্টি", "তেষট্টি", "চৌষট্টি",
    "পঁয়ষট্টি", "ছেষট্টি", "সাতষট্টি", "আটষট্টি", "উনসত্তর", "সত্তর", "একাত্তর", "বাহাত্তর", "তিয়াত্তর", "চুয়াত্তর",
    "পঁচাত্তর", "ছিয়াত্তর", "সাতাত্তর", "আটাত্তর", "উনআশি", "আশি", "একাশি", "বিরাশি", "তিরাশি", "চুরাশি", "পঁচাশি",
    "ছিয়াশি", "সাতাশি", "আটাশি", "উননব্বই", "নব্বই", "একানব্বই", "বিরানব্বই", "তিরানব্বই", "চুরানব্বই", "পঁচানব্বই",
    "ছিয়ানব্বই", "সাতানব্বই", "আটানব্বই", "নিরানব্বই" };

// Takes 0 to 999; from 2000 the hundreds would read past englishOnes. 342 gives "three hundred
// forty-two", 300 just "three hundred" and 0 an empty string.
QString englishBelowThousand(qint64 n)
{
    QStringList words;
    if (n >= 100)
        words << QString::fromLatin1(englishOnes[n / 100]) + QStringLiteral(" hundred");
    n %= 100;
    if (n >= 20)
        words << QString::fromLatin1(englishTens[n / 10]) + (n % 10 ? QStringLiteral("-") + QString::fromLatin1(englishOnes[n % 10]) : QString());
    else if (n > 0)
        words << QString::fromLatin1(englishOnes[n]);
    return words.join(QLatin1Char(' '));
}

// Crores, lakhs, thousands and the rest, as India counts.
template <typename Below> QStringList indianGroups(qint64 rupees, Below below, const QStringList &names)
{
    // Largest first, each step leaving its remainder to the next: 12345678 gives 1 crore, 23 lakh,
    // 45 thousand and 678. A size with no count adds no word.
    const qint64 sizes[] = { 10000000, 100000, 1000 };
    QStringList words;
    for (int at = 0; at < 3; ++at) {
        if (const qint64 count = rupees / sizes[at]) {
            // Crores are the largest unit, so 100 or more of them are spelt by grouping their
            // count again: 12345 crore reads "twelve thousand three hundred forty-five crore".
            // Lakhs and thousands are under 100 once the larger size is taken off, so below can
            // spell them directly.
            words << (at == 0 && count >= 100 ? indianGroups(count, below, names).join(QLatin1Char(' ')) : below(count))
                    + QLatin1Char(' ') + names[at];
            rupees %= sizes[at];
        }
    }
    if (rupees > 0)
        words << below(rupees);
    return words;
}

// bengaliNumbers reaches 99, so only the hundreds are split off. Two hundred takes a shorter stem
// than the plain word for two. The range is 0 to 999, as for English.
QString bengaliBelowThousand(qint64 n)
{
    QStringList words;
    if (n >= 100)
        words << QString::fromUtf8(n / 100 == 2 ? "দু" : bengaliNumbers[n / 100]) + QStringLiteral("শো");
    if (n % 100)
        words << QString::fromUtf8(bengaliNumbers[n % 100]);
    return words.join(QLatin1Char(' '));
}

// The first two digits of the hotel's GSTIN decide when there is one. Otherwise its state is
// looked up by English name, and code 19 is used when no name matches.
QJsonObject stateOfHotel(const QJsonObject &hotel)
{
    const QString gstin = text(hotel, QStringLiteral("gstin"));
    if (!gstin.isEmpty())
        return gstState(gstin.left(2));
    for (const StateName &state : stateNames) {
        if (text(hotel, QStringLiteral("state")) == QLatin1String(state.name))
            return gstState(QLatin1String(state.code));
    }
    return gstState(QStringLiteral("19"));
}

// The guest as billed: the maker's guest when it names one, else the booking's.
QJsonObject guestOf(const QJsonObject &booking, const QJsonObject &ask)
{
    const QJsonObject asked = ask.value(QLatin1String("guest")).toObject();
    QJsonObject guest { { QStringLiteral("name"), text(booking, QStringLiteral("name")) },
        { QStringLiteral("mobile"), text(booking, QStringLiteral("mobile")) }, { QStringLiteral("address"), QString() },
        { QStringLiteral("gstin"), QString() } };
    if (asked.isEmpty())
        return guest;
    if (!isName(asked, QStringLiteral("name")))
        turnDown(QStringLiteral("Write the guest's name."));
    const QString gstin = trimmedText(asked, QStringLiteral("gstin")).toUpper();
    if (!isGstinOrEmpty(gstin))
        turnDown(gstinFault());
    // An asked guest replaces the booking's as a whole: a mobile or address left out becomes empty
    // and does not fall back to the booking's.
    for (const QString &key : { QStringLiteral("name"), QStringLiteral("mobile"), QStringLiteral("address") })
        guest.insert(key, trimmedText(asked, key));
    guest.insert(QStringLiteral("gstin"), gstin);
    return guest;
}

// Gives one time per stay, invalid where the key is missing, so callers can tell a room still in
// use from one that was left. A stay that ended in a move is skipped for "out", since changing
// rooms is not checking out.
QList<QDateTime> stayTimes(const QJsonObject &booking, const QString &key)
{
    QList<QDateTime> times;
    for (const QJsonValue &stay : booking.value(QLatin1String("stays")).toArray()) {
        const QJsonObject held = stay.toObject();
        if (key == QLatin1String("out") && text(held, QStringLiteral("outReason")) == QLatin1String("moved"))
            continue;
        times << (held.contains(key) ? demo_booking::timeOf(held, key) : QDateTime());
    }
    return times;
}

struct HotelRules {
    // Filled from the "lateFreeMinutes" setting, but timeRule applies it to an early check-in as
    // well.
    qint64 freeMinutes = 0;
    QTime lateHalfTill;
    QTime earlyHalfFrom;
};

// The late check-out or early check-in of the stay, measured from the hotel's times: free
// within the free minutes, half a night up to the half-day time, else a whole night.
std::optional<QJsonObject> timeRule(const QString &kind, const QJsonObject &booking, const HotelRules &rules,
    double nightRate, const QDateTime &now)
{
    // One path serves both kinds: "late" looks for departures after the booked check-out, "early"
    // for arrivals before the booked check-in. A time exactly on the booked one does not count.
    const bool late = kind == QLatin1String("late");
    const QDateTime planned = demo_booking::timeOf(booking, late ? QStringLiteral("checkOut") : QStringLiteral("checkIn"));
    const QList<QDateTime> times = stayTimes(booking, late ? QStringLiteral("out") : QStringLiteral("in"));
    QDateTime at;
    qint64 rooms = 0;
    for (QDateTime time : times) {
        if (!time.isValid())
            time = now; // still in
        if (late ? time > planned : time < planned) {
            ++rooms;
            // Keeps the time farthest from the booked one, the latest departure or the earliest
            // arrival. The share it leads to is charged for each counted room, even one nearer to
            // the booked time.
            at = !at.isValid() || (late ? time > at : time < at) ? time : at;
        }
    }
    if (rooms == 0)
        return std::nullopt;
    // Whole minutes only: with 60 free minutes, a departure 60 minutes and 59 seconds late is
    // still free.
    const qint64 minutes = late ? planned.secsTo(at) / 60 : at.secsTo(planned) / 60;
    QString part = QStringLiteral("full");
    if (minutes <= rules.freeMinutes)
        part = QStringLiteral("free");
    else if (late ? at.time() <= rules.lateHalfTill : at.time() >= rules.earlyHalfFrom)
        part = QStringLiteral("half");
    // For 2 rooms at 2000 a night, half a night comes to 0.5 * 2000 * 2 = 2000. A free result is
    // returned too, with amount 0, so the bill's "lateRule" or "earlyRule" can still report it.
    const double share = part == QLatin1String("free") ? 0 : part == QLatin1String("half") ? 0.5 : 1;
    return QJsonObject { { QStringLiteral("kind"), kind }, { QStringLiteral("rooms"), rooms },
        { QStringLiteral("minutes"), minutes }, { QStringLiteral("part"), part },
        { QStringLiteral("amount"), paise(share * nightRate * double(rooms)) },
        { QStringLiteral("at"), demo_booking::timeText(at) }, { QStringLiteral("planned"), demo_booking::timeText(planned) } };
}

// The rule's row when the bill takes it: the maker may leave it off or type its own amount.
std::optional<QJsonObject> timeRow(const std::optional<QJsonObject> &rule, const QJsonObject &asked)
{
    // Only an explicit false leaves the row off; a missing "include" takes the rule as it stands.
    // A free rule gives no row, even when an amount was typed.
    if (!rule || asked.value(QLatin1String("include")) == QJsonValue(false) || text(*rule, QStringLiteral("part")) == QLatin1String("free"))
        return std::nullopt;
    const double amount = asked.value(QLatin1String("amount")).isDouble() ? number(asked, QStringLiteral("amount"))
                                                                          : number(*rule, QStringLiteral("amount"));
    if (amount < 0)
        turnDown(QStringLiteral("Write the charge in rupees."));
    if (amount == 0)
        return std::nullopt;
    // Works on a copy, so the rule keeps its own amount for "lateRule" and "earlyRule". The number
    // of rooms moves to "count", the key guestRows uses too.
    QJsonObject row = *rule;
    row.insert(QStringLiteral("count"), rule->value(QLatin1String("rooms")));
    row.remove(QStringLiteral("rooms"));
    row.insert(QStringLiteral("amount"), amount);
    return row;
}

// Keyed by the room row's position in the bill, counted from 0. When a position is repeated its
// last rate wins, and an entry without a position lands on 0.
QHash<qint64, double> ratesAsked(const QJsonObject &ask)
{
    QHash<qint64, double> rates;
    for (const QJsonValue &item : ask.value(QLatin1String("rates")).toArray()) {
        const QJsonObject entry = item.toObject();
        if (!entry.value(QLatin1String("rate")).isDouble() || number(entry, QStringLiteral("rate")) < 0)
            turnDown(QStringLiteral("Rates are amounts of rupees."));
        rates.insert(entry.value(QLatin1String("position")).toInteger(), number(entry, QStringLiteral("rate")));
    }
    return rates;
}

QJsonArray roomRows(const QJsonObject &booking, const QJsonObject &setup, const QHash<qint64, double> &rates)
{
    QJsonArray rows;
    for (const QJsonValue &item : booking.value(QLatin1String("lines")).toArray()) {
        const QJsonObject line = item.toObject();
        const QString typeId = text(line, QStringLiteral("roomTypeId"));
        QStringList numbers;
        for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray()) {
            if (text(room.toObject(), QStringLiteral("roomTypeId")) == typeId)
                numbers << text(room.toObject(), QStringLiteral("number"));
        }
        const QJsonArray parts = line.value(QLatin1String("parts")).toArray();
        // Each part of a line has its own nights and rate, so each becomes a row of its own.
        for (qsizetype at = 0; at < parts.size(); ++at) {
            const QJsonObject part = parts[at].toObject();
            const QJsonArray nights = part.value(QLatin1String("nights")).toArray();
            const qint64 rooms = line.value(QLatin1String("rooms")).toInteger();
            // rows.size() is the index this row is about to get, and it runs on across lines: if
            // the first line has two parts, the second line starts at position 2. ratesAsked uses
            // the same positions, so a row put in before these would shift the asked rates.
            const double rate = rates.value(rows.size(), number(part, QStringLiteral("rate")));
            // The amount is rate times rooms times nights: 2000 for 2 rooms over 3 nights gives
            // 12000. The GST rate follows the rate after an asked change, and exactly 7500 still
            // gets the lower one. Only a line's first part carries the room numbers, so the later
            // parts do not repeat them.
            rows << QJsonObject { { QStringLiteral("kind"), QStringLiteral("room") },
                { QStringLiteral("typeName"), line.value(QLatin1String("roomTypeName")) },
                { QStringLiteral("ac"), demo_booking::typeIn(setup, typeId).value(QLatin1String("ac")) == QJsonValue(true) },
                { QStringLiteral("noAc"), part.value(QLatin1String("noAc")) == QJsonValue(true) },
                { QStringLiteral("first"), at == 0 }, { QStringLiteral("rooms"), rooms }, { QStringLiteral("nights"), nights.size() },
                { QStringLiteral("firstNight"), nights.isEmpty() ? QJsonValue() : nights.first() }, { QStringLiteral("rate"), rate },
                { QStringLiteral("seasonName"), text(part, QStringLiteral("seasonName")) },
                { QStringLiteral("roomNumbers"), QJsonArray::fromStringList(at == 0 ? numbers : QStringList()) },
                { QStringLiteral("amount"), paise(rate * double(rooms * nights.size())) }, { QStringLiteral("sac"), roomSac },
                { QStringLiteral("gstRate"), rate > higherRateFrom ? higherRoomRate : roomRate } };
        }
    }
    return rows;
}

// Both amounts are taken ready from the booking's money, not worked out again from count, nights
// and rate. Extra adults get a row only when they cost something, children whenever there are
// some, even at no charge.
QJsonArray guestRows(const QJsonObject &booking)
{
    const QJsonObject money = booking.value(QLatin1String("money")).toObject();
    const qint64 length = booking.value(QLatin1String("length")).toInteger();
    QJsonArray rows;
    if (number(money, QStringLiteral("extraAmount")) > 0)
        rows << QJsonObject { { QStringLiteral("kind"), QStringLiteral("extra") },
            { QStringLiteral("count"), money.value(QLatin1String("extraAdults")) }, { QStringLiteral("nights"), length },
            { QStringLiteral("rate"), booking.value(QLatin1String("extraAdultRate")) },
            { QStringLiteral("amount"), number(money, QStringLiteral("extraAmount")) } };
    if (booking.value(QLatin1String("children")).toInteger() > 0)
        rows << QJsonObject { { QStringLiteral("kind"), QStringLiteral("kids") },
            { QStringLiteral("count"), booking.value(QLatin1String("children")) }, { QStringLiteral("nights"), length },
            { QStringLiteral("rate"), booking.value(QLatin1String("childRate")) },
            { QStringLiteral("amount"), number(money, QStringLiteral("childAmount")) } };
    return rows;
}

// The SAC set here is what gstRateOf later goes by to tell food from the rest. An amount that is
// missing or not a number reads as 0 and is accepted.
QJsonArray otherRows(const QJsonObject &ask)
{
    QJsonArray rows;
    for (const QJsonValue &item : ask.value(QLatin1String("others")).toArray()) {
        const QJsonObject line = item.toObject();
        const double amount = number(line, QStringLiteral("amount"));
        if (amount < 0 || amount > 9999999)
            turnDown(QStringLiteral("Write each charge in rupees."));
        const bool food = line.value(QLatin1String("food")) == QJsonValue(true);
        rows << QJsonObject { { QStringLiteral("kind"), QStringLiteral("other") },
            { QStringLiteral("text"), trimmedText(line, QStringLiteral("text")) }, { QStringLiteral("food"), food },
            { QStringLiteral("amount"), amount }, { QStringLiteral("sac"), food ? foodSac : roomSac } };
    }
    return rows;
}

double sumOf(const QJsonArray &rows, const QString &kind = {})
{
    double sum = 0;
    for (const QJsonValue &row : rows) {
        if (kind.isEmpty() || text(row.toObject(), QStringLiteral("kind")) == kind)
            sum += number(row.toObject(), QStringLiteral("amount"));
    }
    return paise(sum);
}

// Zero, less or a missing value means no discount. In "percent" mode 10 on a gross of 4550 gives
// 455; another mode takes the value as rupees. Both refusals keep the discount from passing the
// gross, so the taxable amount does not turn negative.
double discountOf(const QJsonObject &asked, double gross)
{
    const double value = number(asked, QStringLiteral("value"));
    if (value <= 0)
        return 0;
    if (text(asked, QStringLiteral("mode")) == QLatin1String("percent")) {
        if (value > 100)
            turnDown(QStringLiteral("A discount is at most 100 %."));
        return paise(gross * value / 100);
    }
    if (value > gross)
        turnDown(QStringLiteral("The discount is more than the bill."));
    return paise(value);
}

// The rows' GST rate: rooms by their rate a night, food at 5 %, the rest at the rooms' rate.
double gstRateOf(const QJsonObject &row, double roomsRate)
{
    if (row.contains(QLatin1String("gstRate")))
        return number(row, QStringLiteral("gstRate"));
    return text(row, QStringLiteral("sac")) == foodSac ? foodRate : roomsRate;
}

// One line per SAC code and rate over the rows less their share of the discount. A stay is
// supplied where the hotel stands, so every line is CGST and SGST of the hotel's state, whatever
// state the guest comes from.
QJsonArray taxesOf(QJsonArray &rows, double gross, double discount)
{
    // Rows without a rate of their own, such as extra adults, time charges and service, follow the
    // dearest room: a single room row at 18 % moves them to 18 %, though food stays at its own
    // rate.
    double roomsRate = roomRate;
    for (const QJsonValue &row : rows) {
        if (text(row.toObject(), QStringLiteral("kind")) == QLatin1String("room"))
            roomsRate = std::max(roomsRate, number(row.toObject(), QStringLiteral("gstRate")));
    }
    std::map<std::pair<QString, double>, double> taxable;
    // The discount is spread over the rows in proportion. With a room row of 8000, food of 2000
    // and 1000 off, each keeps 0.9, so 7200 and 1800 are taxed. A gross of 0 would mean dividing
    // by zero, so nothing is kept then.
    const double kept = gross > 0 ? (gross - discount) / gross : 0;
    for (qsizetype at = 0; at < rows.size(); ++at) {
        QJsonObject row = rows[at].toObject();
        const double rate = gstRateOf(row, roomsRate);
        if (!row.contains(QLatin1String("sac")))
            row.insert(QStringLiteral("sac"), roomSac);
        row.insert(QStringLiteral("gstRate"), rate);
        // toObject gave a copy, so the row must be written back for the bill to show its SAC and
        // rate.
        rows[at] = row;
        taxable[{ text(row, QStringLiteral("sac")), rate }] += number(row, QStringLiteral("amount")) * kept;
    }
    QJsonArray taxes;
    for (const auto &[key, value] : taxable) {
        const double base = paise(value);
        // Half the rate goes to CGST and half to SGST. The half is rounded first and then doubled,
        // so the two are equal and add up exactly to the tax: 7200 at 18 % gives 648 twice, 1296
        // together.
        const double half = paise(base * key.second / 200);
        taxes << QJsonObject { { QStringLiteral("sac"), key.first }, { QStringLiteral("rate"), key.second },
            { QStringLiteral("taxable"), base }, { QStringLiteral("cgst"), half }, { QStringLiteral("sgst"), half },
            { QStringLiteral("tax"), paise(half * 2) } };
    }
    return taxes;
}

// The stay's times as billed: the guests' own where they came and went, else the booked ones.
QDateTime stayEdge(const QJsonObject &booking, bool arrival)
{
    const QList<QDateTime> times = stayTimes(booking, arrival ? QStringLiteral("in") : QStringLiteral("out"));
    const bool allKnown = std::all_of(times.begin(), times.end(), [](const QDateTime &time) { return time.isValid(); });
    // One room without a time is enough to fall back on the booked time, so a bill made before the
    // last departure shows the planned check-out. With all times known, the stay runs from the
    // earliest arrival to the latest departure.
    if (times.isEmpty() || !allKnown)
        return demo_booking::timeOf(booking, arrival ? QStringLiteral("checkIn") : QStringLiteral("checkOut"));
    return arrival ? *std::min_element(times.begin(), times.end()) : *std::max_element(times.begin(), times.end());
}

// The parts every bill has: the booking, the hotel, the words and the totals from its rows.
QJsonObject billOf(const QJsonObject &booking, const QJsonObject &guest, QJsonArray rows, double discount,
    const QJsonObject &settings, const QJsonObject &setup, bool gst)
{
    const QJsonObject hotel = setup.value(QLatin1String("hotel")).toObject();
    const QJsonObject hotelState = stateOfHotel(hotel);
    const QString guestGstin = text(guest, QStringLiteral("gstin"));
    // A guest without a GSTIN is put in the hotel's state. This state is only shown on the bill
    // and does not change the tax.
    const QJsonObject guestState = guestGstin.isEmpty() ? hotelState : gstState(guestGstin.left(2));
    const double gross = sumOf(rows);
    // taxesOf also completes the rows it is given, so it must run before they go into the bill.
    // They are this function's own copy, and the caller's rows stay as they were.
    const QJsonArray taxes = gst ? taxesOf(rows, gross, discount) : QJsonArray();
    const double taxable = paise(gross - discount);
    double tax = 0;
    for (const QJsonValue &line : taxes)
        tax += number(line.toObject(), QStringLiteral("tax"));
    tax = paise(tax);
    const double exact = paise(taxable + tax);
    // The total is in whole rupees and "roundOff" holds the difference: 4567.40 becomes 4567 with
    // -0.40, 4567.50 becomes 4568 with 0.50. The words are made from this rounded total, so the
    // cast to qint64 drops no paise.
    const double total = std::round(exact);
    // Counts rooms times nights, so 2 rooms over 3 nights add 6. Room rows bring their rate from
    // roomRows, so the count is made with GST off too.
    qint64 nightsAt18 = 0;
    for (const QJsonValue &row : rows) {
        const QJsonObject held = row.toObject();
        if (text(held, QStringLiteral("kind")) == QLatin1String("room") && number(held, QStringLiteral("gstRate")) == higherRoomRate)
            nightsAt18 += held.value(QLatin1String("rooms")).toInteger() * held.value(QLatin1String("nights")).toInteger();
    }
    QStringList numbers;
    for (const QJsonValue &room : booking.value(QLatin1String("rooms")).toArray())
        numbers << text(room.toObject(), QStringLiteral("number"));
    const QString language = text(settings, QStringLiteral("language"));
    return { { QStringLiteral("kind"), QStringLiteral("stay") }, { QStringLiteral("gst"), gst },
        { QStringLiteral("taxIncluded"), false }, { QStringLiteral("status"), QStringLiteral("ok") },
        { QStringLiteral("bookingId"), demo_booking::idOf(booking) }, { QStringLiteral("bookingNumber"), booking.value(QLatin1String("number")) },
        { QStringLiteral("guestName"), guest.value(QLatin1String("name")) }, { QStringLiteral("mobile"), guest.value(QLatin1String("mobile")) },
        { QStringLiteral("address"), guest.value(QLatin1String("address")) }, { QStringLiteral("guestGstin"), guestGstin },
        { QStringLiteral("guestState"), guestState }, { QStringLiteral("placeOfSupply"), hotelState },
        { QStringLiteral("hotelGstin"), text(hotel, QStringLiteral("gstin")) },
        { QStringLiteral("stayKind"), booking.value(QLatin1String("kind")) },
        { QStringLiteral("in"), demo_booking::timeText(stayEdge(booking, true)) },
        { QStringLiteral("out"), demo_booking::timeText(stayEdge(booking, false)) },
        { QStringLiteral("nights"), booking.value(QLatin1String("length")) }, { QStringLiteral("adults"), booking.value(QLatin1String("adults")) },
        { QStringLiteral("children"), booking.value(QLatin1String("children")) },
        { QStringLiteral("roomNumbers"), QJsonArray::fromStringList(numbers) }, { QStringLiteral("rows"), rows },
        { QStringLiteral("gross"), gross }, { QStringLiteral("discountAmount"), discount }, { QStringLiteral("taxable"), taxable },
        { QStringLiteral("tax"), tax }, { QStringLiteral("roundOff"), paise(total - exact) }, { QStringLiteral("total"), total },
        { QStringLiteral("taxes"), taxes }, { QStringLiteral("roomNightsAt18"), nightsAt18 },
        { QStringLiteral("wordsEn"), rupeesInEnglish(qint64(total)) }, { QStringLiteral("wordsBn"), rupeesInBengali(qint64(total)) },
        { QStringLiteral("language"), language.isEmpty() ? QStringLiteral("en") : language } };
}

} // namespace

// A code that is not listed is kept with empty names, so callers find the same three fields either
// way.
QJsonObject gstState(const QString &code)
{
    for (const StateName &state : stateNames) {
        if (code == QLatin1String(state.code))
            return { { QStringLiteral("code"), code }, { QStringLiteral("name"), QString::fromUtf8(state.name) },
                { QStringLiteral("nameBn"), QString::fromUtf8(state.nameBn) } };
    }
    return { { QStringLiteral("code"), code }, { QStringLiteral("name"), QString() }, { QStringLiteral("nameBn"), QString() } };
}

QJsonObject figures(const QJsonObject &booking, const QJsonObject &ask, const QJsonObject &settings,
    const QJsonObject &setup, const QDateTime &now)
{
    // Checked before anything is worked out; the money kept from a cancelled booking is billed by
    // chargeFigures instead.
    if (demo_booking::isCancelled(booking))
        turnDown(QStringLiteral("This booking is cancelled."), 409, QStringLiteral("cancelled"));
    const QJsonObject guest = guestOf(booking, ask);
    QJsonArray rows = roomRows(booking, setup, ratesAsked(ask));
    // Read while the list holds room rows only. The tariff is the base of the service charge, and
    // the last room row's rate, after an asked change, is the night rate for late and early time.
    const double tariff = sumOf(rows);
    const double nightRate = rows.isEmpty() ? 0 : number(rows.last().toObject(), QStringLiteral("rate"));
    for (const QJsonValue &row : guestRows(booking))
        rows << row;
    const HotelRules rules { settings.value(QLatin1String("lateFreeMinutes")).toInteger(),
        QTime::fromString(text(settings, QStringLiteral("lateHalfTill")), u"HH:mm"),
        QTime::fromString(text(settings, QStringLiteral("earlyHalfFrom")), u"HH:mm") };
    const std::optional<QJsonObject> late = timeRule(QStringLiteral("late"), booking, rules, nightRate, now);
    const std::optional<QJsonObject> early = timeRule(QStringLiteral("early"), booking, rules, nightRate, now);
    for (const auto &row : { timeRow(late, ask.value(QLatin1String("late")).toObject()),
             timeRow(early, ask.value(QLatin1String("early")).toObject()) }) {
        if (row)
            rows << *row;
    }
    for (const QJsonValue &row : otherRows(ask))
        rows << row;
    // A true or false in the ask overrules the hotel's setting for this bill; otherwise the
    // setting holds.
    const bool serviceOn = ask.value(QLatin1String("service")).isBool() ? ask.value(QLatin1String("service")).toBool()
                                                                        : settings.value(QLatin1String("serviceOn")).toBool();
    const double percent = serviceOn ? number(settings, QStringLiteral("servicePercent")) : 0;
    if (percent > 0)
        rows << QJsonObject { { QStringLiteral("kind"), QStringLiteral("service") }, { QStringLiteral("rate"), percent },
            { QStringLiteral("amount"), paise(tariff * percent / 100) } };
    const QJsonObject discountAsked = ask.value(QLatin1String("discount")).toObject();
    // The sum includes the service row, so this must follow the last added row. On rooms of 10000
    // with 10 % service, 5 % off is 550, not 500.
    const double discount = discountOf(discountAsked, sumOf(rows));
    // A hotel without a GSTIN makes a bill with no tax lines, and its total is the rows less the
    // discount, rounded.
    const bool gst = !text(setup.value(QLatin1String("hotel")).toObject(), QStringLiteral("gstin")).isEmpty();
    QJsonObject bill = billOf(booking, guest, rows, discount, settings, setup, gst);
    bill.insert(QStringLiteral("servicePercent"), percent);
    if (discount > 0)
        bill.insert(QStringLiteral("discount"),
            QJsonObject { { QStringLiteral("mode"), text(discountAsked, QStringLiteral("mode")) },
                { QStringLiteral("value"), discountAsked.value(QLatin1String("value")) },
                { QStringLiteral("reason"), trimmedText(discountAsked, QStringLiteral("reason")) },
                { QStringLiteral("amount"), discount } });
    // Written even when the row was left off or its amount typed over, so the hotel's own
    // reckoning stays beside what was charged. Null means no room was late or early.
    bill.insert(QStringLiteral("lateRule"), late ? QJsonValue(*late) : QJsonValue());
    bill.insert(QStringLiteral("earlyRule"), early ? QJsonValue(*early) : QJsonValue());
    return bill;
}

QJsonObject chargeFigures(const QJsonObject &booking, const QJsonObject &settings, const QDateTime &now)
{
    const double kept = number(booking.value(QLatin1String("money")).toObject(), QStringLiteral("paid"));
    const QJsonObject guest { { QStringLiteral("name"), booking.value(QLatin1String("name")) },
        { QStringLiteral("mobile"), booking.value(QLatin1String("mobile")) }, { QStringLiteral("address"), QString() },
        { QStringLiteral("gstin"), QString() } };
    // What the guest had paid becomes the single row, with no discount or GST, so the total is
    // that sum in whole rupees.
    const QJsonArray rows { QJsonObject { { QStringLiteral("kind"), QStringLiteral("charge") }, { QStringLiteral("amount"), kept } } };
    QJsonObject bill = billOf(booking, guest, rows, 0, settings, QJsonObject(), false);
    // billOf writes "stay" as the kind, so it has to be replaced after the call.
    bill.insert(QStringLiteral("kind"), QStringLiteral("charge"));
    const QString cancelled = text(booking, QStringLiteral("cancelledAt"));
    // A booking not yet marked as cancelled gets today's date.
    bill.insert(QStringLiteral("cancelledOn"),
        (cancelled.isEmpty() ? now : demo_booking::timeOf(booking, QStringLiteral("cancelledAt"))).date().toString(Qt::ISODate));
    return bill;
}

BillMoney moneyOf(const QJsonObject &bill, const QJsonObject &booking)
{
    double paid = 0;
    for (const QJsonValue &item : booking.value(QLatin1String("payments")).toArray())
        paid += number(item.toObject(), QStringLiteral("amount"));
    paid = paise(paid);
    const double total = number(bill, QStringLiteral("total"));
    // A cancelled bill has nothing due and nothing to give back, though "paid" is still reported.
    // On an open one at most one of the two is above zero: a total of 5000 with 6200 paid gives
    // back 1200.
    const bool open = text(bill, QStringLiteral("status")) != QLatin1String("cancelled");
    return { .paid = paid, .due = open ? paise(std::max(0.0, total - paid)) : 0,
        .giveBack = open ? paise(std::max(0.0, paid - total)) : 0 };
}

// The payments are read from the booking at each call, so one taken after the bill was made
// changes what is due while the total stays.
QJsonObject withMoney(QJsonObject bill, const QJsonObject &booking)
{
    const BillMoney money = moneyOf(bill, booking);
    bill.insert(QStringLiteral("payments"), booking.value(QLatin1String("payments")));
    bill.insert(QStringLiteral("paid"), money.paid);
    bill.insert(QStringLiteral("due"), money.due);
    bill.insert(QStringLiteral("giveBack"), money.giveBack);
    return bill;
}

QJsonObject summaryOf(const QJsonObject &bill, const BillMoney &money)
{
    QJsonObject summary { { QStringLiteral("due"), money.due } };
    // A key the bill lacks stays out of the summary, since inserting an undefined value into a
    // QJsonObject drops the key.
    for (const QString &key : { QStringLiteral("id"), QStringLiteral("number"), QStringLiteral("kind"), QStringLiteral("status"),
             QStringLiteral("gst"), QStringLiteral("total"), QStringLiteral("tax"), QStringLiteral("madeBy"), QStringLiteral("madeAt") })
        summary.insert(key, bill.value(key));
    return summary;
}

// The year runs from April to March: 31 March 2025 gives "24-25" and 1 April 2025 gives "25-26".
// Both halves are padded to two digits, so 2099 gives "99-00".
QString financialYear(const QDate &day)
{
    const int first = day.month() >= 4 ? day.year() : day.year() - 1;
    return QStringLiteral("%1-%2").arg(first % 100, 2, 10, QLatin1Char('0')).arg((first + 1) % 100, 2, 10, QLatin1Char('0'));
}

// The result is later than the given day, even on the first day of a year: 31 March 2025 gives 1
// April 2025, and 1 April 2025 gives 1 April 2026.
QDate nextYearStart(const QDate &day) { return QDate(day.month() >= 4 ? day.year() + 1 : day.year(), 4, 1); }

// Running number 7 on 1 April 2025 gives "25-26/0007", or "AB/25-26/0007" with the prefix "AB".
// Four digits are the least; 12345 is written in full.
QString billNumber(const QString &prefix, const QDate &day, qint64 running)
{
    const QString number = financialYear(day) + QLatin1Char('/') + QStringLiteral("%1").arg(running, 4, 10, QLatin1Char('0'));
    return prefix.isEmpty() ? number : prefix + QLatin1Char('/') + number;
}

// The 10th of the month after the bill's, whatever day it was made: 31 January gives 10 February,
// and a December bill gives 10 January of the next year. addMonths shortens a day the next month
// lacks, so it cannot skip a month.
QDate editTill(const QDate &madeOn)
{
    const QDate next = madeOn.addMonths(1);
    return QDate(next.year(), next.month(), 10);
}

QString rupeesInEnglish(qint64 rupees)
{
    // Zero needs its own text because indianGroups gives no words for it.
    if (rupees == 0)
        return QStringLiteral("Zero rupees");
    QString words = indianGroups(rupees, englishBelowThousand, { QStringLiteral("crore"), QStringLiteral("lakh"), QStringLiteral("thousand") })
                        .join(QLatin1Char(' '))
        + QStringLiteral(" rupees");
    // The groups come in lower case, so the first letter is raised at the end: 125000 gives "One
    // lakh twenty-five thousand rupees".
    words[0] = words[0].toUpper();
    return words;
}

QString rupeesInBengali(qint64 rupees)
{
    if (rupees == 0)
        return QStringLiteral("শূন্য টাকা");
    // Same grouping as in English with the Bengali speller and unit names; the script has no
    // capitals, so the first letter needs no change.
    return indianGroups(rupees, bengaliBelowThousand, { QStringLiteral("কোটি"), QStringLiteral("লাখ"), QStringLiteral("হাজার") })
               .join(QLatin1Char(' '))
        + QStringLiteral(" টাকা");
}

} // namespace demo_bill
