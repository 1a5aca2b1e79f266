/*
 * Feeds the day-grouped list with bills and paints each bill as a table row or as a card. setList
 * stores the bills and hands their day runs to the DayList base, whose overrides here answer by
 * item number with keys, spoken text and painting. The painting and the spoken text draw on
 * wordsOf, which words a bill when it is first needed and keeps the result under the bill's
 * position in the list. A position means something only for the current items and language, so
 * forgetWords has to drop the entries when either changes.
 */
#include "bill_rows.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/format/room_numbers.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "features/bills/bill_money.h"
#include "features/bills/bill_views.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal cancelledOpacity = 0.7;
const TextLook plainLook { .size = 14, .lineHeight = 1.3 };
const TextLook dueUnderLook { .size = 12, .weight = QFont::Bold, .lineHeight = 1.3 };

// Table columns: bill number, guest, booking and rooms, amount, paid, due.
const DayListShape billsShape { .columns = { { .share = 13 }, { .share = 16 }, { .share = 11 },
                               { .fixed = 112, .right = true }, { .fixed = 100, .right = true },
                               { .fixed = 108, .right = true } },
    .cellGap = 14,
    .firstBlock = BillRows::firstBlock,
    .tableFoot = 6,
    .dayGap = 10,
    .cardsFoot = 10 };

// Cards.
constexpr qreal cardMoneyGap = 10;
const TextLook cardMoneyLook { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3 };
const TextLook cardTaxLook { .size = 13, .lineHeight = 1.3 };

// Puts a tag flush with the cell's right edge and centred on its height. A tag wider than the cell
// is narrowed to it, so it does not spill into the column on its left.
void paintTagAtEnd(QPainter &painter, const QRectF &cell, const Ctx &ctx, const QString &text, Tone tone)
{
    const QSizeF size = Tag::measure(text);
    const qreal width = std::min(size.width(), cell.width());
    Tag::paint(painter, QRectF(cell.right() - width, cell.center().y() - size.height() / 2, width, size.height()), ctx,
        text, tone);
}

} // namespace

// The text of one bill for both the row and the card. Either dueMoney is set and the due cell
// shows a sum, or it is empty and dueTag fills the cell; dueUnder has text only beneath a
// give-back tag.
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
    // Under the tag: the sum to give back.
    QString dueUnder;
    BillChipWords cardChip;
    QString cardSub;
    QString spoken;
};

BillRows::BillRows(std::function<void(const BillBrief &)> onOpen, QWidget *parent)
    : DayList(billsShape, parent)
    , onOpen(std::move(onOpen))
{
    setObjectName(u"bills-rows"_s);
}

BillRows::~BillRows() = default;

QString BillRows::itemsName() const { return tr2(Ctx::of(this), u"Bills"_s, u"বিল"_s); }

QString BillRows::idOf(int item) const { return items[item].id; }

QString BillRows::keyOf(int item) const { return (isTable() ? u"bill-row-"_s : u"bill-card-"_s) + items[item].number; }

QString BillRows::spokenOf(int item) const { return wordsOf(item).spoken; }

QString BillRows::dayKey(const ListDay &day) const { return u"bills-day-"_s + ymdOf(day.day); }

QString BillRows::dayLine(const ListDay &day) const
{
    return billDayLine(Ctx::forMeasuring(this), items, { day.day, day.first, day.count });
}

void BillRows::open(int item)
{
    if (onOpen)
        onOpen(items[item]);
}

// Entries are found by position alone, so one left over from another list would show the wrong
// bill's words.
void BillRows::forgetWords() { words.clear(); }

// The items and their runs are replaced before setDays, so a call back from the base by item
// number meets the new list.
void BillRows::setList(const QList<BillBrief> &list, bool riseAgain)
{
    items = list;
    dayRuns = billDays(items);
    QList<ListDay> days;
    days.reserve(dayRuns.size());
    for (const BillDay &day : std::as_const(dayRuns))
        days.append({ day.day, day.first, day.count });
    setDays(std::move(days), riseAgain);
}

// The body is one line with the amount and the tax side by side, so the taller look sets its
// height. paintCard works out its money line from the same maximum, and the two must agree.
qreal BillRows::cardBodyHeight() const { return std::max(cardMoneyLook.lineBox(), cardTaxLook.lineBox()); }

// Returns the kept words of a bill, or works them out and keeps them. Each entry sits behind a
// shared_ptr, so the reference stays good while the hash grows, but not once forgetWords has
// dropped the entry.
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
    // Only the first word of the maker's name is shown, so "Asha Rao" adds "Asha"; an empty name
    // adds no separator either.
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
    w->cardChip = billChipWords(ctx, cancelled, b.due, b.giveBack);
    // The due cell has three cases, tested in this order: money to give back, money due, and the
    // rest. Giving back wins if both hold. A cancelled bill fails both tests even with 500 still
    // due, and so falls back to the card's chip.
    const double back = giveBackOf(b.due, b.giveBack);
    if (!cancelled && back > 0) {
        // The narrow due cell holds the words and the sum on two lines, so neither is cut.
        w->dueTag = { tr2(ctx, u"To give back"_s, u"ফেরত দিতে হবে"_s), Tone::Orange };
        w->dueUnder = L10nX::money(ctx, back);
    } else if (!cancelled && b.due > 0) {
        w->dueMoney = L10nX::money(ctx, b.due);
    } else {
        w->dueTag = w->cardChip;
    }
    w->cardSub = b.number + u" · "_s + BookingWordsX::time(ctx, made) + u" · "_s + w->booking;
    // Speaks the due sum where one is shown, else the card chip's text, so a give-back bill is
    // spoken with its chip and not with the tag made for the narrow cell.
    w->spoken = b.number + u" · "_s + b.guestName + u" · "_s + w->booking + u" · "_s + w->amount + u" · "_s
                + (w->dueMoney ? tr2(ctx, u"Due"_s, u"বাকি"_s) + u' ' + *w->dueMoney : w->cardChip.text);
    return **words.insert(item, std::move(w));
}

// The six labels follow the columns of billsShape, and paintRow draws by the same indices 0 to 5;
// a column moved in one place has to move in all three.
QStringList BillRows::headerLabels() const
{
    const Ctx &ctx = Ctx::of(this);
    return { tr2(ctx, u"Bill No."_s, u"বিল নং"_s).toUpper(), tr2(ctx, u"Guest"_s, u"অতিথি"_s).toUpper(),
        tr2(ctx, u"Booking and rooms"_s, u"বুকিং ও রুম"_s).toUpper(), tr2(ctx, u"Amount"_s, u"টাকা"_s).toUpper(),
        tr2(ctx, u"Paid"_s, u"জমা"_s).toUpper(), tr2(ctx, u"Due"_s, u"বাকি"_s).toUpper() };
}

void BillRows::paintRow(QPainter &painter, const QRectF &box, int item) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const BillBrief &b = items[item];
    const Words &w = wordsOf(item);
    const bool cancelled = b.status == u"cancelled"_s;
    // Multiplied, not set, so a row that is still fading in keeps its fade: at 0.5 it is drawn at
    // 0.35. The painter leaves with this opacity, so undoing it falls to the caller.
    if (cancelled)
        painter.setOpacity(painter.opacity() * cancelledOpacity);
    const RowCells cells = rowCells(box);
    const qreal top = cells.top;
    const qreal under = cells.under;
    const auto cell = [&](int i, qreal y, const TextLook &look) { return cells.at(i, y, look); };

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
    // wordsOf fills dueTag in each case where it leaves dueMoney empty, so the tag branch has
    // words to draw.
    if (w.dueMoney)
        drawTextLine(painter, dueCell, numberLook, *w.dueMoney, c.accentInk, Qt::AlignRight);
    else
        paintTagAtEnd(painter, dueCell, ctx, w.dueTag.text, w.dueTag.tone);
    drawTextLine(painter, cell(5, under, dueUnderLook), dueUnderLook, w.dueUnder, c.orangeInk, Qt::AlignRight);
}

void BillRows::paintCard(QPainter &painter, const QRectF &inner, int item) const
{
    const TolloraColors &c = Ctx::of(this).colors;
    const BillBrief &b = items[item];
    const Words &w = wordsOf(item);
    const qreal y = paintCardTop(painter, inner, w.guest, w.cardSub, w.cardChip.text, w.cardChip.tone).below;
    const qreal moneyLine = std::max(cardMoneyLook.lineBox(), cardTaxLook.lineBox());
    // The amount takes its own width, at most the card's, and the tax starts 10 after it: an
    // amount 60 wide in a 300 wide card leaves the tax 230, from 70 on. The floor of 0 below keeps
    // that width from going negative when the amount fills the card.
    const qreal amountWidth = std::min(cardMoneyLook.width(w.amount), inner.width());
    drawTextLine(painter, QRectF(inner.left(), y, amountWidth, moneyLine), cardMoneyLook, w.amount, c.ink);
    if (b.gst) {
        const qreal left = inner.left() + amountWidth + cardMoneyGap;
        drawTextLine(painter, QRectF(left, y, std::max<qreal>(0, inner.right() - left), moneyLine), cardTaxLook, w.tax,
            c.muted);
    }
}
