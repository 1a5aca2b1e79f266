/*
 * Turns what the form holds into the details a save sends, and judges the result. Stored details
 * become form values through DetailsValues::of; current tidies form values into a HotelDetails,
 * and dirty compares two such results as JSON. The checks in problems expect the output of
 * current, not raw input, because they count on trimmed text and Latin digits; problemText then
 * words each key. Times are kept as text and compared as minutes.
 */
#include "details_form.h"

#include "core/format/gst_states.h"
#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression emailPattern(u"^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"_s);
// Without Unicode properties switched on, \d matches only 0 to 9, so the digits have to go through
// latinDigits in current first.
const QRegularExpression pinPattern(u"^\\d{6}$"_s);
const QRegularExpression blanks(u"\\s+"_s);

constexpr int firstOffered = 5 * 60;
constexpr int lastOffered = 15 * 60;
constexpr int offeredStep = 30;

QString clockText(int minutes) { return u"%1:%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0')); }

} // namespace

DetailsValues DetailsValues::of(const HotelDetails &details)
{
    DetailsValues values;
    values.name = details.name;
    values.address = details.address;
    values.town = details.town;
    values.pinCode = details.pinCode;
    values.email = details.email;
    values.gstin = details.gstin;
    values.houseRules = details.houseRules;
    // An empty list becomes one blank text, so there is a field to type in; current drops blank
    // phones, so it is not sent.
    values.phones = details.phones.isEmpty() ? QStringList { QString() } : details.phones;
    values.state = details.state;
    values.checkInTime = details.checkInTime;
    values.checkOutTime = details.checkOutTime;
    values.paymentModes = QSet<QString>(details.paymentModes.cbegin(), details.paymentModes.cend());
    return values;
}

namespace DetailsForm {

const QStringList &paymentModes()
{
    static const QStringList modes { u"cash"_s, u"upi"_s, u"card"_s, u"bank"_s };
    return modes;
}

QStringList offeredTimes(const QString &checkIn, const QString &checkOut)
{
    QStringList times;
    for (int at = firstOffered; at <= lastOffered; at += offeredStep)
        times << clockText(at);
    // Runs after the grid is filled, so a time already there is not added twice. 12:15 is appended
    // at the end, and the sort moves it between 12:00 and 12:30.
    for (const QString &chosen : { checkIn, checkOut })
        if (!times.contains(chosen))
            times << chosen;
    std::stable_sort(times.begin(), times.end(), [](const QString &a, const QString &b) { return minutes(a) < minutes(b); });
    return times;
}

QString tidy(const QString &text) { return text.trimmed().replace(blanks, u" "_s); }

// Reads "11:30" as 11 * 60 + 30 = 690 and "11", which has no colon, as 660. The range is not
// checked: "25:00" gives 1500.
int minutes(const QString &text)
{
    const qsizetype colon = text.indexOf(u':');
    const int hours = text.left(colon < 0 ? text.size() : colon).toInt();
    const int rest = colon < 0 ? 0 : text.mid(colon + 1).toInt();
    return hours * 60 + rest;
}

QString gstinText(const QString &text) { return QString(text).remove(blanks).toUpper(); }

bool gstinMatch(const QString &text) { return gstinPattern().match(text).hasMatch(); }

HotelDetails current(const DetailsValues &values, const HotelDetails &stored)
{
    HotelDetails details;
    details.name = tidy(values.name);
    details.town = tidy(values.town);
    details.address = values.address.trimmed();
    details.pinCode = latinDigits(values.pinCode.trimmed());
    details.state = values.state;
    for (const QString &phone : values.phones)
        if (!phone.trimmed().isEmpty())
            details.phones << latinDigits(tidy(phone));
    details.email = values.email.trimmed().toLower();
    details.gstin = gstinText(values.gstin);
    details.checkInTime = values.checkInTime;
    details.checkOutTime = values.checkOutTime;
    // Walking the fixed list instead of the set gives a steady order, since QSet has none, and
    // leaves out a mode the list does not hold.
    for (const QString &mode : paymentModes())
        if (values.paymentModes.contains(mode))
            details.paymentModes << mode;
    details.houseRules = values.houseRules.trimmed();
    details.logoUpdatedAt = stored.logoUpdatedAt;
    details.cleanAfterCheckOut = true;
    return details;
}

// Both sides pass through current, so a blank phone or doubled space in the stored details is
// tidied away on each and is not a change.
bool dirty(const DetailsValues &values, const HotelDetails &stored)
{
    return current(values, stored).toJson() != current(DetailsValues::of(stored), stored).toJson();
}

QStringList problems(const HotelDetails &built)
{
    QStringList keys;
    if (built.name.size() < 2)
        keys << u"name"_s;
    if (built.town.size() < 2)
        keys << u"town"_s;
    if (!built.pinCode.isEmpty() && !pinPattern.match(built.pinCode).hasMatch())
        keys << u"pin"_s;
    if (!built.email.isEmpty() && !emailPattern.match(built.email).hasMatch())
        keys << u"email"_s;
    if (!built.gstin.isEmpty() && !gstinMatch(built.gstin))
        keys << u"gstin"_s;
    // Equal times pass. Check-in 11:00 with check-out 10:00 is 660 against 600 and passes;
    // check-in 09:00 is 540 against 600 and adds the key.
    if (minutes(built.checkInTime) < minutes(built.checkOutTime))
        keys << u"times"_s;
    if (built.paymentModes.isEmpty())
        keys << u"pay"_s;
    return keys;
}

QString problemText(const Ctx &ctx, const QString &key)
{
    if (key == u"name"_s)
        return tr2(ctx, u"Enter the hotel name"_s, u"হোটেলের নাম লিখুন"_s);
    if (key == u"town"_s)
        return tr2(ctx, u"Enter the town"_s, u"এলাকার নাম লিখুন"_s);
    if (key == u"pin"_s)
        return tr2(ctx, u"A PIN code has 6 digits"_s, u"পিন কোডে ৬টি সংখ্যা থাকে"_s);
    if (key == u"email"_s)
        return tr2(ctx, u"Enter a full email, like "_s, u"পুরো ইমেইল লিখুন, যেমন "_s) + sampleEmail;
    if (key == u"gstin"_s)
        return tr2(ctx, u"A GSTIN has 15 letters and numbers, like "_s, u"GSTIN-এ ১৫টি অক্ষর ও সংখ্যা থাকে, যেমন "_s)
            + sampleGstin;
    if (key == u"times"_s)
        return tr2(ctx, u"Check-out must be at or before the check-in time"_s,
            u"চেক-আউট, চেক-ইনের সময়ের আগে বা একই সময়ে হতে হবে"_s);
    if (key == u"pay"_s)
        return tr2(ctx, u"Keep at least one"_s, u"অন্তত একটা রাখুন"_s);
    // A key without a branch above gives an empty text, so a new key in problems needs its words
    // here too.
    return {};
}

} // namespace DetailsForm
