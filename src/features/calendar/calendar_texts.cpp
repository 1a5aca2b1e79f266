/*
 * Builds the wording the calendar views share, in the language of the given context. Month and
 * weekday names go through one date formatter, which wants a date and time, so plain dates are
 * first set to midnight. The month summary draws its figures from CalendarData, and the view names
 * come from one fixed table indexed by the view.
 */
#include "calendar_texts.h"

#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace {

QDateTime midnight(const QDate &date) { return QDateTime(date, QTime(0, 0)); }

// The first Sunday of 2023 (1 January): any Sunday serves.
const QDate aSunday(2023, 1, 1);

} // namespace

// The last day is the first plus the month's length less one: in February 2024, 1 + 28 gives the
// 29th.
CalendarRange monthRange(const QDate &date)
{
    const QDate first(date.year(), date.month(), 1);
    return { ymdOf(first), ymdOf(first.addDays(first.daysInMonth() - 1)) };
}

QString monthShort(const Ctx &ctx, const QDate &date)
{
    return formatDatePattern(ctx.language, midnight(date), L10nX::isBn(ctx) ? u"MMMM"_s : u"MMM"_s);
}

QStringList weekdayNames(const Ctx &ctx)
{
    QStringList names;
    for (int day = 0; day < 7; ++day)
        names.append(formatDatePattern(ctx.language, midnight(aSunday.addDays(day)), u"E"_s));
    return names;
}

// On empty text the finder has no further boundary and returns -1, so the text itself comes back.
QString firstGrapheme(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text;
}

// Qt numbers Monday 1 to Sunday 7, and the remainder by 7 turns Sunday into 0, its place in the
// Sunday-first list.
QString weekdayName(const Ctx &ctx, const QDate &date) { return weekdayNames(ctx).at(date.dayOfWeek() % 7); }

QString nightNote(const Ctx &ctx, const SetupData &setup)
{
    const QString in = L10nX::clock(ctx, setup.hotel().checkInTime);
    const QString out = L10nX::clock(ctx, setup.hotel().checkOutTime);
    return tr2(ctx, u"A date is its night: "_s + in + u" to "_s + out + u" next day"_s,
        u"তারিখ মানে রাত: "_s + in + u" থেকে পরদিন "_s + out);
}

// The month may be given as any of its days. The data should span the whole month, because a night
// it does not list counts as having nothing booked.
QString monthSummary(const Ctx &ctx, const CalendarData &data, const QDate &month, const std::optional<QString> &typeId)
{
    const QDate first(month.year(), month.month(), 1);
    const qint64 capacity = data.cap(typeId);
    qint64 booked = 0;
    qint64 full = 0;
    std::optional<QDate> busiest;
    qint64 most = 0;
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate date = first.addDays(d);
        const qint64 night = data.booked(date, typeId);
        booked += night;
        // Fullness comes from free, not from booked against capacity: a filter on a type with no
        // rooms in service makes every night full.
        if (data.free(date, typeId) == 0)
            ++full;
        // Strictly greater, so the earliest of equally busy nights wins, and a month without
        // bookings names no busiest night.
        if (night > most) {
            most = night;
            busiest = date;
        }
    }
    // 4 rooms over 31 nights make 124. With 40 booked, (8000 + 124) / 248 gives 32 percent; 1 of 8
    // is 12.5 and gives 208 / 16 = 13. A total of 0 gives 0 percent instead of a division by zero.
    const qint64 total = capacity * first.daysInMonth();
    // Halves up, in whole numbers.
    const qint64 percent = total > 0 ? (200 * booked + total) / (2 * total) : 0;
    const QString share = L10nX::n(ctx, double(percent)) + u'%';
    const QString bookedText = L10nX::n(ctx, double(booked));
    const QString totalText = L10nX::n(ctx, double(total));
    QStringList parts { tr2(ctx, u"Room-nights booked "_s + bookedText + u" of "_s + totalText + u" · "_s + share,
                            u"রুম-রাত বুক "_s + totalText + u"-এর মধ্যে "_s + bookedText + u" · "_s + share),
        tr2(ctx, u"Nights full "_s, u"ভর্তি রাত "_s) + L10nX::n(ctx, double(full)) };
    if (busiest)
        parts.append(tr2(ctx, u"Busiest "_s, u"সবচেয়ে বেশি বুক "_s) + BookingWordsX::dayDate(ctx, *busiest));
    return parts.join(u" · "_s);
}

std::optional<RoomType> filterType(const SetupData &setup, const std::optional<QString> &typeId)
{
    return typeId ? setup.typeOf(*typeId) : std::nullopt;
}

namespace CalViewWords {

namespace {

struct ViewWords {
    QString word;
    QString wordBn;
    QString sub;
    QString subBn;
    QString icon;
};

// In the order of CalView.
const ViewWords &wordsOf(CalView view)
{
    // Static, so the reference handed out stays valid after the call. The view's number is the
    // index, so a new or moved CalView value needs its entry at the same position here.
    static const ViewWords all[] {
        { u"Month"_s, u"মাস"_s, u"Each date with its free rooms"_s, u"প্রতিটি তারিখে কটি রুম খালি"_s, u"calendar_month"_s },
        { u"Rooms"_s, u"রুম ধরে"_s, u"Every room, each booking a bar"_s, u"প্রতিটি রুম, বুকিং দাগ টেনে"_s, u"view_timeline"_s },
        { u"Room types"_s, u"রুমের ধরন ধরে"_s, u"Each room type, night by night"_s, u"প্রতিটি রুমের ধরন, রাত ধরে"_s,
            u"table_rows"_s },
        { u"Year"_s, u"সারা বছর"_s, u"Twelve months at a glance"_s, u"বারো মাস এক নজরে"_s, u"grid_view"_s },
    };
    return all[int(view)];
}

} // namespace

QString word(const Ctx &ctx, CalView view) { return tr2(ctx, wordsOf(view).word, wordsOf(view).wordBn); }

QString sub(const Ctx &ctx, CalView view) { return tr2(ctx, wordsOf(view).sub, wordsOf(view).subBn); }

QString icon(CalView view) { return wordsOf(view).icon; }

} // namespace CalViewWords
