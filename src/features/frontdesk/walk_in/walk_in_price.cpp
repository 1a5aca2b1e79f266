/*
 * Prices a walk-in stay and checks its form before it is sent. walkInPrice() takes the rate parts
 * from priceParts(), sums them for one room and adds the extra adults and children; walkInErrors()
 * then holds the typed amount against the form's total. The functions keep no state between calls.
 */
#include "walk_in_price.h"

#include "core/format/l10n_x.h"
#include "core/format/money_box.h"
#include "core/whatsapp/mobile_problem.h"
#include "features/bookings/booking_prices.h"

#include <cmath>

using namespace Qt::StringLiterals;

double WalkInPrice::ownRateMoney() const
{
    double sum = 0;
    for (const RatePart &part : parts)
        if (!part.seasonId)
            sum += part.amount(1);
    return sum;
}

WalkInPrice walkInPrice(const RoomType &type, const QList<Season> &seasons, const QDate &firstNight, qint64 nights,
    double rate, qint64 adults, qint64 children, bool noAc)
{
    WalkInPrice price;
    price.parts = priceParts(type.id, u"night"_s, firstNight, nights, rate, seasons, std::nullopt, noAc);
    for (const RatePart &part : price.parts)
        price.roomsSum += part.amount(1);
    // Adults up to guestsIncluded are covered by the room rate. With 2 included, 4 adults at 500
    // for 3 nights add 2 * 500 * 3 = 3000; 1 adult gives 0 and not a negative count.
    price.extraAdults = std::max<qint64>(0, adults - type.guestsIncluded);
    price.extraAdultRate = type.extraAdultRate.value_or(0);
    price.extraMoney = double(price.extraAdults) * price.extraAdultRate * double(nights);
    price.childMoney = double(children) * type.childRate * double(nights);
    price.total = price.roomsSum + price.extraMoney + price.childMoney;
    return price;
}

bool walkInOffersNoAc(const RoomType &type) { return type.ac && type.rateNightNoAc.has_value(); }

qint64 walkInDefaultRate(const RoomType &type, bool noAc)
{
    // Falls back to rateNight when noAc is asked for but the type has no such rate.
    return boxRupees(noAc && type.rateNightNoAc ? *type.rateNightNoAc : type.rateNight);
}

QDateTime walkInCheckOut(const QDate &firstNight, qint64 nights, const QString &checkOutTime)
{
    // A part that is missing or not a number reads as 0, so "11" gives 11:00.
    const QStringList parts = checkOutTime.split(u':');
    const int hour = parts.value(0).toInt();
    const int minute = parts.value(1).toInt();
    return QDateTime(firstNight.addDays(nights), QTime(hour, minute));
}

QString walkInName(const QString &typed) { return typed.simplified(); }

QMap<QString, QString> walkInErrors(const Ctx &ctx, const WalkInForm &form)
{
    QMap<QString, QString> errors;
    if (const std::optional<QString> problem = mobileProblem(ctx, form.mobile))
        errors.insert(u"mobile"_s, *problem);
    if (walkInName(form.name).isEmpty())
        errors.insert(u"name"_s, tr2(ctx, u"Enter a name"_s, u"নাম লিখুন"_s));
    if (form.rate < 1)
        errors.insert(u"rate"_s, tr2(ctx, u"Enter the amount"_s, u"টাকার অঙ্ক লিখুন"_s));
    if (aboveDue(form.amount, form.total))
        errors.insert(u"amount"_s, tr2(ctx, u"More than the due ("_s + L10nX::money(ctx, form.total) + u")"_s,
                                       u"বাকির চেয়ে বেশি ("_s + L10nX::money(ctx, form.total) + u")"_s));
    // Shares the "amount" key with the check above, so when both apply this message replaces that
    // one.
    if (form.amount > 0 && !form.mode)
        errors.insert(u"amount"_s, tr2(ctx, u"Pick how they paid"_s, u"কীভাবে দিলেন বাছুন"_s));
    return errors;
}
