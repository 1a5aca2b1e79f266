/*
 * Lays out and paints the rows of a pop-up menu. A choice holds its mark and texts as child
 * widgets that let the mouse through, so hover and taps land on the row itself, which paints the
 * hover feedback and the check mark. A tap goes through PopupMenu::choose with the row's action.
 * Glyph and MenuDivider look up their colours at each paint, so neither stores one that could go
 * stale.
 */
#include "menu_rows.h"

#include "core/theme/icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/popup_menu.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

Glyph::Glyph(const QString &icon, qreal size, ThemedColor color, QWidget *parent)
    : QWidget(parent)
    , icon(icon)
    , side(size)
    , color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
}

void Glyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Icon::paint(painter, QRectF(rect()), icon, color.in(Ctx::of(this).colors), side);
}

MenuChoice::MenuChoice(MenuChoiceOptions options, QWidget *parent)
    : PaintedControl(QAccessible::MenuItem, parent)
    , title(options.title)
    , checked(options.checked)
{
    setObjectName(options.key);
    setTap([this, action = options.action] { PopupMenu::choose(this, action); });
    setMinimumHeight(options.height);
    auto *row = new QHBoxLayout(this);
    // The check mark is painted, not laid out, so the right margin keeps the texts off it: 14 + 20
    // + 12 = 46 when checked, 14 when not.
    row->setContentsMargins(side, 4, side + (checked ? int(checkSize) + leadingGap : 0), 4);
    row->setSpacing(leadingGap);
    if (options.leading) {
        options.leading->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(options.leading, 0, Qt::AlignVCenter);
    }
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *name = new TextBlock(options.title, options.titleLook, &TolloraColors::ink);
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(name);
    if (!options.subtitle.isEmpty()) {
        auto *second = new TextBlock(options.subtitle, options.subtitleLook, &TolloraColors::muted);
        second->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(second);
    }
    row->addLayout(texts, 1);
    row->setAlignment(texts, Qt::AlignVCenter);
}

QSize MenuChoice::sizeHint() const
{
    // As wide as its row unwrapped.
    QSize hint = QWidget::sizeHint();
    // The layout's hint can be lower than the row's minimum, so the larger of the two is reported.
    return { hint.width(), std::max(hint.height(), minimumHeight()) };
}

void MenuChoice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    paintFeedback(painter, shape, colors().barHover);
    if (checked) {
        // Falls in the strip the constructor's right margin left free; in a row 48 high the box
        // starts 14 from the top.
        const QRectF box(width() - side - checkSize, (height() - checkSize) / 2, checkSize, checkSize);
        Icon::paint(painter, box, u"check"_s, colors().primary, checkSize);
    }
}

MenuDivider::MenuDivider(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(height);
}

void MenuDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Whole-number division: 9 / 2 gives 4, so the line has four empty pixels above and four
    // below.
    painter.fillRect(QRectF(0, height / 2, width(), 1), Ctx::of(this).colors.line);
}

QWidget *menuHeading(QWidget *content, int minHeight, QMargins padding)
{
    auto *row = new QWidget;
    row->setMinimumHeight(minHeight);
    auto *fill = new QVBoxLayout(row);
    fill->setContentsMargins(padding);
    // The layout makes the row the parent of the content, while the row itself is returned without
    // a parent.
    fill->addWidget(content, 0, Qt::AlignVCenter);
    return row;
}
