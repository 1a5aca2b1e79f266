/*
 * Turns a list of vouchers into one flat list of entries, each with a top and a height, and paints
 * and answers the mouse from it. show() stores new data; layOut() builds the entries, the column
 * keys and the total height for one width. Painting, hit tests, tooltips and the screen reader's
 * items read that same list, and first lay out again if laidWidth is no longer the widget's width.
 * An open row is followed by a box entry, whose height is a guess until its widget exists;
 * paintEvent asks for missing widgets and placeBoxes puts the made ones on their entries.
 */
#include "desk_table.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/lists/painted_list.h"
#include "features/accounts/accounts_words.h"
#include "day_list_parts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Heights are reserved in layOut and rowHeight and drawn in the paint methods from these same
// numbers; a literal changed on one side only would push text into the next entry.
constexpr qreal rowPadY = 9;
constexpr qreal linesGap = 2;
constexpr qreal headerPadY = 9;
constexpr qreal headPadTop = 12;
constexpr qreal headPadBottom = 6;
constexpr qreal totalPadTop = 6;
constexpr qreal totalPadBottom = 8;
constexpr qreal morePad = 10;
constexpr qreal moreHeight = 40;
constexpr qreal emptyHeight = 72;
constexpr qreal cursorBar = 3;
constexpr qreal arrowSize = 18;
constexpr qreal sparkleSize = 14;
constexpr qreal markGap = 6;
constexpr qreal tagGap = 4;
// Stands in for the height of an entry box that has no widget yet. With boxGap above and below,
// such an entry is 120 + 2 * 8 = 136 high.
constexpr qreal boxGuess = 120;
const TextLook headerLook { .size = 12, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook cellLook { .size = 13.5, .lineHeight = 1.3 };
const TextLook boldLook { .size = 13.5, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook numberLook { .size = 13.5, .lineHeight = 1.3, .tabular = true };
const TextLook dueLook { .size = 13.5, .weight = QFont::Bold, .lineHeight = 1.3, .tabular = true };
const TextLook underLook { .size = 12, .lineHeight = 1.3 };
const TextLook headLook { .size = 13.5, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook totalLabelLook { .size = 12.5, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook totalLook { .size = 13, .weight = QFont::Bold, .lineHeight = 1.3, .tabular = true };
const TextLook moreLook { .size = 13.5, .weight = QFont::DemiBold, .lineHeight = 1.3 };

// Plain char16_t pointers let the whole table of headings be constexpr; a QString is built only
// when headerText finds its key.
struct Header {
    const char16_t *key;
    const char16_t *en;
    const char16_t *bn;
};
constexpr Header headers[] {
    { u"tg", u"", u"" },
    { u"date", u"Date", u"তারিখ" },
    { u"part", u"Particulars", u"বিবরণ" },
    { u"mode", u"Mode", u"মাধ্যম" },
    { u"narr", u"Narration", u"নোট" },
    { u"entered", u"Entered by", u"কে লিখেছেন" },
    { u"time", u"Time", u"সময়" },
    { u"type", u"Vch Type", u"ভাউচারের ধরন" },
    { u"no", u"Vch No.", u"ভাউচার নং" },
    { u"dr", u"Debit Amount", u"ডেবিট" },
    { u"cr", u"Credit Amount", u"ক্রেডিট" },
    { u"due", u"Due", u"বাকি" },
    { u"by", u"Created by", u"কে করেছেন" },
};

QString headerText(const Ctx &ctx, const QString &key)
{
    for (const Header &one : headers)
        if (key == QStringView(one.key))
            return tr2(ctx, QString::fromUtf16(one.en), QString::fromUtf16(one.bn));
    // A key without a row in headers gets a blank heading, so a new column key needs a row there
    // too.
    return {};
}

bool cancelled(const Voucher &voucher) { return voucher.status == u"cancelled"_s; }
// Either counter is enough: no edits to the voucher itself and one in billEdits still make it
// altered.
bool altered(const Voucher &voucher) { return voucher.editCount >= 1 || voucher.billEdits > 0; }
// Must cover the same three cases as paintMarks, because rowHeight reserves the marks line, and
// paintRow draws it, on this answer.
bool hasMarks(const Voucher &voucher) { return voucher.isAuto || cancelled(voucher) || altered(voucher); }

// An amount cell: empty for zero.
QString cellAmount(const Ctx &ctx, double amount) { return paiseOf(amount) == 0 ? QString() : AccWordsX::amt(ctx, amount); }

QString typeWord(const Ctx &ctx, const Voucher &voucher) { return AccWordsX::vType(ctx, voucher.type, voucher.reversal); }

QString dayCount(const Ctx &ctx, qint64 count)
{
    // Only English has a form of its own for one; the Bangla words stay the same for every count.
    return tr2(ctx, count == 1 ? u"1 voucher"_s : L10nX::n(ctx, count) + u" vouchers"_s,
        L10nX::n(ctx, count) + u"টি ভাউচার"_s);
}

// The detail line under the particulars: the type word when no column has it, the number too
// when no column has that, then the second particulars line.
QString detailLine(const Ctx &ctx, const AccBooks &books, const Voucher &voucher, const QStringList &keys)
{
    QStringList parts;
    if (!keys.contains(u"type"_s)) {
        QString type = typeWord(ctx, voucher);
        if (!keys.contains(u"no"_s) && !voucher.number.isEmpty())
            type += u" "_s + AccWordsX::vNo(ctx, voucher);
        parts << type;
    }
    const QString second = particulars(ctx, books, voucher).second;
    if (!second.isEmpty())
        parts << second;
    // Empty when there is neither a type part nor a second line. rowHeight and paintRow both test
    // for that, so the row then has no gap under its main line.
    return parts.join(u" · "_s);
}

// A sales voucher takes its modes from the money received, any other type from its single mode.
// Repeats are dropped by the displayed word, in the order first seen: cash, cash and one other
// mode give two labels. A sale with nothing received gives none.
QStringList modeLabels(const Ctx &ctx, const Voucher &voucher)
{
    QStringList labels;
    if (voucher.type == u"sales"_s) {
        for (const VReceived &received : voucher.received) {
            const QString label = AccWordsX::modeWord(ctx, received.mode);
            if (!labels.contains(label))
                labels << label;
        }
    } else if (!voucher.mode.isEmpty()) {
        labels << AccWordsX::modeWord(ctx, voucher.mode);
    }
    return labels;
}

// No valid time gives an empty string, which paintRow also uses to leave out the dot after the
// name in the "by" column.
QString timeOf(const Ctx &ctx, const Voucher &voucher) { return voucher.at.isValid() ? AccWordsX::hm(ctx, voucher.at) : QString(); }

QString enteredBy(const Ctx &ctx, const Voucher &voucher)
{
    return voucher.isAuto ? voucher.madeBy + u" ("_s + tr2(ctx, u"Auto"_s, u"অটো"_s) + u")"_s : voucher.madeBy;
}

// Draws the marks from `x` on the line at `y` (or ending at `right`); gives where they end (or
// start, a gap before them).
qreal paintMarks(QPainter &painter, const Ctx &ctx, const Voucher &voucher, qreal x, qreal y, qreal right, bool alignRight)
{
    // Either the sparkle icon or a tag with its tone; with sparkle set, the other two are not
    // read.
    struct Mark {
        QString tag;
        Tone tone;
        bool sparkle;
    };
    QList<Mark> marks;
    if (voucher.isAuto)
        marks.append({ {}, Tone::Muted, true });
    if (cancelled(voucher))
        marks.append({ tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), Tone::Orange, false });
    if (altered(voucher))
        marks.append({ tr2(ctx, u"Altered"_s, u"বদলানো"_s), Tone::Muted, false });
    // Each mark is counted with a gap after it, so the total holds one gap more than lies between
    // the marks.
    qreal total = 0;
    for (const Mark &mark : marks)
        total += (mark.sparkle ? sparkleSize : Tag::measure(mark.tag).width()) + markGap;
    // Gives that last gap back so the final mark touches `right`. Tags 50 and 40 wide make a total
    // of 102; with `right` at 300 they start at 204 and end at 300.
    if (alignRight)
        x = right - total + markGap;
    // One gap before the first mark, 198 in that case: the place where the voucher number has to
    // end.
    const qreal start = x - markGap;
    for (const Mark &mark : marks) {
        if (mark.sparkle) {
            Icon::paint(painter, QRectF(x, y, sparkleSize, cellLook.lineBox()), u"auto_awesome"_s, ctx.colors.accent, sparkleSize);
            x += sparkleSize + markGap;
            continue;
        }
        const QSizeF size = Tag::measure(mark.tag);
        Tag::paint(painter, QRectF(x, y + (cellLook.lineBox() - size.height()) / 2, size.width(), size.height()), ctx,
            mark.tag, mark.tone);
        x += size.width() + markGap;
    }
    return alignRight ? start : x;
}

void drawCell(QPainter &painter, const QRectF &box, const TextLook &look, const QString &text, const QColor &ink,
    bool right, bool struck)
{
    // The tabular looks are those used for figures, so a number too wide for its cell shrinks and
    // keeps its digits, while other text is cut short.
    drawTextLine(painter, box, look, text, ink, right ? Qt::AlignRight : Qt::AlignLeft,
        look.tabular ? TextOverflow::ScaleDown : TextOverflow::Elide);
    if (struck && !text.isEmpty()) {
        // The strike covers the words and not the whole cell. Right-aligned text 60 wide in a cell
        // from 100 to 200 is struck from 140 to 200; text wider than the cell is struck over the
        // cell's width.
        const qreal width = std::min(look.width(text), box.width());
        strikeWords(painter, QRectF(right ? box.right() - width : box.left(), box.top(), width, box.height()), look, text, ink);
    }
}

} // namespace

// Base classes are built before members, so taps.box is read before taps is moved from. Inside the
// body the name still means the moved-from parameter, not the member.
DeskTable::DeskTable(DeskTableTaps taps, QWidget *parent)
    : BoxedRows(taps.box, parent)
    , taps(std::move(taps))
{
    setObjectName(u"dk-table"_s);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    installPaintedItemsAccessible();
}

void DeskTable::show(DeskTableView next, DayBookShown nextShown)
{
    view = std::move(next);
    shown = std::move(nextShown);
    QSet<QString> wanted;
    // The same test decides in layOut which rows get a box entry, so the two must change together.
    // Ids in view.open that have no voucher in the list are left out.
    for (const Voucher &voucher : std::as_const(shown.vouchers))
        if (view.detailed || view.open.contains(voucher.id))
            wanted.insert(voucher.id);
    keepBoxes(wanted);
    relaid();
}

QStringList DeskTable::columns() const
{
    // The width can change before the resize event arrives, so the cached layout is checked here
    // and in the other queries rather than taken as current.
    if (laidWidth != width())
        layOut(width());
    return laidColumns;
}

qreal DeskTable::rowHeight(int index, const QStringList &keys) const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const Voucher &voucher = shown.vouchers[index];
    qreal h = 2 * rowPadY + cellLook.lineBox();
    if (!detailLine(ctx, view.books, voucher, keys).isEmpty())
        h += linesGap + underLook.lineBox();
    if (!keys.contains(u"no"_s) && hasMarks(voucher))
        h += linesGap + cellLook.lineBox();
    return h;
}

// Const so that painting and the queries can call it; it writes only the cached layout. It refills
// the entries, so a pointer got from entryAt earlier must not be used after it.
void DeskTable::layOut(int width) const
{
    laidWidth = width;
    laidColumns = deskColumns(width, view.columnar);
    entries.clear();
    // Room for a row and a box per voucher and four more. Day heads and totals can go past that,
    // and the list then simply grows.
    entries.reserve(shown.vouchers.size() * 2 + 4);
    qreal y = 0;
    // Sets y from the running height, so the 0 each caller passes for y is only a placeholder.
    // Entries thus lie end to end in rising order, which the binary searches in entryAt and
    // paintEvent depend on.
    const auto add = [&](Entry entry) {
        entry.y = y;
        y += entry.h;
        entries.append(entry);
    };
    // The last 2 makes room for the lines paintHeader draws, one pixel at the top and one at the
    // bottom.
    add({ Entry::Kind::header, 0, 2 * headerPadY + headerLook.lineBox() + 2 });
    // An empty list ends here, so it has neither "Show more" nor a total, whatever shown.more and
    // the page's totals hold.
    if (shown.vouchers.isEmpty()) {
        add({ Entry::Kind::empty, 0, emptyHeight });
        laidHeight = int(std::ceil(y));
        return;
    }
    // Counts only the vouchers in the shown list, which may be part of a day while later pages are
    // still to come.
    QHash<QDate, qint64> perDay;
    for (const Voucher &voucher : std::as_const(shown.vouchers))
        ++perDay[voucher.day];
    // Kept from going negative on a narrow widget: 100 wide less 120 and 24 gives 0.
    const qreal boxWidth = std::max<qreal>(0, width - boxLeft - boxRight);
    // Adds the total of the day that begins at `first`, if dayTotal grants it one. A `first` of -1
    // means no day has been started.
    const auto closeDay = [&](int first) {
        if (first < 0)
            return;
        const QDate day = shown.vouchers[first].day;
        if (const std::optional<DayBookTotals> totals = dayTotal(view.manyDays, day, shown.page, perDay.value(day)))
            add({ Entry::Kind::dayTotal, 0, totalPadTop + totalLook.lineBox() + totalPadBottom, first, 0, *totals });
    };
    int dayFirst = -1;
    for (int i = 0; i < shown.vouchers.size(); ++i) {
        const Voucher &voucher = shown.vouchers[i];
        // Compares with the current day only, so the vouchers must come grouped by day; a day that
        // came back later would get a second head. The old day is closed before dayFirst moves on,
        // which puts its total above the next head: days A, A, B give head, row, row, total, head,
        // row, total when both totals are granted.
        if (view.manyDays && (dayFirst < 0 || shown.vouchers[dayFirst].day != voucher.day)) {
            closeDay(dayFirst);
            dayFirst = i;
            // The page's own count is preferred to the count of shown rows: if the page says 12
            // and 5 are shown, the head says 12.
            const std::optional<DayBookTotals> totals = shown.page.totalsOf(voucher.day);
            add({ Entry::Kind::head, 0, headPadTop + headLook.lineBox() + headPadBottom, i,
                totals ? totals->count : perDay.value(voucher.day) });
        }
        add({ Entry::Kind::row, 0, rowHeight(i, laidColumns), i });
        if (view.detailed || view.open.contains(voucher.id)) {
            // A QPointer turns null when its widget is deleted, so a lost box falls back on the
            // guess like one not made yet.
            const QPointer<QWidget> made = boxes.value(voucher.id);
            const qreal h = made ? made->heightForWidth(int(boxWidth)) : boxGuess;
            // heightForWidth can answer -1 for a widget that has no such rule, hence the test for
            // above zero. A widget 200 high makes an entry of 216.
            add({ Entry::Kind::box, 0, (h > 0 ? h : boxGuess) + 2 * boxGap, i });
        }
    }
    // No later voucher closes the last day, so it is done here. Without manyDays dayFirst is still
    // -1 and nothing is added.
    closeDay(dayFirst);
    if (shown.more)
        add({ Entry::Kind::more, 0, moreHeight + 2 * morePad });
    // The period's total belongs to no voucher, so its index is -1 and must not be used to look
    // one up. The extra 2 is the thick line on its top edge.
    add({ Entry::Kind::total, 0, totalPadTop + totalLook.lineBox() + totalPadBottom + 2, -1, 0, shown.page.total });
    // Rounded up, so the last entry does not lose a fraction of a pixel.
    laidHeight = int(std::ceil(y));
}

// The height belongs to the present width, not to the 800 hinted beside it; the floor of 1 keeps a
// zero width out of the layout.
QSize DeskTable::sizeHint() const { return { 800, heightForWidth(std::max(width(), 1)) }; }

void DeskTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A change of height alone moves no entry, so the layout is kept.
    if (width() != laidWidth) {
        const int was = laidHeight;
        layOut(width());
        fitHeight();
        // Reads the new entries, so it has to come after layOut.
        placeBoxes();
        // The parent's layout is asked to settle again only if the height really changed.
        if (laidHeight != was)
            updateGeometry();
    }
    makeBoxesInView();
}

// Takes the entries as they are, without checking the width, so a layout for the present width
// must come first. Boxes not made yet are passed over.
void DeskTable::placeBoxes()
{
    for (const Entry &e : std::as_const(entries)) {
        if (e.kind != Entry::Kind::box)
            continue;
        if (QWidget *box = boxes.value(shown.vouchers[e.index].id))
            box->setGeometry(QRectF(boxLeft, e.y + boxGap, std::max<qreal>(0, width() - boxLeft - boxRight), e.h - 2 * boxGap)
                                 .toAlignedRect());
    }
}

QList<BoxedRows::BoxRoom> DeskTable::boxRooms() const
{
    QList<BoxRoom> rooms;
    for (const Entry &e : std::as_const(entries))
        if (e.kind == Entry::Kind::box)
            rooms.append({ &shown.vouchers[e.index], e.y, e.h });
    // The pointers lead into shown.vouchers and hold only until show() replaces that list.
    return rooms;
}

bool DeskTable::event(QEvent *event)
{
    const bool handled = BoxedRows::event(event);
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Entry *e = entryAt(help->pos());
        if (e && e->kind == Entry::Kind::row && shown.vouchers[e->index].isAuto)
            QToolTip::showText(help->globalPos(),
                tr2(Ctx::of(this), u"Made by Tollora from a bill or money"_s, u"বিল বা টাকা থেকে Tollora নিজে করেছে"_s), this);
        else
            QToolTip::hideText();
        // Claimed even where there is no hint to show, after one left over from another row has
        // been hidden.
        return true;
    }
    return handled;
}

QRect DeskTable::placeOf(const QString &voucherId) const
{
    if (laidWidth != width())
        layOut(width());
    for (const Entry &e : entries)
        if (e.kind == Entry::Kind::row && shown.vouchers[e.index].id == voucherId)
            return QRectF(0, e.y, width(), e.h).toAlignedRect();
    // An id that is not in the list gives an empty rectangle. A found row is widened to whole
    // pixels: top 44.6 and height 37.2 become 44 and 38, so neighbours can share a pixel.
    return {};
}

QRect DeskTable::morePlace() const
{
    if (laidWidth != width())
        layOut(width());
    for (const Entry &e : entries)
        if (e.kind == Entry::Kind::more)
            return QRectF(0, e.y, width(), e.h).toAlignedRect();
    return {};
}


const DeskTable::Entry *DeskTable::entryAt(const QPoint &point) const
{
    if (laidWidth != width())
        layOut(width());
    // Finds the first entry that starts below the point; the one before it is the candidate. With
    // tops at 0, 40 and 80, a point at 40 gives the second, since an entry owns its top edge and
    // not its bottom.
    const auto after = std::upper_bound(
        entries.cbegin(), entries.cend(), qreal(point.y()), [](qreal y, const Entry &e) { return y < e.y; });
    if (after == entries.cbegin())
        return nullptr;
    const Entry &e = *std::prev(after);
    // Matters for the last entry only, as the others touch: a point under the whole table gives
    // null.
    return point.y() < e.y + e.h ? &e : nullptr;
}

void DeskTable::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const Entry *e = entryAt(event->position().toPoint());
    if (!e)
        return;
    if (e->kind == Entry::Kind::more) {
        // The same condition stands in pressDayListItem and in the enabled flag in paintedItems;
        // mouse, key press and screen reader agree only while all three match.
        if (taps.more && (!shown.loadingMore || view.moreFailed))
            taps.more();
        return;
    }
    if (e->kind != Entry::Kind::row)
        return;
    const int index = e->index;
    // entryAt has just brought the layout up to date, so laidColumns fits the present width here.
    const QList<std::pair<qreal, qreal>> places = deskColumnPlaces(laidColumns, view.columnar, sidePad, width() - 2 * sidePad);
    // The arrow's reach starts at the widget's left edge, side padding included: a first column at
    // 16 and 24 wide takes every x below 40. This counts on the arrow's column being first. With
    // no arrow callback the tap goes to the row instead.
    const bool onArrow = event->position().x() < places[0].first + places[0].second;
    if (onArrow && taps.arrow)
        taps.arrow(index);
    else if (taps.row)
        taps.row(index);
}

QString DeskTable::itemsName() const { return tr2(Ctx::of(this), u"Day book"_s, u"ডে বুক"_s); }

// Does not look at the visible columns, so a narrow table speaks as much as a wide one.
QString DeskTable::spokenRow(int index) const
{
    const Ctx &ctx = Ctx::of(this);
    const Voucher &voucher = shown.vouchers[index];
    const DayBookSides sides = dayBookSide(voucher);
    QStringList parts { AccWordsX::tallyDate(ctx, voucher.day), particulars(ctx, view.books, voucher).first,
        typeWord(ctx, voucher) + u" "_s + AccWordsX::vNo(ctx, voucher) };
    // Tested through paiseOf as in cellAmount, so an amount is spoken just when its cell would
    // show one.
    if (paiseOf(sides.debit) != 0)
        parts << u"Dr "_s + AccWordsX::amt(ctx, sides.debit);
    if (paiseOf(sides.credit) != 0)
        parts << u"Cr "_s + AccWordsX::amt(ctx, sides.credit);
    // A voucher without a due counts as 0 and fails this test, so the value read below is there.
    if (paiseOf(voucher.due.value_or(0)) > 0)
        parts << tr2(ctx, u"Due "_s, u"বাকি "_s) + AccWordsX::amt(ctx, *voucher.due);
    if (cancelled(voucher))
        parts << tr2(ctx, u"Cancelled"_s, u"বাতিল"_s);
    return parts.join(u", "_s);
}

QList<PaintedItem> DeskTable::paintedItems() const
{
    if (laidWidth != width())
        layOut(width());
    const Ctx &ctx = Ctx::of(this);
    QList<PaintedItem> all;
    for (const Entry &e : std::as_const(entries)) {
        const QRect place = QRectF(0, e.y, width(), e.h).toAlignedRect();
        switch (e.kind) {
        case Entry::Kind::head: {
            const QDate day = shown.vouchers[e.index].day;
            // Keys are built from the day or the voucher's id and not from the index, so they go
            // on naming the same thing when the list grows or shifts.
            all.append({ u"dk-head-"_s + day.toString(Qt::ISODate), place, QAccessible::StaticText,
                AccWordsX::tallyDay(ctx, day) + u", "_s + dayCount(ctx, e.count) });
            break;
        }
        case Entry::Kind::row: {
            const Voucher &voucher = shown.vouchers[e.index];
            all.append({ u"dk-row-"_s + voucher.id, place, QAccessible::Button, spokenRow(e.index), true, true,
                e.index == view.cursor });
            break;
        }
        case Entry::Kind::dayTotal: {
            const QDate day = shown.vouchers[e.index].day;
            all.append({ u"dk-day-total-"_s + day.toString(Qt::ISODate), place, QAccessible::StaticText,
                tr2(ctx, u"Total of "_s + AccWordsX::tallyDate(ctx, day), AccWordsX::tallyDate(ctx, day) + u"-এর মোট"_s)
                    + u", Dr "_s + AccWordsX::amt(ctx, e.totals.debit) + u", Cr "_s + AccWordsX::amt(ctx, e.totals.credit) });
            break;
        }
        case Entry::Kind::more:
            all.append({ u"dk-more"_s, place, QAccessible::Button, moreText(), !shown.loadingMore || view.moreFailed });
            break;
        case Entry::Kind::total:
            all.append({ u"dk-total"_s, place, QAccessible::StaticText,
                tr2(ctx, u"Total"_s, u"মোট"_s) + u", Dr "_s + AccWordsX::amt(ctx, e.totals.debit) + u", Cr "_s
                    + AccWordsX::amt(ctx, e.totals.credit) + u", "_s + tr2(ctx, u"Due "_s, u"বাকি "_s)
                    + AccWordsX::amt(ctx, e.totals.due) });
            break;
        case Entry::Kind::empty:
            all.append({ u"dk-empty"_s, place, QAccessible::StaticText, noVouchersText(ctx, view.filtered) });
            break;
        // The column header gives no item, nor does a box entry, whose place is taken by a real
        // widget.
        default:
            break;
        }
    }
    return all;
}

// Rows go to taps.row and never to taps.arrow, so a press by key acts like a tap outside the
// arrow.
void DeskTable::pressItem(const QString &key) { pressDayListItem(key, shown, view.moreFailed, taps.more, taps.row); }

QString DeskTable::moreText() const { return showMoreText(Ctx::of(this), shown, view.moreFailed); }

void DeskTable::paintEvent(QPaintEvent *event)
{
    if (laidWidth != width())
        layOut(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    // Searches by the entries' bottoms, so one that began above the exposed part but reaches into
    // it is drawn too. With entries from 0 to 40 and 40 to 80, an exposed top of 50 starts at the
    // second.
    const auto from = std::upper_bound(entries.cbegin(), entries.cend(), qreal(exposed.top()),
        [](qreal y, const Entry &e) { return y < e.y + e.h; });
    bool boxMissing = false;
    // QRect's bottom() is the last pixel row inside, hence the 1: for a height of 100 from 0 it is
    // 99, and an entry starting at 99.5 still has to be drawn.
    for (auto it = from; it != entries.cend() && it->y < exposed.bottom() + 1; ++it) {
        paintEntry(painter, *it);
        boxMissing = boxMissing || (it->kind == Entry::Kind::box && !boxes.value(shown.vouchers[it->index].id));
    }
    // Asked for once, after the loop, however many are missing; a layout during the loop would
    // refill the entries under the iterator.
    if (boxMissing)
        makeBoxesLater();
}

void DeskTable::paintEntry(QPainter &painter, const Entry &e) const
{
    const Ctx &ctx = Ctx::of(this);
    const QRectF box(0, e.y, width(), e.h);
    switch (e.kind) {
    case Entry::Kind::header:
        paintHeader(painter, box);
        break;
    case Entry::Kind::empty: {
        drawTextLine(painter, box.adjusted(sidePad, 0, -sidePad, 0), cellLook, noVouchersText(ctx, view.filtered),
            ctx.colors.muted, Qt::AlignHCenter);
        break;
    }
    case Entry::Kind::head:
        paintHead(painter, box, e);
        break;
    case Entry::Kind::row:
        paintRow(painter, box, e.index);
        break;
    case Entry::Kind::box:
        // The box's content is drawn by its own widget; this is just the line that closes it off
        // from the next row.
        painter.fillRect(QRectF(0, box.bottom() - 1, width(), 1), ctx.colors.line);
        break;
    case Entry::Kind::dayTotal:
    case Entry::Kind::total:
        paintTotal(painter, box, e);
        break;
    case Entry::Kind::more:
        paintMore(painter, box);
        break;
    }
}

void DeskTable::paintHeader(QPainter &painter, const QRectF &box) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    painter.fillRect(box, c.blueSoft);
    painter.fillRect(QRectF(0, box.top(), box.width(), 1), c.line);
    painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), c.line);
    // The same call with the same padding and width places the cells of rows and totals, which
    // keeps headings and figures in line.
    const auto places = deskColumnPlaces(laidColumns, view.columnar, sidePad, box.width() - 2 * sidePad);
    for (qsizetype i = 0; i < laidColumns.size(); ++i) {
        const QRectF cell(places[i].first, box.top() + headerPadY, places[i].second, headerLook.lineBox());
        drawTextLine(painter, cell, headerLook, headerText(ctx, laidColumns[i]), c.link,
            deskColumn(laidColumns[i], view.columnar).right ? Qt::AlignRight : Qt::AlignLeft, TextOverflow::ScaleDown);
    }
}

void DeskTable::paintHead(QPainter &painter, const QRectF &box, const Entry &e) const
{
    const Ctx &ctx = Ctx::of(this);
    const QDate day = shown.vouchers[e.index].day;
    const QString date = AccWordsX::tallyDay(ctx, day);
    const QRectF line(sidePad, box.top() + headPadTop, box.width() - 2 * sidePad, headLook.lineBox());
    drawTextLine(painter, line, headLook, date, ctx.colors.ink);
    // The count follows the date's measured words and not a column: a date 120 wide puts it at 16
    // + 120 + 10 = 146.
    const qreal x = line.left() + headLook.width(date) + 10;
    drawTextLine(painter, QRectF(x, line.top(), line.right() - x, line.height()), underLook, dayCount(ctx, e.count),
        ctx.colors.muted);
}

void DeskTable::paintRow(QPainter &painter, const QRectF &box, int index) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const Voucher &voucher = shown.vouchers[index];
    const bool isCursor = index == view.cursor;
    // The cursor wins over the drawer, so a row that is both gets the cursor's look alone.
    if (isCursor) {
        painter.fillRect(box, c.blueSoft);
        painter.fillRect(QRectF(box.left(), box.top(), cursorBar, box.height()), c.primary);
    } else if (view.drawer && *view.drawer == voucher.id) {
        painter.fillRect(box, c.disabled);
    }
    // Has to follow the fills above, which would cover it.
    painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), c.line);
    // Strikes the date, particulars, type, number, debit and credit; narration, names, time and
    // due are left unstruck.
    const bool struck = cancelled(voucher);
    const QColor ink = struck ? c.muted : c.ink;
    const auto places = deskColumnPlaces(laidColumns, view.columnar, sidePad, box.width() - 2 * sidePad);
    const qreal top = box.top() + rowPadY;
    const bool open = view.detailed || view.open.contains(voucher.id);
    const DayBookSides sides = dayBookSide(voucher);
    const double due = voucher.due.value_or(0);
    // Cells are chosen by key, so columns can come, go or change order with the width; a key
    // without a branch leaves its cell blank.
    for (qsizetype i = 0; i < laidColumns.size(); ++i) {
        const QString &key = laidColumns[i];
        const QRectF cell(places[i].first, top, places[i].second, cellLook.lineBox());
        if (key == u"tg"_s) {
            Icon::paint(painter, QRectF(cell.left(), cell.top(), arrowSize, cell.height()),
                open ? u"keyboard_arrow_down"_s : u"keyboard_arrow_right"_s, c.muted, arrowSize);
        } else if (key == u"date"_s) {
            drawCell(painter, cell, cellLook, AccWordsX::tallyDate(ctx, voucher.day), ink, false, struck);
        } else if (key == u"part"_s) {
            drawCell(painter, cell, boldLook, particulars(ctx, view.books, voucher).first, ink, false, struck);
            // y goes down in the same steps rowHeight adds up; a line drawn here but not counted
            // there would run into the next row.
            qreal y = cell.bottom() + linesGap;
            const QString detail = detailLine(ctx, view.books, voucher, laidColumns);
            if (!detail.isEmpty()) {
                drawTextLine(painter, QRectF(cell.left(), y, cell.width(), underLook.lineBox()), underLook, detail, c.muted);
                y += underLook.lineBox() + linesGap;
            }
            if (!laidColumns.contains(u"no"_s) && hasMarks(voucher))
                paintMarks(painter, ctx, voucher, cell.left(), y, cell.right(), false);
        } else if (key == u"mode"_s) {
            qreal x = cell.left();
            const auto tag = [&](const QString &text, Tone tone) {
                const QSizeF size = Tag::measure(text);
                Tag::paint(painter, QRectF(x, cell.top() + (cell.height() - size.height()) / 2, size.width(), size.height()),
                    ctx, text, tone);
                x += size.width() + tagGap;
            };
            const QStringList labels = modeLabels(ctx, voucher);
            // modeLabels gives words and not modes, so cash is recognised by its translated word.
            const QString cash = AccWordsX::modeWord(ctx, u"cash"_s);
            for (const QString &label : labels)
                tag(label, label == cash ? Tone::Green : Tone::Blue);
            if (paiseOf(due) > 0)
                tag(tr2(ctx, u"Due"_s, u"বাকি"_s), Tone::Orange);
        } else if (key == u"narr"_s) {
            drawCell(painter, cell, cellLook, voucher.narration, c.muted, false, false);
        } else if (key == u"entered"_s) {
            drawCell(painter, cell, cellLook, enteredBy(ctx, voucher), ink, false, false);
        } else if (key == u"time"_s) {
            drawCell(painter, cell, cellLook, timeOf(ctx, voucher), ink, false, false);
        } else if (key == u"type"_s) {
            drawCell(painter, cell, boldLook, typeWord(ctx, voucher), ink, false, struck);
        } else if (key == u"no"_s) {
            // The marks are drawn first because their left end sets how much room the number has.
            // In a cell ending at 300, marks that give back 198 take 102, and the number ends at
            // 198.
            const qreal marks = hasMarks(voucher) ? cell.right() - paintMarks(painter, ctx, voucher, cell.left(), cell.top(), cell.right(), true) : 0;
            drawCell(painter, cell.adjusted(0, 0, -marks, 0), numberLook, AccWordsX::vNo(ctx, voucher), ink, true, struck);
        } else if (key == u"dr"_s) {
            drawCell(painter, cell, numberLook, cellAmount(ctx, sides.debit), ink, true, struck);
        } else if (key == u"cr"_s) {
            drawCell(painter, cell, numberLook, cellAmount(ctx, sides.credit), ink, true, struck);
        } else if (key == u"due"_s) {
            drawCell(painter, cell, dueLook, cellAmount(ctx, due), c.accentInk, true, false);
        } else if (key == u"by"_s) {
            const QString time = timeOf(ctx, voucher);
            drawCell(painter, cell, cellLook, time.isEmpty() ? voucher.madeBy : voucher.madeBy + u" · "_s + time, c.muted,
                false, false);
        }
    }
}

void DeskTable::paintTotal(QPainter &painter, const QRectF &box, const Entry &e) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    // Tells the two kinds apart, as only a day's total has a voucher index from which its day can
    // be read.
    const bool period = e.kind == Entry::Kind::total;
    painter.fillRect(box, c.fill);
    if (period) {
        painter.fillRect(QRectF(0, box.top(), box.width(), 2), c.muted);
    } else {
        painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), c.line);
    }
    const auto places = deskColumnPlaces(laidColumns, view.columnar, sidePad, box.width() - 2 * sidePad);
    // The 2 puts the text below the thick line and matches the 2 layOut adds to this entry's
    // height.
    const qreal top = box.top() + totalPadTop + (period ? 2 : 0);
    for (qsizetype i = 0; i < laidColumns.size(); ++i) {
        const QString &key = laidColumns[i];
        const QRectF cell(places[i].first, top, places[i].second, totalLook.lineBox());
        if (key == u"part"_s) {
            if (period) {
                drawTextLine(painter, cell, totalLook, tr2(ctx, u"Total"_s, u"মোট"_s), c.ink);
            } else {
                const QDate day = shown.vouchers[e.index].day;
                drawTextLine(painter, cell, totalLabelLook,
                    tr2(ctx, u"Total of "_s + AccWordsX::tallyDate(ctx, day), AccWordsX::tallyDate(ctx, day) + u"-এর মোট"_s),
                    c.muted, Qt::AlignRight, TextOverflow::ScaleDown);
            }
        } else if (key == u"dr"_s) {
            drawTextLine(painter, cell, totalLook, AccWordsX::amt(ctx, e.totals.debit), c.ink, Qt::AlignRight, TextOverflow::ScaleDown);
        } else if (key == u"cr"_s) {
            drawTextLine(painter, cell, totalLook, AccWordsX::amt(ctx, e.totals.credit), c.ink, Qt::AlignRight, TextOverflow::ScaleDown);
        } else if (key == u"due"_s) {
            // A day's due is left blank at zero, while the period's is written out even then.
            const QString due = period || paiseOf(e.totals.due) != 0 ? AccWordsX::amt(ctx, e.totals.due) : QString();
            drawTextLine(painter, cell, totalLook, due, c.accentInk, Qt::AlignRight, TextOverflow::ScaleDown);
        }
    }
}

void DeskTable::paintMore(QPainter &painter, const QRectF &box) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    // A failed read counts as not busy even if loadingMore is still set, so the button looks ready
    // just when a press is accepted.
    const bool busy = shown.loadingMore && !view.moreFailed;
    const QString text = moreText();
    // The text plus 18 on either side and 24 for the icon: a text 100 wide makes a button of 160.
    // The text then starts 38 in and has 110 to itself, ending 12 before the edge.
    const qreal w = moreLook.width(text) + 2 * 18 + 24;
    const QRectF button(box.center().x() - w / 2, box.top() + morePad, w, moreHeight);
    painter.setPen(QPen(busy ? c.line : c.primary, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on whole pixels; without it the antialiased
    // outline would blur over two. A radius of half the height makes the ends round.
    painter.drawRoundedRect(button.adjusted(0.5, 0.5, -0.5, -0.5), moreHeight / 2, moreHeight / 2);
    const QColor ink = busy ? c.muted : c.primary;
    Icon::paint(painter, QRectF(button.left() + 14, button.top(), 20, button.height()),
        busy ? u"hourglass_empty"_s : (view.moreFailed ? u"refresh"_s : u"expand_more"_s), ink, busy ? 18 : 20);
    drawTextLine(painter, QRectF(button.left() + 38, button.top(), button.width() - 50, button.height()), moreLook, text, ink);
}
