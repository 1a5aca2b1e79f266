/*
 * Turns a booking draft and hotel data into the editor's phrases, and works out the dates and
 * times behind them. The phrases are built in English and Bangla side by side and tr2 is given
 * both, so a change of wording has to be made in each. The date helpers below take no context;
 * staySpan relies on momentAt to turn clock text into a moment, including text that can't be read.
 */
#include "editor_words.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

namespace EditorWords {

QString number(const Ctx &ctx, qint64 number) { return L10nX::n(ctx, double(number)); }

QString stay(const Ctx &ctx, const QString &kind, qint64 length) { return BookingWordsX::stayLength(ctx, kind, length); }

// Gathers the nights by season, then writes one sentence for each season met, in the order of its
// first night. A stay with no season night gives an empty string.
QString seasonNote(const Ctx &ctx, const BookingDraft &draft, const SetupData &setup)
{
    const QList<QDate> nights = rateNights(draft.checkInDate, draft.length);
    QList<Season> seasons;
    // Runs parallel to seasons: the nights at an index belong to the season at that index, so the
    // two must grow together.
    QList<QList<QDate>> nightsOf;
    for (const QDate &night : nights) {
        const std::optional<Season> season = setup.seasonOn(night);
        if (!season)
            continue;
        // Seasons are matched by id, so nights of one season share an entry even when other nights
        // lie between them.
        const auto known = std::find_if(seasons.cbegin(), seasons.cend(), [&](const Season &s) { return s.id == season->id; });
        if (known == seasons.cend()) {
            seasons.append(*season);
            nightsOf.append({ night });
        } else {
            nightsOf[known - seasons.cbegin()].append(night);
        }
    }
    const QString whole = stay(ctx, draft.kind, nights.size());
    QStringList sentences;
    for (qsizetype index = 0; index < seasons.size(); ++index) {
        const QString &name = seasons.at(index).name;
        const QList<QDate> &in = nightsOf.at(index);
        // Three wordings: a stay of one night, a longer stay wholly in the season, and a stay
        // partly in it. One season night out of three takes the last, with "1 of the" and "is";
        // two out of three take "are".
        if (in.size() == nights.size() && nights.size() == 1) {
            sentences.append(tr2(ctx, u"The stay is in "_s + name + u": the season rate."_s,
                u"থাকাটা "_s + name + u" সিজনে: সিজনের ভাড়া।"_s));
        } else if (in.size() == nights.size()) {
            sentences.append(tr2(ctx, u"All "_s + whole + u" are in "_s + name + u": the season rate."_s,
                whole + u"ই "_s + name + u" সিজনে: সিজনের ভাড়া।"_s));
        } else {
            const QString count = L10nX::n(ctx, double(in.size()));
            const QString list = BookingWordsX::nightList(ctx, in);
            const QString rest = u": the season rate there, the normal rate for the rest."_s;
            sentences.append(tr2(ctx,
                (in.size() == 1 ? u"1 of the "_s + whole + u" is in "_s : count + u" of the "_s + whole + u" are in "_s) + name
                    + u" ("_s + list + u")"_s + rest,
                u"মোট "_s + whole + u", তার মধ্যে "_s + count + u"টি "_s + name + u" সিজনে ("_s + list
                    + u"): সেখানে সিজনের ভাড়া, বাকিগুলোয় সাধারণ।"_s));
        }
    }
    return sentences.join(u' ');
}

QString freeCount(const Ctx &ctx, qint64 free, qint64 inService)
{
    // With no room free the total is left out; otherwise 3 and 10 read "3 of 10 free".
    if (free == 0)
        return tr2(ctx, u"Full"_s, u"ভর্তি"_s);
    const QString shown = L10nX::n(ctx, double(free));
    const QString of = L10nX::n(ctx, double(inService));
    return tr2(ctx, shown + u" of "_s + of + u" free"_s, u"খালি "_s + shown + u"/"_s + of);
}

QString rateUnit(const Ctx &ctx, const QString &kind)
{
    return kind == u"h24"_s ? tr2(ctx, u"per 24 hours"_s, u"প্রতি ২৪ ঘণ্টা"_s) : tr2(ctx, u"a night"_s, u"প্রতি রাত"_s);
}

QString seasonRates(const Ctx &ctx, const QList<double> &rates)
{
    QStringList shown;
    for (const double rate : rates)
        shown.append(L10nX::money(ctx, rate));
    const QString joined = shown.join(u", "_s);
    return tr2(ctx, joined + u" on season nights"_s, u"সিজনের রাতে "_s + joined);
}

} // namespace EditorWords

QStringList arrivalTimes()
{
    QStringList times;
    // Counts in minutes from midnight, both ends included: 06:00, 06:30 and so on to 22:00, 33
    // entries. 390 minutes become 390 / 60 = 6 and 390 % 60 = 30.
    for (int minutes = 6 * 60; minutes <= 22 * 60; minutes += 30)
        times.append(QTime(minutes / 60, minutes % 60).toString(u"HH:mm"_s));
    return times;
}

QDate comingSaturday(const QDate &today)
{
    // Days run from Monday 1 to Sunday 7, so adding 7 keeps the sum from going negative: Sunday
    // gives (6 - 7 + 7) % 7 = 6, Wednesday 3. A Saturday gives 0 and moves on a full week.
    const int ahead = (Qt::Saturday - today.dayOfWeek() + 7) % 7;
    return today.addDays(ahead == 0 ? 7 : ahead);
}

// Reads "14:30", or an hour alone such as "9", which means 9:00. An hour that can't be read
// becomes 11 and such a minute 0, each on its own, so "x:15" gives 11:15.
QDateTime momentAt(const QDate &date, const QString &clock)
{
    const qsizetype colon = clock.indexOf(u':');
    bool hourRead = false;
    bool minuteRead = false;
    int hour = clock.left(colon < 0 ? clock.size() : colon).trimmed().toInt(&hourRead);
    int minute = colon < 0 ? 0 : clock.mid(colon + 1).trimmed().toInt(&minuteRead);
    if (!hourRead)
        hour = 11;
    if (!minuteRead)
        minute = 0;
    // Adding seconds to midnight accepts an hour of 24, which rolls into the next day, where a
    // QTime of 24:00 would be invalid.
    return QDateTime(date, QTime(0, 0)).addSecs(qint64(hour) * 3600 + qint64(minute) * 60);
}

std::pair<QDateTime, QDateTime> staySpan(const BookingDraft &draft, const HotelDetails &hotel)
{
    // An "h24" stay leaves at the clock time it arrived, length days later. Other kinds ignore
    // draft.arrive and use the hotel's times: two nights from the 5th end on the 7th at check-out
    // time.
    if (draft.kind == u"h24"_s) {
        const QDateTime in = momentAt(draft.checkInDate, draft.arrive);
        return { in, in.addDays(draft.length) };
    }
    return { momentAt(draft.checkInDate, hotel.checkInTime),
        momentAt(draft.checkInDate.addDays(draft.length), hotel.checkOutTime) };
}
