/*
 * Turns the booked nights ahead and the season figures into report tables. Both builders set the
 * columns first, then make a row for each record while adding up its figures, and last make the
 * total row from those sums. Cells are matched to columns by position, so a column that is added
 * or moved must be changed in the row, in the totals and in the rollCols and narrowCols indexes.
 * Shares and averages in the totals are worked out afresh from the sums, not averaged over the
 * rows.
 */
#include "books_tables.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/reports_words/rep_words.h"
#include "features/setup/setup_data/setup_dates.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Free rooms are held here on a night, and in the totals.
constexpr qint64 mostFreeOfANight = 9999;
// The cap on the total row's free rooms, applied after the nights are added.
constexpr qint64 mostFreeInAll = 999999;

// Overbooking counts as none free: 20 rooms with 22 booked gives 0, not -2.
qint64 freeOf(const RepBooksNight &night) { return std::clamp(night.avail - night.booked, qint64(0), mostFreeOfANight); }

RepRow nightRow(const Ctx &ctx, const RepBooksNight &night, const RepGo &go)
{
    RepRow row { .cells = { rt(RepWordsX::nightName(ctx, night.date)), nCell(ctx, night.booked), nCell(ctx, freeOf(night)),
                     fillCell(ctx, pctOf(night.booked, night.avail)), amtCell(ctx, night.money) } };
    if (!night.season.isEmpty())
        row.tags << RepTag { night.season, TagTone::amber };
    const QString day = ymdOf(night.date);
    // The tap passes the night's date as d, the same text that identifies the row. It is captured
    // by value because the night is only a reference here.
    row.onTap = [go, day] { go({ { u"d"_s, day } }); };
    row.id = day;
    // A night with nothing booked is shown muted but keeps its row.
    row.muted = night.booked == 0;
    return row;
}

QString nightsText(const Ctx &ctx, qint64 nights) { return L10nX::n(ctx, double(nights)) + tr2(ctx, u" nights"_s, u" রাত"_s); }

// The season's runs as single days and ranges, then its nights.
QString dates(const Ctx &ctx, const RepSeasonRow &season)
{
    // A run that starts and ends on the same day is written as one day, not as a range. Runs are
    // joined by commas, and the count of nights follows the dot.
    QStringList runs;
    for (const RepSpan &run : season.runs)
        runs << (run.from == run.to ? BookingWordsX::day(ctx, run.from) : BookingWordsX::dayRange(ctx, run.from, run.to));
    return runs.join(u", "_s) + u" · "_s + nightsText(ctx, season.nights);
}

// Serves both the season rows and the total row, so their columns cannot drift apart.
QList<RCell> cells(const Ctx &ctx, const QString &name, const QString &datesText, qint64 sold, qint64 avail, double earned)
{
    // With nothing sold there is no average, which also avoids dividing by zero. Otherwise 90000
    // earned over 45 room nights gives 2000.
    return { rt(name), rt(datesText), nCell(ctx, sold), fillCell(ctx, pctOf(sold, avail)),
        amtCell(ctx, sold == 0 ? std::nullopt : std::optional<double>(earned / double(sold))), amtCell(ctx, earned) };
}

QString nextNote(const Ctx &ctx, const RepNextSeason &next)
{
    const QString range = BookingWordsX::dayRange(ctx, next.first, next.last);
    return tr2(ctx, u"Next season: "_s + next.name + u", "_s + range + u" (Hotel setup › Room types & prices)."_s,
        u"পরের সিজন: "_s + next.name + u", "_s + range + u" (হোটেল সেট-আপ › রুমের ধরন ও ভাড়া)।"_s);
}

} // namespace

RepTable booksTable(const Ctx &ctx, const RepBooksList &books, const RepGo &go)
{
    RepTable table { .key = u"books"_s, .title = tr2(ctx, u"On the books"_s, u"আগাম বুকিং"_s),
        .subtitle = tr2(ctx, u"Coming 30 nights"_s, u"সামনের ৩০ রাত"_s) + u" · "_s + RepWordsX::spanText(ctx, books.span) };
    table.crumbs = { { table.title, {} } };
    table.cols = { flexCol(tr2(ctx, u"Night"_s, u"রাত"_s), 2, Ph::none, 16),
        fixedCol(tr2(ctx, u"Rooms booked"_s, u"বুক রুম"_s), 120, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Free"_s, u"খালি"_s), 80, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Filled"_s, u"ভরা"_s), 70, true, Ph::main, 10),
        fixedCol(tr2(ctx, u"Money booked"_s, u"বুকিংয়ের টাকা"_s), 150, true, Ph::sub, 18) };
    qint64 booked = 0;
    qint64 avail = 0;
    // The rows' own free figures, so an overbooked night does not take free rooms off other nights.
    qint64 free = 0;
    PaiseSum money;
    for (const RepBooksNight &night : books.nights) {
        table.rows << nightRow(ctx, night, go);
        booked += night.booked;
        avail += night.avail;
        // Two nights of 20 rooms with 25 and 15 booked give 0 + 5 = 5 free, where the plain
        // difference of the sums would give 0.
        free += freeOf(night);
        money.add(night.money);
    }
    // The share is taken from the summed rooms: 10 of 10 on one night and 0 of 30 on another make
    // 10 of 40, a quarter, not the half that averaging the nights would give.
    table.totals = QList<RCell> { rt(grandTotal(ctx)), nCell(ctx, booked), nCell(ctx, std::min(free, mostFreeInAll)),
        fillCell(ctx, pctOf(booked, avail)), amtCell(ctx, money.rupees()) };
    table.note = tr2(ctx, u"Money booked is at the agreed rates; a season added later doesn’t change booked rates."_s,
        u"বুকিংয়ের টাকা ঠিক হওয়া ভাড়ায়; পরে সিজন দিলেও বুক করা ভাড়া বদলায় না।"_s);
    // Indexes into cols, counted from 0: rooms booked and money booked.
    table.rollCols = { 1, 4 };
    table.narrowCols = { 1, 4 };
    return table;
}

RepTable seasonsTable(const Ctx &ctx, const RepSeasons &seasons, const QString &periodText)
{
    RepTable table { .key = u"seasons"_s, .title = tr2(ctx, u"Seasons"_s, u"সিজন"_s), .subtitle = periodText };
    table.crumbs = { { table.title, {} } };
    table.cols = { flexCol(tr2(ctx, u"Nights"_s, u"রাত"_s), 2, Ph::none, 22),
        fixedCol(tr2(ctx, u"Dates"_s, u"তারিখ"_s), 180, false, Ph::sub, 26),
        fixedCol(tr2(ctx, u"Room nights sold"_s, u"বিক্রি রুম-রাত"_s), 140, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Filled"_s, u"ভরা"_s), 70, true, Ph::main, 10),
        fixedCol(tr2(ctx, u"Average per room night"_s, u"রুম-রাত পিছু গড়"_s), 170, true, Ph::sub, 18),
        fixedCol(tr2(ctx, u"Earned from rooms"_s, u"রুমের আয়"_s), 150, true, Ph::sub, 18) };
    qint64 nights = 0;
    qint64 sold = 0;
    qint64 avail = 0;
    PaiseSum earned;
    for (const RepSeasonRow &season : seasons.rows) {
        // A row without an id stands for the nights outside any season; it gets a general name, no
        // tag and the row id "normal".
        const QString name = season.id ? season.name : tr2(ctx, u"Normal nights"_s, u"সাধারণ রাত"_s);
        RepRow row { .cells = cells(ctx, name, dates(ctx, season), season.sold, season.avail, season.earned) };
        if (season.id)
            row.tags << RepTag { tr2(ctx, u"Season"_s, u"সিজন"_s), TagTone::amber };
        row.id = season.id.value_or(u"normal"_s);
        table.rows << row;
        nights += season.nights;
        sold += season.sold;
        avail += season.avail;
        earned.add(season.earned);
    }
    // The average weighs each season by its room nights: 30000 from 10 and 60000 from 30 give
    // 90000 / 40 = 2250, not 2500, the middle of 3000 and 2000.
    table.totals = cells(ctx, grandTotal(ctx), nightsText(ctx, nights), sold, avail, earned.rupees());
    // Without a next season the table gets no note.
    if (seasons.next)
        table.note = nextNote(ctx, *seasons.next);
    // Room nights sold and money earned, counted from 0; the narrow set keeps only the money.
    table.rollCols = { 2, 5 };
    table.narrowCols = { 5 };
    return table;
}
