/*
 * Paints the rows an exposed strip touches and describes the whole list to screen readers. Both go
 * through row(i), which makes a row on first use: painting words just the rows in the strip, while
 * paintedItems words them all. Places and press numbers come from the stack, measured when the
 * rows were set.
 */
#include "phone_rows.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

PhoneRows::PhoneRows(PhoneRowSource rows, QWidget *parent)
    : StackedRows(parent)
{
    setRows(std::move(rows));
}

void PhoneRows::paintEvent(QPaintEvent *event)
{
    // rowAt answers 0 even for an empty list, and row(0) would then reach for a row that doesn't
    // exist.
    if (rowCount() == 0)
        return;
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int last = stack.rowAt(event->rect().bottom());
    for (int i = stack.rowAt(event->rect().top()); i <= last; ++i) {
        const QRect place = rowRect(i);
        paintPhoneRow(painter, QRectF(place), row(i), c);
        // Press numbers count tappable rows alone: if rows 0 and 2 take a tap, row 2 is press 1
        // and row 1 gives -1.
        if (const int press = stack.pressOf(i); press >= 0) {
            QPainterPath shape;
            shape.addRect(place);
            paintPressFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), 14), c.primary,
                pressLook(press));
        }
    }
}

QList<PaintedItem> PhoneRows::paintedItems() const
{
    QList<PaintedItem> items;
    items.reserve(rowCount());
    for (int i = 0; i < rowCount(); ++i) {
        const PhoneRowOptions &one = row(i);
        items.append({ .key = keyOf(i),
            .rect = rowRect(i),
            .role = one.onTap ? QAccessible::Button : QAccessible::StaticText,
            .name = phoneRowWords(one),
            .pressable = bool(one.onTap) });
    }
    return items;
}

QString PhoneRows::itemsName() const { return tr2(Ctx::forMeasuring(this), u"Lines"_s, u"লাইন"_s); }
