/*
 * Four rows for panels, painted by hand in the colours of the current context: a heading with an
 * icon tile, a label with an amount, a bar for a sum due, and a bordered strip with an optional
 * action. Words that may wrap are child labels placed by layouts; the rest is drawn in paintEvent
 * from fields set at construction. DueBar and WarnStrip also need the context outside painting,
 * for an accessible name and a shadow's reach, so both wait in event() for contextArrived before
 * they read it.
 */
#include "desk_rows.h"

#include "core/format/l10n_x.h"
#include "core/paint/box_shadow.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/accessible_role.h"
#include "core/widgets/controls/paint_beyond.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
constexpr qreal tileSide = 26;
constexpr qreal warnRadius = 18;
constexpr qreal warnBorder = 1.5;
constexpr int warnIcon = 20;
const TextLook headLook { .size = 12, .weight = QFont::Bold, .letterSpacing = 0.9 };
const TextLook dueAmount { .size = 20, .weight = QFont::Bold };
const TextLook dueLabel { .size = 14.5, .weight = QFont::DemiBold };
// The strip's words ask for the width of their one line, so the action moves under them only when
// that does not fit.
class WarnWords final : public KitLabel {
public:
    explicit WarnWords(const QString &text)
        : KitLabel(text, 14, QFont::Normal, &TolloraColors::ink)
    {
        setTextFormat(Qt::RichText);
    }

    // Lays the text out in a throwaway document with the label's own font. The ideal width is
    // rounded up, since a width cut down to a whole number could be a fraction short and wrap the
    // last word: 181.2 becomes 182. The height is then the label's own for that width.
    QSize sizeHint() const override
    {
        QTextDocument line;
        line.setDefaultFont(font());
        // A document has a margin of its own by default, which would be counted into the width.
        line.setDocumentMargin(0);
        line.setHtml(text());
        const int width = int(std::ceil(line.idealWidth()));
        return { width, heightForWidth(width) };
    }
};

} // namespace

StepHead::StepHead(const QString &icon, const QString &label, QWidget *parent)
    : QWidget(parent)
    , icon(icon)
    , label(label)
{
    // The row is exactly as high as the tile, which is painted from the top left corner.
    // sizeHint() repeats this 26 as a literal, so the two change together.
    setFixedHeight(int(tileSide));
    setAccessibleRole(this, QAccessible::Heading);
    // Keeps the label as it was given; only the drawn text is in capitals.
    setAccessibleName(label);
}

void StepHead::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ctx.colors.blueSoft);
    const QRectF tile(0, 0, tileSide, tileSide);
    painter.drawRoundedRect(tile, 8, 8);
    Icon::paint(painter, tile, icon, ctx.colors.blueInk, 16);
    // The text starts at 36: the tile's 26 and a gap of 10. Capitals are made by English rules
    // whatever the system's locale, as some locales map letters such as "i" differently.
    drawTextLine(painter, QRectF(tileSide + 10, 0, width() - tileSide - 10, height()), headLook,
        QLocale(QLocale::English).toUpper(label), ctx.colors.muted);
}

MoneyLine::MoneyLine(const QString &label, const QString &note, const QString &amount, bool rule, QWidget *parent)
    : QWidget(parent)
    , rule(rule)
{
    auto *row = new QHBoxLayout(this);
    // With a rule the words start 10 down instead of 4, to stand clear of the line painted at the
    // top edge.
    row->setContentsMargins(0, rule ? 10 : 4, 0, 4);
    auto *words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(new KitLabel(label, 14, QFont::DemiBold, &TolloraColors::ink));
    // An empty note adds no label, so it takes no height.
    if (!note.isEmpty())
        words->addWidget(new KitLabel(note, 12, QFont::Normal, &TolloraColors::muted));
    row->addLayout(words, 1);
    auto *figure = new KitLabel(amount, 14, QFont::Bold, &TolloraColors::ink);
    // The amount stays on one line; the words' column has the stretch and gives way instead.
    figure->setWordWrap(false);
    row->addWidget(figure, 0, Qt::AlignTop);
}

void MoneyLine::paintEvent(QPaintEvent *)
{
    if (rule)
        QPainter(this).fillRect(QRect(0, 0, width(), 1), Ctx::of(this).colors.line);
}

DueBar::DueBar(double due, const QString &label, QWidget *parent)
    : QWidget(parent)
    , due(due)
    , label(label)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
}

bool DueBar::event(QEvent *event)
{
    // Heard as it reads, in the language it is drawn in: known once the bar stands under a root.
    if (contextArrived(this, event))
        setAccessibleName(leftText() + u" "_s + amountText());
    return QWidget::event(event);
}

// Being paid in full wins over the caller's label, which shows only while something is due; an
// empty label falls back to the plain word for due.
QString DueBar::leftText() const
{
    const Ctx &ctx = Ctx::of(this);
    if (paidInFull())
        return tr2(ctx, u"Paid in full"_s, u"পুরো টাকা জমা"_s);
    return label.isEmpty() ? tr2(ctx, u"Due"_s, u"বাকি"_s) : label;
}

// An overpayment reads as nothing due: with `due` at -50 the amount shown is that of 0, not a
// negative sum.
QString DueBar::amountText() const { return L10nX::money(Ctx::of(this), paidInFull() ? 0 : due); }

void DueBar::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paidInFull() ? c.okSoft : c.accentSoft);
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
    const QRectF inner = QRectF(rect()).adjusted(16, 0, -16, 0);
    const QString amount = amountText();
    const qreal amountWidth = dueAmount.width(amount);
    const QColor ink = paidInFull() ? c.ok : c.accentInk;
    // The amount is measured first and the words get what is left of the line. In a bar 300 wide
    // the inside is 268; an amount 80 wide and the gap of 12 leave 176 for the words.
    drawTextLine(painter, inner.adjusted(0, 0, -amountWidth - 12, 0), dueLabel, leftText(), ink);
    drawTextLine(painter, inner, dueAmount, amount, ink, Qt::AlignRight);
}

WarnStrip::WarnStrip(const QString &text, const QString &icon, QWidget *action, QWidget *parent)
    : QWidget(parent)
    , icon(icon)
    , words(new WarnWords(text))
    , shadow(new PaintBeyond(this, {}, [this](QPainter &painter, const QRectF &box) {
        // Runs when the shadow is painted, so it takes the colours in force then. Until event()
        // sets the reach, the shadow has none.
        for (const Paint::BoxShadow &each : Ctx::of(this).colors.cardShadow)
            Paint::paintBoxShadow(painter, box, warnRadius, each);
    }))
{
    // The words, then the action beside them when there is room, else under them.
    auto *row = new WrapRow(WrapRow::Align::Start, 12, this);
    // The left margin of 46 keeps a column free for the icon: 16 to its left, its 20, and a gap of
    // 10. paintEvent places the icon by the same 16 and warnIcon.
    row->setContentsMargins(16 + warnIcon + 10, 14, 16, 14);
    row->addWidget(words);
    if (action)
        row->addWidget(action);
}

bool WarnStrip::event(QEvent *event)
{
    // The shadow's reach comes from the colour set: known once the strip stands under a root.
    if (contextArrived(this, event))
        shadow->setReach(TolloraCard::shadowReach(Ctx::of(this).colors));
    return QWidget::event(event);
}

void WarnStrip::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so the box is drawn in by half the border, 0.75, to keep
    // the outer half from being cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(warnBorder / 2, warnBorder / 2, -warnBorder / 2, -warnBorder / 2);
    painter.setPen(QPen(c.accent, warnBorder));
    painter.setBrush(c.surface);
    // Read at each painting, because the layout may have moved the words. With their centre at 24
    // the icon runs from 14 to 34.
    painter.drawRoundedRect(box, warnRadius, warnRadius);
    // Beside the words' first line block, however the action wrapped.
    const qreal middle = words->geometry().center().y();
    Icon::paint(painter, QRectF(16, middle - warnIcon / 2.0, warnIcon, warnIcon), icon, c.accentInk, warnIcon);
}
