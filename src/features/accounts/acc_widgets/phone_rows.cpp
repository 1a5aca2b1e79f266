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
    const int count = std::max(0, source.count);
    made.assign(size_t(count), std::nullopt);
    tops.assign(1, 0);
    tops.reserve(size_t(count) + 1);
    tappable.clear();
    pressIndex.assign(size_t(count), -1);
    for (int i = 0; i < count; ++i) {
        tops.push_back(tops.back() + source.height(i));
        if (source.tappable(i)) {
            pressIndex[size_t(i)] = int(tappable.size());
            tappable.push_back(i);
        }
    }
    ++stamp;
    setFocusPolicy(tappable.empty() ? Qt::NoFocus : Qt::TabFocus);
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

QRect PhoneRows::rowRect(int index) const
{
    return { 0, tops[size_t(index)], width(), tops[size_t(index) + 1] - tops[size_t(index)] };
}

int PhoneRows::rowAt(int y) const
{
    const auto after = std::upper_bound(tops.begin(), tops.end(), y);
    return std::clamp(int(after - tops.begin()) - 1, 0, std::max(0, rowCount() - 1));
}

void PhoneRows::paintEvent(QPaintEvent *event)
{
    if (rowCount() == 0)
        return;
    const TolloraColors &c = Ctx::of(this).colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int last = rowAt(event->rect().bottom());
    for (int i = rowAt(event->rect().top()); i <= last; ++i) {
        const QRect place = rowRect(i);
        paintPhoneRow(painter, QRectF(place), row(i), c);
        if (const int press = pressIndex[size_t(i)]; press >= 0) {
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
    const std::function<void()> tap = row(tappable[size_t(index)]).onTap;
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
        if (row(i).key == key && pressIndex[size_t(i)] >= 0)
            pressPressable(pressIndex[size_t(i)]);
    }
}

QString PhoneRows::itemsName() const { return tr2(Ctx::forMeasuring(this), u"Lines"_s, u"লাইন"_s); }
