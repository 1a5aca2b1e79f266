/*
 * Builds the tape's short texts in the screen's language, with numbers written by L10nX and the
 * English or Bangla words picked by tr2. A day head reads the booked count before today and the
 * free count from today on, so today itself counts as a coming day.
 */
#include "tape_words.h"

#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace TapeWords {

QString headFigure(const Ctx &ctx, const CalendarData &data, const QDate &day, const QDate &today)
{
    if (day < today) {
        const qint64 booked = data.booked(day);
        return booked > 0 ? L10nX::n(ctx, booked) + tr2(ctx, u" booked"_s, u"টি বুক"_s) : u" "_s;
    }
    const qint64 free = data.free(day);
    // The test is for more than zero, so a count below zero would also read as "Full" and not as a
    // negative number.
    return free > 0 ? L10nX::n(ctx, free) + tr2(ctx, u" free"_s, u"টি খালি"_s) : tr2(ctx, u"Full"_s, u"ভর্তি"_s);
}

QString bandFigure(const Ctx &ctx, const CalendarData &data, const QDate &day, const QDate &today, const QString &typeId)
{
    if (day < today)
        return {};
    const qint64 free = data.free(day, typeId);
    return free > 0 ? L10nX::n(ctx, free) : tr2(ctx, u"Full"_s, u"ভর্তি"_s);
}

QString typeTitle(const Ctx &ctx, const RoomType &type, const SetupData &setup)
{
    return type.name + u" · "_s + L10nX::rooms(ctx, int(setup.ofType(type.id).size()));
}

QString bandSub(const Ctx &ctx, const SetupData &setup, const QString &typeId)
{
    return L10nX::rooms(ctx, int(setup.ofType(typeId).size())) + tr2(ctx, u" · free"_s, u" · খালি"_s);
}

QString notGiven(const Ctx &ctx) { return tr2(ctx, u"Room not given yet"_s, u"রুম দেওয়া হয়নি"_s); }

QString barNumber(const Ctx &ctx, const CalBooking &booking, const CalRun &run)
{
    const QString number = u"#"_s + L10nX::n(ctx, double(booking.number));
    return run.roomId ? number : number + u" ×"_s + L10nX::n(ctx, double(run.rooms));
}

QString underRepair(const Ctx &ctx) { return tr2(ctx, u"Under repair"_s, u"মেরামতে"_s); }

QString barSpoken(const Ctx &ctx, const TapeBar &bar, const QList<CalBooking> &bookings)
{
    if (!bar.run)
        return underRepair(ctx);
    // A bar's run holds positions, not ids: one picks the booking in the list, the other the run
    // inside that booking. The list must be the one those positions were taken from, in the same
    // order.
    const CalBooking &booking = bookings[bar.run->booking];
    return barNumber(ctx, booking, booking.runs[bar.run->run]) + u' ' + booking.name;
}

} // namespace TapeWords
