/*
 * Writes the day's figures as a ready WhatsApp message. summaryText() fills a list of lines from
 * the summary and joins them with line breaks; the helpers above it word the time, the counts and
 * the money. Both language versions of a line are built before tr2 picks one, so a changed figure
 * has to be changed in both.
 */
#include "summary_text.h"

#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/reports_api/rep_summary.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// "Thu 17 Dec, 9:05 AM"; in Bengali with Bengali digits throughout.
QString moment(const Ctx &ctx, const QDateTime &at)
{
    const bool bn = L10nX::isBn(ctx);
    const QString day = formatDatePattern(ctx.language, at, bn ? u"EEE, d MMM"_s : u"EEE d MMM"_s);
    const QString said = day + u", "_s + formatDateSkeleton(ctx.language, at, u"jm"_s);
    // Day and time are joined first, so one conversion covers the digits of both.
    return bn ? bnDigits(said) : said;
}

// L10nX::n is given a double, which holds whole numbers exactly up to 2^53, far above any count
// here.
QString n(const Ctx &ctx, qint64 count) { return L10nX::n(ctx, double(count)); }

// "Cash ₹12,000 · UPI −₹500", in whole rupees.
QString modes(const Ctx &ctx, const QList<RepMode> &byMode)
{
    QStringList said;
    for (const RepMode &mode : byMode) {
        // The sign is taken off and written before the rupee sign. An amount of -499.6 becomes
        // 499.6, rounds to 500 and reads "−₹500".
        const QString sign = mode.amount < 0 ? u"−"_s : QString();
        said << paymentLabel(ctx, mode.mode) + u' ' + sign + L10nX::money(ctx, std::round(std::abs(mode.amount)));
    }
    return said.join(u" · "_s);
}

QString moneyLine(const Ctx &ctx, const RepSummary &summary)
{
    const QString line = tr2(ctx, u"Money taken "_s, u"টাকা এল "_s) + AccWordsX::rupees(ctx, summary.taken);
    // With no split by payment mode the brackets are left out, not shown empty.
    return summary.byMode.isEmpty() ? line : line + u" ("_s + modes(ctx, summary.byMode) + u')';
}

} // namespace

QString summaryText(const Ctx &ctx, const RepSummary &s, const QString &hotelName)
{
    const QString share = pctText(ctx, pctOf(s.sold, s.avail));
    // Absent expenses show a dash, which keeps "not given" apart from a real zero.
    const QString expenses = s.expenses ? AccWordsX::rupees(ctx, *s.expenses) : u"—"_s;
    // Word order differs by language: 12 sold of 20 reads "12 of 20" in English, while Bengali
    // puts the 20 first. That is why whole sentences are passed to tr2 and not single words.
    return QStringList {
        u"*"_s + hotelName + u"* · "_s + moment(ctx, s.at),
        tr2(ctx, u"Rooms tonight: "_s + n(ctx, s.sold) + u" of "_s + n(ctx, s.avail) + u" ("_s + share + u')',
            u"আজ রাতে রুম: "_s + n(ctx, s.avail) + u"টির "_s + n(ctx, s.sold) + u"টি ("_s + share + u')'),
        tr2(ctx, u"Arrived "_s + n(ctx, s.arrived) + u" · Left "_s + n(ctx, s.left) + u" · To clean "_s + n(ctx, s.toClean),
            u"এলেন "_s + n(ctx, s.arrived) + u" · গেলেন "_s + n(ctx, s.left) + u" · পরিষ্কার বাকি "_s + n(ctx, s.toClean)),
        moneyLine(ctx, s),
        tr2(ctx, u"Bills made "_s, u"বিল "_s) + AccWordsX::rupees(ctx, s.billed) + tr2(ctx, u" · Due on bills "_s, u" · বিলে বাকি "_s)
            + AccWordsX::rupees(ctx, s.due),
        tr2(ctx, u"Expenses "_s, u"খরচ "_s) + expenses,
        tr2(ctx, u"Tomorrow: "_s + n(ctx, s.tomorrowBooked) + u" of "_s + n(ctx, s.tomorrowAvail) + u" booked"_s,
            u"কাল: "_s + n(ctx, s.tomorrowAvail) + u"টির "_s + n(ctx, s.tomorrowBooked) + u"টি বুক"_s),
        u"_Tollora_"_s,
    }.join(u'\n');
}
