#pragma once
// A painted list of rows stacked top to bottom: each row made only when first drawn or asked for,
// the tappable ones reached by the arrow keys (one Tab stop) and pressed by Space, Enter, a click
// or a screen reader's press. New rows come in place: the view, its focus and its scroll stay.

#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/accounts/acc_widgets/row_stack.h"

#include <QList>
#include <QSizePolicy>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// A Row has a `key` (what tests and screen readers find it by; its place when empty) and an
// `onTap` (empty when it takes none).
template <class Row> class StackedRows : public PressableItemsView, public PaintedItems {
public:
    int rowCount() const { return stack.count(); }
    // Made now when it was not yet.
    const Row &row(int index) const
    {
        if (!source.make)
            return all[index];
        std::optional<Row> &one = made[size_t(index)];
        if (!one)
            one = source.make(index);
        return *one;
    }
    // In this view's coordinates.
    QRect rowRect(int index) const { return stack.rect(index, width()); }

    int itemsStamp() const override { return stamp; }
    void pressItem(const QString &key) override
    {
        for (int i = 0; i < rowCount(); ++i) {
            if (keyOf(i) == key && stack.pressOf(i) >= 0)
                pressPressable(stack.pressOf(i));
        }
    }

    QSize sizeHint() const override { return { 320, stack.height() }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    explicit StackedRows(QWidget *parent)
        : PressableItemsView(parent, ItemKeys::Arrows)
    {
        installPaintedItemsAccessible();
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void placeRows(LazyRows<Row> rows)
    {
        all.clear();
        source = std::move(rows);
        made.assign(size_t(std::max(0, source.count)), std::nullopt);
        stack.measure(source.count, source.height, source.tappable);
        restacked();
    }
    void placeRows(QList<Row> rows, const std::function<int(const Row &)> &heightOf)
    {
        all = std::move(rows);
        source = {};
        made.clear();
        stack.measure(
            int(all.size()), [&](int i) { return heightOf(all[i]); }, [this](int i) { return bool(all[i].onTap); });
        restacked();
    }

    QString keyOf(int index) const
    {
        const QString &key = row(index).key;
        return key.isEmpty() ? QStringLiteral("row-") + QString::number(index) : key;
    }

    int pressableCount() const override { return stack.tappableCount(); }
    QRect pressablePlace(int index) const override { return rowRect(stack.tappableRow(index)); }
    void pressPressable(int index) override
    {
        // The tap may set new rows: it runs on a copy.
        const std::function<void()> tap = row(stack.tappableRow(index)).onTap;
        tap();
    }
    int accessibleIndexOf(int index) const override { return stack.tappableRow(index); }

    RowStack stack;

private:
    void restacked()
    {
        ++stamp;
        setFocusPolicy(stack.tappableCount() == 0 ? Qt::NoFocus : Qt::TabFocus);
        updateGeometry();
        update();
    }

    QList<Row> all;
    LazyRows<Row> source;
    mutable std::vector<std::optional<Row>> made;
    int stamp = 0;
};
