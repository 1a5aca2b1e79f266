/*
 * Builds the small widgets that the booking detail is assembled from, taking colours from the
 * theme when they are painted. The free functions return widgets without a parent, so the caller
 * must put them in a layout or otherwise own them. Titled sections reuse the section head and hand
 * back their column, to which the caller adds the blocks.
 */
#include "detail_kit.h"

#include "core/widgets/controls/create_button.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const TextLook detailButtonLabel { .size = 14, .weight = 600 };
const TextLook lockLook { .size = 12.5 };
const TextLook roomChipLook { .size = 13, .weight = 500 };
const TextLook roomChipBoldLook { .size = 14, .weight = 700 };

ButtonStyle detailButtonStyle(DetailButtonLook look)
{
    return { .radius = 12,
        .padding = { 14, 0, 14, 0 },
        .minimum = { 44, DetailButton::height },
        .label = detailButtonLabel,
        .colors = [look](const TolloraColors &c) {
            // Both filled looks use this fixed dark ink rather than the theme's ink, so their
            // labels keep one colour whatever the theme.
            const QColor darkInk = QColor::fromRgba(CreateButton::amberInk);
            switch (look) {
            case DetailButtonLook::amber:
                return ButtonColors { QColor::fromRgba(CreateButton::amber), Qt::transparent, darkInk, c.barHover };
            case DetailButtonLook::accent:
                return ButtonColors { c.accent, Qt::transparent, darkInk, c.barHover };
            case DetailButtonLook::outlined:
                // Leaves the switch for the surface-coloured return below, which also covers any
                // look added without its own case.
                break;
            }
            return ButtonColors { c.surface, c.line, c.ink, c.barHover };
        } };
}

} // namespace

QWidget *sectionHead(const QString &label, QWidget *trailing)
{
    auto *head = new QWidget;
    QHBoxLayout *row = rowOf(head, 8);
    // The stretch of 1 gives the label all spare width, which pushes a trailing control to the end
    // of the row.
    row->addWidget(new SectionLabel(label, { 0, 6, 0, 2 }), 1, Qt::AlignVCenter);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    return head;
}

DetailBox::DetailBox(QWidget *content, Look look, QWidget *parent)
    : QWidget(parent)
    , look(std::move(look))
{
    // The parameter hides the member of the same name and has already been moved from, so the
    // padding must be read through this->look.
    columnOf(this, 0, this->look.padding)->addWidget(content);
}

void DetailBox::paintEvent(QPaintEvent *)
{
    // Colours are looked up at each paint, so a repaint after a theme change picks up the new ones
    // without rebuilding the box.
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(look.fill.in(c));
    if (look.border)
        painter.setPen(QPen(look.border->in(c), 1));
    else
        painter.setPen(Qt::NoPen);
    // The half-pixel inset keeps the one-pixel pen inside the widget: in a box 100 wide the
    // outline runs from 0.5 to 99.5, so its stroke covers 0 to 100 and no edge is clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), look.radius, look.radius);
}

DetailButton::DetailButton(const QString &label, const QString &icon, std::function<void()> onTap,
    DetailButtonLook look, const QString &key, QWidget *parent)
    : PaintedButton(label, icon, std::move(onTap), detailButtonStyle(look), parent)
{
    // Without a key the object name is left as the base class set it.
    if (!key.isEmpty())
        setObjectName(key);
}

QWidget *roomChip(const QString &number, int minimumWidth, bool bold)
{
    auto *chip = new DetailBox(new TextBlock(number, bold ? roomChipBoldLook : roomChipLook, &TolloraColors::ink, Qt::AlignHCenter),
        { .fill = &TolloraColors::surface, .radius = 9, .padding = { 8, 4, 8, 4 } });
    chip->setObjectName(QStringLiteral("room-chip-") + number);
    chip->setMinimumWidth(minimumWidth);
    // Maximum stops a layout from stretching the chip beyond its size hint, while the minimum
    // width still gives short numbers a chip as wide as their neighbours'.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

QWidget *lockLine(const QString &text)
{
    auto *line = new QWidget;
    QHBoxLayout *row = rowOf(line, 6);
    // Aligned to the top so the lock stays beside the first line when the text wraps.
    row->addWidget(new GlyphView(QStringLiteral("lock"), 16, &TolloraColors::muted), 0, Qt::AlignTop);
    row->addWidget(new TextBlock(text, lockLook, &TolloraColors::muted), 1);
    return line;
}

DetailSection titledSection(const QString &key, const QString &label, int gap, QWidget *trailing)
{
    auto *section = new QWidget;
    section->setObjectName(key);
    QVBoxLayout *column = columnOf(section, gap);
    column->addWidget(sectionHead(label, trailing));
    return { section, column };
}

QWidget *wrapping(WrapRow *&row, int gap, bool toEnd)
{
    auto *holder = new QWidget;
    // The caller's pointer is set here because items are added to the row, while the holder is
    // what goes into the parent layout.
    row = new WrapRow(toEnd ? WrapRow::Align::End : WrapRow::Align::Start, gap, holder);
    row->setContentsMargins(0, 0, 0, 0);
    return holder;
}
