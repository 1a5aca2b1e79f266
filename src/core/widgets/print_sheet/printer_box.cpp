/*
 * Lays out an icon tile, two text lines and any actions in one row, on a bordered rounded box.
 * PrinterBoxLook carries pointers to members of TolloraColors rather than colours, so the box and
 * tile backgrounds are looked up in the current context at each paint. rollLook() and paperLook()
 * supply the ready-made pairs.
 */
#include "printer_box.h"

#include "core/theme/ctx.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/text_block.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int boxPad = 12;
constexpr qreal boxRadius = 12;
const TextLook boxTitleLook { .size = 14, .weight = QFont::Bold };
const TextLook boxLineLook { .size = 12 };

class IconTile final : public QWidget {
public:
    explicit IconTile(const PrinterBoxLook &look)
        : look(look)
    {
        setFixedSize(PrinterBox::tileSize, PrinterBox::tileSize);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new GlyphView(look.icon, 22, look.ink), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        // look.soft is read first and then applied to the colour set, since the dot binds tighter
        // than `.*`.
        painter.fillPath(shape, Ctx::of(this).colors.*look.soft);
    }

private:
    PrinterBoxLook look;
};

} // namespace

// The order follows the struct: icon, then the glyph's colour, then the tile's background.
PrinterBoxLook rollLook(const QString &icon) { return { icon, &TolloraColors::orangeInk, &TolloraColors::orangeSoft }; }
PrinterBoxLook paperLook(const QString &icon) { return { icon, &TolloraColors::blueInk, &TolloraColors::blueSoft }; }

PrinterBox::PrinterBox(
    const PrinterBoxLook &look, const QString &title, const QString &line, QList<QWidget *> actions, QWidget *parent)
    : QWidget(parent)
    , titleBlock(new TextBlock(title, boxTitleLook, &TolloraColors::ink))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(boxPad, boxPad, boxPad, boxPad);
    row->setSpacing(boxPad);
    row->addWidget(new IconTile(look), 0, Qt::AlignVCenter);
    // Has no parent yet; its text blocks become children of the box when addLayout() below takes
    // it in.
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(titleBlock);
    lines->addWidget(new TextBlock(line, boxLineLook, &TolloraColors::muted));
    // The stretch of 1 gives the text the spare width, which pushes the actions to the right edge;
    // the tile and the actions have none.
    row->addLayout(lines, 1);
    for (QWidget *action : actions)
        row->addWidget(action, 0, Qt::AlignVCenter);
}

QString PrinterBox::title() const { return titleBlock->text(); }

void PrinterBox::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Inset by half the 1 wide pen, so the border lies within the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), boxRadius, boxRadius);
    painter.fillPath(shape, c.surface);
    painter.setPen(QPen(c.line, 1));
    painter.drawPath(shape);
}
