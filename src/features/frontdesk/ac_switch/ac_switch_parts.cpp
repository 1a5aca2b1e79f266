/*
 * Works out what switching one room's AC from a chosen night does to its rates and to the cost of
 * the stay, and puts the result into words. acSwitchPlan is the centre: it settles the night,
 * reads the state and list rate there, has acSwitchParts rebuild the rate parts and sums the old
 * and new parts for the difference. None of the functions reads a clock; those that depend on the
 * day are given it, so a plan is only as fresh as the time and booking passed in.
 */
#include "ac_switch_parts.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/money_box.h"
#include "features/bookings/booking_prices.h"
#include "features/frontdesk/frontdesk_data/board_data.h"

using namespace Qt::StringLiterals;

QList<RatePart> acSwitchParts(const Booking &booking, const BookingLine &line, const RoomType &roomType,
    const QDate &from, double rate, bool noAc, const QList<Season> &seasons)
{
    QList<RatePart> parts;
    // A part that straddles the switch is cut: with nights 10, 11 and 12 and `from` on the 12th,
    // it keeps 10 and 11 at its own rate and AC state. A part lying wholly after the switch is
    // left with no nights and is dropped.
    for (const RatePart &part : booking.partsOf(line)) {
        QList<QDate> before;
        for (const QDate &night : part.nights)
            if (night < from)
                before.append(night);
        if (!before.isEmpty())
            parts.append({ part.seasonId, part.seasonName, before, part.rate, part.noAc });
    }
    // The end is the check-out day, not a night: check-in on the 10th with length 3 gives the
    // 13th, so a switch from the 12th prices one night. `from` has to lie before it.
    const QDate end = booking.checkIn.date().addDays(booking.length);
    parts.append(priceParts(roomType.id, booking.kind, from, from.daysTo(end), rate, seasons, std::nullopt, noAc));
    return parts;
}

QString nightWord(const Ctx &ctx, const QDate &night, const QDate &today)
{
    switch (today.daysTo(night)) {
    case 0:
        return tr2(ctx, u"Tonight"_s, u"আজ রাত"_s);
    case 1:
        return tr2(ctx, u"Tomorrow night"_s, u"কাল রাত"_s);
    case -1:
        return tr2(ctx, u"Last night (till check-out)"_s, u"গত রাত (চেক-আউট পর্যন্ত)"_s);
    default:
        return BookingWordsX::dayDate(ctx, night);
    }
}

QString nightChipLabel(const Ctx &ctx, const QDate &night, const QDate &today)
{
    const qint64 days = today.daysTo(night);
    // Further than one day away nightWord already gives the date, and adding it again would show
    // it twice.
    if (days < -1 || days > 1)
        return nightWord(ctx, night, today);
    return nightWord(ctx, night, today) + u" · "_s + BookingWordsX::day(ctx, night);
}

namespace {

double partsMoney(const QList<RatePart> &parts)
{
    double sum = 0;
    for (const RatePart &part : parts)
        sum += part.amount(1);
    return sum;
}

} // namespace

AcSwitchPlan acSwitchPlan(const Ctx &ctx, const Booking &booking, const BookingLine &line, const RoomType &type,
    const QString &roomId, const SetupData &setup, const QDateTime &now, const AcSwitchInput &input)
{
    AcSwitchPlan plan;
    plan.nights = acSwitchNights(booking, now, setup.hotel().checkOutTime);
    // A chosen night that is no longer on offer falls back to the first one. With no nights at
    // all, `picked` stays empty, which keeps canSave false.
    if (input.from && plan.nights.contains(*input.from))
        plan.picked = input.from;
    else if (!plan.nights.isEmpty())
        plan.picked = plan.nights.first();
    // The state is read on the picked night, not tonight, because the room may already switch in
    // between.
    plan.noAcNow = booking.noAcOn(roomId, type.id, plan.picked.value_or(now.date()));
    // The negated flag is the state after the switch, the same one acSwitchParts gets below.
    plan.listRate = type.rateOf(booking.kind, !plan.noAcNow);
    const double list = plan.listRate.value_or(0);
    // A typed 0 counts as typed and does not fall back to the list rate; canSave then refuses it.
    plan.rate = input.typedRate ? double(*input.typedRate) : list;
    const QList<RatePart> current = booking.partsOf(line);
    // Without a night or a list rate the parts stay as they are, so the difference is 0.
    plan.parts = !plan.picked || !plan.listRate
        ? current
        : acSwitchParts(booking, line, type, *plan.picked, plan.rate, !plan.noAcNow, setup.seasons());
    plan.was = partsMoney(current);
    plan.becomes = partsMoney(plan.parts);
    // The bill is tested first, so a billed stay that also lacks a rate shows the bill's message.
    if (const std::optional<BookingBill> bill = booking.bill())
        plan.problem = tr2(ctx, u"Bill "_s + bill->number + u" is made for this stay. To change the AC, change the bill."_s,
            u"এই থাকার বিল "_s + bill->number + u" হয়ে গেছে। এসি বদলাতে বিল বদলান।"_s);
    else if (!plan.listRate)
        plan.problem = tr2(ctx, type.name + u" isn’t given without AC. Put its rate without AC in Hotel setup first."_s,
            type.name + u" এসি ছাড়া দেওয়া হয় না। আগে হোটেল সেট-আপে এসি ছাড়া ভাড়া দিন।"_s);
    plan.canSave = plan.problem.isEmpty() && plan.picked && plan.rate > 0;
    return plan;
}

QString acChangeWords(const Ctx &ctx, double difference)
{
    if (difference > 0)
        return tr2(ctx, L10nX::money(ctx, difference) + u" more"_s, L10nX::money(ctx, difference) + u" বেশি"_s);
    if (difference < 0)
        return tr2(ctx, L10nX::money(ctx, -difference) + u" less"_s, L10nX::money(ctx, -difference) + u" কম"_s);
    return tr2(ctx, u"No change"_s, u"বদল নেই"_s);
}

AcLineWords acRoomLineWords(
    const Ctx &ctx, const Booking &booking, const QString &roomId, const QString &roomTypeId, const QDateTime &now)
{
    const QDate today = now.date();
    AcLineWords words { booking.noAcOn(roomId, roomTypeId, today), {} };
    words.text = words.noAcTonight ? tr2(ctx, u"AC off tonight"_s, u"আজ রাতে এসি বন্ধ"_s)
                                   : tr2(ctx, u"AC on tonight"_s, u"আজ রাতে এসি চালু"_s);
    const std::optional<BookingLine> line = booking.lineOf(roomId, roomTypeId);
    if (!line || !line->switched())
        return words;
    std::optional<QDate> change;
    // The search does not rely on the order of parts or nights but keeps the earliest match: on
    // for the 10th (tonight) and 11th, off for the 12th and 13th, gives the 12th.
    for (const RatePart &part : booking.partsOf(*line))
        for (const QDate &night : part.nights)
            if (night > today && line->noAcOn(night) != words.noAcTonight && (!change || night < *change))
                change = night;
    if (!change)
        return words;
    const QString day = BookingWordsX::day(ctx, *change);
    words.text += u" · "_s
        + (words.noAcTonight ? tr2(ctx, u"AC on from "_s + day, day + u" থেকে এসি চালু"_s)
                             : tr2(ctx, u"AC off from "_s + day, day + u" থেকে এসি বন্ধ"_s));
    return words;
}
