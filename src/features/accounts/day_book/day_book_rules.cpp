/*
 * Holds the day book's decisions as plain functions without widgets or stored state: which days a
 * period covers, how read pages become one list, how wide the table's columns are and what a key
 * press means. mergeShown() comes first in the flow; its result feeds showMoreCount() and
 * phoneDays(). The column functions build on each other too, as deskColumnPlaces() asks
 * deskColumn() for every key it is given.
 */
#include "day_book_rules.h"

#include "core/format/number_format.h"
#include "features/accounts/accounts_words.h"

#include <algorithm>

using namespace Qt::StringLiterals;

DkRange periodRange(DkPeriod period, const QDate &today, const QDate &booksFrom, const QDate &from, const QDate &to)
{
    DkRange range;
    switch (period) {
    case DkPeriod::today:
        range = { today, today };
        break;
    case DkPeriod::yday:
        range = { today.addDays(-1), today.addDays(-1) };
        break;
    case DkPeriod::week:
        // Weeks start on Monday. dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a
        // Wednesday goes back (3 + 6) % 7 = 2 days, a Sunday 6 and a Monday 0.
        range = { today.addDays(-((today.dayOfWeek() + 6) % 7)), today };
        break;
    case DkPeriod::month:
        range = { monthStart(today), today };
        break;
    case DkPeriod::fy:
        range = { fyStart(today), today };
        break;
    case DkPeriod::day:
    case DkPeriod::custom:
        range = { from, to };
        break;
    }
    // The start is raised before the end is checked. With books from the 10th, a period from the
    // 3rd to the 5th first becomes 10th to 5th and then the single day of the 10th, so the range
    // never runs backwards.
    if (booksFrom.isValid() && range.from < booksFrom)
        range.from = booksFrom;
    if (range.to < range.from)
        range.to = range.from;
    return range;
}

std::optional<DayBookShown> mergeShown(const QList<const DayBookPage *> &pages)
{
    if (pages.isEmpty() || !pages.first())
        return std::nullopt;
    DayBookShown shown;
    shown.page = *pages.first();
    QSet<QString> met;
    for (const DayBookPage *page : pages) {
        // Pages after a gap are left out even when they are read, as the list would otherwise miss
        // vouchers in its middle. `more` then keeps the value of the last page before the gap.
        if (!page) {
            shown.loadingMore = true;
            break;
        }
        for (const Voucher &voucher : page->items) {
            // An entry added between two reads can push a voucher on to the next page, where it
            // arrives a second time.
            if (!met.contains(voucher.id)) {
                met.insert(voucher.id);
                shown.vouchers.append(voucher);
            }
        }
        shown.more = page->more;
    }
    return shown;
}

qint64 showMoreCount(const DayBookShown &shown)
{
    // With 120 in total, 100 shown and a first page of 50, this offers min(50, 20) = 20. If the
    // total fell below what is shown, `left` is negative and the answer is 1.
    const qint64 left = shown.page.total.count - qint64(shown.vouchers.size());
    return std::max<qint64>(1, std::min<qint64>(shown.page.items.size(), left));
}

namespace {

constexpr qreal tableSides = 32;
constexpr qreal nineColumnsFrom = 760;
constexpr qreal sevenColumnsFrom = 600;

} // namespace

QStringList deskColumns(qreal width, bool columnar)
{
    if (columnar)
        return { u"tg"_s, u"date"_s, u"part"_s, u"mode"_s, u"narr"_s, u"entered"_s, u"time"_s, u"type"_s, u"no"_s,
            u"dr"_s, u"cr"_s, u"due"_s };
    // A table 800 wide leaves 768 and gets nine columns, one of 640 leaves 608 and gets seven, and
    // below 632 six remain.
    const qreal room = width - tableSides;
    if (room >= nineColumnsFrom)
        return { u"tg"_s, u"date"_s, u"part"_s, u"type"_s, u"no"_s, u"dr"_s, u"cr"_s, u"due"_s, u"by"_s };
    if (room >= sevenColumnsFrom)
        return { u"tg"_s, u"date"_s, u"part"_s, u"no"_s, u"dr"_s, u"cr"_s, u"due"_s };
    return { u"tg"_s, u"date"_s, u"part"_s, u"dr"_s, u"cr"_s, u"due"_s };
}

ListColumn deskColumn(const QString &key, bool columnar)
{
    struct Width {
        const char16_t *key;
        qreal fixed;
        qreal share;
        qreal columnarShare;
        bool right;
    };
    // A column has either a fixed width or a share, with 0 in the other. Shares are weights and
    // need not add up to 100; only "part" and "no" differ in the columnar view.
    static constexpr Width widths[] {
        { u"tg", 22, 0, 0, false },
        { u"date", 82, 0, 0, false },
        { u"part", 0, 28, 22, false },
        { u"mode", 0, 9, 9, false },
        { u"narr", 0, 14, 14, false },
        { u"entered", 0, 11, 11, false },
        { u"time", 0, 7, 7, false },
        { u"type", 0, 9, 9, false },
        { u"no", 0, 13, 12, true },
        { u"dr", 0, 11, 11, true },
        { u"cr", 0, 11, 11, true },
        { u"due", 0, 9, 9, true },
        { u"by", 0, 16, 16, false },
    };
    for (const Width &one : widths)
        if (key == QStringView(one.key))
            return { .fixed = one.fixed, .share = columnar ? one.columnarShare : one.share, .right = one.right };
    return {};
}

QList<std::pair<qreal, qreal>> deskColumnPlaces(const QStringList &keys, bool columnar, qreal left, qreal width)
{
    // The first two columns stand without a gap, so n columns have n - 2 gaps. In a row 544 wide
    // the six narrow-table columns take 22 + 82 fixed and 4 gaps of 10, leaving 400 for the
    // shares; "part" gets 400 * 28 / 59, about 190.
    qreal fixed = deskColumnGap * qreal(std::max<qsizetype>(0, keys.size() - 2));
    qreal shares = 0;
    QList<ListColumn> columns;
    for (const QString &key : keys) {
        columns.append(deskColumn(key, columnar));
        fixed += columns.last().fixed;
        shares += columns.last().share;
    }
    // In a row too narrow for the fixed part the shared columns shrink to 0, while the fixed ones
    // keep their width and may run past the edge.
    const qreal flex = std::max<qreal>(0, width - fixed);
    QList<std::pair<qreal, qreal>> places;
    qreal x = left;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i >= 2)
            x += deskColumnGap;
        const qreal w = columns[i].share > 0 && shares > 0 ? flex * columns[i].share / shares : columns[i].fixed;
        places.append({ x, w });
        x += w;
    }
    return places;
}

std::optional<DayBookTotals> dayTotal(bool manyDays, const QDate &day, const DayBookPage &page, qint64 shownOfDay)
{
    if (!manyDays || !day.isValid())
        return std::nullopt;
    const std::optional<DayBookTotals> totals = page.totalsOf(day);
    // If the page counts 12 vouchers for the day and 9 are shown so far, there is no total line,
    // since its sum would not match the lines above it.
    if (!totals || totals->count != shownOfDay)
        return std::nullopt;
    return totals;
}

const QList<DkCap> &dkCaps()
{
    static const QList<DkCap> caps {
        { DkKey::quit, "Esc", "Quit", "বেরোন" },
        { DkKey::alter, "Enter", "Alter", "খুলুন" },
        { DkKey::details, "Space", "Details", "বিস্তারিত" },
        { DkKey::date, "F2", "Date", "তারিখ" },
        { DkKey::period, "Alt+F2", "Period", "সময়" },
        { DkKey::types, "F4", "Voucher Type", "ভাউচারের ধরন" },
        { DkKey::columnar, "F8", "Columnar", "কলাম" },
        { DkKey::detailed, "Alt+F5", "Detailed", "সব খোলা" },
        { DkKey::print, "P", "Print", "প্রিন্ট" },
        { DkKey::exportFile, "E", "Export", "এক্সপোর্ট" },
        { DkKey::share, "M", "Share", "শেয়ার" },
        { DkKey::whatsApp, "W", "WhatsApp", "হোয়াটসঅ্যাপ" },
        { DkKey::activity, "A", "Activity", "ইতিহাস" },
    };
    return caps;
}

std::optional<DkKey> dkKeyOf(int key, bool alt)
{
    switch (key) {
    case Qt::Key_Escape:
        return DkKey::quit;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return DkKey::alter;
    case Qt::Key_Space:
        return DkKey::details;
    case Qt::Key_F2:
        return alt ? DkKey::period : DkKey::date;
    case Qt::Key_F4:
        return DkKey::types;
    case Qt::Key_F8:
        return DkKey::columnar;
    case Qt::Key_F5:
        return alt ? std::optional(DkKey::detailed) : std::nullopt;
    case Qt::Key_P:
        return DkKey::print;
    case Qt::Key_E:
        return DkKey::exportFile;
    case Qt::Key_M:
        return DkKey::share;
    case Qt::Key_W:
        return DkKey::whatsApp;
    case Qt::Key_A:
        return DkKey::activity;
    case Qt::Key_Down:
        return DkKey::down;
    case Qt::Key_Up:
        return DkKey::up;
    case Qt::Key_PageDown:
        return DkKey::pageDown;
    case Qt::Key_PageUp:
        return DkKey::pageUp;
    case Qt::Key_Slash:
        return DkKey::search;
    default:
        return std::nullopt;
    }
}

int dkMove(DkKey key)
{
    constexpr int pageStep = 10;
    switch (key) {
    case DkKey::down:
        return 1;
    case DkKey::up:
        return -1;
    case DkKey::pageDown:
        return pageStep;
    case DkKey::pageUp:
        return -pageStep;
    default:
        return 0;
    }
}

std::optional<QString> whatsAppBill(const Voucher &voucher)
{
    if (voucher.type == u"sales"_s)
        return voucher.billId;
    for (const VLine &line : voucher.lines)
        if (line.billId)
            return line.billId;
    return std::nullopt;
}

QList<QDate> phoneStrip(const QDate &today)
{
    constexpr int stripDays = 7;
    QList<QDate> days;
    for (int back = stripDays - 1; back >= 0; --back)
        days.append(today.addDays(-back));
    return days;
}

qint64 phoneAmountPaise(const Voucher &voucher)
{
    const DayBookSides sides = dayBookSide(voucher);
    return paiseOf(sides.debit) + paiseOf(sides.credit);
}

QList<PhoneDay> phoneDays(const DayBookShown &shown)
{
    QList<PhoneDay> days;
    for (int i = 0; i < shown.vouchers.size(); ++i) {
        const Voucher &voucher = shown.vouchers[i];
        // Only neighbouring vouchers are grouped, so a day that returns after another one starts a
        // second group. `first` is an index into shown.vouchers.
        if (days.isEmpty() || days.last().day != voucher.day)
            days.append({ .day = voucher.day, .first = i });
        PhoneDay &day = days.last();
        ++day.count;
        // A cancelled voucher still counts in `count` but adds nothing to the sums.
        if (voucher.status != u"cancelled"_s) {
            const DayBookSides sides = dayBookSide(voucher);
            day.debitPaise += paiseOf(sides.debit);
            day.creditPaise += paiseOf(sides.credit);
        }
    }
    for (PhoneDay &day : days) {
        // The page's totals replace the sums, so the head of a day that is only partly loaded
        // already shows the whole day's figures.
        if (const std::optional<DayBookTotals> totals = shown.page.totalsOf(day.day)) {
            day.debitPaise = totals->debitPaise();
            day.creditPaise = totals->creditPaise();
        }
    }
    return days;
}
