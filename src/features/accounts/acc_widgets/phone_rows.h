#pragma once
// Account lines on phones, painted in one view: a statement holds thousands of lines, so each row
// is worded only once it is first drawn or asked for, and only what is in view is drawn. The
// list is one Tab stop with the arrow keys inside; screen readers hear each row, and a row that
// opens something is a button.

#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/accounts/acc_widgets/phone_row.h"
#include "features/accounts/acc_widgets/row_stack.h"

#include <optional>
#include <vector>

// Each row's height and whether it takes a tap are known without wording it.
using PhoneRowSource = LazyRows<PhoneRowOptions>;

class PhoneRows final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    explicit PhoneRows(PhoneRowSource rows, QWidget *parent = nullptr);

    // New rows in place: the view, its focus and its scroll position stay.
    void setRows(PhoneRowSource rows);
    int rowCount() const { return stack.count(); }
    const PhoneRowOptions &row(int index) const;
    QRect rowRect(int index) const;

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;

    QSize sizeHint() const override { return { 320, stack.height() }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    int pressableCount() const override { return stack.tappableCount(); }
    QRect pressablePlace(int index) const override { return rowRect(stack.tappableRow(index)); }
    void pressPressable(int index) override;
    int accessibleIndexOf(int index) const override { return stack.tappableRow(index); }
    void paintEvent(QPaintEvent *event) override;

private:
    PhoneRowSource source;
    mutable std::vector<std::optional<PhoneRowOptions>> made;
    RowStack stack;
    int stamp = 0;
};
