/*
 * Puts numbers, amounts, counts and times into the language held by the context, leaving digits
 * and grouping to the number formatter and clock and year wording to the date formatter.
 */
#include "l10n_x.h"

#include "core/format/date_format.h"
#include "core/format/number_format.h"
#include "l10n/app_localizations.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace L10nX {

const AppLocalizations &l(const Ctx &ctx) { return AppLocalizations::of(ctx); }

bool isBn(const Ctx &ctx) { return ctx.language == Language::Bn; }

QString n(const Ctx &ctx, double number)
{
    return formatNumber(number, isBn(ctx) ? NumberPattern::Bn : NumberPattern::En);
}

QString money(const Ctx &ctx, double amount)
{
    return u"₹"_s % formatNumber(amount, isBn(ctx) ? NumberPattern::Bn : NumberPattern::EnIn);
}

QString rooms(const Ctx &ctx, int count)
{
    if (isBn(ctx))
        return n(ctx, count) % u"টি রুম";
    // The explicit QString gives both branches one type, as % yields a string builder here.
    return count == 1 ? u"1 room"_s : QString(n(ctx, count) % u" rooms");
}

QString clock(const Ctx &ctx, const QString &text)
{
    const QStringList pieces = text.split(u':');
    const int hour = pieces.value(0).trimmed().toInt();
    const int minute = pieces.size() >= 2 ? pieces.at(1).trimmed().toInt() : 0;
    // Seconds are added to midnight because QTime would be invalid for out-of-range values:
    // "18:05" adds 65,100 seconds and gives 6:05 PM, "24:30" rolls over to 12:30 AM.
    const QDateTime moment =
        QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(qint64(hour) * 3600 + qint64(minute) * 60);
    return formatDateSkeleton(ctx.language, moment, u"jm"_s);
}

QString year(const Ctx &ctx, int year)
{
    // Midsummer, so no zone can move the day into another year.
    return formatDateSkeleton(ctx.language, QDateTime(QDate(year, 7, 1), QTime(12, 0)), u"y"_s);
}

} // namespace L10nX
