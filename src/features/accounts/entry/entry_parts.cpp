/*
 * Draws and assembles the small widgets of an entry: chip, notes, label rows, lock line and lines
 * table. The table turns voucher lines into tappable rows, sums them as integer paise on the way,
 * and hands the result to the total row. Header, line rows and total row are separate widgets that
 * compute the same column edges from the padding and amount width in LineRow, so a change to one
 * row's geometry must be made in the others too. Colours are looked up at paint time from the
 * current context.
 */
#include "entry_parts.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/avatar.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/accounts_words.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const TextLook nameLook { .size = 14, .weight = QFont::DemiBold };
const TextLook groupLook { .size = 12 };
const TextLook amountLook { .size = 14, .weight = QFont::Medium, .tabular = true };
const TextLook headLook { .size = 11.5, .weight = QFont::Bold };
const TextLook totalLook { .size = 14, .weight = QFont::ExtraBold, .tabular = true };
constexpr int headHeight = 34;
constexpr int totalHeight = 44;

// The header row: "LEDGER", "Debit (Dr)", "Credit (Cr)".
class LinesHead final : public QWidget {
public:
    LinesHead(const Ctx &ctx)
        : words { tr2(ctx, u"Ledger"_s, u"খাতা"_s).toUpper(), tr2(ctx, u"Debit (Dr)"_s, u"ডেবিট (Dr)"_s),
            tr2(ctx, u"Credit (Cr)"_s, u"ক্রেডিট (Cr)"_s) }
    {
        setFixedHeight(headHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.fillRect(rect(), c.fill);
        const int pad = LineRow::rowPadding;
        const int w = LineRow::amountWidth;
        // Held as a QRectF so that right() equals the full width; an integer QRect would give one
        // pixel less and shift the headings off the amounts below. At width 500 the debit column
        // runs from 268 to 378 and the credit column from 378 to 488.
        const QRectF all = rect();
        drawTextLine(painter, all.adjusted(pad, 0, -pad - 2 * w, 0), headLook, words[0], c.muted);
        drawTextLine(painter, QRectF(all.right() - pad - 2 * w, 0, w, all.height()), headLook, words[1], c.muted, Qt::AlignRight);
        drawTextLine(painter, QRectF(all.right() - pad - w, 0, w, all.height()), headLook, words[2], c.muted, Qt::AlignRight);
    }

private:
    QStringList words;
};

// The total row: the balance check and the two sums.
class LinesTotal final : public QWidget {
public:
    // Takes the sums in paise and divides by 100 only for display, so 125050 is formatted as
    // 1250.5. Equality is decided by the caller on the integers, not here on the formatted text.
    LinesTotal(const Ctx &ctx, bool even, qint64 debit, qint64 credit)
        : even(even)
        , check(even ? tr2(ctx, u"Debit and credit are equal"_s, u"ডেবিট আর ক্রেডিট সমান"_s)
                     : tr2(ctx, u"Debit and credit are not equal"_s, u"ডেবিট আর ক্রেডিট সমান নয়"_s))
        , debit(AccWordsX::amt(ctx, double(debit) / 100))
        , credit(AccWordsX::amt(ctx, double(credit) / 100))
    {
        setObjectName(u"lines-total"_s);
        setFixedHeight(totalHeight);
        // The parameters hide the members of the same name, so this-> is needed to reach the
        // formatted texts instead of the raw paise.
        setAccessibleName(check + u", "_s + this->debit + u", "_s + this->credit);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), 1), c.line);
        const int pad = LineRow::rowPadding;
        const int w = LineRow::amountWidth;
        const QColor tone = even ? c.ok : c.danger;
        const qreal mid = height() / 2.0;
        const QString glyph = even ? u"check_circle"_s : u"error"_s;
        Icon::paint(painter, QRectF(pad, mid - 9, 18, 18), glyph, tone, 18);
        const TextLook look { .size = 12.5, .weight = QFont::DemiBold };
        // The text begins after the 18 pixel icon and its gap and stops where the debit column
        // begins: at width 500 it starts at 36 and is 232 wide, ending at 268.
        drawTextLine(painter, QRectF(pad + 24, 0, width() - 2 * pad - 24 - 2 * w, height()), look, check, tone);
        drawTextLine(painter, QRectF(width() - pad - 2 * w, 0, w, height()), totalLook, debit, c.ink, Qt::AlignRight);
        drawTextLine(painter, QRectF(width() - pad - w, 0, w, height()), totalLook, credit, c.ink, Qt::AlignRight);
    }

private:
    bool even;
    QString check;
    QString debit;
    QString credit;
};

// Returns a pointer to a colour member rather than a colour, so the caller can apply it to
// whichever palette is current when painting. A tone other than orange falls back to blue, here
// and in toneInk.
QColor TolloraColors::*toneFill(Tone tone) { return tone == Tone::Orange ? &TolloraColors::orangeSoft : &TolloraColors::blueSoft; }
QColor TolloraColors::*toneInk(Tone tone) { return tone == Tone::Orange ? &TolloraColors::orangeInk : &TolloraColors::blueInk; }

} // namespace

// Reversal is tested before the type, so a reversed sale comes out orange and not blue.
Tone vTypeTone(const QString &type, bool reversal)
{
    if (reversal || type == u"payment"_s)
        return Tone::Orange;
    if (type == u"sales"_s)
        return Tone::Blue;
    if (type == u"receipt"_s)
        return Tone::Green;
    return Tone::Muted;
}

// The chip is made without a parent; the caller has to place it in a layout or otherwise own it.
Tag *vTypeChip(const Ctx &ctx, const QString &type, bool reversal)
{
    return new Tag(AccWordsX::vType(ctx, type, reversal), vTypeTone(type, reversal));
}

// A given person takes precedence over the icon. The action widgets are handed to the wrapping
// row, so the caller should not delete them or place them elsewhere afterwards.
EntryNote::EntryNote(EntryNoteParts parts, QWidget *parent)
    : QWidget(parent)
    , tone(parts.tone)
{
    QHBoxLayout *row = rowOf(this, 10, { padding, padding, padding, padding });
    // The cast gives both branches a common type; the two widget pointers would not convert to
    // each other in a conditional expression.
    QWidget *mark = parts.person.isEmpty()
        ? static_cast<QWidget *>(new GlyphView(parts.icon, iconSize, toneInk(tone)))
        : new Avatar(parts.person, 30, tone);
    row->addWidget(mark, 0, Qt::AlignTop);
    auto *words = new QWidget;
    QVBoxLayout *column = columnOf(words, 4);
    auto *title = new KitLabel(parts.title, 13.5, QFont::DemiBold, &TolloraColors::ink);
    title->setObjectName(u"note-title"_s);
    column->addWidget(title);
    if (!parts.second.isEmpty())
        column->addWidget(new KitLabel(parts.second, 12.5, QFont::Normal, &TolloraColors::muted));
    if (!parts.actions.isEmpty()) {
        auto *buttons = new QWidget;
        auto *wrap = new WrapRow(WrapRow::Align::Start, 8, buttons);
        for (QWidget *action : parts.actions)
            wrap->addWidget(action);
        column->addSpacing(4);
        column->addWidget(buttons);
    }
    row->addWidget(words, 1);
}

void EntryNote::paintEvent(QPaintEvent *) { fillNoteBox(this, Ctx::of(this).colors.*toneFill(tone)); }

// The fixed label width makes the values of stacked rows start at the same x. The row is returned
// without a parent, so the caller must take it over.
QWidget *entryKv(const QString &label, const QString &value)
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 12);
    auto *name = new KitLabel(label, 13, QFont::Normal, &TolloraColors::muted);
    name->setFixedWidth(96);
    row->addWidget(name, 0, Qt::AlignTop);
    row->addWidget(new KitLabel(value, 13.5, QFont::Medium, &TolloraColors::ink), 1);
    return line;
}

LockLine::LockLine(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"voucher-lock"_s);
    QHBoxLayout *row = rowOf(this, 8);
    row->addWidget(new GlyphView(u"lock"_s, 16, &TolloraColors::muted), 0, Qt::AlignTop);
    auto *words = new KitLabel(text, 12.5, QFont::Normal, &TolloraColors::muted);
    words->setObjectName(u"voucher-lock-text"_s);
    row->addWidget(words, 1);
    setAccessibleName(text);
}

LineRow::LineRow(const QString &ledger, const QString &group, double debit, double credit, std::function<void()> onTap,
    QWidget *parent)
    : PaintedControl(QAccessible::Button, parent)
    , ledger(ledger)
    , group(group)
    , debit(debit)
    , credit(credit)
{
    setTap(std::move(onTap));
}

// The height is both text lines rounded up, plus 2 * 12 - 4 = 20, which is 10 above and 10 below;
// paintEvent starts its text at the same 10. The preferred width is 2 * 110 + 160 = 380.
QSize LineRow::sizeHint() const
{
    return { 2 * amountWidth + 160, int(std::ceil(nameLook.lineBox() + groupLook.lineBox())) + 2 * rowPadding - 4 };
}

// Leaves at least 80 pixels beside the two amount columns, from which paintEvent still takes the
// side padding before drawing the name.
QSize LineRow::minimumSizeHint() const { return { 2 * amountWidth + 80, sizeHint().height() }; }

// Mirrors what is painted: a side that is zero is left out of the spoken text just as its column
// stays blank.
QString LineRow::spokenName() const
{
    QString words = ledger + u", "_s + group;
    if (debit > 0)
        words += u", Dr "_s + AccWordsX::amt(ctx(), debit);
    if (credit > 0)
        words += u", Cr "_s + AccWordsX::amt(ctx(), credit);
    return words;
}

void LineRow::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), c.line);
    QPainterPath shape;
    shape.addRect(rect());
    paintFeedback(painter, shape, c.accentWash);
    const qreal top = rowPadding - 2;
    // The name and group share the space left of the amounts: at width 500 this is 500 - 24 - 220
    // = 256, so text starting at 12 ends at 268, where the debit column begins.
    const qreal nameWidth = width() - 2 * rowPadding - 2 * amountWidth;
    drawTextLine(painter, QRectF(rowPadding, top, nameWidth, nameLook.lineBox()), nameLook, ledger, c.ink);
    drawTextLine(painter, QRectF(rowPadding, top + nameLook.lineBox(), nameWidth, groupLook.lineBox()), groupLook, group, c.muted);
    const QRectF line(0, top, 0, nameLook.lineBox());
    if (debit > 0)
        drawTextLine(painter, QRectF(width() - rowPadding - 2 * amountWidth, top, amountWidth, line.height()), amountLook,
            AccWordsX::amt(ctx(), debit), c.ink, Qt::AlignRight);
    if (credit > 0)
        drawTextLine(painter, QRectF(width() - rowPadding - amountWidth, top, amountWidth, line.height()), amountLook,
            AccWordsX::amt(ctx(), credit), c.ink, Qt::AlignRight);
}

bool linesBalance(const QList<VLine> &lines)
{
    qint64 debit = 0;
    qint64 credit = 0;
    for (const VLine &line : lines) {
        debit += line.debitPaise();
        credit += line.creditPaise();
    }
    return debit == credit;
}

// The callback is copied into every row and called without a check, so it must hold a callable.
// Later changes to the books or lines do not reach the table, as names, amounts and sums are fixed
// here.
LinesTable::LinesTable(const Ctx &ctx, const AccBooks &books, const QList<VLine> &lines,
    std::function<void(const QString &)> openLedger, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"lines-table"_s);
    // The one pixel margins keep the rows from covering the border that this widget paints beneath
    // its children.
    QVBoxLayout *column = columnOf(this, 0, { 1, 1, 1, 1 });
    column->addWidget(new LinesHead(ctx));
    qint64 debit = 0;
    qint64 credit = 0;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const VLine &line = lines[at];
        // A line may name a ledger that the books do not hold; it then shows a dash and an empty
        // group id is looked up, while its amounts still count in the sums.
        const AccLedger *ledger = books.ledger(line.ledgerId);
        const QString name = ledger ? ledger->nameIn(AccWordsX::lang(ctx)) : u"—"_s;
        const QString group = AccWordsX::groupName(ctx, books, ledger ? ledger->group : QString());
        // The id is captured by copy because the row outlives the loop's reference into the
        // caller's list.
        auto *row = new LineRow(name, group, line.debit, line.credit, [openLedger, id = line.ledgerId] { openLedger(id); });
        row->setObjectName(u"line-"_s + QString::number(at));
        column->addWidget(row);
        debit += line.debitPaise();
        credit += line.creditPaise();
    }
    // The same rule as linesBalance: a debit of 50000 paise against credits of 30000 and 20000 is
    // even.
    even = debit == credit;
    column->addWidget(new LinesTotal(ctx, even, debit, credit));
}

void LinesTable::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one pixel pen is centred on its path, so the half pixel inset puts the stroke exactly on
    // the outermost pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, radius, radius);
    painter.setClipPath(outline);
    painter.fillRect(rect(), c.surface);
    // Clipping ends before the outline is drawn; otherwise the outer half of the stroke would be
    // cut away.
    painter.setClipping(false);
    painter.setPen(QPen(c.line, 1));
    painter.drawPath(outline);
}
