#include "phone_rows.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

PhoneRows::PhoneRows(PhoneRowSource rows, QWidget *parent)
    : PressableItemsView(parent, ItemKeys::Arrows)
{
    installPaintedItemsAccessible();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setRows(std::move(rows));
}

void PhoneRows::setRows(PhoneRowSource rows)
{
    source = std::move(rows);
    made.assign(size_t(std::max(0, source.count)), std::nullopt);
    stack.measure(source.count, source.height, source.tappable);
    ++stamp;
    setFocusPolicy(stack.tappableCount() == 0 ? Qt::NoFocus : Qt::TabFocus);
    updateGeometry();
    update();
}

const PhoneRowOptions &PhoneRows::row(int index) const
{
    std::optional<PhoneRowOptions> &one = made[size_t(index)];
    if (!one)
        one = source.make(index);
    return *one;
}

QRect PhoneRows::rowRect(int index) const { return stack.rect(index, width()); }

void PhoneRows::paintEvent(QPaintEvent *event)
{
    if (rowCount() == 0)
        return;
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int last = stack.rowAt(event->rect().bottom());
    for (int i = stack.rowAt(event->rect().top()); i <= last; ++i) {
        const QRect place = rowRect(i);
        paintPhoneRow(painter, QRectF(place), row(i), c);
        if (const int press = stack.pressOf(i); press >= 0) {
            QPainterPath shape;
            shape.addRect(place);
            paintPressFeedback(painter, shape, QColor(c.ink.red(), c.ink.green(), c.ink.blue(), 14), c.primary,
                pressLook(press));
        }
    }
}

void PhoneRows::pressPressable(int index)
{
    // The tap may set new rows: it runs on a copy.
    const std::function<void()> tap = row(stack.tappableRow(index)).onTap;
    tap();
}

QList<PaintedItem> PhoneRows::paintedItems() const
{
    QList<PaintedItem> items;
    items.reserve(rowCount());
    for (int i = 0; i < rowCount(); ++i) {
        const PhoneRowOptions &one = row(i);
        items.append({ .key = one.key.isEmpty() ? u"row-"_s + QString::number(i) : one.key,
            .rect = rowRect(i),
            .role = one.onTap ? QAccessible::Button : QAccessible::StaticText,
            .name = phoneRowWords(one),
            .pressable = bool(one.onTap) });
    }
    return items;
}

void PhoneRows::pressItem(const QString &key)
{
    for (int i = 0; i < rowCount(); ++i) {
        if (row(i).key == key && stack.pressOf(i) >= 0)
            pressPressable(stack.pressOf(i));
    }
}

QString PhoneRows::itemsName() const { return tr2(Ctx::forMeasuring(this), u"Lines"_s, u"লাইন"_s); }
