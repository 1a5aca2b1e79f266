#include "booking_rows.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/rise_in.h"
#include "features/bookings/booking_tags.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The table.
constexpr qreal rowSide = 20;
constexpr qreal rowPadY = 10;
constexpr qreal rowHeight = 62;
constexpr qreal headerPadY = 11;
constexpr qreal headerIndent = 3;
constexpr qreal selectedEdge = 3;
constexpr qreal cancelledStrength = 0.7;
constexpr qreal numberColumn = 52;
constexpr qreal totalColumn = 100;
constexpr qreal advanceColumn = 100;
constexpr qreal dueColumn = 108;
constexpr qreal guestShare = 15;
constexpr qreal stayShare = 12;
constexpr qreal roomsShare = 13;
constexpr qreal cellGap = 12;
constexpr qreal noteGap = 2;
const TextLook headerLook { .size = 11.5, .weight = QFont::DemiBold, .letterSpacing = 0.8 };
const TextLook cellLook { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook numberLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook moneyLook { .size = 14, .lineHeight = 1.3 };
const TextLook dueLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook underLook { .size = 12, .lineHeight = 1.3 };
const TextLook underBoldLook { .size = 12, .weight = QFont::DemiBold, .lineHeight = 1.3 };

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
constexpr qreal groupGap = 14;
constexpr qreal cardTagGap = 10;
const TextLook cardNameLook { .size = 15.5, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook cardSubLook { .size = 12.5, .lineHeight = 1.35 };
const TextLook cardStayLook { .size = 13 };
const TextLook cardStayNoteLook { .size = 13, .weight = QFont::DemiBold };
const TextLook cardRoomsLook { .size = 13, .weight = QFont::DemiBold };
constexpr qreal cardNameBelow = 2;
constexpr qreal cardSubBelow = 4;
constexpr qreal cardStayBelow = 6;
constexpr qreal cardRoomsGap = 8;

qreal tagHeight() { return Tag::measure(u"M"_s).height(); }

QColor faded(QColor color, qreal strength)
{
    color.setAlphaF(color.alphaF() * strength);
    return color;
}

} // namespace

struct BookingRows::Entry {
    enum class Kind { header, head, row, card };
    Kind kind;
    qreal y;
    qreal h;
    int group;
    int item;
    bool first;
    int block;
};

struct BookingRows::Words {
    QString number;
    QString name;
    QString under;
    QString range;
    QString length;
    std::optional<StayNote> note;
    QString arrives;
    QString rooms;
    RoomsNote roomsNote;
    QString total;
    QString advance;
    std::optional<QString> dueMoney;
    TagWords dueTag;
    QString cardSub;
};

BookingRows::BookingRows(std::function<void(const Booking &)> onOpen, QWidget *parent)
    : QWidget(parent)
    , onOpen(std::move(onOpen))
    , today(QDate::currentDate())
    , rise(this)
{
    setObjectName(u"bookings-rows"_s);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setCursor(Qt::PointingHandCursor);
    installPaintedItemsAccessible();
}

QString BookingRows::itemsName() const { return tr2(Ctx::of(this), u"Bookings"_s, u"বুকিং"_s); }

QList<PaintedItem> BookingRows::paintedItems() const
{
    if (laidWidth != width())
        layOut(width());
    const Ctx &ctx = Ctx::of(this);
    QList<PaintedItem> all;
    all.reserve(entries.size());
    for (const Entry &e : entries) {
        const QRect place = QRectF(0, e.y, width(), e.h).toAlignedRect();
        if (e.kind == Entry::Kind::head) {
            const DayGroup &group = dayRuns[e.group];
            all.append({ u"day-"_s + ymdOf(group.day), place, QAccessible::StaticText,
                BookingWordsX::longDate(ctx, group.day) + u" · "_s + headLineOf(group) });
        } else if (e.item >= 0) {
            const Booking &b = items[e.item];
            const Words &w = wordsOf(e.item);
            all.append({ b.id, place, QAccessible::Button,
                BookingWordsX::bookingNo(ctx, b.number) + u" · "_s + w.name + u" · "_s + w.range + u" · "_s + w.dueTag.text,
                true });
        }
    }
    return all;
}

void BookingRows::pressItem(const QString &key)
{
    const auto found = std::find_if(items.cbegin(), items.cend(), [&](const Booking &b) { return b.id == key; });
    if (found != items.cend() && onOpen)
        onOpen(*found);
}

BookingRows::~BookingRows() = default;

void BookingRows::setList(const BookingList &list, const QString &shownTab, bool riseAgain)
{
    items = list.items;
    freeByDate.clear();
    for (const auto &[date, free] : list.freeByDate)
        freeByDate.insert(date, free);
    dayRuns = dayGroups(items);
    tab = shownTab;
    words.clear();
    laidWidth = -1;
    if (riseAgain)
        rise.replay();
    updateGeometry();
    update();
}

void BookingRows::setSelected(const std::optional<QString> &bookingId)
{
    if (bookingId == selected)
        return;
    selected = bookingId;
    update();
}

void BookingRows::setToday(const QDate &day)
{
    if (day == today)
        return;
    today = day;
    words.clear();
    update();
}

double BookingRows::entryProgress(int block) const { return rise.progress(block); }

bool BookingRows::event(QEvent *event)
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

void BookingRows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (width() != laidWidth) {
        const bool wasTable = table;
        layOut(width());
        if (wasTable != table)
            updateGeometry();
    }
}

qreal BookingRows::headHeight(const DayGroup &group, bool inTable, qreal width) const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    const QMarginsF space = inTable ? tableHeadSpace : cardHeadSpace;
    const TextLook &title = inTable ? tableTitleLook : cardTitleLook;
    const QString near = BookingWordsX::nearDay(ctx, group.day);
    qreal first = title.width(BookingWordsX::longDate(ctx, group.day));
    if (!near.isEmpty())
        first += headGap + nearLook.width(near) + nearPadding.left() + nearPadding.right();
    const qreal lineHeight = std::max(title.lineBox(), nearLook.lineBox() + nearPadding.top() + nearPadding.bottom());
    const qreal room = width - space.left() - space.right();
    // The line goes on a run of its own when it does not fit beside the title.
    const qreal lineWidth = headLineLook.width(headLineOf(group));
    const qreal content = first + headGap + lineWidth <= room ? lineHeight : lineHeight + headRunGap + headLineLook.lineBox();
    return space.top() + content + space.bottom();
}

QString BookingRows::headLineOf(const DayGroup &group) const
{
    qint64 rooms = 0;
    for (int i = 0; i < group.count; ++i)
        rooms += items[group.first + i].roomCount();
    const auto free = freeByDate.constFind(ymdOf(group.day));
    const std::optional<qint64> freeThen
        = tab != u"cancelled"_s && free != freeByDate.cend() ? std::optional(*free) : std::nullopt;
    return dayHeadLine(Ctx::forMeasuring(this), group.count, rooms, freeThen);
}

void BookingRows::layOut(int width) const
{
    ++layouts;
    laidWidth = width;
    table = width >= tableFrom;
    entries.clear();
    entries.reserve(items.size() + dayRuns.size() + 1);
    qreal y = 0;
    if (table) {
        const qreal header = 2 * headerPadY + headerLook.lineBox() + 1;
        entries.append({ Entry::Kind::header, y, header, -1, -1, false, 2 });
        y += header;
        for (int g = 0; g < dayRuns.size(); ++g) {
            const qreal head = headHeight(dayRuns[g], true, width);
            entries.append({ Entry::Kind::head, y, head, g, -1, false, 2 });
            y += head;
            for (int i = 0; i < dayRuns[g].count; ++i) {
                entries.append({ Entry::Kind::row, y, rowHeight, g, dayRuns[g].first + i, i == 0, 2 });
                y += rowHeight;
            }
        }
    } else {
        const qreal nameLine = std::max(cardNameLook.lineBox(), tagHeight());
        const qreal roomsLine = std::max(cardRoomsLook.lineBox(), tagHeight());
        const qreal card = 2 * cardPadY + nameLine + cardNameBelow + cardSubLook.lineBox() + cardSubBelow
                           + cardStayLook.lineBox() + cardStayBelow + roomsLine;
        for (int g = 0; g < dayRuns.size(); ++g) {
            const int block = std::min(g + 2, RiseIn::lastStaggered);
            if (g > 0)
                y += groupGap;
            const qreal head = headHeight(dayRuns[g], false, width);
            entries.append({ Entry::Kind::head, y, head, g, -1, false, block });
            y += head;
            for (int i = 0; i < dayRuns[g].count; ++i) {
                if (i > 0)
                    y += cardGap;
                entries.append({ Entry::Kind::card, y, card, g, dayRuns[g].first + i, i == 0, block });
                y += card;
            }
        }
    }
    laidHeight = int(std::ceil(y));
}

int BookingRows::heightForWidth(int width) const
{
    if (width != laidWidth)
        layOut(width);
    return laidHeight;
}

QSize BookingRows::sizeHint() const { return { tableFrom, heightForWidth(std::max(width(), 1)) }; }

QRect BookingRows::placeOf(const QString &bookingId) const
{
    if (laidWidth != width())
        layOut(width());
    for (const Entry &e : entries)
        if (e.item >= 0 && items[e.item].id == bookingId)
            return QRectF(0, e.y, width(), e.h).toAlignedRect();
    return {};
}

std::optional<int> BookingRows::itemAt(const QPoint &point) const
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

const BookingRows::Words &BookingRows::wordsOf(int item) const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    if (const auto found = words.constFind(item); found != words.cend())
        return **found;
    const Booking &b = items[item];
    auto w = std::make_shared<Words>();
    w->number = L10nX::n(ctx, double(b.number));
    w->name = b.name;
    const QString walkIn = tr2(ctx, u"Walk-in guest"_s, u"ওয়াক-ইন অতিথি"_s);
    w->under = showMobile(b.mobile);
    if (b.walkIn)
        w->under += u" · "_s + walkIn;
    if (!b.note.isEmpty())
        w->under += u" · "_s + b.note;
    w->range = BookingWordsX::dayRange(ctx, b.checkIn.date(), b.checkOut.date());
    w->length = BookingWordsX::stayLength(ctx, b.kind, b.length);
    w->note = stayNote(ctx, b, today);
    w->arrives = tr2(ctx, u"In "_s, u"আসবেন "_s) + BookingWordsX::time(ctx, b.checkIn);
    w->rooms = L10nX::rooms(ctx, int(b.roomCount()));
    w->roomsNote = roomsNote(ctx, b, today);
    w->total = L10nX::money(ctx, b.money.total);
    w->advance = b.money.paid > 0 ? L10nX::money(ctx, b.money.paid) : u"—"_s;
    if (!b.cancelled() && b.money.total - b.money.paid > 0)
        w->dueMoney = L10nX::money(ctx, b.money.total - b.money.paid);
    w->dueTag = dueTagWords(ctx, b);
    w->cardSub = BookingWordsX::bookingNo(ctx, b.number) + u" · "_s + showMobile(b.mobile);
    if (b.walkIn)
        w->cardSub += u" · "_s + walkIn;
    return **words.insert(item, std::move(w));
}

void BookingRows::paintEvent(QPaintEvent *event)
{
    if (laidWidth != width())
        layOut(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    if (table)
        paintListCard(painter, Ctx::of(this).colors, width(), laidHeight, exposed, rise.progress(2));
    const auto from = std::upper_bound(entries.cbegin(), entries.cend(), qreal(exposed.top()),
        [](qreal y, const Entry &e) { return y < e.y + e.h; });
    for (auto it = from; it != entries.cend() && it->y < exposed.bottom() + 1; ++it)
        paintEntry(painter, *it);
}

void BookingRows::paintEntry(QPainter &painter, const Entry &e) const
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
        paintHead(painter, box, dayRuns[e.group], table);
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

namespace {

// The seven columns of the table inside a row's side space: left edge and width of each.
std::array<std::pair<qreal, qreal>, 7> tableColumns(qreal left, qreal width)
{
    const qreal fixed = numberColumn + totalColumn + advanceColumn + dueColumn + 6 * cellGap;
    const qreal flex = std::max<qreal>(0, width - fixed);
    const qreal shares = guestShare + stayShare + roomsShare;
    const std::array<qreal, 7> widths { numberColumn, flex * guestShare / shares, flex * stayShare / shares,
        flex * roomsShare / shares, totalColumn, advanceColumn, dueColumn };
    std::array<std::pair<qreal, qreal>, 7> columns;
    qreal x = left;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        columns[i] = { x, widths[i] };
        x += widths[i] + cellGap;
    }
    return columns;
}

} // namespace

void BookingRows::paintHeader(QPainter &painter, const QRectF &box) const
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
    const std::array<QString, 7> labels { tr2(ctx, u"No."_s, u"নং"_s), tr2(ctx, u"Guest"_s, u"অতিথি"_s),
        tr2(ctx, u"Stay"_s, u"থাকা"_s), tr2(ctx, u"Rooms"_s, u"রুম"_s), tr2(ctx, u"Total"_s, u"মোট"_s),
        tr2(ctx, u"Advance"_s, u"অগ্রিম"_s), tr2(ctx, u"Due"_s, u"বাকি"_s) };
    const auto columns = tableColumns(rowSide + headerIndent, box.width() - 2 * rowSide - headerIndent);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRectF cell(columns[i].first, box.top() + headerPadY, columns[i].second, headerLook.lineBox());
        drawTextLine(painter, cell, headerLook, labels[i], c.muted, i >= 4 ? Qt::AlignRight : Qt::AlignLeft);
    }
}

void BookingRows::paintHead(QPainter &painter, const QRectF &box, const DayGroup &group, bool inTable) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const QMarginsF space = inTable ? tableHeadSpace : cardHeadSpace;
    const TextLook &title = inTable ? tableTitleLook : cardTitleLook;
    const QRectF inner = box.marginsRemoved(space);
    const QString near = BookingWordsX::nearDay(ctx, group.day);
    const QString date = BookingWordsX::longDate(ctx, group.day);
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
    const QString line = headLineOf(group);
    const bool beside = inner.top() + runHeight + 1 >= inner.bottom();
    const QRectF lineBox = beside ? QRectF(x, inner.top(), inner.right() - x, runHeight)
                                  : QRectF(inner.left(), inner.top() + runHeight + headRunGap, inner.width(), headLineLook.lineBox());
    drawTextLine(painter, lineBox, headLineLook, line, c.muted);
}

void BookingRows::paintRoomsNote(QPainter &painter, const QPointF &at, qreal width, const Words &w, qreal strength) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const RoomsNote &note = w.roomsNote;
    switch (note.kind) {
    case RoomsNote::Kind::cancelled:
    case RoomsNote::Kind::noNumbers: {
        const QSizeF size = Tag::measure(note.text);
        Tag::paint(painter, QRectF(at, QSizeF(std::min(size.width(), width), size.height())), ctx, note.text,
            note.kind == RoomsNote::Kind::cancelled ? Tone::Orange : Tone::Muted);
        return;
    }
    case RoomsNote::Kind::giveToday: {
        const QSizeF size = WarnChip::measureLine(note.text, u"warning_amber"_s);
        WarnChip::paintLine(painter, QRectF(at, QSizeF(std::min(size.width(), width), size.height())), ctx, note.text,
            u"warning_amber"_s);
        return;
    }
    case RoomsNote::Kind::numbers: {
        const qreal numbers = std::min(underLook.width(note.text), width);
        drawTextLine(painter, QRectF(at.x(), at.y(), numbers, underLook.lineBox()), underLook, note.text,
            faded(c.muted, strength));
        if (note.toGive.isEmpty())
            return;
        const QString rest = u" · "_s + note.toGive;
        drawTextLine(painter, QRectF(at.x() + numbers, at.y(), std::max<qreal>(0, width - numbers), underLook.lineBox()),
            underBoldLook, rest, faded(c.accentInk, strength));
        return;
    }
    }
}

void BookingRows::paintRow(QPainter &painter, const QRectF &box, int item, bool firstOfDay) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const Booking &b = items[item];
    const Words &w = wordsOf(item);
    const bool picked = selected && *selected == b.id;
    const qreal strength = b.cancelled() ? cancelledStrength : 1;
    if (picked) {
        painter.fillRect(box, c.blueSoft);
        painter.fillRect(QRectF(box.left(), box.top(), selectedEdge, box.height()), c.primary);
    }
    if (!firstOfDay)
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), 1), c.line);
    const auto columns = tableColumns(rowSide + headerIndent, box.width() - 2 * rowSide - headerIndent);
    const qreal top = box.top() + rowPadY;
    const qreal under = top + cellLook.lineBox();
    const auto cell = [&](int i, qreal y, const TextLook &look) {
        return QRectF(columns[std::size_t(i)].first, y, columns[std::size_t(i)].second, look.lineBox());
    };
    const QColor ink = faded(c.ink, strength);
    const QColor muted = faded(c.muted, strength);

    drawTextLine(painter, cell(0, top, numberLook), numberLook, w.number, muted);

    drawTextLine(painter, cell(1, top, cellLook), cellLook, w.name, ink);
    if (b.cancelled())
        strikeWords(painter, cell(1, top, cellLook), cellLook, w.name, ink);
    drawTextLine(painter, cell(1, under, underLook), underLook, w.under, muted);

    drawTextLine(painter, cell(2, top, cellLook), cellLook, w.range, ink);
    const QRectF stayUnder = cell(2, under, underLook);
    const QString lead = w.length + u" · "_s;
    const qreal leadWidth = std::min(underLook.width(lead), stayUnder.width());
    drawTextLine(painter, QRectF(stayUnder.left(), stayUnder.top(), leadWidth, stayUnder.height()), underLook, lead, muted);
    const QRectF rest = stayUnder.adjusted(leadWidth, 0, 0, 0);
    if (w.note)
        drawTextLine(painter, rest, underBoldLook, w.note->text, faded(w.note->leaving ? c.accentInk : c.ok, strength));
    else
        drawTextLine(painter, rest, underLook, w.arrives, muted);

    drawTextLine(painter, cell(3, top, cellLook), cellLook, w.rooms, ink);
    const QRectF roomsCell = cell(3, under + noteGap, underLook);
    if (b.cancelled()) {
        painter.save();
        painter.setOpacity(painter.opacity() * strength);
        paintRoomsNote(painter, roomsCell.topLeft(), roomsCell.width(), w, 1);
        painter.restore();
    } else {
        paintRoomsNote(painter, roomsCell.topLeft(), roomsCell.width(), w, strength);
    }

    drawTextLine(painter, cell(4, top, moneyLook), moneyLook, w.total, ink, Qt::AlignRight);
    drawTextLine(painter, cell(5, top, moneyLook), moneyLook, w.advance, ink, Qt::AlignRight);
    const QRectF dueCell = cell(6, top, dueLook);
    if (b.cancelled()) {
        drawTextLine(painter, dueCell, dueLook, u"—"_s, muted, Qt::AlignRight);
    } else if (!w.dueMoney) {
        const QString paid = tr2(ctx, u"Paid"_s, u"পুরো জমা"_s);
        const QSizeF size = Tag::measure(paid);
        Tag::paint(painter,
            QRectF(dueCell.right() - size.width(), dueCell.center().y() - size.height() / 2, size.width(), size.height()),
            ctx, paid, Tone::Green);
    } else {
        drawTextLine(painter, dueCell, dueLook, *w.dueMoney, c.accentInk, Qt::AlignRight);
    }
}

void BookingRows::paintCard(QPainter &painter, const QRectF &box, int item) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const Booking &b = items[item];
    const Words &w = wordsOf(item);
    const bool isPressed = pressed && *pressed == item;
    const QRectF card = isPressed ? box.adjusted(2, 2, -2, -2) : box;
    for (const Paint::BoxShadow &shadow : c.cardShadow)
        Paint::paintBoxShadow(painter, card, TolloraCard::radius, shadow);
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), TolloraCard::radius, TolloraCard::radius);

    const QRectF inner = box.adjusted(cardPadX, cardPadY, -cardPadX, -cardPadY);
    const qreal nameLine = std::max(cardNameLook.lineBox(), tagHeight());
    const QSizeF tag = Tag::measure(w.dueTag.text);
    Tag::paint(painter, QRectF(inner.right() - tag.width(), inner.top() + (nameLine - tag.height()) / 2, tag.width(),
                            tag.height()),
        ctx, w.dueTag.text, w.dueTag.tone);
    const QRectF name(inner.left(), inner.top(), inner.width() - tag.width() - cardTagGap, nameLine);
    drawTextLine(painter, name, cardNameLook, w.name, c.ink);
    if (b.cancelled())
        strikeWords(painter, name.adjusted(0, (nameLine - cardNameLook.lineBox()) / 2, 0, 0), cardNameLook, w.name, c.ink);
    qreal y = inner.top() + nameLine + cardNameBelow;
    drawTextLine(painter, QRectF(inner.left(), y, inner.width(), cardSubLook.lineBox()), cardSubLook, w.cardSub, c.muted);
    y += cardSubLook.lineBox() + cardSubBelow;
    const QString stay = w.range + u" · "_s + w.length;
    const qreal stayWidth = std::min(cardStayLook.width(stay), inner.width());
    drawTextLine(painter, QRectF(inner.left(), y, stayWidth, cardStayLook.lineBox()), cardStayLook, stay, c.ink);
    if (w.note)
        drawTextLine(painter,
            QRectF(inner.left() + stayWidth, y, std::max<qreal>(0, inner.width() - stayWidth), cardStayLook.lineBox()),
            cardStayNoteLook, u" · "_s + w.note->text, w.note->leaving ? c.accentInk : c.ok);
    y += cardStayLook.lineBox() + cardStayBelow;
    const qreal roomsLine = std::max(cardRoomsLook.lineBox(), tagHeight());
    const qreal roomsWidth = cardRoomsLook.width(w.rooms);
    drawTextLine(painter, QRectF(inner.left(), y, roomsWidth, roomsLine), cardRoomsLook, w.rooms, c.ink);
    const qreal noteLeft = inner.left() + roomsWidth + cardRoomsGap;
    const qreal noteTop = w.roomsNote.kind == RoomsNote::Kind::numbers ? y + (roomsLine - underLook.lineBox()) / 2 : y;
    paintRoomsNote(painter, QPointF(noteLeft, noteTop), inner.right() - noteLeft, w, 1);
}

void BookingRows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    pressed = itemAt(event->position().toPoint());
    update();
}

void BookingRows::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<int> was = std::exchange(pressed, std::nullopt);
    update();
    if (event->button() != Qt::LeftButton || !was)
        return QWidget::mouseReleaseEvent(event);
    if (itemAt(event->position().toPoint()) == was && onOpen)
        onOpen(items[*was]);
}
