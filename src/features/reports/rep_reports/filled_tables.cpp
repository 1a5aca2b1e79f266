/*
 * Builds the tables that show how full the hotel was, from a financial year down to one night, and
 * a separate one by room. The levels are joined through `go`: a year's row sends the month as "m",
 * a month's row sends the night as "d", and the crumbs send "fy" or "m" to climb back up. Shared
 * helpers make the cells for both the rows and the totals, so percentages and averages in a total
 * are worked out from the summed counts. Cells match their columns by position, as do the column
 * indexes set at the end of each table.
 */
#include "filled_tables.h"

#include "core/async/clock.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/accounts/accounts_words.h"
#include "features/reports/rep_table/rep_cells.h"
#include "features/reports/reports_words/rep_words.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

QString filledTitle(const Ctx &ctx) { return tr2(ctx, u"Rooms filled"_s, u"রুম কত ভরল"_s); }
QString booksTitle(const Ctx &ctx) { return tr2(ctx, u"On the books"_s, u"আগাম বুকিং"_s); }
QString underRepair(const Ctx &ctx) { return tr2(ctx, u"Under repair"_s, u"মেরামতে"_s); }

// "This year" for the clock's financial year, else its name.
QString fyLabel(const Ctx &ctx, int fy)
{
    // A financial year is known by the calendar year it starts in. The comparison uses the app's
    // clock, so the same `fy` goes from "This year" to its name once the clock enters the next
    // one.
    if (fy == fyStart(Clock::current().now().date()).year())
        return tr2(ctx, u"This year"_s, u"এই বছর"_s);
    return RepWordsX::fyName(ctx, fy);
}

RCell pctCell(const Ctx &ctx, qint64 sold, qint64 avail) { return fillCell(ctx, pctOf(sold, avail)); }

// The text shows both counts, but the cell's number is the sold count alone.
RCell ofCell(const Ctx &ctx, qint64 sold, qint64 avail) { return { nOf(ctx, sold, avail), double(sold), std::nullopt }; }

// With nothing sold there is no average, and the cell gets no value instead of a division by zero.
// For example, 12,000 earned over 8 room nights gives 1,500.
RCell averageCell(const Ctx &ctx, double earned, qint64 sold)
{
    return amtCell(ctx, sold == 0 ? std::nullopt : std::optional<double>(earned / double(sold)));
}

// Used for the months and for the grand total, in the order of yearCols. The total is passed
// summed counts, which weighs the months properly: 10 of 100 and 90 of 300 make 100 of 400, or
// 25%, while the plain mean of 10% and 30% would be 20%.
QList<RCell> filledCells(const Ctx &ctx, const QString &label, qint64 avail, qint64 sold, double earned)
{
    return { rt(label), nCell(ctx, avail), nCell(ctx, sold), pctCell(ctx, sold, avail), averageCell(ctx, earned, sold),
        amtCell(ctx, earned) };
}

// Seven cells in the column order of filledMonthTable, for a night as well as for the month's
// total. It reads just the counts and the money of `night`, and takes the label apart, because the
// total has no date of its own.
QList<RCell> nightCells(const Ctx &ctx, const QString &label, const RepNightRow &night)
{
    return { rt(label), ofCell(ctx, night.sold, night.avail), pctCell(ctx, night.sold, night.avail),
        nCell(ctx, night.arrived), nCell(ctx, night.left), averageCell(ctx, night.earned, night.sold),
        amtCell(ctx, night.earned) };
}

// A fixed form that does not follow the user's language, since it serves as a row id and as the
// "d" value sent through `go`.
QString ymd(const QDate &date) { return date.toString(u"yyyy-MM-dd"_s); }

// Counts summed over the rows, amounts in paise.
struct NightSums {
    RepNightRow counts;
    PaiseSum earned;

    // The money is kept out of `counts` and added up in `earned`; row() brings the two together.
    void add(const RepNightRow &night)
    {
        counts.sold += night.sold;
        counts.avail += night.avail;
        counts.arrived += night.arrived;
        counts.left += night.left;
        earned.add(night.earned);
    }
    // Gives the sums the shape of a night so that nightCells can draw them. Date, season, repair
    // and state are never filled in here and must not be read from the result.
    RepNightRow row() const
    {
        RepNightRow sums = counts;
        sums.earned = earned.rupees();
        return sums;
    }
};

// A night can carry up to three tags at once: its season, the rooms under repair, and "tonight"
// when its state is "now".
RepRow monthNightRow(const Ctx &ctx, const RepNightRow &night, const RepGo &go)
{
    RepRow row { .cells = nightCells(ctx, RepWordsX::nightName(ctx, night.date), night) };
    if (!night.season.isEmpty())
        row.tags << RepTag { night.season, TagTone::amber };
    if (!night.repair.isEmpty())
        row.tags << RepTag { night.repair.join(u", "_s) + tr2(ctx, u" under repair"_s, u" মেরামতে"_s), TagTone::red };
    if (night.state == u"now")
        row.tags << RepTag { tr2(ctx, u"tonight"_s, u"আজ রাত"_s), TagTone::blue };
    // The date is captured as text by value, so the tap does not need the night's record.
    row.onTap = [go, day = ymd(night.date)] { go({ { u"d"_s, day } }); };
    row.id = ymd(night.date);
    return row;
}

// The closing row of a month that still has booked nights to come. It leads to another report
// through `onTheBooks`, not to a night through `go`.
RepRow aheadRow(const Ctx &ctx, const RepAhead &ahead, const std::function<void()> &onTheBooks)
{
    const QString words = BookingWordsX::dayRange(ctx, ahead.from, ahead.to) + u": "_s + L10nX::n(ctx, double(ahead.nights))
        + tr2(ctx, u" room nights on the books ›"_s, u" রুম-রাত আগাম বুক ›"_s);
    RepRow row { .cells = { rt(words) } };
    // Five blanks fill columns 1 to 5, so the money lands in column 6, "Earned from rooms".
    for (int at = 1; at < 6; ++at)
        row.cells << rt(QString());
    row.cells << amtCell(ctx, ahead.money);
    row.onTap = onTheBooks;
    row.id = u"ahead"_s;
    row.link = true;
    return row;
}

// A room without a number is known by its booking, such as "b41", or "b0" when there is no booking
// number either. Two such rooms of one booking get the same id here, which makeIdsUnique sorts out
// afterwards.
QString roomIdOf(const RepNightRoom &room)
{
    return room.number.isEmpty() ? u"b"_s + QString::number(room.bookingNo.value_or(0)) : room.number;
}

// Draws a room of the night by its state: "repair" and "free" replace the guest's name with words,
// while "in", "coming" and "repair" add a tag.
RepRow nightRoomRow(const Ctx &ctx, const RepNightRoom &room, const RepBooking &booking)
{
    QString who = room.guest;
    if (room.state == u"repair")
        who = underRepair(ctx);
    else if (room.state == u"free")
        who = tr2(ctx, u"Free"_s, u"খালি"_s);
    const QString bookingText
        = room.bookingNo ? tr2(ctx, u"Booking "_s, u"বুকিং "_s) + plainN(ctx, *room.bookingNo) : QString();
    // The shown rate includes the extras: 2,000 with 300 for extra guests shows as 2,300, and the
    // line under the row names the 300. Without a rate the cell stays without a value, whatever
    // the extras are.
    const std::optional<double> rate
        = room.rate ? std::optional<double>(*room.rate + room.extras.value_or(0)) : std::nullopt;
    RepRow row { .cells = { rt(room.number.isEmpty() ? noValue : room.number), rt(room.type), rt(who), rt(bookingText),
                     amtCell(ctx, rate) } };
    if (room.extras.value_or(0) > 0) {
        const QString rupees = AccWordsX::rupees(ctx, *room.extras);
        row.sub = tr2(ctx, u"with "_s + rupees + u" for extra guests"_s, u"বাড়তি অতিথির "_s + rupees + u" সহ"_s);
    }
    // A booking can hold a room of a type before a number is given to it, so this needs both the
    // missing number and a booking.
    if (room.number.isEmpty() && room.bookingId)
        row.tags << RepTag { tr2(ctx, u"No number yet"_s, u"নম্বর এখনো দেওয়া হয়নি"_s), TagTone::muted };
    if (room.state == u"in")
        row.tags << RepTag { tr2(ctx, u"In now"_s, u"এখন আছেন"_s), TagTone::green };
    if (room.state == u"coming")
        row.tags << RepTag { tr2(ctx, u"Coming"_s, u"আসবেন"_s), TagTone::blue };
    if (room.state == u"repair")
        row.tags << RepTag { underRepair(ctx), TagTone::red };
    if (room.byOperator)
        row.tags << RepTag { tr2(ctx, u"Tour operator"_s, u"ট্যুর অপারেটর"_s), TagTone::muted };
    if (!room.season.isEmpty())
        row.tags << RepTag { room.season, TagTone::amber };
    // The booking's id decides whether the row can be tapped; a row without one, as a free room
    // would be, is muted instead.
    if (room.bookingId)
        row.onTap = [booking, id = *room.bookingId] { booking(id); };
    else
        row.muted = true;
    row.id = roomIdOf(room);
    return row;
}

// Rows of one night that share an id get "-2", "-3"… in list order, so each keys a view alone.
void makeIdsUnique(QList<RepRow> &rows)
{
    QHash<QString, int> seen;
    for (RepRow &row : rows) {
        // The count is kept under the id as it was before any suffix, and a first sight starts
        // from 0. So three rows of "b41" become "b41", "b41-2" and "b41-3". Each row must already
        // have its id, because it is read without a check.
        const int times = ++seen[*row.id];
        if (times > 1)
            row.id = *row.id + u'-' + QString::number(times);
    }
}

QString repairNights(const Ctx &ctx, qint64 nights)
{
    return nights == 0 ? noValue : L10nX::n(ctx, double(nights)) + tr2(ctx, u" nights"_s, u" রাত"_s);
}

// No nights under repair shows the no-value mark and leaves the cell without a number, not with a
// 0.
RCell repairCell(const Ctx &ctx, qint64 nights)
{
    return { repairNights(ctx, nights), nights == 0 ? std::nullopt : std::optional<double>(double(nights)), std::nullopt };
}

// The order here is the order filledCells fills. The "Filled" and "Earned from rooms" positions
// are also used as indexes in filledYearTable.
QList<RepCol> yearCols(const Ctx &ctx)
{
    return { flexCol(tr2(ctx, u"Month"_s, u"মাস"_s), 2, Ph::none, 18),
        fixedCol(tr2(ctx, u"Room nights to fill"_s, u"ভরার রুম-রাত"_s), 150, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Room nights sold"_s, u"বিক্রি রুম-রাত"_s), 140, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Filled"_s, u"ভরা"_s), 70, true, Ph::main, 10),
        fixedCol(tr2(ctx, u"Average per room night"_s, u"রুম-রাত পিছু গড়"_s), 170, true, Ph::sub, 18),
        fixedCol(tr2(ctx, u"Earned from rooms"_s, u"রুমের আয়"_s), 150, true, Ph::sub, 18) };
}

// One chip per year the service offers, in its order; the shown one does nothing.
QList<RepChip> yearChips(const Ctx &ctx, const RepFilledYear &year, const RepGo &go)
{
    QList<RepChip> chips;
    for (const qint64 fy : year.years) {
        const QString number = QString::number(fy);
        // The year is kept as plain digits, for both the chip's id and the "fy" value.
        chips << RepChip { RepWordsX::fyName(ctx, int(fy)), u"rep-fy-"_s + number,
            fy == year.fy ? std::function<void()>() : [go, number] { go({ { u"fy"_s, number } }); } };
    }
    return chips;
}

} // namespace

RepTable filledYearTable(const Ctx &ctx, const RepFilledYear &year, const RepGo &go, const RepChipsView &chips)
{
    const QString label = fyLabel(ctx, int(year.fy));
    RepTable table { .key = u"filled"_s, .title = filledTitle(ctx),
        .subtitle = label + u" · "_s + RepWordsX::spanText(ctx, year.span) };
    table.crumbs = { { label, {} } };
    table.cols = yearCols(ctx);
    // Counts are summed as whole numbers and money through PaiseSum. The percentage and the
    // average are left to filledCells at the end.
    qint64 avail = 0;
    qint64 sold = 0;
    PaiseSum earned;
    for (const RepMonthRow &month : year.months) {
        RepRow row { .cells = filledCells(ctx, RepWordsX::monthOnly(ctx, month.month), month.avail, month.sold, month.earned) };
        if (month.soFar)
            row.tags << RepTag { tr2(ctx, u"so far"_s, u"এখন পর্যন্ত"_s), TagTone::blue };
        // The month's key opens its nights and also serves as the row's id on the next line.
        row.onTap = [go, key = isoMonth(month.month)] { go({ { u"m"_s, key } }); };
        row.id = isoMonth(month.month);
        table.rows << row;
        avail += month.avail;
        sold += month.sold;
        earned.add(month.earned);
    }
    table.totals = filledCells(ctx, grandTotal(ctx), avail, sold, earned.rupees());
    table.note = tr2(ctx, u"Tap a month for its nights."_s, u"মাসে চাপলে তার রাতগুলো।"_s);
    // Index 3 is "Filled" and 5 is "Earned from rooms".
    table.rollCols = { 3, 5 };
    table.narrowCols = { 5 };
    // `chips` is empty by default and an empty one cannot be called. With a single year there is
    // nothing to choose.
    if (chips && year.years.size() >= 2)
        table.extra = chips(yearChips(ctx, year, go));
    return table;
}

RepTable filledMonthTable(const Ctx &ctx, const RepFilledMonth &month, const std::function<void()> &onTheBooks, const RepGo &go)
{
    // The month's text runs up to the last night in the list, so the nights are expected in date
    // order. With no nights the span is `month.month` alone.
    const QDate last = month.nights.isEmpty() ? month.month : month.nights.constLast().date;
    const int fy = fyStart(month.month).year();
    const QString timeText = RepWordsX::timeText(ctx, u"month"_s, { month.month, last }, Clock::current().now().date());
    // Keeps what follows the last " · " of the text; 3 is the length of that separator. "A · B"
    // has it at 1, so the cut starts at 4 and leaves "B".
    RepTable table { .key = u"filled"_s, .title = filledTitle(ctx),
        .subtitle = timeText.mid(timeText.lastIndexOf(u" · "_s) + 3) };
    table.subject = AccWordsX::monthName(ctx, month.month);
    // The first crumb goes back to the financial year this month falls in. The last one is the
    // page itself and has no action.
    table.crumbs = { { fyLabel(ctx, fy), [go, fy] { go({ { u"fy"_s, QString::number(fy) } }); } },
        { RepWordsX::monthOnly(ctx, month.month), {} } };
    table.cols = { flexCol(tr2(ctx, u"Night"_s, u"রাত"_s), 2, Ph::none, 16),
        fixedCol(tr2(ctx, u"Rooms in"_s, u"রুমে অতিথি"_s), 100, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Filled"_s, u"ভরা"_s), 64, true, Ph::main, 10),
        fixedCol(tr2(ctx, u"Rooms arrived"_s, u"রুমে এলেন"_s), 110, true, Ph::none, 14),
        fixedCol(tr2(ctx, u"Rooms left"_s, u"রুম ছাড়লেন"_s), 100, true, Ph::none, 14),
        fixedCol(tr2(ctx, u"Average per room night"_s, u"রুম-রাত পিছু গড়"_s), 160, true, Ph::none, 18),
        fixedCol(tr2(ctx, u"Earned from rooms"_s, u"রুমের আয়"_s), 140, true, Ph::sub, 18) };
    NightSums sums;
    for (const RepNightRow &night : month.nights) {
        table.rows << monthNightRow(ctx, night, go);
        sums.add(night);
    }
    // The row for the nights ahead is added after the sums are made, so its money is shown but is
    // not part of the grand total.
    if (month.ahead)
        table.rows << aheadRow(ctx, *month.ahead, onTheBooks);
    table.totals = nightCells(ctx, grandTotal(ctx), sums.row());
    table.note = tr2(ctx, u"Tap a night for its rooms."_s, u"রাতে চাপলে সেই রাতের রুম।"_s);
    // Index 2 is "Filled" and 6 is "Earned from rooms".
    table.rollCols = { 2, 6 };
    table.narrowCols = { 2, 6 };
    return table;
}

RepTable nightTable(const Ctx &ctx, const RepNight &night, const RepBooking &booking, bool fromBooks, const RepGo &go)
{
    const QString name = RepWordsX::nightName(ctx, night.date);
    RepTable table { .key = u"night"_s, .title = fromBooks ? booksTitle(ctx) : filledTitle(ctx),
        .subtitle = night.season.isEmpty() ? name : name + u" · "_s + night.season };
    table.subject = name;
    // The way back depends on where the night was opened. From the books it is one step, `go` with
    // no values; otherwise it is the financial year and then the month, both worked out from the
    // night's date.
    if (fromBooks) {
        table.crumbs = { { booksTitle(ctx), [go] { go({}); } }, { name, {} } };
    } else {
        const int fy = fyStart(night.date).year();
        table.crumbs = { { fyLabel(ctx, fy), [go, fy] { go({ { u"fy"_s, QString::number(fy) } }); } },
            { RepWordsX::monthOnly(ctx, night.date), [go, key = isoMonth(night.date)] { go({ { u"m"_s, key } }); } },
            { name, {} } };
    }
    table.cols = { fixedCol(tr2(ctx, u"Room"_s, u"রুম"_s), 70, false, Ph::sub, 8),
        fixedCol(tr2(ctx, u"Room type"_s, u"রুমের ধরন"_s), 140, false, Ph::sub, 16),
        flexCol(fromBooks ? tr2(ctx, u"Booked for"_s, u"কার বুকিং"_s) : tr2(ctx, u"Guest"_s, u"অতিথি"_s), 2, Ph::none, 28),
        fixedCol(tr2(ctx, u"Booking"_s, u"বুকিং"_s), 120, false, Ph::sub, 12),
        fixedCol(tr2(ctx, u"That night’s rate"_s, u"সেই রাতের ভাড়া"_s), 140, true, Ph::main, 16) };
    for (const RepNightRoom &room : night.rooms)
        table.rows << nightRoomRow(ctx, room, booking);
    // Has to wait until the rows are all in, since a repeated id shows up only across the whole
    // list.
    makeIdsUnique(table.rows);
    const QString sold = L10nX::n(ctx, double(night.sold));
    const QString avail = L10nX::n(ctx, double(night.avail));
    const QString fill = pctText(ctx, pctOf(night.sold, night.avail));
    // The sold and available counts and the money come from the night record, not from adding up
    // the rows above. The text sits in the guest column, with blanks under "Room type" and
    // "Booking".
    table.totals = QList<RCell> { rt(grandTotal(ctx)), rt(QString()),
        rt(tr2(ctx, sold + u" of "_s + avail + u" rooms ("_s + fill + u")"_s,
            avail + u"টির "_s + sold + u"টি রুম ("_s + fill + u")"_s)),
        rt(QString()), amtCell(ctx, night.earned) };
    table.note = tr2(ctx, u"Tap a room for its booking."_s, u"রুমে চাপলে তার বুকিং।"_s);
    // Index 2 is the guest column, which is third here because the room and its type come first.
    table.main = 2;
    table.rollCols = { 4 };
    table.narrowCols = { 4 };
    return table;
}

// Lists the rooms over a period with the nights sold, the money earned and the nights under
// repair. These rows have no tap.
RepTable roomsTable(const Ctx &ctx, const RepRooms &rooms, const QString &periodText)
{
    RepTable table { .key = u"rooms"_s, .title = tr2(ctx, u"Room by room"_s, u"রুম ধরে ধরে"_s), .subtitle = periodText };
    table.crumbs = { { table.title, {} } };
    table.cols = { fixedCol(tr2(ctx, u"Room"_s, u"রুম"_s), 70, false, Ph::none, 8),
        flexCol(tr2(ctx, u"Room type"_s, u"রুমের ধরন"_s), 2, Ph::sub, 18),
        fixedCol(tr2(ctx, u"Nights"_s, u"রাত"_s), 100, true, Ph::sub, 14),
        fixedCol(tr2(ctx, u"Filled"_s, u"ভরা"_s), 70, true, Ph::main, 10),
        fixedCol(tr2(ctx, u"Earned"_s, u"আয়"_s), 140, true, Ph::sub, 16),
        fixedCol(tr2(ctx, u"Under repair"_s, u"মেরামতে"_s), 130, true, Ph::sub, 14) };
    qint64 sold = 0;
    qint64 avail = 0;
    qint64 repair = 0;
    PaiseSum earned;
    for (const RepRoomRow &room : rooms.rooms) {
        RepRow row { .cells = { rt(room.number), rt(room.type), ofCell(ctx, room.sold, room.avail),
                         pctCell(ctx, room.sold, room.avail), amtCell(ctx, room.earned), repairCell(ctx, room.repair) } };
        // A removed room is only tagged. Its nights and money still count in the totals, and the
        // room itself in the number of rooms.
        if (room.removed)
            row.tags << RepTag { tr2(ctx, u"Removed"_s, u"সরানো"_s), TagTone::muted };
        row.id = room.number;
        table.rows << row;
        sold += room.sold;
        avail += room.avail;
        repair += room.repair;
        earned.add(room.earned);
    }
    // The percentage is worked out again from the summed nights, not averaged over the rooms.
    table.totals = QList<RCell> { rt(grandTotal(ctx)), rt(L10nX::rooms(ctx, int(rooms.rooms.size()))),
        ofCell(ctx, sold, avail), pctCell(ctx, sold, avail), amtCell(ctx, earned.rupees()), repairCell(ctx, repair) };
    // Index 3 is "Filled" and 4 is "Earned".
    table.rollCols = { 3, 4 };
    table.narrowCols = { 3, 4 };
    return table;
}
