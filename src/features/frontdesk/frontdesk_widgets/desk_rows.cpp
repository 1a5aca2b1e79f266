/*
 * Holds rows for the desk's panels that combine text with a little painting of their own. Two of
 * them paint everything in paintEvent, while the money line and the warning strip leave their text
 * to labels in a layout and paint only the rule, box or icon around it. Where a row does both, the
 * layout's margins reserve the place that paintEvent draws into, so the two must change together.
 * Colours used in painting are read from Ctx at each paint, not stored.
 */
#include "desk_rows.h"

#include "core/format/l10n_x.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "features/setup/setup_widgets/kit_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr qreal tileSide = 26;
constexpr qreal warnRadius = 18;
constexpr qreal warnBorder = 1.5;
constexpr int warnIcon = 20;
const TextLook headLook { .size = 12, .weight = QFont::Bold, .letterSpacing = 0.9 };
const TextLook dueAmount { .size = 20, .weight = QFont::Bold };
const TextLook dueLabel { .size = 14.5, .weight = QFont::DemiBold };
} // namespace

StepHead::StepHead(const QString &icon, const QString &label, QWidget *parent)
    : QWidget(parent)
    , icon(icon)
    , label(label)
{
    setFixedHeight(int(tileSide));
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
    // The label starts at 36, after the tile's 26 and a gap of 10. Upper case follows English
    // rules whatever the system's language, since Turkish rules, for one, would turn "i" into a
    // dotted capital.
    drawTextLine(painter, QRectF(tileSide + 10, 0, width() - tileSide - 10, height()), headLook,
        QLocale(QLocale::English).toUpper(label), ctx.colors.muted);
}

MoneyLine::MoneyLine(const QString &label, const QString &note, const QString &amount, bool rule, QWidget *parent)
    : QWidget(parent)
    , rule(rule)
{
    auto *row = new QHBoxLayout(this);
    // The larger top margin leaves 9 pixels clear between the words and the one-pixel rule painted
    // along the top edge.
    row->setContentsMargins(0, rule ? 10 : 4, 0, 4);
    auto *words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(new KitLabel(label, 14, QFont::DemiBold, &TolloraColors::ink));
    if (!note.isEmpty())
        words->addWidget(new KitLabel(note, 12, QFont::Normal, &TolloraColors::muted));
    row->addLayout(words, 1);
    auto *figure = new KitLabel(amount, 14, QFont::Bold, &TolloraColors::ink);
    figure->setWordWrap(false);
    // Aligned to the top, so the amount stays level with the label when a note makes the words
    // taller.
    row->addWidget(figure, 0, Qt::AlignTop);
}

void MoneyLine::paintEvent(QPaintEvent *)
{
    // The temporary painter ends with this statement, before paintEvent returns, as a widget's
    // painter must.
    if (rule)
        QPainter(this).fillRect(QRect(0, 0, width(), 1), Ctx::of(this).colors.line);
}

DueBar::DueBar(double due, const QString &label, QWidget *parent)
    : QWidget(parent)
    , due(due)
    , label(label)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The caller's label replaces only the word for an open amount; once paidInFull() holds it is
// ignored.
QString DueBar::leftText() const
{
    const Ctx &ctx = Ctx::of(this);
    if (paidInFull())
        return tr2(ctx, u"Paid in full"_s, u"পুরো টাকা জমা"_s);
    return label.isEmpty() ? tr2(ctx, u"Due"_s, u"বাকি"_s) : label;
}

// Shows zero once paidInFull() holds, whatever `due` itself still says.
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
    // The amount is measured first so that the label stops 12 short of it. In a bar 300 wide the
    // inner box is 268, and an amount 80 wide leaves the label 176.
    const qreal amountWidth = dueAmount.width(amount);
    const QColor ink = paidInFull() ? c.ok : c.accentInk;
    drawTextLine(painter, inner.adjusted(0, 0, -amountWidth - 12, 0), dueLabel, leftText(), ink);
    drawTextLine(painter, inner, dueAmount, amount, ink, Qt::AlignRight);
}

WarnStrip::WarnStrip(const QString &text, const QString &icon, QWidget *action, QWidget *parent)
    : QWidget(parent)
    , icon(icon)
{
    auto *row = new QHBoxLayout(this);
    // The left margin comes to 46: paintEvent draws the icon from 16 to 36, and 10 more keep the
    // words off it.
    row->setContentsMargins(16 + warnIcon + 10, 14, 16, 14);
    row->setSpacing(12);
    auto *words = new KitLabel(text, 14, QFont::Normal, &TolloraColors::ink);
    // The text is read as markup, so a literal "<" or "&" has to arrive escaped.
    words->setTextFormat(Qt::RichText);
    row->addWidget(words, 1);
    if (action)
        row->addWidget(action, 0, Qt::AlignVCenter);
}

void WarnStrip::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so the box is drawn in by half the border, 0.75; otherwise
    // the outer half would be clipped at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(warnBorder / 2, warnBorder / 2, -warnBorder / 2, -warnBorder / 2);
    painter.setPen(QPen(c.accent, warnBorder));
    painter.setBrush(c.surface);
    painter.drawRoundedRect(box, warnRadius, warnRadius);
    Icon::paint(painter, QRectF(16, (height() - warnIcon) / 2.0, warnIcon, warnIcon), icon, c.accentInk, warnIcon);
}
