/*
 * Two boxes for forms, a note and a warning, share one rounded fill and paint their own
 * background, while child labels draw the words. The note also paints its icon into a margin kept
 * free for it and, on each resize, picks whether its action stands beside the text or under it.
 * The warning can change its text in place and wraps its actions in a row.
 */
#include "notes.h"

#include "core/theme/ctx.h"
#include "core/theme/icon.h"
#include "core/widgets/wrap_row.h"
#include "kit_text.h"

#include <QBoxLayout>
#include <QPainter>

namespace {
constexpr qreal radius = 12;
constexpr int iconSize = 18;
constexpr int gap = 10;
constexpr qreal textSize = 13.5;

} // namespace

void fillNoteBox(QWidget *box, const QColor &color)
{
    QPainter painter(box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(box->rect()), radius, radius);
}

InfoNote::InfoNote(const QString &text, QWidget *action, const QString &icon, QWidget *parent)
    : QWidget(parent)
    , icon(icon)
    , label(new KitLabel(text, textSize, QFont::Normal, &TolloraColors::ink))
    , action(action)
    , layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    // 12 + 18 + 10 = 40 pixels stay free on the left, where paintEvent draws the icon, which is no
    // item of the layout.
    layout->setContentsMargins(padding + iconSize + gap, padding, padding, padding);
    layout->setSpacing(gap);
    // The text starts at the top, level with the icon, however tall the action beside it.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label, 1);
    if (action)
        layout->addWidget(action, 0, Qt::AlignTop);
}

void InfoNote::arrange()
{
    if (!action)
        return;
    // The icon's column counts as inside width: a note 444 wide has 444 - 24 = 420 and puts the
    // action beside the text, one 443 wide puts it under.
    const bool wanted = width() - 2 * padding >= actionBesideFrom;
    // The flag starts true, matching the direction set in the constructor, so the layout is
    // touched only when a resize crosses the limit.
    if (wanted == beside)
        return;
    beside = wanted;
    layout->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    layout->setAlignment(action, beside ? Qt::AlignTop : Qt::AlignRight);
}

void InfoNote::resizeEvent(QResizeEvent *) { arrange(); }

void InfoNote::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    // The fill ends its own painter before it returns, since two painters cannot be active on one
    // widget at once.
    fillNoteBox(this, c.blueSoft);
    QPainter painter(this);
    Icon::paint(painter, QRectF(padding, padding, iconSize, iconSize), icon, c.blueInk, iconSize);
}

DangerBox::DangerBox(const QString &text, const QList<QWidget *> &actions, QWidget *parent)
    : QWidget(parent)
    , label(new KitLabel(text, textSize, QFont::Medium, &TolloraColors::danger))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    column->addWidget(label);
    if (!actions.isEmpty()) {
        auto *row = new WrapRow(WrapRow::Align::Start, 8);
        for (QWidget *action : actions)
            row->addWidget(action);
        column->addLayout(row);
    }
}

QString DangerBox::text() const { return label->text(); }

void DangerBox::setText(const QString &text) { label->setText(text); }

void DangerBox::paintEvent(QPaintEvent *) { fillNoteBox(this, Ctx::of(this).colors.dangerSoft); }
