/*
 * Paints a long list of days and their items in one widget, as a table on wide widths and as cards
 * on narrow ones. layOut turns the days into a top to bottom run of entries, and painting, hit
 * testing, keyboard moves and accessibility all read that run. The layout is a cache for one
 * width: changes to the days or the context reset laidWidth, and readers lay out again when it
 * differs from the real width. Selection and keyboard place are kept as item ids, so they outlive
 * a rebuild, while ListRise gives each block its share of the entrance animation.
 */
#include "painted_list.h"

#include "core/format/booking_words.h"
#include "core/motion/easing.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/item_arrows.h"
#include "core/widgets/rise_in.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int shadowSlice = 2400;
constexpr qreal strikeWidth = 1.2;
constexpr qreal strikeAbove = 0.3;

// The whole entrance lasts until the last staggered block, which starts latest, has run its own
// full duration.
std::chrono::milliseconds riseSpan() { return RiseIn::step * RiseIn::lastStaggered + RiseIn::duration; }

} // namespace

ListRise::ListRise(QWidget *view)
    : view(view)
    , entry(view, 1)
{
    entry.onFrame([view] { view->update(); });
}

// Starts the entrance now if the view is visible, or leaves it pending for shown() to start. With
// motion reduced it jumps to the end and nothing stays pending.
void ListRise::replay()
{
    if (Ctx::forMeasuring(view).reduceMotion) {
        entry.start(1, 1, std::chrono::milliseconds(0), Easing::linear, Motion::Instant);
        pending = false;
        return;
    }
    pending = true;
    if (view->isVisible()) {
        pending = false;
        entry.start(0, 1, riseSpan(), Easing::linear, Motion::Animated);
    }
}

void ListRise::shown()
{
    if (pending)
        replay();
}

// One linear clock drives all blocks, and each cuts its own window out of it. If the step were 50
// ms and the duration 400 ms, block 2 would start at 100 ms and be half way, before easing, at 300
// ms. Blocks past the last staggered one start together with it.
double ListRise::progress(int block) const
{
    if (!entry.isRunning() && !pending)
        return 1;
    const double elapsed = entry.value() * double(riseSpan().count());
    const double start = double((RiseIn::step * std::min(block, RiseIn::lastStaggered)).count());
    return Easing::standard(std::clamp((elapsed - start) / double(RiseIn::duration.count()), 0.0, 1.0));
}

void paintListCard(QPainter &painter, const TolloraColors &c, int width, int height, const QRect &exposed, double rise)
{
    if (rise <= 0)
        return;
    painter.save();
    painter.setOpacity(rise);
    painter.translate(0, (1 - rise) * RiseIn::rise);
    // The shadow is painted for a slice around the exposed part, so its cost does not grow with
    // the list. For a card 10000 high with 800 exposed around y 5000, the slice runs from 3800 to
    // 6200.
    const int slice = std::max(shadowSlice, exposed.height() * 2);
    qreal top = std::max<qreal>(0, exposed.center().y() - slice / 2.0);
    const qreal bottom = std::min<qreal>(height, top + slice);
    // Near the foot the slice is pushed back up to keep its full height: around y 9800 it runs
    // from 7600 to 10000, not from 8600.
    top = std::max<qreal>(0, bottom - slice);
    for (const Paint::BoxShadow &shadow : c.cardShadow)
        Paint::paintBoxShadow(painter, QRectF(0, top, width, bottom - top), TolloraCard::radius, shadow);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, width, height).adjusted(0.5, 0.5, -0.5, -0.5), TolloraCard::radius, TolloraCard::radius);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawPath(shape);
    painter.restore();
}

void paintItemCard(QPainter &painter, const TolloraColors &c, const QRectF &card)
{
    for (const Paint::BoxShadow &shadow : c.cardShadow)
        Paint::paintBoxShadow(painter, card, TolloraCard::radius, shadow);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    // The half pixel inset keeps the 1 px outline inside the card's edge.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), TolloraCard::radius, TolloraCard::radius);
}

// The stroke starts at the left edge of `line` and ends with the text or the box, whichever is
// shorter, so it fits left aligned words. At size 10 it runs 3 px above the baseline.
void strikeWords(QPainter &painter, const QRectF &line, const TextLook &look, const QString &text, const QColor &ink)
{
    const qreal width = std::min(look.width(text), line.width());
    const qreal y = line.top() + look.baseline() - look.size * strikeAbove;
    painter.save();
    painter.setPen(QPen(ink, strikeWidth));
    painter.drawLine(QPointF(line.left(), y), QPointF(line.left() + width, y));
    painter.restore();
}

namespace {

// The table.
constexpr qreal rowSide = 20;
constexpr qreal rowPadY = 10;
constexpr qreal rowHeight = 62;
constexpr qreal headerPadY = 11;
constexpr qreal selectedEdge = 3;
const TextLook headerLook { .size = 11.5, .weight = QFont::DemiBold, .letterSpacing = 0.8 };

// Day heads.
constexpr qreal headGap = 10;
constexpr qreal headRunGap = 4;
const TextLook tableTitleLook { .size = 15, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook cardTitleLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook nearLook { .size = 11.5, .weight = QFont::Bold, .lineHeight = 1.2 };
constexpr QMarginsF nearPadding { 8, 2, 8, 2 };
const TextLook headLineLook { .size = 12.5, .lineHeight = 1.3 };
constexpr QMarginsF tableHeadSpace { 20, 14, 20, 6 };
constexpr QMarginsF cardHeadSpace { 2, 6, 2, 8 };

// Cards.
constexpr qreal cardPadX = 14;
constexpr qreal cardPadY = 12;
constexpr qreal cardGap = 10;
constexpr qreal cardTagGap = 10;
constexpr qreal cardNameBelow = 2;
constexpr qreal cardSubBelow = 4;
constexpr qreal pressedInset = 2;
const TextLook cardSubLook { .size = 12.5, .lineHeight = 1.35 };

// The taller of the name's line and a tag, measured on a sample letter so that all cards get one
// height whatever their tags say.
qreal cardNameLine() { return std::max(DayList::cardNameLook.lineBox(), Tag::measure(QStringLiteral("M")).height()); }

} // namespace

// One painted strip of the list. `day` indexes dayRuns and `item` is the item's number; either is
// -1 where the strip has none. Entries must be appended from top to bottom without overlap,
// because itemAt and paintEvent search them by halves. `first` marks a day's first item, and
// `block` picks the strip's turn in the entrance.
struct DayList::Entry {
    enum class Kind { header, head, row, card };
    Kind kind;
    qreal y;
    qreal h;
    int day;
    int item;
    bool first;
    int block;
};

QRectF DayList::RowCells::at(int column, qreal y, const TextLook &look) const
{
    return QRectF(columns[column].first, y, columns[column].second, look.lineBox());
}

DayList::DayList(DayListShape shape, QWidget *parent)
    : QWidget(parent)
    , shape(std::move(shape))
    , rise(this)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    installPaintedItemsAccessible();
}

DayList::~DayList() = default;

// Lists day heads and items in painted order and leaves the table header out. tellFocusedItem
// counts children by the same rule, so a change to what is listed here has to be made there too.
QList<PaintedItem> DayList::paintedItems() const
{
    if (laidWidth != width())
        layOut(width());
    const Ctx &ctx = Ctx::of(this);
    QList<PaintedItem> all;
    all.reserve(entries.size());
    for (const Entry &e : entries) {
        const QRect place = QRectF(0, e.y, width(), e.h).toAlignedRect();
        if (e.kind == Entry::Kind::head) {
            const ListDay &day = dayRuns[e.day];
            all.append({ dayKey(day), place, QAccessible::StaticText,
                BookingWordsX::longDate(ctx, day.day) + QStringLiteral(" · ") + dayLine(day) });
        } else if (e.item >= 0) {
            all.append({ keyOf(e.item), place, QAccessible::Button, spokenOf(e.item), true });
        }
    }
    return all;
}

void DayList::pressItem(const QString &key)
{
    for (const ListDay &day : std::as_const(dayRuns))
        for (int item = day.first; item < day.first + day.count; ++item)
            if (keyOf(item) == key)
                return open(item);
}

// Drops the cached words and the layout together. The new layout is made when something next asks
// for a place or a height.
void DayList::setDays(QList<ListDay> days, bool riseAgain)
{
    dayRuns = std::move(days);
    forgetWords();
    laidWidth = -1;
    if (riseAgain)
        rise.replay();
    updateGeometry();
    update();
}

// Repaints with fresh words but keeps the layout, so it suits changes that leave the heights as
// they are.
void DayList::rewordItems()
{
    forgetWords();
    update();
}

void DayList::setSelected(const std::optional<QString> &itemId)
{
    if (itemId == selected)
        return;
    selected = itemId;
    update();
}

double DayList::entryProgress(int block) const { return rise.progress(block); }

bool DayList::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A new context can change the words and with them the height of the heads, so the layout is
    // dropped along with the cached words.
    if (contextArrived(this, event)) {
        forgetWords();
        laidWidth = -1;
        updateGeometry();
        update();
    }
    if (event->type() == QEvent::Show)
        rise.shown();
    return handled;
}

void DayList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize in height alone keeps the entries, and so does a width that heightForWidth has
    // already laid out.
    if (width() != laidWidth) {
        const bool wasTable = table;
        layOut(width());
        if (wasTable != table)
            updateGeometry();
    }
}

// Measures what paintHead draws, so the two must change together. Reads `table`, which layOut sets
// beforehand. In a table 800 wide the room is 760: a title of 200 and a line of 300 need 510 with
// the gap and share one run. At width 500 the room is 460, so the line moves below, adding 4 px
// and its own height.
qreal DayList::headHeight(const ListDay &day, qreal width) const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const QMarginsF space = table ? tableHeadSpace : cardHeadSpace;
    const TextLook &title = table ? tableTitleLook : cardTitleLook;
    const QString near = BookingWordsX::nearDay(ctx, day.day);
    qreal first = title.width(BookingWordsX::longDate(ctx, day.day));
    if (!near.isEmpty())
        first += headGap + nearLook.width(near) + nearPadding.left() + nearPadding.right();
    const qreal lineHeight = std::max(title.lineBox(), nearLook.lineBox() + nearPadding.top() + nearPadding.bottom());
    const qreal room = width - space.left() - space.right();
    // The line goes on a run of its own when it does not fit beside the title.
    const qreal lineWidth = headLineLook.width(dayLine(day));
    const qreal content = first + headGap + lineWidth <= room ? lineHeight : lineHeight + headRunGap + headLineLook.lineBox();
    return space.top() + content + space.bottom();
}

// Const because it fills a cache that const readers need. `table` has to be set before the entries
// are built, as the head heights depend on it.
void DayList::layOut(int width) const
{
    ++layouts;
    laidWidth = width;
    table = width >= tableFrom;
    entries.clear();
    qsizetype count = 1 + dayRuns.size();
    for (const ListDay &day : dayRuns)
        count += day.count;
    entries.reserve(count);
    if (table)
        layOutTable(width);
    else
        layOutCards(width);
}

void DayList::layOutTable(qreal width) const
{
    // All strips share one block, so the table rises as a single piece together with its card.
    const int block = shape.firstBlock;
    qreal y = 0;
    // The extra pixel is the line paintHeader draws along the bottom.
    const qreal header = 2 * headerPadY + headerLook.lineBox() + 1;
    entries.append({ Entry::Kind::header, y, header, -1, -1, false, block });
    y += header;
    for (int d = 0; d < dayRuns.size(); ++d) {
        const qreal head = headHeight(dayRuns[d], width);
        entries.append({ Entry::Kind::head, y, head, d, -1, false, block });
        y += head;
        for (int i = 0; i < dayRuns[d].count; ++i) {
            entries.append({ Entry::Kind::row, y, rowHeight, d, dayRuns[d].first + i, i == 0, block });
            y += rowHeight;
        }
    }
    laidHeight = int(std::ceil(y + shape.tableFoot));
}

void DayList::layOutCards(qreal width) const
{
    // Must add up to what paintEntry and paintCardTop use: padding, name line, second line and the
    // gaps below them, then the body. All cards get this same height.
    const qreal card = 2 * cardPadY + cardNameLine() + cardNameBelow + cardSubLook.lineBox() + cardSubBelow + cardBodyHeight();
    qreal y = 0;
    for (int d = 0; d < dayRuns.size(); ++d) {
        // Each day rises one step after the day before it, until the last staggered block, which
        // the remaining days share.
        const int block = std::min(shape.firstBlock + d, RiseIn::lastStaggered);
        if (d > 0)
            y += shape.dayGap;
        const qreal head = headHeight(dayRuns[d], width);
        entries.append({ Entry::Kind::head, y, head, d, -1, false, block });
        y += head;
        for (int i = 0; i < dayRuns[d].count; ++i) {
            // The gap goes between cards, so a day with three cards gets two gaps and its first
            // card follows the head directly.
            if (i > 0)
                y += cardGap;
            entries.append({ Entry::Kind::card, y, card, d, dayRuns[d].first + i, i == 0, block });
            y += card;
        }
    }
    // Without days the height is 0 here, whereas the table still keeps its header and foot.
    if (!dayRuns.isEmpty())
        y += shape.cardsFoot;
    laidHeight = int(std::ceil(y));
}

// Asking for another width replaces the cached layout. That is why the readers of `entries`
// compare laidWidth with width() before they trust it.
int DayList::heightForWidth(int width) const
{
    if (width != laidWidth)
        layOut(width);
    return laidHeight;
}

// The width is at least 1, so a list that has no size yet can still be laid out.
QSize DayList::sizeHint() const { return { tableFrom, heightForWidth(std::max(width(), 1)) }; }

// The place of the item with this id across the full width, rounded outward to whole pixels, or an
// empty rect when the list does not hold it.
QRect DayList::placeOf(const QString &itemId) const
{
    if (laidWidth != width())
        layOut(width());
    for (const Entry &e : entries)
        if (e.item >= 0 && idOf(e.item) == itemId)
            return QRectF(0, e.y, width(), e.h).toAlignedRect();
    return {};
}

std::optional<int> DayList::itemAt(const QPoint &point) const
{
    if (laidWidth != width())
        layOut(width());
    // Finds the first entry that starts below the point; the one before it is the only candidate.
    const auto after = std::upper_bound(
        entries.cbegin(), entries.cend(), qreal(point.y()), [](qreal y, const Entry &e) { return y < e.y; });
    if (after == entries.cbegin())
        return std::nullopt;
    const Entry &e = *std::prev(after);
    // The candidate may be a head, or may end above the point. With cards 100 high at y 40 and y
    // 150, a point at 145 picks the first card, which ends at 140, so it lies in the gap and hits
    // nothing.
    if (e.item < 0 || point.y() >= e.y + e.h)
        return std::nullopt;
    return e.item;
}

// Gives each column's left edge and width. Take a row 1000 wide, a cell gap of 10 and columns of
// fixed 100, share 1 and share 2: 957 px lie between the sides, 837 remain to share, and the
// columns start at 23, 133 and 422 with widths 100, 279 and 558. The last ends at 980, one side
// space from the edge.
QList<std::pair<qreal, qreal>> DayList::tableColumns(qreal rowWidth) const
{
    // Every row leaves room for the selection edge, so cells do not shift when a row is selected.
    const qreal left = rowSide + selectedEdge;
    const qreal width = rowWidth - 2 * rowSide - selectedEdge;
    qreal fixed = shape.cellGap * qreal(shape.columns.size() - 1);
    qreal shares = 0;
    for (const ListColumn &column : shape.columns) {
        fixed += column.fixed;
        shares += column.share;
    }
    // When the fixed columns and gaps already exceed the row, shared columns shrink to zero width
    // instead of going negative.
    const qreal flex = std::max<qreal>(0, width - fixed);
    QList<std::pair<qreal, qreal>> columns;
    columns.reserve(shape.columns.size());
    qreal x = left;
    for (const ListColumn &column : shape.columns) {
        const qreal w = column.share > 0 ? flex * column.share / shares : column.fixed;
        columns.append({ x, w });
        x += w + shape.cellGap;
    }
    return columns;
}

// The first text line starts at the row's top padding and the second follows one cell line below.
// Columns come from the same sum as the header's, which keeps labels and cells in line.
DayList::RowCells DayList::rowCells(const QRectF &box) const
{
    const qreal top = box.top() + rowPadY;
    return { tableColumns(box.width()), top, top + cellLook.lineBox() };
}

// `inner` is the card without its padding. The tag is measured first and the name gets the width
// that is left. Returns the box where the name's text begins, centred in the shared line, and the
// y where the card's body starts; both rest on the same sums as layOutCards.
DayList::CardTop DayList::paintCardTop(QPainter &painter, const QRectF &inner, const QString &name, const QString &sub,
    const QString &tag, Tone tone) const
{
    const Ctx &ctx = Ctx::of(this);
    const qreal nameLine = cardNameLine();
    const QSizeF tagSize = Tag::measure(tag);
    Tag::paint(painter,
        QRectF(inner.right() - tagSize.width(), inner.top() + (nameLine - tagSize.height()) / 2, tagSize.width(),
            tagSize.height()),
        ctx, tag, tone);
    const QRectF nameBox(inner.left(), inner.top(), inner.width() - tagSize.width() - cardTagGap, nameLine);
    drawTextLine(painter, nameBox, cardNameLook, name, ctx.colors.ink);
    const qreal y = inner.top() + nameLine + cardNameBelow;
    drawTextLine(painter, QRectF(inner.left(), y, inner.width(), cardSubLook.lineBox()), cardSubLook, sub, ctx.colors.muted);
    return { nameBox.adjusted(0, (nameLine - cardNameLook.lineBox()) / 2, 0, 0),
        y + cardSubLook.lineBox() + cardSubBelow };
}

void DayList::paintEvent(QPaintEvent *event)
{
    if (laidWidth != width())
        layOut(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    // The card is painted first, under the entries, and with the progress of their own block, so
    // both fade and move as one.
    if (table)
        paintListCard(painter, Ctx::of(this).colors, width(), laidHeight, exposed, rise.progress(shape.firstBlock));
    // Skips to the first entry whose bottom lies below the top of the exposed part, so a small
    // repaint does not walk the whole list.
    const auto from = std::upper_bound(entries.cbegin(), entries.cend(), qreal(exposed.top()),
        [](qreal y, const Entry &e) { return y < e.y + e.h; });
    // QRect::bottom() is the last row of pixels inside the rect, hence the added 1.
    for (auto it = from; it != entries.cend() && it->y < exposed.bottom() + 1; ++it)
        paintEntry(painter, *it);
}

void DayList::paintEntry(QPainter &painter, const Entry &e) const
{
    const double risen = rise.progress(e.block);
    if (risen <= 0)
        return;
    painter.save();
    // The shift touches the painting alone. Clicks, focus places and accessibility use the final
    // places even while an entry is still rising.
    if (risen < 1) {
        painter.setOpacity(risen);
        painter.translate(0, (1 - risen) * RiseIn::rise);
    }
    const QRectF box(0, e.y, width(), e.h);
    switch (e.kind) {
    case Entry::Kind::header:
        paintHeader(painter, box);
        break;
    case Entry::Kind::head:
        paintHead(painter, box, dayRuns[e.day]);
        break;
    case Entry::Kind::row:
        paintRowFrame(painter, box, e.item, e.first);
        paintRow(painter, box, e.item);
        break;
    case Entry::Kind::card:
        paintCardFrame(painter, box, e.item);
        paintCard(painter, box.adjusted(cardPadX, cardPadY, -cardPadX, -cardPadY), e.item);
        break;
    }
    // Painted last so that it lies over the row or card, and inside the same shift so that it
    // rises with it. It needs real focus as well as the flag, so it goes when focus leaves.
    if (e.item >= 0 && keyboardRing && hasFocus() && keyboardId == idOf(e.item)) {
        QPainterPath ring;
        const qreal corner = e.kind == Entry::Kind::card ? TolloraCard::radius : 0;
        ring.addRoundedRect(box.adjusted(1, 1, -1, -1), corner, corner);
        paintPressFeedback(painter, ring, QColor(), Ctx::of(this).colors.primary, { .focusRing = true });
    }
    painter.restore();
}

void DayList::paintHeader(QPainter &painter, const QRectF &box) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainterPath top;
    // The shape reaches one radius below the header and the clip cuts that part off. The top
    // corners follow the card's while the bottom edge stays straight.
    top.addRoundedRect(QRectF(0.5, 0.5, box.width() - 1, box.height() + TolloraCard::radius), TolloraCard::radius,
        TolloraCard::radius);
    painter.save();
    painter.setClipRect(box);
    painter.fillPath(top, c.fill);
    painter.restore();
    painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), c.line);
    const QStringList labels = headerLabels();
    const auto columns = tableColumns(box.width());
    // Stops at the shorter of the two lists, so a missing label leaves its column blank.
    for (qsizetype i = 0; i < labels.size() && i < columns.size(); ++i) {
        const QRectF cell(columns[i].first, box.top() + headerPadY, columns[i].second, headerLook.lineBox());
        drawTextLine(painter, cell, headerLook, labels[i], c.muted, shape.columns[i].right ? Qt::AlignRight : Qt::AlignLeft);
    }
}

void DayList::paintHead(QPainter &painter, const QRectF &box, const ListDay &day) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const QMarginsF space = table ? tableHeadSpace : cardHeadSpace;
    const TextLook &title = table ? tableTitleLook : cardTitleLook;
    const QRectF inner = box.marginsRemoved(space);
    const QString near = BookingWordsX::nearDay(ctx, day.day);
    const QString date = BookingWordsX::longDate(ctx, day.day);
    // The same run height as in headHeight; the check below, which tells the two arrangements
    // apart, relies on it.
    const qreal runHeight = std::max(title.lineBox(), nearLook.lineBox() + nearPadding.top() + nearPadding.bottom());
    qreal x = inner.left();
    drawTextLine(painter, QRectF(x, inner.top(), title.width(date), runHeight), title, date, c.ink);
    x += title.width(date) + headGap;
    if (!near.isEmpty()) {
        const qreal pillWidth = nearLook.width(near) + nearPadding.left() + nearPadding.right();
        const qreal pillHeight = nearLook.lineBox() + nearPadding.top() + nearPadding.bottom();
        const QRectF pill(x, inner.top() + (runHeight - pillHeight) / 2, pillWidth, pillHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(c.accentSoft);
        painter.drawRoundedRect(pill, pillHeight / 2, pillHeight / 2);
        drawTextLine(painter, pill.marginsRemoved(nearPadding), nearLook, near, c.accentInk);
        x += pillWidth + headGap;
    }
    // Reads headHeight's decision back from the height it gave. With a run of 24, a single run
    // leaves an inner height of 24 and the line goes beside the title; with a 16 px line below,
    // the inner height is 44 and it goes under. The 1 px allows for rounding.
    const bool beside = inner.top() + runHeight + 1 >= inner.bottom();
    const QRectF lineBox = beside
        ? QRectF(x, inner.top(), inner.right() - x, runHeight)
        : QRectF(inner.left(), inner.top() + runHeight + headRunGap, inner.width(), headLineLook.lineBox());
    paintDayLine(painter, lineBox, headLineLook, day);
}

void DayList::paintDayLine(QPainter &painter, const QRectF &box, const TextLook &look, const ListDay &day) const
{
    drawTextLine(painter, box, look, dayLine(day), Ctx::of(this).colors.muted);
}

void DayList::paintRowFrame(QPainter &painter, const QRectF &box, int item, bool firstOfDay) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    if (selected && *selected == idOf(item)) {
        painter.fillRect(box, c.blueSoft);
        painter.fillRect(QRectF(box.left(), box.top(), selectedEdge, box.height()), c.primary);
    }
    // Drawn after the selection fill, which would otherwise cover it. A day's first row has none,
    // as the head stands above it.
    if (!firstOfDay)
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), 1), c.line);
}

void DayList::paintCardFrame(QPainter &painter, const QRectF &box, int item) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    // Only the frame shrinks by 2 px on each side. The contents are placed from the full box, so
    // they stay still under the press.
    const QRectF card = pressed && *pressed == item
        ? box.adjusted(pressedInset, pressedInset, -pressedInset, -pressedInset)
        : box;
    paintItemCard(painter, c, card);
}

void DayList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A press only marks the item; the release opens it. A press on a head or in a gap marks
    // nothing.
    pressed = itemAt(event->position().toPoint());
    update();
}

void DayList::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before anything opens and whichever button was released, so no card is left looking
    // pressed.
    const std::optional<int> was = std::exchange(pressed, std::nullopt);
    update();
    if (event->button() != Qt::LeftButton || !was)
        return QWidget::mouseReleaseEvent(event);
    // Opens only when the release lands on the pressed item, so dragging off it cancels. The
    // keyboard place is moved first, so arrow keys carry on from the clicked item.
    if (itemAt(event->position().toPoint()) == was) {
        keyboardId = idOf(*was);
        open(*was);
    }
}

// Gives positions in `entries`, not item numbers. Keyboard code works on three levels: a position
// in this list, the entry it points to, and that entry's item.
QList<int> DayList::itemEntries() const
{
    if (laidWidth != width())
        layOut(width());
    QList<int> items;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].item >= 0)
            items.append(i);
    return items;
}

// A position in `items`. When no id is kept, or its item has left the list, the first item stands
// in; the id itself is kept, so the item is found again if it returns.
std::optional<int> DayList::keyboardPosition(const QList<int> &items) const
{
    if (items.isEmpty())
        return std::nullopt;
    if (keyboardId)
        for (int i = 0; i < items.size(); ++i)
            if (idOf(entries[items[i]].item) == *keyboardId)
                return i;
    return 0;
}

QString DayList::focusedItem() const
{
    const QList<int> items = itemEntries();
    const std::optional<int> at = keyboardPosition(items);
    return at && hasFocus() ? keyOf(entries[items[*at]].item) : QString();
}

// Unlike focusedItem, this does not ask for focus, so focusOutEvent can still find the place whose
// ring must be wiped.
QRect DayList::focusedRect() const
{
    const QList<int> items = itemEntries();
    const std::optional<int> at = keyboardPosition(items);
    if (!at)
        return {};
    const Entry &e = entries[items[*at]];
    return QRectF(0, e.y, width(), e.h).toAlignedRect();
}

// `entry` is a position in `entries`. The rect is updated twice because focusedRect follows
// keyboardId: first the place being left, then the new one. The id must be set before
// tellFocusedItem looks it up.
void DayList::moveKeyboardTo(int entry)
{
    update(focusedRect());
    keyboardId = idOf(entries[entry].item);
    keyboardRing = true;
    update(focusedRect());
    bringIntoSight(this);
    tellFocusedItem();
}

// Screen readers hear the item the keyboard is on, counted among every head and item they see.
void DayList::tellFocusedItem() const
{
    const QList<int> items = itemEntries();
    const std::optional<int> at = keyboardPosition(items);
    if (!at)
        return;
    // For a table of header, head and two rows, the second row is entry 3. The header does not
    // count, the head and the first row do, so its child number is 2, its index in paintedItems.
    int child = 0;
    for (int i = 0; i < items[*at]; ++i)
        child += entries[i].kind == Entry::Kind::head || entries[i].item >= 0 ? 1 : 0;
    QAccessibleEvent notice(const_cast<DayList *>(this), QAccessible::Focus);
    notice.setChild(child);
    QAccessible::updateAccessibility(&notice);
}

void DayList::keyPressEvent(QKeyEvent *event)
{
    const QList<int> items = itemEntries();
    const std::optional<int> at = keyboardPosition(items);
    // With no items to move among, the key goes on to the base class, as do keys that move nothing
    // further down.
    if (!at)
        return QWidget::keyPressEvent(event);
    if (pressesByKey(event)) {
        keyboardRing = true;
        open(entries[items[*at]].item); // last: opening may build the list again
        return;
    }
    // Numbers the items without heads or header, so Left and Right step from item to item across
    // days.
    const ItemPlaces places { int(items.size()), [&](int i) {
        const Entry &e = entries[items[i]];
        return QRectF(0, e.y, width(), e.h).toAlignedRect();
    } };
    // A page is the part of the list that can be seen, since the widget itself may be far taller
    // than the area showing it.
    if (const std::optional<int> to = itemAfterKey(*event, *at, places, visibleRegion().boundingRect().height()))
        return moveKeyboardTo(items[*to]);
    QWidget::keyPressEvent(event);
}

void DayList::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The ring shows when focus came by Tab or Shift+Tab. Focus by a click leaves it off until a
    // key is used.
    keyboardRing = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (keyboardRing)
        bringIntoSight(this);
    update(focusedRect());
    // After the list's own focus news, which Qt sends once this event is handled.
    QMetaObject::invokeMethod(this, [this] {
        // Focus may have moved on before this queued call runs, and then there is nothing to
        // announce.
        if (hasFocus())
            tellFocusedItem();
    }, Qt::QueuedConnection);
}

void DayList::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(focusedRect());
}
