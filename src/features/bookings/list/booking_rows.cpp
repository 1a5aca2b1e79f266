/*
 * Feeds the day-list base with bookings and paints each one as a table row or a card. setList
 * stores the bookings, the free-room counts and the day runs, then gives the runs to the base;
 * from then on an item is an index into `items`. Painting and speech take their strings from
 * wordsOf, which composes them on first use and caches them by that index, so the cache has to be
 * dropped when the list, the day or the language changes.
 */
#include "booking_rows.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "features/bookings/booking_tags.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Multiplies the alpha of a cancelled booking's table row; cards draw their colours at full
// strength.
constexpr qreal cancelledStrength = 0.7;
constexpr qreal noteGap = 2;
const TextLook moneyLook { .size = 14, .lineHeight = 1.3 };
const TextLook dueLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.3 };
const TextLook underBoldLook { .size = 12, .weight = QFont::DemiBold, .lineHeight = 1.3 };

// Table columns: number, guest, stay, rooms, total, advance, due.
const DayListShape bookingsShape { .columns = { { .fixed = 52 }, { .share = 15 }, { .share = 12 }, { .share = 13 },
                               { .fixed = 100, .right = true }, { .fixed = 100, .right = true },
                               { .fixed = 108, .right = true } },
    .cellGap = 12,
    .firstBlock = 2,
    .dayGap = 14 };

// Cards.
const TextLook cardStayLook { .size = 13 };
const TextLook cardStayNoteLook { .size = 13, .weight = QFont::DemiBold };
const TextLook cardRoomsLook { .size = 13, .weight = QFont::DemiBold };
constexpr qreal cardStayBelow = 6;
constexpr qreal cardRoomsGap = 8;

// Measured from a sample letter because cardBodyHeight needs one height for all cards, whatever
// tag a card ends up with.
qreal tagHeight() { return Tag::measure(u"M"_s).height(); }

// Scales the alpha the colour already has instead of replacing it: 0.5 at strength 0.7 becomes
// 0.35.
QColor faded(QColor color, qreal strength)
{
    color.setAlphaF(color.alphaF() * strength);
    return color;
}

} // namespace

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
    // Unset both for a cancelled booking and for one with nothing left to pay; paintRow asks the
    // booking itself to tell the two apart.
    std::optional<QString> dueMoney;
    TagWords dueTag;
    QString cardSub;
};

// The day starts as the device's date, so the notes have a day to compare with before setToday is
// first called.
BookingRows::BookingRows(std::function<void(const Booking &)> onOpen, QWidget *parent)
    : DayList(bookingsShape, parent)
    , onOpen(std::move(onOpen))
    , today(QDate::currentDate())
{
    setObjectName(u"bookings-rows"_s);
}

BookingRows::~BookingRows() = default;

QString BookingRows::itemsName() const { return tr2(Ctx::of(this), u"Bookings"_s, u"বুকিং"_s); }

QString BookingRows::idOf(int item) const { return items[item].id; }

QString BookingRows::keyOf(int item) const { return items[item].id; }

// Speaks from the same cached words the painting uses, so name, dates and due state agree with
// what is drawn.
QString BookingRows::spokenOf(int item) const
{
    const Words &w = wordsOf(item);
    return BookingWordsX::bookingNo(Ctx::of(this), items[item].number) + u" · "_s + w.name + u" · "_s + w.range
           + u" · "_s + w.dueTag.text;
}

// Built from the date and not from the run's position, so a day keeps its key when the days around
// it change.
QString BookingRows::dayKey(const ListDay &day) const { return u"day-"_s + ymdOf(day.day); }

void BookingRows::open(int item)
{
    // Calling an empty std::function throws, so a list made without a handler ignores the tap.
    if (onOpen)
        onOpen(items[item]);
}

void BookingRows::forgetWords() { words.clear(); }

// All members are filled before setDays, because dayLine and wordsOf look bookings up by the
// indices inside the runs handed over there.
void BookingRows::setList(const BookingList &list, const QString &shownTab, bool riseAgain)
{
    items = list.items;
    // Cleared first, or dates from the previous list would still answer in dayLine.
    freeByDate.clear();
    for (const auto &[date, free] : list.freeByDate)
        freeByDate.insert(date, free);
    dayRuns = dayGroups(items);
    tab = shownTab;
    QList<ListDay> days;
    days.reserve(dayRuns.size());
    for (const DayGroup &group : std::as_const(dayRuns))
        days.append({ group.day, group.first, group.count });
    setDays(std::move(days), riseAgain);
}

// The stay note and the rooms note compare dates with `today`, so a new day means new words; the
// same day again does no work.
void BookingRows::setToday(const QDate &day)
{
    if (day == today)
        return;
    today = day;
    rewordItems();
}

QString BookingRows::dayLine(const ListDay &day) const
{
    // Sums over this day's run only: first 3 and count 2 add up items 3 and 4.
    qint64 rooms = 0;
    for (int i = 0; i < day.count; ++i)
        rooms += items[day.first + i].roomCount();
    const auto free = freeByDate.constFind(ymdOf(day.day));
    // The cancelled tab, or a date without an entry, gives no value, and dayHeadLine then leaves
    // out both the rooms and the free part.
    const std::optional<qint64> freeThen
        = tab != u"cancelled"_s && free != freeByDate.cend() ? std::optional(*free) : std::nullopt;
    return dayHeadLine(Ctx::forMeasuring(this), day.count, rooms, freeThen);
}

// Has to add up the same steps paintCard takes: the stay line, the gap, then the taller of the
// rooms line and a tag. A change to one without the other makes the card's content and its height
// disagree.
qreal BookingRows::cardBodyHeight() const
{
    return cardStayLook.lineBox() + cardStayBelow + std::max(cardRoomsLook.lineBox(), tagHeight());
}

// The reference points into a heap object held by a shared pointer, so it survives the hash
// growing as other items are added. It lasts until the cache is dropped; `item` must be a valid
// index into `items`.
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
    // Nothing paid shows as a dash, not as a zero amount.
    w->advance = b.money.paid > 0 ? L10nX::money(ctx, b.money.paid) : u"—"_s;
    // A total of 5000 with 2000 paid gives 3000 due; paid equal to or above the total leaves this
    // unset.
    if (!b.cancelled() && b.money.total - b.money.paid > 0)
        w->dueMoney = L10nX::money(ctx, b.money.total - b.money.paid);
    w->dueTag = dueTagWords(ctx, b);
    w->cardSub = BookingWordsX::bookingNo(ctx, b.number) + u" · "_s + showMobile(b.mobile);
    if (b.walkIn)
        w->cardSub += u" · "_s + walkIn;
    // insert returns an iterator: the first star yields the shared pointer, the second the words
    // it holds.
    return **words.insert(item, std::move(w));
}

// One label per column, in the order of the columns in bookingsShape.
QStringList BookingRows::headerLabels() const
{
    const Ctx &ctx = Ctx::of(this);
    return { tr2(ctx, u"No."_s, u"নং"_s), tr2(ctx, u"Guest"_s, u"অতিথি"_s), tr2(ctx, u"Stay"_s, u"থাকা"_s),
        tr2(ctx, u"Rooms"_s, u"রুম"_s), tr2(ctx, u"Total"_s, u"মোট"_s), tr2(ctx, u"Advance"_s, u"অগ্রিম"_s),
        tr2(ctx, u"Due"_s, u"বাকি"_s) };
}

// `at` is the note's top left and `width` the room it may take. `strength` acts only on the plain
// numbers text; tags and the warning chip ignore it, which is why paintRow fades a cancelled row's
// note through the painter's opacity.
void BookingRows::paintRoomsNote(QPainter &painter, const QPointF &at, qreal width, const Words &w, qreal strength) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const RoomsNote &note = w.roomsNote;
    switch (note.kind) {
    case RoomsNote::Kind::cancelled:
    case RoomsNote::Kind::noNumbers: {
        const QSizeF size = Tag::measure(note.text);
        // The narrower of text and cell, so a long tag does not run into the next column.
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
        // The numbers take their width first and the rest gets what remains: 70 wide in a cell of
        // 100 leaves 30, and 120 wide leaves 0.
        const qreal numbers = std::min(underLook.width(note.text), width);
        drawTextLine(painter, QRectF(at.x(), at.y(), numbers, underLook.lineBox()), underLook, note.text,
            faded(c.muted, strength));
        if (note.toGive.isEmpty())
            return;
        const QString rest = u" · "_s + note.toGive;
        // The box uses the height of underLook, like the numbers before it, so both parts sit in
        // the same line box.
        drawTextLine(painter, QRectF(at.x() + numbers, at.y(), std::max<qreal>(0, width - numbers), underLook.lineBox()),
            underBoldLook, rest, faded(c.accentInk, strength));
        return;
    }
    }
}

// Draws two lines per cell: `top` holds the main value and `under` the muted detail, at the
// heights rowCells worked out for this box.
void BookingRows::paintRow(QPainter &painter, const QRectF &box, int item) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const Booking &b = items[item];
    const Words &w = wordsOf(item);
    const qreal strength = b.cancelled() ? cancelledStrength : 1;
    const RowCells cells = rowCells(box);
    const qreal top = cells.top;
    const qreal under = cells.under;
    const auto cell = [&](int i, qreal y, const TextLook &look) { return cells.at(i, y, look); };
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
    // Clamped to the cell, so the remainder to its right can shrink to zero width but not turn
    // negative.
    const qreal leadWidth = std::min(underLook.width(lead), stayUnder.width());
    drawTextLine(painter, QRectF(stayUnder.left(), stayUnder.top(), leadWidth, stayUnder.height()), underLook, lead, muted);
    const QRectF rest = stayUnder.adjusted(leadWidth, 0, 0, 0);
    // A stay note takes the place of the arrival time; only one of the two is shown.
    if (w.note)
        drawTextLine(painter, rest, underBoldLook, w.note->text, faded(w.note->leaving ? c.accentInk : c.ok, strength));
    else
        drawTextLine(painter, rest, underLook, w.arrives, muted);

    drawTextLine(painter, cell(3, top, cellLook), cellLook, w.rooms, ink);
    const QRectF roomsCell = cell(3, under + noteGap, underLook);
    if (b.cancelled()) {
        // The tag takes its colours from a tone and cannot be faded through `strength`, so the
        // whole note is drawn at lowered opacity. It gets strength 1 here, otherwise any text
        // faded inside would end at 0.7 × 0.7 = 0.49. save and restore keep the opacity from
        // reaching the cells drawn next.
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
    // Asked before dueMoney, which is also unset for a cancelled booking; the other way round it
    // would be tagged as paid.
    if (b.cancelled()) {
        drawTextLine(painter, dueCell, dueLook, u"—"_s, muted, Qt::AlignRight);
    } else if (!w.dueMoney) {
        const QString paid = tr2(ctx, u"Paid"_s, u"পুরো জমা"_s);
        const QSizeF size = Tag::measure(paid);
        // Tags have no alignment of their own, so the box is placed by hand: with the cell ending
        // at 800 and a tag 40 wide, it starts at 760, centred on the line's height.
        Tag::paint(painter,
            QRectF(dueCell.right() - size.width(), dueCell.center().y() - size.height() / 2, size.width(), size.height()),
            ctx, paid, Tone::Green);
    } else {
        drawTextLine(painter, dueCell, dueLook, *w.dueMoney, c.accentInk, Qt::AlignRight);
    }
}

// Stacks the shared card top, the stay line and the rooms line by moving `y` down; the steps after
// the top are the ones cardBodyHeight counts.
void BookingRows::paintCard(QPainter &painter, const QRectF &inner, int item) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const Booking &b = items[item];
    const Words &w = wordsOf(item);
    const CardTop top = paintCardTop(painter, inner, w.name, w.cardSub, w.dueTag.text, w.dueTag.tone);
    if (b.cancelled())
        strikeWords(painter, top.name, cardNameLook, w.name, c.ink);
    qreal y = top.below;
    const QString stay = w.range + u" · "_s + w.length;
    // The note follows directly after the stay text, so that text is limited to the card's width
    // and the note gets the rest, down to 0.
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
    // Plain numbers are lower than the rooms line and are centred in it: 16 in a line of 20 moves
    // down by 2. Tags and chips start at the line's top.
    const qreal noteTop = w.roomsNote.kind == RoomsNote::Kind::numbers ? y + (roomsLine - underLook.lineBox()) / 2 : y;
    paintRoomsNote(painter, QPointF(noteLeft, noteTop), inner.right() - noteLeft, w, 1);
}
