/*
 * Stacks the given lines in a padded column and paints its own rounded background, where a null or
 * set `tint` decides both the colour and the border.
 */
#include "panel_box.h"

#include "core/theme/ctx.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr qreal boldSize = 15;
constexpr qreal mutedSize = 13;

} // namespace

PanelBox::PanelBox(const QList<QWidget *> &lines, QColor TolloraColors::*tint, QWidget *parent)
    : QWidget(parent)
    , tint(tint)
{
    QVBoxLayout *column = columnOf(this, 4, { padding, padding - 2, padding, padding - 2 });
    for (QWidget *line : lines)
        column->addWidget(line);
}

void PanelBox::paintEvent(QPaintEvent *)
{
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset keeps the 1-wide border, centred on the path, inside the widget: it
    // covers 0 to 1, not −0.5 to 0.5.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // `tint` names a member of the colours, so it is looked up in the current theme at each paint.
    painter.fillPath(shape, tint ? c.*tint : c.fill);
    if (!tint)
        painter.strokePath(shape, QPen(c.line, 1));
}

QList<QWidget *> boxLines(const QString &bold, const QString &muted)
{
    return { new KitLabel(bold, boldSize, QFont::Bold, &TolloraColors::ink),
        new KitLabel(muted, mutedSize, QFont::Normal, &TolloraColors::muted) };
}
