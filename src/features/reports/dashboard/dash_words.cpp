/*
 * Turns one dashboard answer, a RepDashboard, into the words, shares, widths and links its cards
 * show, in English or Bangla as the context asks. Small helpers at the top make the money and
 * count texts; the public functions build a card's, chart's or table's content from them. A figure
 * that may be absent travels as an empty optional, so it ends as noValue or as no text and is not
 * mistaken for zero. Money that is compared, averaged or shared out is first made whole paise. No
 * function keeps changing state, so each can be called alone and in any order.
 */
#include "dash_words.h"

#include "core/format/booking_words.h"
#include "core/format/date_format.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_kind.h"
#include "features/reports/rep_reports/rep_frame.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/reports_words/rep_words.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Dash {

namespace {

// Rounds to the nearest paisa instead of cutting off, because a double can fall just short: 0.29 *
// 100 is 28.999999999999996, which a plain cast would make 28 and this makes 29.
qint64 paiseOf(double amount) { return std::llround(amount * 100); }

QString n(const Ctx &ctx, qint64 number) { return L10nX::n(ctx, double(number)); }
QString rupees(const Ctx &ctx, double amount) { return AccWordsX::rupees(ctx, amount); }
// Keeps a missing amount apart from a real zero: only an empty optional becomes noValue.
QString rupeesOr(const Ctx &ctx, std::optional<double> amount) { return amount ? rupees(ctx, *amount) : noValue; }

// a ÷ b rounded half away from zero, b above 0.
qint64 roundedDiv(qint64 a, qint64 b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }

// Expects a count without its sign; change() passes the absolute value, so a fall of one still
// reads "1 point". Zero takes the plural.
QString pointsText(const Ctx &ctx, qint64 points)
{
    if (L10nX::isBn(ctx))
        return n(ctx, points) + u" পয়েন্ট"_s;
    return n(ctx, points) + (points == 1 ? u" point"_s : u" points"_s);
}

// "7 of 9" in the order each language puts it, with its words: en "7 of 9 rooms", bn "৯টির ৭টি রুম".
QString soldOf(const Ctx &ctx, qint64 sold, qint64 avail, const QString &en, const QString &bn)
{
    // `en` and `bn` follow the numbers directly, so they bring their own leading space. tr2 picks
    // one of the two, so a caller already inside one language's text may pass {} for the other.
    return tr2(ctx, n(ctx, sold) + u" of "_s + n(ctx, avail) + en, n(ctx, avail) + u"টির "_s + n(ctx, sold) + u"টি"_s + bn);
}

QString roomNightsOf(const Ctx &ctx, qint64 sold, qint64 avail)
{
    return tr2(ctx, n(ctx, sold) + u" of "_s + n(ctx, avail) + u" room nights"_s,
        n(ctx, avail) + u" রুম-রাতের "_s + n(ctx, sold) + u"টি"_s);
}

// Opens the filled report on the stretch the dashboard shows: a day for today, a month for this or
// last month, taken from the span's first day. Other periods, such as the year, carry no query.
Location filledFor(const RepDashboard &dash)
{
    if (dash.per == u"today")
        return repLoc(RepKind::filled, { { u"d"_s, dash.today.toString(Qt::ISODate) } });
    if (dash.per == u"month" || dash.per == u"last")
        return repLoc(RepKind::filled, { { u"m"_s, isoMonth(dash.period.span.from) } });
    return repLoc(RepKind::filled);
}

// For today the counts are rooms of a single night, so they are worded as rooms; over a longer
// period the same two fields count room nights.
QString filledSub(const Ctx &ctx, const RepDashboard &dash)
{
    const RepFilled &filled = dash.period.filled;
    if (dash.per == u"today")
        return tr2(ctx, n(ctx, filled.sold) + u" of "_s + n(ctx, filled.avail) + u" rooms tonight"_s,
            u"আজ রাতে "_s + n(ctx, filled.avail) + u"টির "_s + n(ctx, filled.sold) + u"টি রুম"_s);
    return roomNightsOf(ctx, filled.sold, filled.avail);
}

// Empty when the period has no season or the season has no average; both are tested before the
// average is dereferenced below.
QString averageSub(const Ctx &ctx, const RepFigures &figures)
{
    if (!figures.season || !figures.season->average())
        return {};
    const QString average = rupees(ctx, *figures.season->average());
    return tr2(ctx, figures.season->name + u" nights "_s + average, figures.season->name + u"-র রাতে "_s + average);
}

// Two lines split by a newline: what was earned, in its two parts, then what was billed. The
// pieces can be translated one by one because both languages keep the same order.
QString earnedSub(const Ctx &ctx, const RepEarned &earned)
{
    return tr2(ctx, u"Rooms "_s, u"রুম "_s) + rupees(ctx, earned.rooms) + tr2(ctx, u" · Food and other "_s, u" · খাবার ও অন্য "_s)
        + rupees(ctx, earned.other) + u'\n' + tr2(ctx, u"Bills made "_s, u"বিল হয়েছে "_s) + rupees(ctx, earned.billed);
}

// Builds up to two lines: the payment modes, then the money given back if it is above zero.
// Joining lists leaves no stray separator or blank line when either is missing, and gives an empty
// text when both are.
QString moneySub(const Ctx &ctx, const RepMoney &money)
{
    QStringList lines;
    QStringList modes;
    // signedMoney keeps the minus of a mode whose amount is below zero.
    for (const RepMode &mode : money.byMode)
        modes << paymentLabel(ctx, mode.mode) + u' ' + signedMoney(ctx, mode.amount);
    if (!modes.isEmpty())
        lines << modes.join(u" · "_s);
    if (money.back > 0)
        lines << tr2(ctx, u"Given back: "_s, u"ফেরত দেওয়া: "_s) + rupees(ctx, money.back);
    return lines.join(u'\n');
}

// Three cases in order: no expenses figure at all means the books have not started; a figure
// without a start day covers the plain wording; a start day is named, so the reader knows from
// when expenses are counted.
QString expensesSub(const Ctx &ctx, const RepFigures &figures)
{
    if (!figures.expenses)
        return tr2(ctx, u"The books haven’t started yet"_s, u"হিসাবের খাতা এখনো শুরু হয়নি"_s);
    if (!figures.expensesFrom)
        return tr2(ctx, u"From Accounts"_s, u"হিসাব থেকে"_s);
    const QString day = BookingWordsX::day(ctx, *figures.expensesFrom);
    return tr2(ctx, u"From Accounts, since "_s + day, u"হিসাব থেকে, "_s + day + u" থেকে"_s);
}

// change() compares doubles, so a whole percent is widened here while an absent one stays absent.
std::optional<double> pctFigure(const std::optional<qint64> &pct)
{
    return pct ? std::optional<double>(double(*pct)) : std::nullopt;
}

// Calls `figure` only when there is a period before. It must return an optional, which is why
// callers wrap plain totals in std::optional; a bare double would not share a type with nullopt
// here.
template <typename F> std::optional<double> beforeOf(const RepDashboard &dash, F figure)
{
    return dash.before ? figure(*dash.before) : std::nullopt;
}

} // namespace

// Compares two figures by the measure given and words the difference without a sign; the direction
// goes in the tone and the rose flag. If either side is missing the result is noValue. With
// Cmp::percent, 200 before and 250 now give 20000 and 25000 paise, so 5000 * 100 / 20000 = 25:
// "25%", risen.
Change change(const Ctx &ctx, Cmp measure, std::optional<double> now, std::optional<double> before, bool costs)
{
    if (!now || !before)
        return { noValue };
    qint64 d = 0;
    QString text;
    switch (measure) {
    case Cmp::percent: {
        const qint64 was = paiseOf(*before);
        const qint64 is = paiseOf(*now);
        // No percentage can be taken of zero. Zero to zero reads as unchanged; zero to anything
        // else has no meaningful percent and gives noValue.
        if (was == 0)
            return is == 0 ? Change { u"= "_s + n(ctx, 0) + u'%' } : Change { noValue };
        // Divides by the size of the old figure so the sign shows the real direction even from a
        // loss: −100 to −50 is 5000 * 100 / 10000 = +50, a rise. Dividing by −10000 would call it
        // a fall.
        d = std::llround(double(is - was) * 100 / double(std::abs(was)));
        text = n(ctx, std::abs(d)) + u'%';
        break;
    }
    case Cmp::rupees:
        // The difference is taken in paise and rounded once. From 100.40 to 101.60 is 120 paise,
        // so 1 rupee; rounding each side first would give 102 − 100 = 2.
        d = roundedDiv(paiseOf(*now) - paiseOf(*before), 100);
        text = rupees(ctx, double(std::abs(d)));
        break;
    case Cmp::points:
        // These figures are percents already, so they are subtracted, not divided: 62 to 70 is 8
        // points.
        d = std::llround(*now) - std::llround(*before);
        text = pointsText(ctx, std::abs(d));
        break;
    }
    // Tested after rounding, so a small move counts as no change: 1000 to 1004 is 0.4%, which
    // becomes "= 0%" with no tone or direction.
    if (d == 0)
        return { u"= "_s + text };
    const bool rose = d > 0;
    // For a cost the meaning turns round: a rise warns and a fall is the good news.
    const Tone tone = costs ? (rose ? Tone::warn : Tone::up) : (rose ? Tone::up : Tone::down);
    return { text, tone, rose };
}

// Names the period compared against, so `span` must be the earlier one, not the one on show. Today
// needs no span; a year is named by the year in which the span's financial year starts.
QString vsWords(const Ctx &ctx, const QString &per, const RepSpan &span)
{
    if (per == u"today")
        return tr2(ctx, u"vs yesterday"_s, u"গতকালের তুলনায়"_s);
    QString name;
    if (per == u"last")
        name = RepWordsX::monthOnly(ctx, span.from);
    else if (per == u"year")
        name = RepWordsX::fyName(ctx, fyStart(span.from).year());
    else
        name = RepWordsX::spanShort(ctx, span);
    return tr2(ctx, u"vs "_s + name, name + u"-এর তুলনায়"_s);
}

// Builds seven cards that appear for every period and an eighth that depends on it, in the order
// they are laid out. With no period before, the "vs" words stay empty and the cards carry no
// change.
QList<Kpi> kpis(const Ctx &ctx, const RepDashboard &dash, bool canAccounts)
{
    const RepFigures &now = dash.period;
    const bool before = dash.before.has_value();
    const QString vs = before ? vsWords(ctx, dash.per, dash.before->span) : QString();
    // Two kinds of absence: nullopt when there is no earlier period at all, so no change is given,
    // but a noValue change when that period exists and lacks this figure.
    const auto changed = [&](Cmp measure, std::optional<double> is, std::optional<double> was, bool costs = false) {
        return before ? std::optional(change(ctx, measure, is, was, costs)) : std::nullopt;
    };
    // Without access to Accounts the two cards that use this keep their figures and lose only
    // their link.
    const auto accounts = [&](const QString &path) {
        return canAccounts ? std::optional(Location(path)) : std::nullopt;
    };
    QList<Kpi> cards;
    cards << Kpi { u"kpi-filled"_s, u"bed"_s, tr2(ctx, u"Rooms filled"_s, u"রুম ভরা"_s), pctText(ctx, now.filled.pct()),
        filledSub(ctx, dash), vs,
        changed(Cmp::points, pctFigure(now.filled.pct()), beforeOf(dash, [](const RepFigures &f) { return pctFigure(f.filled.pct()); })),
        filledFor(dash) };
    cards << Kpi { u"kpi-average"_s, u"payments"_s, tr2(ctx, u"Average per room night"_s, u"রুম-রাত পিছু গড়"_s),
        rupeesOr(ctx, now.average()), averageSub(ctx, now), vs,
        changed(Cmp::rupees, now.average(), beforeOf(dash, [](const RepFigures &f) { return f.average(); })),
        repLoc(RepKind::seasons) };
    cards << Kpi { u"kpi-earned"_s, u"show_chart"_s, tr2(ctx, u"Earned"_s, u"আয়"_s), rupees(ctx, now.earned.total()),
        earnedSub(ctx, now.earned), vs,
        changed(Cmp::percent, now.earned.total(),
            beforeOf(dash, [](const RepFigures &f) { return std::optional(f.earned.total()); })),
        filledFor(dash) };
    cards << Kpi { u"kpi-money"_s, u"account_balance_wallet"_s, tr2(ctx, u"Money taken"_s, u"টাকা এল"_s),
        rupees(ctx, now.money.total), moneySub(ctx, now.money), vs,
        changed(Cmp::percent, now.money.total, beforeOf(dash, [](const RepFigures &f) { return std::optional(f.money.total); })),
        repLoc(RepKind::money) };
    // Dues are as they stand now, whatever period is chosen, so this card has neither "vs" words
    // nor a change.
    cards << Kpi { u"kpi-due"_s, u"receipt_long"_s, tr2(ctx, u"Due on bills now"_s, u"বিলে বাকি, এখন"_s),
        rupees(ctx, dash.dues.total), tr2(ctx, u"31 days or more: "_s, u"৩১ দিন বা বেশি: "_s) + rupees(ctx, dash.dues.old()),
        {}, std::nullopt, repLoc(RepKind::dues), true };
    // The last argument to `changed` marks this figure as a cost, so higher expenses take the
    // warning tone.
    cards << Kpi { u"kpi-expenses"_s, u"shopping_cart"_s, tr2(ctx, u"Expenses"_s, u"খরচ"_s), rupeesOr(ctx, now.expenses),
        expensesSub(ctx, now), vs,
        changed(Cmp::percent, now.expenses, beforeOf(dash, [](const RepFigures &f) { return f.expenses; }), true),
        accounts(u"/app/accounts/expenses"_s) };
    cards << Kpi { u"kpi-kept"_s, u"trending_up"_s, tr2(ctx, u"Kept after expenses"_s, u"খরচের পরে থাকল"_s),
        rupeesOr(ctx, now.kept()), tr2(ctx, u"Profit and loss in full: Accounts"_s, u"পুরো লাভ-ক্ষতি: হিসাব-এ"_s), vs,
        changed(Cmp::percent, now.kept(), beforeOf(dash, [](const RepFigures &f) { return f.kept(); })),
        accounts(u"/app/accounts/profit-loss"_s) };
    // Today's card also needs the tonight figures; if they are absent the bookings card takes the
    // place, so the count stays eight.
    if (dash.per == u"today" && now.tonight) {
        const RepTonight &t = *now.tonight;
        cards << Kpi { u"kpi-guests"_s, u"groups"_s, tr2(ctx, u"Guests in tonight"_s, u"আজ রাতে অতিথি"_s), n(ctx, t.guests),
            tr2(ctx,
                n(ctx, t.arrived) + u" rooms arrived · "_s + n(ctx, t.left) + u" left · "_s + n(ctx, t.toClean) + u" to clean"_s,
                n(ctx, t.arrived) + u"টি রুমে এলেন · "_s + n(ctx, t.left) + u"টি গেলেন · "_s + n(ctx, t.toClean)
                    + u"টি পরিষ্কার বাকি"_s),
            vs,
            changed(Cmp::percent, double(t.guests), beforeOf(dash, [](const RepFigures &f) {
                // An earlier period may lack tonight figures too; the comparison then shows
                // noValue.
                return f.tonight ? std::optional(double(f.tonight->guests)) : std::nullopt;
            })),
            repLoc(RepKind::guestRegister) };
    } else {
        const RepBookings &b = now.bookings;
        cards << Kpi { u"kpi-bookings"_s, u"groups"_s, tr2(ctx, u"Bookings"_s, u"বুকিং"_s), n(ctx, b.made),
            tr2(ctx,
                n(ctx, b.walkIns) + u" walk-ins · "_s + n(ctx, b.cancelled) + u" cancelled · "_s + n(ctx, b.guests) + u" guests"_s,
                n(ctx, b.walkIns) + u"টি ওয়াক-ইন · "_s + n(ctx, b.cancelled) + u"টি বাতিল · "_s + n(ctx, b.guests) + u" জন অতিথি"_s),
            vs,
            changed(Cmp::percent, double(b.made),
                beforeOf(dash, [](const RepFigures &f) { return std::optional(double(f.bookings.made)); })),
            repLoc(RepKind::guestRegister) };
    }
    return cards;
}

// Only the year view with no year before it gets a note; nullopt in other cases means there is
// nothing to show.
std::optional<QString> noteText(const Ctx &ctx, const RepDashboard &dash)
{
    if (dash.per != u"year" || dash.before)
        return std::nullopt;
    const QString started = BookingWordsX::dayDate(ctx, dash.started);
    return tr2(ctx, u"Last year: none yet. Tollora started on "_s + started + u"; from next April this year compares with the one before."_s,
        u"গত বছর: এখনো নেই। Tollora "_s + started + u" থেকে; পরের এপ্রিল থেকে এই বছর আগের বছরের সাথে মিলবে।"_s);
}

QString monthAbbr(const Ctx &ctx, const QDate &date)
{
    static const QStringList en { u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s, u"Jul"_s, u"Aug"_s, u"Sep"_s,
        u"Oct"_s, u"Nov"_s, u"Dec"_s };
    static const QStringList bn { u"জানু"_s, u"ফেব্রু"_s, u"মার্চ"_s, u"এপ্রিল"_s, u"মে"_s, u"জুন"_s, u"জুলাই"_s, u"আগস্ট"_s,
        u"সেপ্টে"_s, u"অক্টো"_s, u"নভে"_s, u"ডিসে"_s };
    // An invalid QDate has month 0, which would index the lists at −1.
    if (!date.isValid())
        return {};
    return (L10nX::isBn(ctx) ? bn : en)[date.month() - 1];
}

QString nightShort(const Ctx &ctx, const QDate &date) { return n(ctx, date.day()) + u' ' + monthAbbr(ctx, date); }

// A month chart is tested first, so its title wins whatever the period; the night titles apply
// only after that.
QString chartTitle(const Ctx &ctx, const RepDashboard &dash)
{
    if (dash.chart.months)
        return tr2(ctx, u"Rooms filled, month by month"_s, u"মাসে মাসে রুম ভরা"_s);
    if (dash.per == u"today")
        return tr2(ctx, u"Tonight and the next 13 nights"_s, u"আজ রাত আর পরের ১৩ রাত"_s);
    return tr2(ctx, u"Rooms filled, night by night"_s, u"রাতে রাতে রুম ভরা"_s);
}

QString chartUnit(const Ctx &ctx, const RepChart &chart)
{
    return chart.months ? tr2(ctx, u"% of room nights"_s, u"রুম-রাতের %"_s) : tr2(ctx, u"% of rooms each night"_s, u"প্রতি রাতে রুমের %"_s);
}

// The first two entries are present for any chart, worded for months or nights. The "on the books"
// entry needs at least one future bar, and each season is listed once.
QList<LegendEntry> legend(const Ctx &ctx, const RepChart &chart)
{
    QList<LegendEntry> entries {
        { Swatch::stayed, chart.months ? tr2(ctx, u"Month"_s, u"মাস"_s) : tr2(ctx, u"Stayed"_s, u"থেকেছেন"_s) },
        { Swatch::now, chart.months ? tr2(ctx, u"This month, so far"_s, u"এই মাস, এখন পর্যন্ত"_s) : tr2(ctx, u"Tonight"_s, u"আজ রাত"_s) },
    };
    if (std::any_of(chart.bars.cbegin(), chart.bars.cend(), [](const RepBar &bar) { return bar.state == u"future"; }))
        entries << LegendEntry { Swatch::books, tr2(ctx, u"On the books"_s, u"আগাম বুকিং"_s) };
    // A list rather than a set, so the seasons keep the order in which the bars first meet them.
    QStringList seasons;
    for (const RepBar &bar : chart.bars) {
        if (!bar.season.isEmpty() && !seasons.contains(bar.season))
            seasons << bar.season;
    }
    // as_const stops the loop from detaching the shared list and copying it.
    for (const QString &season : std::as_const(seasons))
        entries << LegendEntry { Swatch::season, season };
    return entries;
}

// Picks the fullest bar by percent, not by rooms sold, since the number available can differ from
// bar to bar, and ends with the hint to tap.
QString fullestLine(const Ctx &ctx, const RepChart &chart)
{
    const RepBar *fullest = nullptr;
    for (const RepBar &bar : chart.bars) {
        // Future bars are left out because bookings are not yet stays. A bar without a percent is
        // skipped before any dereference, and the strict comparison keeps the earliest of equal
        // bars.
        if (bar.state != u"future" && bar.pct() && (!fullest || *bar.pct() > *fullest->pct()))
            fullest = &bar;
    }
    const QString tap = chart.months ? tr2(ctx, u"Tap a month to see it."_s, u"একটা মাসে চাপুন।"_s)
                                     : tr2(ctx, u"Tap a night to see it."_s, u"একটা রাতে চাপুন।"_s);
    if (!fullest)
        return tr2(ctx, u"Tap a night to see it."_s, u"একটা রাতে চাপুন।"_s);
    if (chart.months) {
        const QString month = RepWordsX::monthOnly(ctx, fullest->date());
        const QString pct = pctText(ctx, fullest->pct());
        return tr2(ctx, u"Fullest month: "_s + month + u", "_s + pct + u". "_s + tap,
            u"সবচেয়ে ভরা মাস: "_s + month + u", "_s + pct + u"। "_s + tap);
    }
    const QString night = RepWordsX::nightName(ctx, fullest->date());
    // Each soldOf call sits inside the text of one language, and tr2 chooses the same language in
    // both places, so the words for the other can be empty.
    return tr2(ctx, u"Fullest night: "_s + night + u", "_s + soldOf(ctx, fullest->sold, fullest->avail, u" rooms. "_s, {}) + tap,
        u"সবচেয়ে ভরা রাত: "_s + night + u", "_s + soldOf(ctx, fullest->sold, fullest->avail, {}, u" রুম। "_s) + tap);
}

// Gives the bar's name, its details, and the text, key and target of its link. The bar's own key
// becomes the query: "m" for a month, "d" for a night.
Picked picked(const Ctx &ctx, const RepBar &bar)
{
    // Brings its own leading space and closing separator, so the earnings text can follow it
    // directly in each branch.
    const QString pct = u" ("_s + pctText(ctx, bar.pct()) + u") · "_s;
    if (bar.isMonth()) {
        const QString soFar = bar.state == u"now" ? tr2(ctx, u", so far"_s, u", এখন পর্যন্ত"_s) : QString();
        return { RepWordsX::monthOnly(ctx, bar.date()) + soFar,
            u"· "_s + roomNightsOf(ctx, bar.sold, bar.avail) + pct + rupees(ctx, bar.earned),
            tr2(ctx, u"Open its nights ›"_s, u"রাতগুলো খুলুন ›"_s), u"rep-open-month"_s,
            repLoc(RepKind::filled, { { u"m"_s, bar.key } }) };
    }
    const QString night = RepWordsX::nightName(ctx, bar.date());
    const QString link = tr2(ctx, u"Open this night ›"_s, u"এই রাত খুলুন ›"_s);
    const Location::QueryItems day { { u"d"_s, bar.key } };
    // A night still to come opens the bookings report, and its money is worded as booked; other
    // nights open the filled report.
    if (bar.state == u"future") {
        return { night,
            u"· "_s + tr2(ctx, u"on the books: "_s, u"আগাম বুকিং: "_s) + soldOf(ctx, bar.sold, bar.avail, u" rooms"_s, u" রুম"_s)
                + pct + rupees(ctx, bar.earned) + tr2(ctx, u" booked"_s, u"-এর বুকিং"_s),
            link, u"rep-open-night"_s, repLoc(RepKind::books, day) };
    }
    // Collected in a list so that the separator before them is added only when there is a season
    // or a room under repair to tell.
    QStringList details;
    if (!bar.season.isEmpty())
        details << bar.season;
    if (bar.repair > 0)
        details << n(ctx, bar.repair) + tr2(ctx, u" under repair"_s, u"টি মেরামতে"_s);
    const QString tonight = bar.state == u"now" ? u", "_s + tr2(ctx, u"tonight"_s, u"আজ রাত"_s) : QString();
    return { night + tonight,
        u"· "_s + soldOf(ctx, bar.sold, bar.avail, u" rooms"_s, u" রুম"_s) + pct + tr2(ctx, u"rooms "_s, u"রুম "_s)
            + rupees(ctx, bar.earned) + (details.isEmpty() ? QString() : u" · "_s + details.join(u" · "_s)),
        link, u"rep-open-night"_s, repLoc(RepKind::filled, day) };
}

// Empty when the chart has no reference or the reference has no percent, so callers need just one
// test.
std::optional<int> refPct(const RepChart &chart)
{
    if (!chart.ref || !chart.ref->pct())
        return std::nullopt;
    return int(*chart.ref->pct());
}

std::optional<QString> refLabel(const Ctx &ctx, const RepDashboard &dash)
{
    const RepChart &chart = dash.chart;
    // A value from refPct proves that chart.ref and its percent exist, which the dereference at
    // the end relies on.
    if (!refPct(chart) || !chart.refSpan)
        return std::nullopt;
    const QString name = dash.per == u"last" ? RepWordsX::monthOnly(ctx, chart.refSpan->from) : RepWordsX::spanShort(ctx, *chart.refSpan);
    return name + u": "_s + pctText(ctx, chart.ref->pct());
}

// More bars get narrower gaps: 14 nights are 4 apart, 30 nights 2, and 60 bars 1.
int barGap(qsizetype count) { return count <= 20 ? 4 : count <= 40 ? 2 : 1; }

// Only a phone with more than 16 bars thins its labels: 14 nights are all labelled, 30 nights at
// every fifth bar.
int labelEvery(bool phone, qsizetype count) { return phone && count > 16 ? 5 : 1; }

// An empty result means the bar goes unlabelled. `at` must be a valid index. Months are labelled
// without exception; nights follow the spacing below.
QString barLabel(const Ctx &ctx, const QList<RepBar> &bars, qsizetype at, int every, bool mini)
{
    const RepBar &bar = bars[at];
    const QDate date = bar.date();
    if (bar.isMonth())
        return monthAbbr(ctx, date);
    const bool first = date.day() == 1;
    // Counts by position, not by date: with `every` 5, bars 0, 5 and 10 are labelled, and the 1st
    // of a month besides. The max keeps a zero `every` from dividing by zero.
    if (!mini)
        return at % std::max(1, every) == 0 || first ? n(ctx, date.day()) : QString();
    // The mini chart labels one bar in seven. The month is added on the first bar or when a
    // labelled bar is the 1st: starting on 28 June it reads "28 Jun", "5", "12".
    if (at % 7 != 0)
        return {};
    return at == 0 || first ? nightShort(ctx, date) : n(ctx, date.day());
}

QString barName(const Ctx &ctx, const RepBar &bar)
{
    const QString when = bar.isMonth() ? RepWordsX::monthOnly(ctx, bar.date()) : RepWordsX::nightName(ctx, bar.date());
    return when + u' ' + pctText(ctx, bar.pct());
}

// Head, widths, rows and foot must have the same number of cells: three when compact, four with
// the due column. The width 0 marks the first column, which takes the space left.
MiniTable operatorsTable(const Ctx &ctx, const RepDashboard &dash, bool compact)
{
    MiniTable table;
    table.head = QStringList { tr2(ctx, u"Who"_s, u"কে"_s), tr2(ctx, u"Room nights"_s, u"রুম-রাত"_s),
        tr2(ctx, u"Rooms earned"_s, u"রুমের আয়"_s) };
    table.widths = compact ? QList<qreal> { 0, 64, 96 } : QList<qreal> { 0, 74, 104, 92 };
    if (!compact)
        table.head << tr2(ctx, u"Due now"_s, u"এখন বাকি"_s);
    qint64 nights = 0;
    PaiseSum earned;
    // Also adds the party to the totals, so each must pass through exactly once, and the foot can
    // be built only after the last call.
    const auto row = [&](const RepParty &party, const QString &name) {
        nights += party.nights;
        earned.add(party.earned);
        QStringList cells { name, n(ctx, party.nights), rupees(ctx, party.earned) };
        return cells;
    };
    for (const RepParty &party : dash.operators) {
        QStringList cells = row(party, party.name);
        if (!compact)
            cells << rupeesOr(ctx, party.due);
        table.rows << MiniRow { cells, repLoc(RepKind::operators, { { u"who"_s, party.key } }) };
    }
    QStringList others = row(dash.others, tr2(ctx, u"Other guests"_s, u"অন্য অতিথি"_s));
    // An empty cell holds the due column's place, as no due is given for other guests; the row has
    // no link either.
    if (!compact)
        others << QString();
    table.rows << MiniRow { others };
    table.foot = QStringList { tr2(ctx, u"Total"_s, u"মোট"_s), n(ctx, nights), rupees(ctx, earned.rupees()) };
    if (!compact)
        table.foot << QString();
    return table;
}

// Compact drops the nights and average columns, so `cells` leaves out the same two and stays in
// step with head and widths.
MiniTable typesTable(const Ctx &ctx, const RepDashboard &dash, bool compact)
{
    MiniTable table;
    const QString type = tr2(ctx, u"Type"_s, u"ধরন"_s);
    const QString filled = tr2(ctx, u"Filled"_s, u"ভরা"_s);
    const QString earnedWord = tr2(ctx, u"Earned"_s, u"আয়"_s);
    if (compact) {
        table.head = QStringList { type, filled, earnedWord };
        table.widths = { 0, 56, 96 };
    } else {
        table.head = QStringList { type, tr2(ctx, u"Nights"_s, u"রাত"_s), filled, tr2(ctx, u"Average"_s, u"গড়"_s), earnedWord };
        table.widths = { 0, 64, 56, 84, 100 };
    }
    // Serves the rows and the foot alike, so the total percent comes from the summed nights: 2 of
    // 10 and 30 of 30 make 32 of 40, or 80%, not the 60% a mean of the two percents would give.
    const auto cells = [&](const QString &name, qint64 sold, qint64 avail, qint64 earnedPaise) {
        QStringList line { name };
        if (!compact)
            line << n(ctx, sold);
        line << pctText(ctx, pctOf(sold, avail));
        // A type with no nights sold has no average, and the test also keeps zero out of the
        // division. Otherwise 100000 paise over 3 nights gives 33333, which is 333.33 rupees.
        if (!compact)
            line << (sold == 0 ? noValue : rupees(ctx, double(roundedDiv(earnedPaise, sold)) / 100));
        line << rupees(ctx, double(earnedPaise) / 100);
        return line;
    };
    qint64 sold = 0;
    qint64 avail = 0;
    qint64 earned = 0;
    for (const RepType &t : dash.types) {
        sold += t.sold;
        avail += t.avail;
        // Summed in whole paise, so no floating-point error builds up in the total.
        earned += paiseOf(t.earned);
        QString sub = L10nX::rooms(ctx, int(t.rooms));
        // The line about nights without AC is added only when there were some; its amount keeps
        // its sign.
        if (t.soldNoAc != 0)
            sub += u" · "_s
                + tr2(ctx, n(ctx, t.soldNoAc) + u" nights without AC, "_s, u"এসি ছাড়া "_s + n(ctx, t.soldNoAc) + u" রাত, "_s)
                + signedMoney(ctx, t.earnedNoAc);
        table.rows << MiniRow { cells(t.name, t.sold, t.avail, paiseOf(t.earned)), std::nullopt, sub };
    }
    table.foot = cells(tr2(ctx, u"Total"_s, u"মোট"_s), sold, avail, earned);
    return table;
}

// Gives each payment mode its share of the total in thousandths, in the order of byMode: 300 and
// 100 out of 400 become 750 and 250. Because of rounding and the clamp, the weights need not add
// up to 1000.
QList<int> moneyWeights(const RepMoney &money)
{
    const qint64 total = paiseOf(money.total);
    QList<int> weights;
    // Over a zero total, of the amount itself: paise × 1000 ÷ 100.
    const qint64 over = total == 0 ? 100 : total;
    // The clamp lifts a zero or negative mode to 1, so its weight is never zero, and holds one
    // larger than the total, possible when another is negative, at 1000.
    for (const RepMode &mode : money.byMode)
        weights << int(std::clamp<qint64>(roundedDiv(paiseOf(mode.amount) * 1000, over), 1, 1000));
    return weights;
}

QString signedMoney(const Ctx &ctx, double amount)
{
    return (amount < 0 ? u"−"_s : QString()) + L10nX::money(ctx, double(roundedDiv(std::abs(paiseOf(amount)), 100)));
}

// Scales the age lines against the largest bucket, not the total, so the biggest fills its line:
// 500, 1000, 0 and 250 give 0.5, 1, 0 and 0.25.
QList<DueLine> dueLines(const Ctx &ctx, const RepDues &dues)
{
    const QStringList ages { tr2(ctx, u"0–7 days"_s, u"০–৭ দিন"_s), tr2(ctx, u"8–30 days"_s, u"৮–৩০ দিন"_s),
        tr2(ctx, u"31–60 days"_s, u"৩১–৬০ দিন"_s), tr2(ctx, u"61 days or more"_s, u"৬১ দিন বা বেশি"_s) };
    // There are four age names, so further buckets are ignored, and a shorter list gives fewer
    // lines instead of reading past its end.
    const qsizetype count = std::min<qsizetype>(4, dues.buckets.size());
    double scale = 0;
    for (qsizetype at = 0; at < count; ++at)
        scale = std::max(scale, dues.buckets[at]);
    QList<DueLine> lines;
    for (qsizetype at = 0; at < count; ++at) {
        const double amount = dues.buckets[at];
        // When no bucket is above zero the scale stays 0, and the test prevents dividing by it. A
        // negative amount gets no bar but still shows its signed money.
        lines << DueLine { ages[at], scale > 0 && amount > 0 ? qreal(amount / scale) : 0,
            paiseOf(amount) == 0 ? noValue : signedMoney(ctx, amount) };
    }
    return lines;
}

QString duesTotalLabel(const Ctx &ctx, const RepDues &dues)
{
    return tr2(ctx, u"Total · "_s + n(ctx, dues.guests) + u" guests"_s, u"মোট · "_s + n(ctx, dues.guests) + u" জন"_s);
}

// Chooses the fullest night by rooms sold, unlike fullestLine, which goes by percent; the earliest
// night wins a tie.
QString booksSentence(const Ctx &ctx, const RepBooks &books)
{
    const RepBar *fullest = nullptr;
    for (const RepBar &bar : books.bars) {
        if (!fullest || bar.sold > fullest->sold)
            fullest = &bar;
    }
    // Covers both an empty list and one where no night has a booking; the null test must come
    // first.
    if (!fullest || fullest->sold == 0)
        return tr2(ctx, u"Nothing booked yet for the coming 30 nights."_s, u"সামনের ৩০ রাতে এখনো কোনো বুকিং নেই।"_s);
    const QString night = RepWordsX::nightName(ctx, fullest->date());
    return tr2(ctx,
        n(ctx, books.nights) + u" room nights booked, "_s + rupees(ctx, books.money) + u". Fullest: "_s + night + u", "_s
            + n(ctx, fullest->sold) + u" of "_s + n(ctx, fullest->avail) + u"."_s,
        n(ctx, books.nights) + u" রুম-রাত বুক, "_s + rupees(ctx, books.money) + u"। সবচেয়ে ভরা: "_s + night + u", "_s
            + n(ctx, fullest->avail) + u"টির "_s + n(ctx, fullest->sold) + u"টি।"_s);
}

} // namespace Dash
