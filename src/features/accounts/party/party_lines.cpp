// The tinted lines of the party panels and the preview of the entry a change will make.

#include "party_views.h"

#include "core/format/l10n_x.h"
#include "core/format/number_format.h"
#include "core/paint/rounded_box.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"
#include "features/accounts/accounts_words.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

// How one kind of line looks. Colours are kept as pointers to members of TolloraColors, not as
// colours, so one constant look serves whichever colour set is current when the line is painted.
struct PartyLineLook {
    QColor TolloraColors::*background;
    // None draws no border.
    QColor TolloraColors::*border;
    QColor TolloraColors::*ink;
    // May be null only in a look without an icon, because painting follows this pointer whenever
    // `icon` is filled.
    QColor TolloraColors::*iconInk;
    // Empty draws no icon.
    QString icon;
    TextLook text;
    // A bar of this width down the left edge, in the primary colour.
    qreal bar = 0;
};

namespace {

constexpr qreal lineRadius = 10;
constexpr int lineIcon = 18;
constexpr int lineAcross = 12;
constexpr int lineDown = 9;

const PartyLineLook infoLook { .background = &TolloraColors::blueSoft, .border = nullptr, .ink = &TolloraColors::ink,
    .iconInk = &TolloraColors::blueInk, .icon = u"info_outline"_s, .text = { .size = 13, .lineHeight = 1.4 } };
const PartyLineLook warnLook { .background = &TolloraColors::accentSoft, .border = &TolloraColors::accent,
    .ink = &TolloraColors::accentInk, .iconInk = nullptr, .icon = {}, .text = { .size = 13.5, .lineHeight = 1.4 } };
const PartyLineLook errorLook { .background = &TolloraColors::dangerSoft, .border = nullptr,
    .ink = &TolloraColors::danger, .iconInk = &TolloraColors::danger, .icon = u"error_outline"_s,
    .text = { .size = 13, .weight = QFont::Medium, .lineHeight = 1.4 } };
const PartyLineLook historyLook { .background = &TolloraColors::fill, .border = nullptr, .ink = &TolloraColors::muted,
    .iconInk = nullptr, .icon = {}, .text = { .size = 12.5, .lineHeight = 1.4 }, .bar = 3 };

} // namespace

// The text block is a child in a layout, while background, bar and icon are painted by the line
// itself. The left margin is what keeps the words clear of them.
PartyLine::PartyLine(const PartyLineLook &look, const QString &text, QWidget *parent)
    : QWidget(parent)
    , look(look)
{
    auto *column = new QVBoxLayout(this);
    // The information look has an icon and no bar: 12 + 0 + 18 + 8 = 38. The history look has a
    // bar of 3 and no icon: 12 + 3 = 15. A fraction in the bar's width is cut off.
    const int left = lineAcross + int(look.bar) + (look.icon.isEmpty() ? 0 : lineIcon + 8);
    column->setContentsMargins(left, lineDown, lineAcross, lineDown);
    words = new TextBlock(text, look.text, look.ink);
    column->addWidget(words);
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QString PartyLine::text() const { return words->text(); }

// The shown words and the spoken name change together; setting the text block alone would leave a
// screen reader with the old text.
void PartyLine::setText(const QString &text)
{
    words->setText(text);
    setAccessibleName(text);
}

void PartyLine::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A look without a border passes a width of 0 and a transparent colour, so the null pointer is
    // not followed.
    Paint::drawRoundedBox(painter, box, lineRadius, c.*look.background,
        look.border ? c.*look.border : QColor(Qt::transparent), look.border ? 1 : 0);
    if (look.bar > 0) {
        // The bar is a plain rectangle, so it is clipped to the rounded shape to keep its left
        // corners from sticking out. The restore lifts the clip again before the icon is drawn.
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), lineRadius, lineRadius);
        painter.setClipPath(clip);
        painter.fillRect(QRectF(0, 0, look.bar, height()), c.primary);
        painter.restore();
    }
    // The icon covers 12 to 30 across, which leaves the 8 of the left margin between it and the
    // words at 38.
    if (!look.icon.isEmpty())
        Icon::paint(painter, QRectF(lineAcross, lineDown + 1, lineIcon, lineIcon), look.icon, c.*look.iconInk, lineIcon);
}

InfoLine::InfoLine(const QString &text, QWidget *parent)
    : PartyLine(infoLook, text, parent)
{ }

WarnLine::WarnLine(const QString &text, QWidget *parent)
    : PartyLine(warnLook, text, parent)
{ }

ErrorLine::ErrorLine(const QString &text, QWidget *parent)
    : PartyLine(errorLook, text, parent)
{ }

// The base first gets the bare sentence; word() then puts the heading before it. `said` keeps the
// sentence without the heading, so wording it again does not stack a second one.
HistoryPreview::HistoryPreview(const QString &sentence, QWidget *parent)
    : PartyLine(historyLook, sentence, parent)
    , said(sentence)
{
    word();
}

void HistoryPreview::setSentence(const QString &sentence)
{
    said = sentence;
    word();
}

void HistoryPreview::showEvent(QShowEvent *event)
{
    // Made before its panel stood in the window, it learns the window's language here.
    word();
    PartyLine::showEvent(event);
}

// Builds the full line from `said` in the current language: "Joined" becomes "History: Joined" in
// English. It runs on construction, on a new sentence and on each show, and leaves the text block
// alone when nothing changed.
void HistoryPreview::word()
{
    const QString words = tr2(Ctx::forMeasuring(this), u"History"_s, u"ইতিহাস"_s) + u": "_s + said;
    if (words != text())
        setText(words);
}

namespace {

constexpr int willAcross = 14;
constexpr int willDown = 12;
constexpr int sideColumn = 34;
constexpr int rowGap = 6;
constexpr qreal willRadius = 12;
const TextLook willTitleLook { .size = 11.5, .weight = QFont::Bold, .letterSpacing = 0.8 };
const TextLook willSubLook { .size = 12 };
const TextLook willSideLook { .size = 13, .weight = QFont::Bold };
const TextLook willLedgerLook { .size = 13.5, .lineHeight = 1.3 };
const TextLook willAmountLook { .size = 13.5, .weight = QFont::DemiBold, .tabular = true };
const TextLook willEqualLook { .size = 12.5, .weight = QFont::DemiBold };
const TextLook willNoteLook { .size = 13.5, .lineHeight = 1.4 };

// The standard title stands in only when none was given; a title given as an empty string stays
// empty. Upper case alters Latin letters, while Bangla has no case and stays as it is.
QString willTitle(const Ctx &ctx, const EntryWillParts &parts)
{
    return parts.title.value_or(tr2(ctx, u"The entry it will make"_s, u"যে এন্ট্রি হবে"_s)).toUpper();
}

QString equalWords(const Ctx &ctx)
{
    return u"✓ "_s + tr2(ctx, u"Debit and credit are equal"_s, u"ডেবিট আর ক্রেডিট সমান"_s);
}

// What one line leaves for its ledger text at a width, and where its amount goes.
struct WillRowShape {
    // True when debit and credit amounts have a column each, false when the amount simply follows
    // the text at the right edge.
    bool columns = false;
    qreal textWidth = 0;
};

// Both the height and the painting take their measure from here, so text wraps alike in the two.
// At a width of 560 there is 560 - 28 - 34 = 498 for text and amounts. Wide enough, two amount
// columns come off that; otherwise the line's own amount and a gap of 10. The result can fall very
// low or below zero, so callers raise it to at least 40.
WillRowShape rowShape(const Ctx &ctx, const EntryWillLine &line, int width)
{
    const qreal inside = width - 2 * willAcross - sideColumn;
    if (width >= EntryWill::twoColumnsFrom)
        return { true, inside - 2 * EntryWill::amountColumn };
    return { false, inside - willAmountLook.width(EntryWill::amountText(ctx, line.amount)) - 10 };
}

} // namespace

EntryWill::EntryWill(EntryWillParts parts, QWidget *parent)
    : QWidget(parent)
    , shown(std::move(parts))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(willTitle(Ctx::forMeasuring(this), shown));
}

// The sign is dropped because the side is told by the line's `debit` flag, through the Dr or Cr
// mark and the column.
QString EntryWill::amountText(const Ctx &ctx, double amount)
{
    return AccWordsX::amt(ctx, std::abs(amount));
}

// Each amount is turned into whole paise before adding, so the sum gathers no floating-point
// error. Signs are dropped as in amountText, and credit lines add 0.
qint64 EntryWill::debitPaise() const
{
    qint64 sum = 0;
    for (const EntryWillLine &line : shown.lines)
        sum += line.debit ? std::llabs(paiseOf(line.amount)) : 0;
    return sum;
}

qint64 EntryWill::creditPaise() const
{
    qint64 sum = 0;
    for (const EntryWillLine &line : shown.lines)
        sum += line.debit ? 0 : std::llabs(paiseOf(line.amount));
    return sum;
}

// Adds up the same steps as paintEvent: heading, lines, the words on equality, then the note. A
// gap or look changed in one must be changed in the other, or the last text is cut off or leaves a
// hole.
int EntryWill::heightForWidth(int width) const
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    qreal y = willDown + std::max(willTitleLook.lineBox(), willSubLook.lineBox()) + 8;
    for (const EntryWillLine &line : shown.lines) {
        const WillRowShape shape = rowShape(ctx, line, width);
        // A line is as tall as its wrapped ledger text, but at least as tall as its amount, so a
        // short name does not squeeze the figure.
        y += std::max(willLedgerLook.paragraphHeight(line.ledger, std::max<qreal>(shape.textWidth, 40)),
                 willAmountLook.lineBox())
            + rowGap;
    }
    y += 2 + willEqualLook.lineBox();
    if (!shown.note.isEmpty())
        y += 8 + willNoteLook.paragraphHeight(shown.note, width - 2 * willAcross);
    // Rounded up, since a lost fraction of a pixel could cut into the bottom.
    return int(std::ceil(y + willDown));
}

QSize EntryWill::sizeHint() const { return { 560, heightForWidth(560) }; }

// Walks down the box with `y` as the top of the next piece. The advances are those of
// heightForWidth, which reserved the room.
void EntryWill::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const TolloraColors &c = ctx.colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint::drawRoundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), willRadius, c.fill, c.line, 1);
    const qreal inside = width() - 2 * willAcross;
    qreal y = willDown;
    const qreal headLine = std::max(willTitleLook.lineBox(), willSubLook.lineBox());
    const QString title = willTitle(ctx, shown);
    const qreal titleWidth = willTitleLook.width(title);
    drawTextLine(painter, QRectF(willAcross, y, titleWidth + 1, headLine), willTitleLook, title, c.muted);
    // The subtitle starts 10 after the title's measured end and gets what is left of the line, so
    // a longer title leaves it less.
    drawTextLine(painter, QRectF(willAcross + titleWidth + 10, y, inside - titleWidth - 10, headLine), willSubLook,
        shown.subtitle, c.muted);
    y += headLine + 8;
    for (const EntryWillLine &line : shown.lines) {
        const WillRowShape shape = rowShape(ctx, line, width());
        const qreal textWidth = std::max<qreal>(shape.textWidth, 40);
        const qreal tall
            = std::max(willLedgerLook.paragraphHeight(line.ledger, textWidth), willAmountLook.lineBox());
        drawTextLine(painter, QRectF(willAcross, y, sideColumn, willSideLook.lineBox()), willSideLook,
            line.debit ? u"Dr"_s : u"Cr"_s, line.debit ? c.ink : c.muted);
        const qreal textLeft = willAcross + sideColumn;
        drawParagraph(painter, QRectF(textLeft, y, textWidth, tall), willLedgerLook, line.ledger, c.ink);
        const QString amount = amountText(ctx, line.amount);
        QRectF amountBox;
        // The credit column ends at the right padding and the debit column stands just left of it.
        // At a width of 560 with columns of 100, credit starts at 446 and debit at 346, which is
        // also where the ledger text ends: 48 + 298.
        if (shape.columns) {
            const qreal creditLeft = width() - willAcross - amountColumn;
            amountBox = QRectF(line.debit ? creditLeft - amountColumn : creditLeft, y, amountColumn, willAmountLook.lineBox());
        } else {
            // The amount gets everything from the text's end to the right padding. At a width of
            // 300 with an amount 70 wide, the text takes 158 from 48, and the box runs from 206 to
            // 286.
            amountBox = QRectF(textLeft + textWidth, y, inside - sideColumn - textWidth, willAmountLook.lineBox());
        }
        drawTextLine(painter, amountBox, willAmountLook, amount, c.ink, Qt::AlignRight);
        y += tall + rowGap;
    }
    y += 2;
    drawTextLine(painter, QRectF(willAcross, y, inside, willEqualLook.lineBox()), willEqualLook, equalWords(ctx), c.ok);
    y += willEqualLook.lineBox();
    // The gap of 8 belongs to the note, so a preview without one ends right after the words on
    // equality and the padding.
    if (!shown.note.isEmpty()) {
        y += 8;
        drawParagraph(painter, QRectF(willAcross, y, inside, height() - y), willNoteLook, shown.note, c.ink);
    }
}
