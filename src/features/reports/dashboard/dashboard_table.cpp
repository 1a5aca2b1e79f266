/*
 * Turns one dashboard answer into a three-column table: a label, the period's figure and the same
 * figure for the period before. A row is given one function that takes its figure out of a
 * RepFigures, and figureRow runs it on both periods, so the two columns are worked out and
 * formatted alike. The small texts under the rows are built from the current period alone. The
 * dues row is put together by hand, because dues belong to the dashboard and not to either period.
 */
#include "dashboard_table.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/reports_words/rep_words.h"

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Figure = std::function<RCell(const RepFigures &)>;

// The cast to double keeps a count exact up to 2^53.
QString countText(const Ctx &ctx, qint64 count) { return L10nX::n(ctx, double(count)); }

// A row of the label, the period's figure and the period before's ("—" without one).
RepRow figureRow(const QString &label, const RepDashboard &dashboard, const Figure &figure, const QString &sub = {})
{
    // The function runs on the earlier figures only when there are some, so it needs no check of
    // its own for a missing period.
    return { .cells = { rt(label), figure(dashboard.period),
                 dashboard.before ? figure(*dashboard.before) : rt(noValue) },
        .sub = sub };
}

// The two languages put the numbers in opposite order: 12 sold of 40 reads "12 of 40 room nights"
// in English, while the Bengali text names the 40 first. The sentence is therefore built whole for
// each language, not joined from shared pieces.
QString filledSub(const Ctx &ctx, const RepFilled &filled)
{
    return tr2(ctx, countText(ctx, filled.sold) + u" of "_s + countText(ctx, filled.avail) + u" room nights"_s,
        countText(ctx, filled.avail) + u" রুম-রাতের "_s + countText(ctx, filled.sold) + u"টি"_s);
}

QString earnedSub(const Ctx &ctx, const RepEarned &earned)
{
    const QString rooms = AccWordsX::rupees(ctx, earned.rooms);
    const QString other = AccWordsX::rupees(ctx, earned.other);
    return tr2(ctx, u"Rooms "_s + rooms + u" · Food and other "_s + other, u"রুম "_s + rooms + u" · খাবার ও অন্য "_s + other);
}

// One part per payment mode, in the order of byMode; no modes give an empty text. The sign is
// written by hand in front of the formatted absolute amount, and llround takes halves away from
// zero, so −250.5 is formatted as 251 behind the minus.
QString moneySub(const Ctx &ctx, const RepMoney &money)
{
    QStringList modes;
    for (const RepMode &mode : money.byMode) {
        const QString minus = mode.amount < 0 ? u"−"_s : QString();
        modes << paymentLabel(ctx, mode.mode) + u' ' + minus + L10nX::money(ctx, double(std::llround(std::abs(mode.amount))));
    }
    return modes.join(u" · "_s);
}

QString bookingsSub(const Ctx &ctx, const RepBookings &bookings)
{
    return tr2(ctx,
        countText(ctx, bookings.walkIns) + u" walk-ins · "_s + countText(ctx, bookings.cancelled) + u" cancelled · "_s
            + countText(ctx, bookings.guests) + u" guests"_s,
        countText(ctx, bookings.walkIns) + u"টি ওয়াক-ইন · "_s + countText(ctx, bookings.cancelled) + u"টি বাতিল · "_s
            + countText(ctx, bookings.guests) + u" জন অতিথি"_s);
}

// The third column is there even without an earlier period, so its heading needs words that name
// no span.
QString beforeTitle(const Ctx &ctx, const RepDashboard &dashboard)
{
    if (dashboard.before)
        return RepWordsX::spanText(ctx, dashboard.before->span);
    return tr2(ctx, u"The time before"_s, u"আগের সময়"_s);
}

} // namespace

RepTable dashboardTable(const Ctx &ctx, const RepDashboard &dashboard)
{
    const RepFigures &period = dashboard.period;
    RepTable table { .key = u"dash"_s, .title = tr2(ctx, u"Reports dashboard"_s, u"রিপোর্টের ড্যাশবোর্ড"_s),
        .subtitle = RepWordsX::timeText(ctx, dashboard.per, period.span, dashboard.today) };
    table.cols = { flexCol(tr2(ctx, u"Particulars"_s, u"বিবরণ"_s), 2, Ph::none, 34),
        fixedCol(RepWordsX::perName(ctx, dashboard.per), 150, true, Ph::none, 16),
        fixedCol(beforeTitle(ctx, dashboard), 150, true, Ph::none, 18) };
    // Makes a row's function from one that only picks an amount. A picker may return a plain
    // double, which becomes a filled optional, or an empty optional, which is left to amtCell. The
    // picker is captured by value because the function returned here outlives the parameter; ctx
    // can stay a reference, since the rows are finished before dashboardTable returns.
    const auto amount = [&ctx](std::function<std::optional<double>(const RepFigures &)> of) {
        return [&ctx, of](const RepFigures &figures) { return amtCell(ctx, of(figures)); };
    };
    // The third cell is blank text, not the dash figureRow would give, as this amount is as of now
    // and has no earlier counterpart.
    RepRow dues { .cells = { rt(tr2(ctx, u"Due on bills now"_s, u"বিলে বাকি, এখন"_s)), amtCell(ctx, dashboard.dues.total),
                      rt(QString()) },
        .sub = tr2(ctx, u"31 days or more: "_s, u"৩১ দিন বা বেশি: "_s) + AccWordsX::rupees(ctx, dashboard.dues.old()) };
    table.rows = {
        figureRow(tr2(ctx, u"Rooms filled"_s, u"রুম ভরা"_s), dashboard,
            [&ctx](const RepFigures &figures) { return fillCell(ctx, figures.filled.pct()); }, filledSub(ctx, period.filled)),
        figureRow(tr2(ctx, u"Average per room night"_s, u"রুম-রাত পিছু গড়"_s), dashboard,
            amount([](const RepFigures &figures) { return figures.average(); })),
        figureRow(tr2(ctx, u"Earned"_s, u"আয়"_s), dashboard,
            amount([](const RepFigures &figures) { return figures.earned.total(); }), earnedSub(ctx, period.earned)),
        figureRow(tr2(ctx, u"Bills made"_s, u"বিল হয়েছে"_s), dashboard,
            amount([](const RepFigures &figures) { return figures.earned.billed; })),
        figureRow(tr2(ctx, u"Money taken"_s, u"টাকা এল"_s), dashboard,
            amount([](const RepFigures &figures) { return figures.money.total; }), moneySub(ctx, period.money)),
        dues,
        figureRow(tr2(ctx, u"Expenses"_s, u"খরচ"_s), dashboard,
            amount([](const RepFigures &figures) { return figures.expenses; })),
        figureRow(tr2(ctx, u"Kept after expenses"_s, u"খরচের পরে থাকল"_s), dashboard,
            amount([](const RepFigures &figures) { return figures.kept(); })),
        figureRow(tr2(ctx, u"Bookings"_s, u"বুকিং"_s), dashboard,
            [&ctx](const RepFigures &figures) { return nCell(ctx, figures.bookings.made); }, bookingsSub(ctx, period.bookings)),
    };
    // Positions in cols, with the label column as 0: 1 is the period and 2 the period before. A
    // column added in front of them would shift these numbers.
    table.rollCols = { 1, 2 };
    table.narrowCols = { 1 };
    return table;
}
