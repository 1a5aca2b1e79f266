/*
 * Cuts a bill list into runs that share a local day, words each run's line, and words how long a
 * due has stood.
 */
#include "bill_list_words.h"

#include "core/format/l10n_x.h"

using namespace Qt::StringLiterals;

QList<BillDay> billDays(const QList<BillBrief> &items)
{
    QList<BillDay> days;
    for (int i = 0; i < items.size(); ++i) {
        const QDate day = items[i].madeAt.toLocalTime().date();
        // Bills made on the 5th, 5th and 4th give {5th, 0, 2} and {4th, 2, 1}; an empty list gives
        // no runs.
        if (days.isEmpty() || days.last().day != day)
            days.append({ day, i, 0 });
        ++days.last().count;
    }
    return days;
}

QString billDayLine(const Ctx &ctx, const QList<BillBrief> &items, const BillDay &day)
{
    double sum = 0;
    for (int i = day.first; i < day.first + day.count; ++i)
        if (items[i].status != u"cancelled"_s)
            sum += items[i].total;
    return billCount(ctx, day.count) + u" · "_s + L10nX::money(ctx, sum);
}

QString dueDays(const Ctx &ctx, qint64 days)
{
    if (days == 0)
        return tr2(ctx, u"Today"_s, u"আজ"_s);
    const QString n = L10nX::n(ctx, double(days));
    return tr2(ctx, days == 1 ? u"1 day"_s : n + u" days"_s, n + u" দিন"_s);
}
