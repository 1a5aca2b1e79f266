/*
 * Lays out and paints lines of text and icons within one widget. addWords and addIcon put plain
 * layout items into the view's box or a layout nested in it, and remember each item with its
 * colour. The layouts give the items their geometry, and paintEvent draws from it, looking colours
 * up afresh each time.
 */
#include "painted_words.h"

#include "core/theme/icon.h"
#include "core/widgets/controls/fixed_item.h"
#include "core/widgets/controls/paragraph_item.h"

#include <QPainter>

#include <cmath>

PaintedWords::PaintedWords(QBoxLayout::Direction direction, int spacing, QWidget *parent)
    : PaintedControl(QAccessible::StaticText, parent)
    , own(new QBoxLayout(direction, this))
{
    own->setContentsMargins(0, 0, 0, 0);
    own->setSpacing(spacing);
}

void PaintedWords::addWords(QBoxLayout *into, const QString &text, const TextLook &look, ThemedColor color, int stretch)
{
    auto *item = new ParagraphItem(text, look);
    into->addItem(item);
    into->setStretch(into->count() - 1, stretch);
    // The layout owns the item, so this pointer holds only while the item stays there. Append
    // before refreshing the name, which is joined from this list.
    words.append({ item, color });
    refreshSpokenName();
}

void PaintedWords::addIcon(QBoxLayout *into, const QString &icon, qreal size, ThemedColor color, Qt::Alignment align)
{
    // Rounded up so the room is never smaller than the glyph: 14.5 claims 15.
    const int side = int(std::ceil(size));
    auto *item = new FixedItem(QSize(side, side), align);
    into->addItem(item);
    glyphs.append({ item, icon, size, color });
}

QString PaintedWords::text() const
{
    QStringList spoken;
    for (const Words &each : words)
        spoken << each.item->text();
    return spoken.join(QStringLiteral(", "));
}

void PaintedWords::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = colors();
    QPainter painter(this);
    for (const Glyph &glyph : glyphs)
        Icon::paint(painter, QRectF(glyph.item->geometry()), glyph.name, glyph.color.in(c), glyph.size);
    for (const Words &each : words)
        drawParagraph(painter, QRectF(each.item->geometry()), each.item->look(), each.item->text(), each.color.in(c));
}
