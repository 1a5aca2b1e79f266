#include "bill_rows.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/paint/box_shadow.h"
#include "core/widgets/painted_list.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rise_in.h"
#include "features/bills/bill_money.h"
#include "features/bills/bill_views.h"
#include "features/setup/room_numbers.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The table.
constexpr qreal rowSide = 20;
constexpr qreal rowPadY = 10;
constexpr qreal rowHeight = 62;
constexpr qreal headerPadY = 11;
constexpr qreal selectedEdge = 3;
constexpr qreal tableFoot = 6;
constexpr qreal cancelledOpacity = 0.7;
constexpr qreal cellGap = 14;
constexpr std::array<qreal, 3> flexShares { 13, 16, 11 };
constexpr std::array<qreal, 3> fixedColumns { 112, 100, 108 };
const TextLook headerLook { .size = 11.5, .weight = QFont::DemiBold, .letterSpacing = 0.8 };
const TextLook cellLook { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook numberLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook plainLook { .size = 14, .lineHeight = 1.3 };
const TextLook underLook { .size = 12, .lineHeight = 1.3 };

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
constexpr qreal cardMoneyGap = 10;
const TextLook cardNameLook { .size = 15.5, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook cardSubLook { .size = 12.5, .lineHeight = 1.35 };
const TextLook cardMoneyLook { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook cardTaxLook { .size = 13, .lineHeight = 1.3 };

qreal tagHeight() { return Tag::measure(u"M"_s).height(); }

// The six cells inside a row's side space: left edge and width of each.
std::array<std::pair<qreal, qreal>, 6> tableColumns(qreal left, qreal width)
{
    qreal fixed = 5 * cellGap;
    for (const qreal column : fixedColumns)
        fixed += column;
    const qreal flex = std::max<qreal>(0, width - fixed);
    const qreal shares = flexShares[0] + flexShares[1] + flexShares[2];
    const std::array<qreal, 6> widths { flex * flexShares[0] / shares, flex * flexShares[1] / shares,
        flex * flexShares[2] / shares, fixedColumns[0], fixedColumns[1], fixedColumns[2] };
    std::array<std::pair<qreal, qreal>, 6> columns;
    qreal x = left;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        columns[i] = { x, widths[i] };
        x += widths[i] + cellGap;
    }
    return columns;
}

void paintTagAtEnd(QPainter &painter, const QRectF &cell, const Ctx &ctx, const QString &text, Tone tone)
{
    const QSizeF size = Tag::measure(text);
    const qreal width = std::min(size.width(), cell.width());
    Tag::paint(painter, QRectF(cell.right() - width, cell.center().y() - size.height() / 2, width, size.height()), ctx,
        text, tone);
}

} // namespace

struct BillRows::Entry {
    enum class Kind { header, head, row, card };
    Kind kind;
    qreal y;
    qreal h;
    int day;
    int item;
    bool first;
    int block;
};

struct BillRows::Words {
    QString number;
    QString numberUnder;
    QString guest;
    QString guestUnder;
    QString booking;
    QString rooms;
    QString amount;
    QString tax;
    QString paid;
    // The due cell: money in the accent ink, or a tag.
    std::optional<QString> dueMoney;
    BillChipWords dueTag;
    BillChipWords cardChip;
    QString cardSub;
    QString spoken;
};

BillRows::BillRows(std::function<void(const BillBrief &)> onOpen, QWidget *parent)
    : QWidget(parent)
    , onOpen(std::move(onOpen))
    , rise(this)
{
    setObjectName(u"bills-rows"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    installPaintedItemsAccessible();
}

BillRows::~BillRows() = default;

QString BillRows::itemsName() const { return tr2(Ctx::of(this), u"Bills"_s, u"বিল"_s); }

QList<PaintedItem> BillRows::paintedItems() const
{
    if (laidWidth != width())
        layOut(width());
    const Ctx &ctx = Ctx::of(this);
    QList<PaintedItem> all;
    all.reserve(entries.size());
    for (const Entry &e : entries) {
        const QRect place = QRectF(0, e.y, width(), e.h).toAlignedRect();
        if (e.kind == Entry::Kind::head) {
            const BillDay &day = dayRuns[e.day];
            all.append({ u"bills-day-"_s + ymdOf(day.day), place, QAccessible::StaticText,
                BookingWordsX::longDate(ctx, day.day) + u" · "_s + billDayLine(ctx, items, day) });
        } else if (e.item >= 0) {
            const QString key = (table ? u"bill-row-"_s : u"bill-card-"_s) + items[e.item].number;
            all.append({ key, place, QAccessible::Button, wordsOf(e.item).spoken, true });
        }
    }
    return all;
}

void BillRows::pressItem(const QString &key)
{
    for (const BillBrief &bill : std::as_const(items))
        if ((table ? u"bill-row-"_s : u"bill-card-"_s) + bill.number == key) {
            if (onOpen)
                onOpen(bill);
            return;
        }
}

void BillRows::setList(const QList<BillBrief> &list, bool riseAgain)
{
    items = list;
    dayRuns = billDays(items);
    words.clear();
    laidWidth = -1;
    if (riseAgain)
        rise.replay();
    updateGeometry();
    update();
}

void BillRows::setSelected(const std::optional<QString> &billId)
{
    if (billId == selected)
        return;
    selected = billId;
    update();
}

double BillRows::entryProgress(int block) const { return rise.progress(block); }

bool BillRows::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        words.clear();
        laidWidth = -1;
        updateGeometry();
        update();
    }
    if (event->type() == QEvent::Show)
        rise.shown();
    return handled;
}

void BillRows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (width() != laidWidth) {
        const bool wasTable = table;
        layOut(width());
        if (wasTable != table)
            updateGeometry();
    }
}

qreal BillRows::headHeight(const BillDay &day, bool inTable, qreal width) const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const QMarginsF space = inTable ? tableHeadSpace : cardHeadSpace;
    const TextLook &title = inTable ? tableTitleLook : cardTitleLook;
    const QString near = BookingWordsX::nearDay(ctx, day.day);
    qreal first = title.width(BookingWordsX::longDate(ctx, day.day));
    if (!near.isEmpty())
        first += headGap + nearLook.width(near) + nearPadding.left() + nearPadding.right();
    const qreal lineHeight = std::max(title.lineBox(), nearLook.lineBox() + nearPadding.top() + nearPadding.bottom());
    const qreal room = width - space.left() - space.right();
    const qreal lineWidth = headLineLook.width(billDayLine(ctx, items, day));
    const qreal content = first + headGap + lineWidth <= room ? lineHeight : lineHeight + headRunGap + headLineLook.lineBox();
    return space.top() + content + space.bottom();
}

void BillRows::layOut(int width) const
{
    ++layouts;
    laidWidth = width;
    table = width >= tableFrom;
    entries.clear();
    entries.reserve(items.size() + dayRuns.size() + 1);
    qreal y = 0;
    if (table) {
        const qreal header = 2 * headerPadY + headerLook.lineBox() + 1;
        entries.append({ Entry::Kind::header, y, header, -1, -1, false, firstBlock });
        y += header;
        for (int d = 0; d < dayRuns.size(); ++d) {
            const qreal head = headHeight(dayRuns[d], true, width);
            entries.append({ Entry::Kind::head, y, head, d, -1, false, firstBlock });
            y += head;
            for (int i = 0; i < dayRuns[d].count; ++i) {
                entries.append({ Entry::Kind::row, y, rowHeight, d, dayRuns[d].first + i, i == 0, firstBlock });
                y += rowHeight;
            }
        }
        y += tableFoot;
    } else {
        const qreal nameLine = std::max(cardNameLook.lineBox(), tagHeight());
        const qreal card = 2 * cardPadY + nameLine + cardNameBelow + cardSubLook.lineBox() + cardSubBelow
                           + std::max(cardMoneyLook.lineBox(), cardTaxLook.lineBox());
        for (int d = 0; d < dayRuns.size(); ++d) {
            const int block = std::min(firstBlock + d, RiseIn::lastStaggered);
            const qreal head = headHeight(dayRuns[d], false, width);
            entries.append({ Entry::Kind::head, y, head, d, -1, false, block });
            y += head;
            for (int i = 0; i < dayRuns[d].count; ++i) {
                entries.append({ Entry::Kind::card, y, card, d, dayRuns[d].first + i, i == 0, block });
                y += card + cardGap;
            }
        }
    }
    laidHeight = int(std::ceil(y));
}

int BillRows::heightForWidth(int width) const
{
    if (width != laidWidth)
        layOut(width);
    return laidHeight;
}

QSize BillRows::sizeHint() const { return { tableFrom, heightForWidth(std::max(width(), 1)) }; }

QRect BillRows::placeOf(const QString &billId) const
{
    if (laidWidth != width())
        layOut(width());
    for (const Entry &e : entries)
        if (e.item >= 0 && items[e.item].id == billId)
            return QRectF(0, e.y, width(), e.h).toAlignedRect();
    return {};
}

std::optional<int> BillRows::itemAt(const QPoint &point) const
{
    if (laidWidth != width())
        layOut(width());
    const auto after = std::upper_bound(
        entries.cbegin(), entries.cend(), qreal(point.y()), [](qreal y, const Entry &e) { return y < e.y; });
    if (after == entries.cbegin())
        return std::nullopt;
    const Entry &e = *std::prev(after);
    if (e.item < 0 || point.y() >= e.y + e.h)
        return std::nullopt;
    return e.item;
}

const BillRows::Words &BillRows::wordsOf(int item) const
{
    if (const auto found = words.constFind(item); found != words.cend())
        return **found;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const BillBrief &b = items[item];
    const bool cancelled = b.status == u"cancelled"_s;
    auto w = std::make_shared<Words>();
    w->number = b.number;
    const QDateTime made = b.madeAt.toLocalTime();
    w->numberUnder = BookingWordsX::time(ctx, made);
    if (const QString by = b.madeBy.section(u' ', 0, 0); !by.isEmpty())
        w->numberUnder += u" · "_s + by;
    w->guest = b.guestName;
    w->guestUnder = showMobile(b.mobile);
    if (!b.guestGstin.isEmpty())
        w->guestUnder += u" · GSTIN "_s + b.guestGstin;
    w->booking = b.isCharge() ? tr2(ctx, u"Cancellation charge"_s, u"বাতিলের চার্জ"_s)
                              : BookingWordsX::bookingNo(ctx, b.bookingNumber);
    w->rooms = b.roomNumbers.isEmpty() ? QString() : roomRanges(b.roomNumbers);
    w->amount = L10nX::money(ctx, b.total);
    if (b.gst)
        w->tax = u"GST "_s + money2(ctx, b.tax);
    w->paid = cancelled ? u"—"_s : L10nX::money(ctx, b.paid);
    if (cancelled)
        w->dueTag = { tr2(ctx, u"Cancelled"_s, u"বাতিল"_s), Tone::Orange };
    else if (b.giveBack > 0)
        w->dueTag = { tr2(ctx, u"To give back"_s, u"ফেরত দিতে হবে"_s) + u' ' + L10nX::money(ctx, b.giveBack), Tone::Orange };
    else if (b.due > 0)
        w->dueMoney = L10nX::money(ctx, b.due);
    else
        w->dueTag = { tr2(ctx, u"Paid"_s, u"পুরো জমা"_s), Tone::Green };
    w->cardChip = billChipWords(ctx, cancelled, b.due, b.giveBack);
    w->cardSub = b.number + u" · "_s + BookingWordsX::time(ctx, made) + u" · "_s + w->booking;
    w->spoken = b.number + u" · "_s + b.guestName + u" · "_s + w->booking + u" · "_s + w->amount + u" · "_s
                + (w->dueMoney ? tr2(ctx, u"Due"_s, u"বাকি"_s) + u' ' + *w->dueMoney : w->dueTag.text);
    return **words.insert(item, std::move(w));
}

void BillRows::paintEvent(QPaintEvent *event)
{
    if (laidWidth != width())
        layOut(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    if (table)
        paintListCard(painter, Ctx::of(this).colors, width(), laidHeight, exposed, rise.progress(firstBlock));
    const auto from = std::upper_bound(entries.cbegin(), entries.cend(), qreal(exposed.top()),
        [](qreal y, const Entry &e) { return y < e.y + e.h; });
    for (auto it = from; it != entries.cend() && it->y < exposed.bottom() + 1; ++it)
        paintEntry(painter, *it);
}

void BillRows::paintEntry(QPainter &painter, const Entry &e) const
{
    const double risen = rise.progress(e.block);
    if (risen <= 0)
        return;
    painter.save();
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
        paintHead(painter, box, dayRuns[e.day], table);
        break;
    case Entry::Kind::row:
        paintRow(painter, box, e.item, e.first);
        break;
    case Entry::Kind::card:
        paintCard(painter, box, e.item);
        break;
    }
    painter.restore();
}

void BillRows::paintHeader(QPainter &painter, const QRectF &box) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainterPath top;
    top.addRoundedRect(QRectF(0.5, 0.5, box.width() - 1, box.height() + TolloraCard::radius), TolloraCard::radius,
        TolloraCard::radius);
    painter.save();
    painter.setClipRect(box);
    painter.fillPath(top, c.fill);
    painter.restore();
    painter.fillRect(QRectF(0, box.bottom() - 1, box.width(), 1), c.line);
    const std::array<QString, 6> labels { tr2(ctx, u"Bill No."_s, u"বিল নং"_s), tr2(ctx, u"Guest"_s, u"অতিথি"_s),
        tr2(ctx, u"Booking and rooms"_s, u"বুকিং ও রুম"_s), tr2(ctx, u"Amount"_s, u"টাকা"_s),
        tr2(ctx, u"Paid"_s, u"জমা"_s), tr2(ctx, u"Due"_s, u"বাকি"_s) };
    const auto columns = tableColumns(rowSide + selectedEdge, box.width() - 2 * rowSide - selectedEdge);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF cell(columns[i].first, box.top() + headerPadY, columns[i].second, headerLook.lineBox());
        drawTextLine(painter, cell, headerLook, labels[i].toUpper(), c.muted, i >= 3 ? Qt::AlignRight : Qt::AlignLeft);
    }
}

void BillRows::paintHead(QPainter &painter, const QRectF &box, const BillDay &day, bool inTable) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const QMarginsF space = inTable ? tableHeadSpace : cardHeadSpace;
    const TextLook &title = inTable ? tableTitleLook : cardTitleLook;
    const QRectF inner = box.marginsRemoved(space);
    const QString near = BookingWordsX::nearDay(ctx, day.day);
    const QString date = BookingWordsX::longDate(ctx, day.day);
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
    const bool beside = inner.top() + runHeight + 1 >= inner.bottom();
    const QRectF lineBox = beside
        ? QRectF(x, inner.top(), inner.right() - x, runHeight)
        : QRectF(inner.left(), inner.top() + runHeight + headRunGap, inner.width(), headLineLook.lineBox());
    drawTextLine(painter, lineBox, headLineLook, billDayLine(ctx, items, day), c.muted);
}

void BillRows::paintRow(QPainter &painter, const QRectF &box, int item, bool firstOfDay) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const BillBrief &b = items[item];
    const Words &w = wordsOf(item);
    const bool cancelled = b.status == u"cancelled"_s;
    if (selected && *selected == b.id) {
        painter.fillRect(box, c.blueSoft);
        painter.fillRect(QRectF(box.left(), box.top(), selectedEdge, box.height()), c.primary);
    }
    if (!firstOfDay)
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), 1), c.line);
    if (cancelled)
        painter.setOpacity(painter.opacity() * cancelledOpacity);
    const auto columns = tableColumns(rowSide + selectedEdge, box.width() - 2 * rowSide - selectedEdge);
    const qreal top = box.top() + rowPadY;
    const qreal under = top + cellLook.lineBox();
    const auto cell = [&](std::size_t i, qreal y, const TextLook &look) {
        return QRectF(columns[i].first, y, columns[i].second, look.lineBox());
    };

    drawTextLine(painter, cell(0, top, numberLook), numberLook, w.number, c.ink);
    if (cancelled)
        strikeWords(painter, cell(0, top, numberLook), numberLook, w.number, c.muted);
    drawTextLine(painter, cell(0, under, underLook), underLook, w.numberUnder, c.muted);
    drawTextLine(painter, cell(1, top, cellLook), cellLook, w.guest, c.ink);
    drawTextLine(painter, cell(1, under, underLook), underLook, w.guestUnder, c.muted);
    drawTextLine(painter, cell(2, top, cellLook), cellLook, w.booking, c.ink);
    drawTextLine(painter, cell(2, under, underLook), underLook, w.rooms, c.muted);
    drawTextLine(painter, cell(3, top, cellLook), cellLook, w.amount, c.ink, Qt::AlignRight);
    drawTextLine(painter, cell(3, under, underLook), underLook, w.tax, c.muted, Qt::AlignRight);
    drawTextLine(painter, cell(4, top, plainLook), plainLook, w.paid, c.ink, Qt::AlignRight);
    const QRectF dueCell = cell(5, top, numberLook);
    if (w.dueMoney)
        drawTextLine(painter, dueCell, numberLook, *w.dueMoney, c.accentInk, Qt::AlignRight);
    else
        paintTagAtEnd(painter, dueCell, ctx, w.dueTag.text, w.dueTag.tone);
}

void BillRows::paintCard(QPainter &painter, const QRectF &box, int item) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const BillBrief &b = items[item];
    const Words &w = wordsOf(item);
    const QRectF card = pressed && *pressed == item ? box.adjusted(2, 2, -2, -2) : box;
    for (const Paint::BoxShadow &shadow : c.cardShadow)
        Paint::paintBoxShadow(painter, card, TolloraCard::radius, shadow);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), TolloraCard::radius, TolloraCard::radius);

    const QRectF inner = box.adjusted(cardPadX, cardPadY, -cardPadX, -cardPadY);
    const qreal nameLine = std::max(cardNameLook.lineBox(), tagHeight());
    const QSizeF tag = Tag::measure(w.cardChip.text);
    Tag::paint(painter,
        QRectF(inner.right() - tag.width(), inner.top() + (nameLine - tag.height()) / 2, tag.width(), tag.height()), ctx,
        w.cardChip.text, w.cardChip.tone);
    drawTextLine(painter, QRectF(inner.left(), inner.top(), inner.width() - tag.width() - cardTagGap, nameLine),
        cardNameLook, w.guest, c.ink);
    qreal y = inner.top() + nameLine + cardNameBelow;
    drawTextLine(painter, QRectF(inner.left(), y, inner.width(), cardSubLook.lineBox()), cardSubLook, w.cardSub, c.muted);
    y += cardSubLook.lineBox() + cardSubBelow;
    const qreal moneyLine = std::max(cardMoneyLook.lineBox(), cardTaxLook.lineBox());
    const qreal amountWidth = std::min(cardMoneyLook.width(w.amount), inner.width());
    drawTextLine(painter, QRectF(inner.left(), y, amountWidth, moneyLine), cardMoneyLook, w.amount, c.ink);
    if (b.gst) {
        const qreal left = inner.left() + amountWidth + cardMoneyGap;
        drawTextLine(painter, QRectF(left, y, std::max<qreal>(0, inner.right() - left), moneyLine), cardTaxLook, w.tax,
            c.muted);
    }
}

void BillRows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed = itemAt(event->position().toPoint());
    update();
}

void BillRows::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<int> was = std::exchange(pressed, std::nullopt);
    update();
    if (event->button() != Qt::LeftButton || !was)
        return QWidget::mouseReleaseEvent(event);
    if (itemAt(event->position().toPoint()) == was && onOpen)
        onOpen(items[*was]);
}
