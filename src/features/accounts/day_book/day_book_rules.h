#pragma once
// The day book's rules, apart from its views: the periods counted from the books' today, the
// pages merged into what is shown, how many more "Show more" offers, the desk table's columns by
// width, when a day's total line stands, the key table, and the phone's day strip and day groups
// with their sums in paise.

#include "core/widgets/lists/painted_list.h"
#include "features/accounts/books/books.h"
#include "features/accounts/books/day_book_page.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

enum class DkPeriod { today, yday, week, month, fy, day, custom };

struct DkRange {
    QDate from;
    QDate to;
    bool operator==(const DkRange &) const = default;
};

// The period's days: counted from `today`, never before `booksFrom`; `day` and `custom` take
// `from` and `to` as they are given.
DkRange periodRange(DkPeriod period, const QDate &today, const QDate &booksFrom, const QDate &from, const QDate &to);

// What the day book draws: the first page's figures, the vouchers of every page read so far in
// page order (each id once, the first copy winning), whether more follow and whether a page after
// the first is still being read.
struct DayBookShown {
    DayBookPage page;
    QList<Voucher> vouchers;
    bool more = false;
    bool loadingMore = false;
};

// The pages asked for, first page first, each none while it has no data; none while the first
// page has none. The walk stops at the first page not yet read.
std::optional<DayBookShown> mergeShown(const QList<const DayBookPage *> &pages);

// "Show N more": the first page's size, but no more than are left to show, and at least 1.
qint64 showMoreCount(const DayBookShown &shown);

// The desk table's columns by their keys for a table `width` wide; every column in the
// columnar view.
QStringList deskColumns(qreal width, bool columnar);
// A column's width: fixed, or its share of what the fixed columns and the gaps leave.
ListColumn deskColumn(const QString &key, bool columnar);
// The gap before every column from the third on.
constexpr qreal deskColumnGap = 10;
// Each column's left edge and width in a row `width` wide, from `left`.
QList<std::pair<qreal, qreal>> deskColumnPlaces(const QStringList &keys, bool columnar, qreal left, qreal width);

// The totals a day's closing line shows, or none: only for a period of more than one day, a day
// the first page has totals of, and only once every voucher of it is shown.
std::optional<DayBookTotals> dayTotal(bool manyDays, const QDate &day, const DayBookPage &page, qint64 shownOfDay);

// The day book's keys.
enum class DkKey {
    quit,
    alter,
    details,
    date,
    period,
    types,
    columnar,
    detailed,
    print,
    exportFile,
    share,
    whatsApp,
    activity,
    down,
    up,
    pageDown,
    pageUp,
    search,
};
// The key a key press stands for; only F2 and F5 look at Alt.
std::optional<DkKey> dkKeyOf(int key, bool alt);
// The key bar's caps in their order: the key's name and its label.
struct DkCap {
    DkKey key;
    const char *name;
    const char *en;
    const char *bn;
};
const QList<DkCap> &dkCaps();
// How far an arrow or page key moves the cursor; 0 for the other keys.
int dkMove(DkKey key);

// The bill a voucher's WhatsApp goes with: a sale's own bill, else the first bill of its lines.
std::optional<QString> whatsAppBill(const Voucher &voucher);

// The phone's seven days, T − 6 to T.
QList<QDate> phoneStrip(const QDate &today);
// A run of vouchers of one day, in list order, with the figures its head shows in paise.
struct PhoneDay {
    QDate day;
    int first = 0;
    int count = 0;
    qint64 debitPaise = 0;
    qint64 creditPaise = 0;
};
// The day groups of the shown vouchers: the page's figures for a day it has, else the sums of
// the vouchers that are not cancelled.
QList<PhoneDay> phoneDays(const DayBookShown &shown);
// The phone line's amount: the two day-book sides together, in paise.
qint64 phoneAmountPaise(const Voucher &voucher);
