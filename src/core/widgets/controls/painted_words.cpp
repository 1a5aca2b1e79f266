#include "painted_words.h"

#include "core/theme/icon.h"
#include "core/widgets/controls/paragraph_item.h"

#include <QPainter>

#include <cmath>

namespace {

// The room of a fixed square, placed in what the layout gives it as QWidgetItem places a widget
// of that fixed size: centred, unless aligned to a side. Unlike a spacer it is not empty, so the
// layout's spacing stands beside it.
class GlyphItem final : public QLayoutItem {
public:
    GlyphItem(int side, Qt::Alignment align)
        : QLayoutItem(align)
        , side(side, side)
    { }

    QSize sizeHint() const override { return side; }
    QSize minimumSize() const override { return side; }
    QSize maximumSize() const override { return side; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return area; }
    void setGeometry(const QRect &room) override
    {
        const Qt::Alignment align = alignment();
        int x = room.x() + (room.width() - side.width()) / 2;
        if (align & Qt::AlignLeft)
            x = room.x();
        else if (align & Qt::AlignRight)
            x = room.right() + 1 - side.width();
        int y = room.y() + (room.height() - side.height()) / 2;
        if (align & Qt::AlignTop)
            y = room.y();
        else if (align & Qt::AlignBottom)
            y = room.bottom() + 1 - side.height();
        area = QRect(QPoint(x, y), side);
    }

private:
    QSize side;
    QRect area;
};

} // namespace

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
    words.append({ item, color });
    refreshSpokenName();
}

void PaintedWords::addIcon(QBoxLayout *into, const QString &icon, qreal size, ThemedColor color, Qt::Alignment align)
{
    auto *item = new GlyphItem(int(std::ceil(size)), align);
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
