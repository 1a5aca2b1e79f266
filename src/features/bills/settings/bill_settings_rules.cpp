/*
 * Works out, without any widgets, what the bill settings form needs: its texts to and from a
 * settings record, the next bill number, the check before a save and a sample bill. textsOf and
 * settingsOnScreen are a pair: the first rounds the percent for the input, the second puts the
 * stored figure back if that text is unchanged. settingsProblem expects settings that went through
 * settingsOnScreen, as its pattern takes capitals without spaces.
 */
#include "bill_settings_rules.h"

#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"
#include "features/setup/setup_data/setup_data.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double standInRate = 1200;
constexpr double lowGstUpTo = 7500;
constexpr double lowGst = 5;
constexpr double highGst = 18;
constexpr double mostServicePercent = 30;

} // namespace

SettingsTexts textsOf(const BillSettings &settings)
{
    return { settings.prefix, QString::number(std::llround(settings.servicePercent)), settings.note };
}

// With 12.4 stored the input reads "12", and "12" gives 12.4 back, also when it was typed anew;
// "13" gives 13. An empty text reads as 0, which settingsProblem refuses while the service charge
// is on.
BillSettings settingsOnScreen(const BillSettings &working, const SettingsTexts &texts, const BillSettings &saved)
{
    bool read = false;
    double percent = latinDigits(texts.percent).trimmed().toDouble(&read);
    if (!read)
        percent = 0;
    // Left as loaded, the rounded text stands for the stored figure.
    if (read && texts.percent == textsOf(saved).percent)
        percent = saved.servicePercent;
    return working.copyWith({ .prefix = texts.prefix.trimmed().toUpper(), .servicePercent = percent, .note = texts.note.trimmed() });
}

QString nextBillNumber(const QString &prefix, const QString &savedNext, const QDate &today)
{
    // January to March belong to the year that began the April before: 31 March 2026 gives 25-26,
    // 1 April 2026 gives 26-27. The padding keeps 2009 as 09.
    const int start = today.month() >= 4 ? today.year() : today.year() - 1;
    const auto twoDigits = [](int year) { return u"%1"_s.arg(year % 100, 2, 10, QChar(u'0')); };
    const QString serial = savedNext.section(u'/', -1);
    return (prefix.isEmpty() ? QString() : prefix + u'/') + twoDigits(start) + u'-' + twoDigits(start + 1) + u'/' + serial;
}

std::optional<QString> settingsProblem(const Ctx &ctx, const BillSettings &settings)
{
    // An empty prefix passes; nextBillNumber then leaves out the slash too.
    static const QRegularExpression letters(u"^[A-Z]{0,5}$"_s);
    if (!letters.match(settings.prefix).hasMatch())
        return tr2(ctx, u"Up to 5 letters, A to Z"_s, u"৫টি অক্ষর পর্যন্ত, A থেকে Z"_s);
    // The percent is checked only while the charge is on, so an odd figure left behind a
    // switched-off charge does not block a save.
    if (settings.serviceOn && (settings.servicePercent <= 0 || settings.servicePercent > mostServicePercent))
        return tr2(ctx, u"Service charge is 1% to 30%"_s, u"সার্ভিস চার্জ ১% থেকে ৩০%"_s);
    return std::nullopt;
}

std::optional<QString> firstOrdinaryBill(const QList<BillBrief> &items)
{
    for (const BillBrief &bill : items)
        if (bill.status != u"cancelled"_s && !bill.isCharge())
            return bill.id;
    return std::nullopt;
}

Bill madeUpBill(const SetupData &setup, bool gst, const QDateTime &now)
{
    const std::optional<RoomType> type = setup.roomTypes().isEmpty() ? std::nullopt : std::optional(setup.roomTypes().first());
    const double rate = type ? double(std::llround(type->rateNight)) : standInRate;
    // Exactly 7,500 still takes the low rate: tax 375, total 7,875. A rate of 8,000 takes 18%: tax
    // 1,440, total 9,440.
    const double gstRate = rate <= lowGstUpTo ? lowGst : highGst;
    const double tax = gst ? rate * gstRate / 100 : 0;
    const QDateTime checkIn(now.date().addDays(-1), QTime(12, 0));
    const QDateTime checkOut(now.date(), QTime(10, 0));
    // The total is a whole rupee and roundOff carries the difference: 1,250 with 5% is 1,312.50,
    // so the total is 1,313 and the round-off 0.50.
    const double total = double(std::llround(rate + tax));
    const QStringList rooms = setup.rooms().isEmpty() ? QStringList() : QStringList { setup.rooms().first().number };

    BillRow row;
    row.kind = u"room"_s;
    row.typeName = type ? type->name : u"Room"_s;
    row.ac = type && type->ac;
    row.first = true;
    row.rooms = 1;
    row.nights = 1;
    row.firstNight = checkIn.date();
    row.rate = rate;
    row.amount = rate;
    row.roomNumbers = rooms;

    Bill bill;
    bill.kind = u"stay"_s;
    bill.gst = gst;
    bill.status = u"ok"_s;
    bill.bookingNumber = 1;
    bill.guestName = u"Sample Traders"_s;
    bill.mobile = u"9800000000"_s;
    bill.address = u"12 Station Road, Town, 700001"_s;
    bill.hotelGstin = setup.hotel().gstin;
    bill.stayKind = u"night"_s;
    bill.checkIn = checkIn;
    bill.checkOut = checkOut;
    bill.nights = 1;
    bill.adults = 2;
    bill.roomNumbers = rooms;
    bill.rows = { row };
    bill.gross = rate;
    bill.taxable = rate;
    bill.tax = tax;
    bill.total = total;
    bill.roundOff = total - rate - tax;
    if (gst)
        bill.taxes = { BillTax { .sac = u"996311"_s, .rate = gstRate, .taxable = rate, .cgst = tax / 2, .sgst = tax / 2, .tax = tax } };
    bill.language = u"en"_s;
    bill.madeAt = now;
    return bill;
}
