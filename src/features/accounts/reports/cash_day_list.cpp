/*
 * Paints the cash book as days with their entries, as table rows or as phone cards. setStatement
 * cuts the statement into day blocks and lays their rows end to end, so an item is a number
 * counted across the days. The texts of an item or a day line are made when first asked for and
 * kept under the item's or block's number. setStatement empties these stores because the numbers
 * then mean other rows; forgetWords empties them but keeps the days.
 */
#include "cash_day_list.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/tollora_colors.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry/entry_parts.h"
#include "features/accounts/ledgers/statement_part.h"
#include "features/setup/setup_data/setup_dates.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The six columns stand in the order of headerLabels and of the cell numbers 0 to 5 in paintRow;
// change all three together.
const DayListShape cashShape { .columns = { { .fixed = 76 }, { .share = 30 }, { .share = 14 },
                                   { .share = 11, .right = true }, { .share = 11, .right = true },
                                   { .share = 12, .right = true } },
    .cellGap = 12,
    .firstBlock = 3,
    .tableFoot = 6,
    .dayGap = 14,
    .cardsFoot = 10 };

const TextLook cashTimeLook { .size = 12.5, .lineHeight = 1.3 };
const TextLook cashAmountLook { .size = 14, .weight = QFont::DemiBold, .lineHeight = 1.3, .tabular = true };
const TextLook cashLeftLook { .size = 14, .lineHeight = 1.3, .tabular = true };

// Day totals are kept in paise, so 150050 is worded as 1500.50 rupees.
QString rupeesOf(const Ctx &ctx, qint64 paise) { return AccWordsX::rupees2(ctx, double(paise) / 100); }

} // namespace

// The texts of one entry, made together by wordsOf so that the table row, the phone card and the
// spoken line say the same.
struct CashDayList::Words {
    Particulars part;
    QString time;
    QString type;
    Tone tone = Tone::Blue;
    QString in;
    QString out;
    QString left;
    // The phone card's amount: "+" what came in, else "−" what went out.
    QString signedAmount;
    bool cameIn = false;
    QString spoken;
};

CashDayList::CashDayList(std::function<void(const QString &)> onOpen, QWidget *parent)
    : DayList(cashShape, parent)
    , onOpen(std::move(onOpen))
{
    setObjectName(u"cb-days"_s);
}

CashDayList::~CashDayList() = default;

QString CashDayList::itemsName() const { return tr2(Ctx::of(this), u"Cash and bank"_s, u"নগদ ও ব্যাংক"_s); }

// Takes its own copies of the books and statement, since rows are worded later, when they are
// painted or spoken.
void CashDayList::setStatement(
    const AccBooks &someBooks, const QString &ledger, const AccStatement &answer, const QDate &lastDay)
{
    books = someBooks;
    ledgerId = ledger;
    statement = answer;
    blocks = cashDays(statement, lastDay);
    order.clear();
    blockAt.clear();
    words.clear();
    heads.clear();
    QList<ListDay> days;
    days.reserve(blocks.size());
    // Each day gets the number of its first item and its count of items. Blocks of 2, 0 and 3 rows
    // start at items 0, 2 and 2; the empty day stays in the list with a count of 0.
    for (int b = 0; b < blocks.size(); ++b) {
        blockAt.insert(blocks[b].day, b);
        days.append({ blocks[b].day, int(order.size()), int(blocks[b].rows.size()) });
        order << blocks[b].rows;
    }
    // Comes last, so that whatever the list asks for the new days is answered from the tables
    // filled above.
    setDays(std::move(days), false);
}

QString CashDayList::idOf(int item) const { return rowOf(item).voucher.id; }

QString CashDayList::keyOf(int item) const { return u"cb-row-"_s + rowOf(item).voucher.id; }

QString CashDayList::spokenOf(int item) const { return wordsOf(item).spoken; }

QString CashDayList::dayKey(const ListDay &day) const { return u"cb-day-"_s + ymdOf(day.day); }

// The day's sums in one text, kept by block number. The day must be one given to setDays: for an
// unknown day blockAt gives 0, which is the first block.
QString CashDayList::dayLine(const ListDay &day) const
{
    const int at = blockAt.value(day.day);
    if (const auto found = heads.constFind(at); found != heads.cend())
        return *found;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const CashDay &block = blocks[at];
    QString line = tr2(ctx, u"Start of day"_s, u"দিনের শুরু"_s) + u" "_s + rupeesOf(ctx, block.start) + u" · "_s
        + tr2(ctx, u"In"_s, u"এল"_s) + u" +"_s + rupeesOf(ctx, block.in) + u" · "_s + tr2(ctx, u"Out"_s, u"গেল"_s)
        + u" −"_s + rupeesOf(ctx, block.out) + u" · "_s + tr2(ctx, u"End of day"_s, u"দিনের শেষ"_s) + u" "_s
        + rupeesOf(ctx, block.end);
    if (block.rows.isEmpty())
        line += u" · "_s + tr2(ctx, u"Nothing in this period."_s, u"এই সময়ে কিছু নেই।"_s);
    heads.insert(at, line);
    return line;
}

// Draws the words of dayLine in pieces, each with its own weight and ink. The two build their text
// apart, so a change of wording has to be made in both.
void CashDayList::paintDayLine(QPainter &painter, const QRectF &box, const TextLook &look, const ListDay &day) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const CashDay &block = blocks[blockAt.value(day.day)];
    // The pieces point to look, strong and boldest, so these copies must live until the drawing
    // loop is done.
    TextLook strong = look;
    strong.weight = QFont::DemiBold;
    TextLook boldest = look;
    boldest.weight = QFont::Bold;
    const QString gap = u" · "_s;
    QList<std::tuple<QString, const TextLook *, QColor>> parts {
        { tr2(ctx, u"Start of day"_s, u"দিনের শুরু"_s) + u" "_s + rupeesOf(ctx, block.start) + gap, &look, c.muted },
        { tr2(ctx, u"In"_s, u"এল"_s) + u" +"_s + rupeesOf(ctx, block.in), &strong, c.ok }, { gap, &look, c.muted },
        { tr2(ctx, u"Out"_s, u"গেল"_s) + u" −"_s + rupeesOf(ctx, block.out), &strong, c.orangeInk },
        { gap, &look, c.muted },
        { tr2(ctx, u"End of day"_s, u"দিনের শেষ"_s) + u" "_s + rupeesOf(ctx, block.end), &boldest, c.ink } };
    if (block.rows.isEmpty())
        parts.append({ gap + tr2(ctx, u"Nothing in this period."_s, u"এই সময়ে কিছু নেই।"_s), &look, c.muted });
    // Each piece starts where the last one ended and may use the width that is left: in a box 300
    // wide, after a first piece of 120, the second has 180. Pieces that would start at or past the
    // right edge are not drawn.
    qreal x = box.left();
    for (const auto &[text, partLook, ink] : std::as_const(parts)) {
        if (x >= box.right())
            break;
        drawTextLine(painter, QRectF(x, box.top(), box.right() - x, box.height()), *partLook, text, ink);
        x += partLook->width(text);
    }
}

QStringList CashDayList::headerLabels() const
{
    const Ctx &ctx = Ctx::of(this);
    // Upper case changes the English labels only; Bengali letters have no case.
    return { tr2(ctx, u"Time"_s, u"সময়"_s).toUpper(), tr2(ctx, u"Particulars"_s, u"বিবরণ"_s).toUpper(),
        tr2(ctx, u"Entry"_s, u"এন্ট্রি"_s).toUpper(), tr2(ctx, u"In"_s, u"এল"_s).toUpper(),
        tr2(ctx, u"Out"_s, u"গেল"_s).toUpper(), tr2(ctx, u"Left"_s, u"রইল"_s).toUpper() };
}

// A card has nothing under its top part; paintCard draws only that.
qreal CashDayList::cardBodyHeight() const { return 0; }

// The kept texts are in one language and must be made again for another. order and blockAt hold
// only numbers, so they stay.
void CashDayList::forgetWords()
{
    words.clear();
    heads.clear();
}

void CashDayList::open(int item)
{
    if (onOpen)
        onOpen(rowOf(item).voucher.id);
}

// Words an item on first use. The result is held by a shared pointer, so the reference stays good
// when the hash grows, but not after setStatement or forgetWords clears it.
const CashDayList::Words &CashDayList::wordsOf(int item) const
{
    if (const auto found = words.constFind(item); found != words.cend())
        return **found;
    const Ctx &ctx = Ctx::forMeasuring(this);
    const StatementRow &row = rowOf(item);
    auto w = std::make_shared<Words>();
    w->part = statementPart(ctx, books, row.voucher, ledgerId);
    w->time = AccWordsX::hm(ctx, row.voucher.at.toLocalTime());
    w->type = AccWordsX::vType(ctx, row.voucher.type, row.voucher.reversal);
    w->tone = vTypeTone(row.voucher.type, row.voucher.reversal);
    // The side is judged in paise. A debit of 250 and no credit fills "in", leaves "out" empty and
    // signs the phone amount with "+"; a credit of 250 does the reverse.
    w->cameIn = row.debitPaise() > 0;
    w->in = w->cameIn ? AccWordsX::amt(ctx, row.debit) : QString();
    w->out = row.creditPaise() > 0 ? AccWordsX::amt(ctx, row.credit) : QString();
    w->left = AccWordsX::amt(ctx, row.balance);
    w->signedAmount = w->cameIn ? u"+"_s + AccWordsX::rupees2(ctx, row.debit)
                                : u"−"_s + AccWordsX::rupees2(ctx, row.credit);
    // Spoken in the order of the table's columns. The second part of the particulars and an empty
    // side are skipped, so no bare separators or labels are read out.
    QStringList spoken { w->time, w->part.first };
    if (!w->part.second.isEmpty())
        spoken << w->part.second;
    spoken << w->type;
    if (!w->in.isEmpty())
        spoken << tr2(ctx, u"In"_s, u"এল"_s) + u" "_s + w->in;
    if (!w->out.isEmpty())
        spoken << tr2(ctx, u"Out"_s, u"গেল"_s) + u" "_s + w->out;
    spoken << tr2(ctx, u"Left"_s, u"রইল"_s) + u" "_s + w->left;
    w->spoken = spoken.join(u" · "_s);
    return **words.insert(item, std::move(w));
}

void CashDayList::paintRow(QPainter &painter, const QRectF &box, int item) const
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    const Words &w = wordsOf(item);
    const RowCells cells = rowCells(box);
    const auto cell = [&](int i, qreal y, const TextLook &look) { return cells.at(i, y, look); };
    // Only the particulars have two lines. The other cells sit halfway between them: with tops at
    // 10 and 30, at 20.
    const qreal middle = (cells.top + cells.under) / 2;
    drawTextLine(painter, cell(0, middle, cashTimeLook), cashTimeLook, w.time, c.muted);
    drawTextLine(painter, cell(1, cells.top, numberLook), numberLook, w.part.first, c.ink);
    drawTextLine(painter, cell(1, cells.under, underLook), underLook, w.part.second, c.muted);
    const QRectF typeCell = cell(2, middle, cellLook);
    // The tag keeps its own height, centred on the cell's line, but its width stops at the cell's,
    // so a long type can't run into the In column.
    const QSizeF tag = Tag::measure(w.type);
    Tag::paint(painter,
        QRectF(typeCell.left(), typeCell.center().y() - tag.height() / 2, std::min(tag.width(), typeCell.width()),
            tag.height()),
        ctx, w.type, w.tone);
    drawTextLine(painter, cell(3, middle, cashAmountLook), cashAmountLook, w.in, c.ok, Qt::AlignRight,
        TextOverflow::ScaleDown);
    drawTextLine(painter, cell(4, middle, cashAmountLook), cashAmountLook, w.out, c.orangeInk, Qt::AlignRight,
        TextOverflow::ScaleDown);
    drawTextLine(painter, cell(5, middle, cashLeftLook), cashLeftLook, w.left, c.ink, Qt::AlignRight,
        TextOverflow::ScaleDown);
}

// A phone card has room for less: the time and the second part of the particulars share the line
// under the name, and one signed amount stands for the In and Out columns. The balance left is not
// drawn here.
void CashDayList::paintCard(QPainter &painter, const QRectF &inner, int item) const
{
    const Words &w = wordsOf(item);
    QString sub = w.time;
    if (!w.part.second.isEmpty())
        sub += u" · "_s + w.part.second;
    // The amount as the card's tag: green what came in, orange what went out.
    paintCardTop(painter, inner, w.part.first, sub, w.signedAmount, w.cameIn ? Tone::Green : Tone::Orange);
}
