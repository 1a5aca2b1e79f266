/*
 * Turns values into paper text in one language, fixed at construction. Plain numbers and money are
 * grouped the Indian way first and then pass through d(), which changes the digits in Bengali.
 * Counted phrases go through counted() instead, which picks the singular, plural or Bengali
 * wording. An unknown language is refused by the constructor, so the methods only ever choose
 * between two.
 */
#include "paper_kit.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/format/room_numbers.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

Language paperLanguage(const QString &language)
{
    if (language == u"en")
        return Language::En;
    if (language == u"bn")
        return Language::Bn;
    throw std::invalid_argument("no paper words for language " + language.toStdString());
}

// Dates are shown at noon so no zone shift moves them to another day.
QDateTime noonOf(const QDate &date)
{
    return QDateTime(date, QTime(12, 0));
}

} // namespace

PaperKit::PaperKit(const QString &language)
{
    ctx.language = paperLanguage(language);
}

QString PaperKit::d(const QString &text) const
{
    return bn() ? bnDigits(text) : text;
}

QString PaperKit::n(double number) const
{
    return d(formatNumber(number, NumberPattern::EnIn));
}

QString PaperKit::m2(double amount) const
{
    return d(formatAmount(amount, NumberPattern::EnIn));
}

QString PaperKit::m0(double amount) const
{
    return u"₹"_s + n(amount);
}

// English shortens the month and Bengali writes it in full: 5 March 2025 is "5 Mar 2025" in
// English.
QString PaperKit::day(const QDateTime &moment) const
{
    return formatDatePattern(ctx.language, moment, bn() ? u"d MMMM y"_s : u"d MMM y"_s);
}

// An unset date gives an empty text.
QString PaperKit::day(const QDate &date) const
{
    return date.isValid() ? day(noonOf(date)) : QString();
}

QString PaperKit::shortDay(const QDateTime &moment) const
{
    return formatDatePattern(ctx.language, moment, bn() ? u"d MMMM"_s : u"d MMM"_s);
}

QString PaperKit::shortDay(const QDate &date) const
{
    return shortDay(noonOf(date));
}

QString PaperKit::time(const QDateTime &moment) const
{
    return moment.isValid() ? formatDateSkeleton(ctx.language, moment, u"jm"_s) : QString();
}

QString PaperKit::count(qint64 number) const
{
    return L10nX::n(ctx, double(number));
}

// `one` is a whole phrase, while `many` and `bnWord` are endings that bring their own leading
// space. So nights(1) is "1 night", nights(3) "3 nights" and nights(0) "0 nights"; Bengali uses
// one ending for every count.
QString PaperKit::counted(qint64 number, const QString &one, const QString &many, const QString &bnWord) const
{
    if (bn())
        return count(number) + bnWord;
    return number == 1 ? one : count(number) + many;
}

QString PaperKit::nights(qint64 count) const
{
    return counted(count, u"1 night"_s, u" nights"_s, u" রাত"_s);
}

QString PaperKit::rooms(qint64 count) const
{
    return L10nX::rooms(ctx, int(count));
}

// In English a single block is just "24 hours" and two are "2 × 24 hours"; Bengali keeps the
// multiplier even for one.
QString PaperKit::hours24(qint64 count) const
{
    return counted(count, u"24 hours"_s, u" × 24 hours"_s, u" × ২৪ ঘণ্টা"_s);
}

QString PaperKit::adults(qint64 count) const
{
    return counted(count, u"1 Adult"_s, u" Adults"_s, u" জন বড়"_s);
}

QString PaperKit::children(qint64 count) const
{
    return counted(count, u"1 Child"_s, u" Children"_s, u" জন শিশু"_s);
}

QString PaperKit::mins(qint64 minutes) const
{
    // 125 minutes split into 2 and 5 and read "2 h 5 min"; 120 reads "2 h" and 45 reads "45 min".
    // Zero hours is tested first, so 0 reads "0 min".
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    const QString hourPhrase = counted(hours, u"1 h"_s, u" h"_s, u" ঘণ্টা"_s);
    const QString minutePhrase = counted(rest, u"1 min"_s, u" min"_s, u" মিনিট"_s);
    if (hours == 0)
        return minutePhrase;
    return rest == 0 ? hourPhrase : hourPhrase + u' ' + minutePhrase;
}

QString PaperKit::mode(const QString &code) const
{
    if (code == u"cash")
        return tr(u"Cash"_s, u"নগদ"_s);
    if (code == u"upi")
        return u"UPI"_s;
    if (code == u"card")
        return tr(u"Card"_s, u"কার্ড"_s);
    if (code == u"bank")
        return tr(u"Bank transfer"_s, u"ব্যাংক ট্রান্সফার"_s);
    // A code not known here is shown as it stands, so the payment still says something.
    return code;
}

QString PaperKit::nos(const QStringList &roomNumbers) const
{
    // The digits change only after the ranges are made, so roomRanges() reads the room numbers as
    // stored.
    return d(roomRanges(roomNumbers));
}
