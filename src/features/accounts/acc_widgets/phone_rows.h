#pragma once
// Account lines on phones, painted in one view: a statement holds thousands of lines, so each row
// is worded only once it is first drawn or asked for, and only what is in view is drawn. The
// list is one Tab stop with the arrow keys inside; screen readers hear each row, and a row that
// opens something is a button.

#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "features/accounts/acc_widgets/phone_row.h"

#include <functional>
#include <optional>
#include <vector>

// Each row's height and whether it takes a tap are known without wording it.
struct PhoneRowSource {
    int count = 0;
    std::function<int(int)> height;
    std::function<bool(int)> tappable;
    std::function<PhoneRowOptions(int)> make;
};

class PhoneRows final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    explicit PhoneRows(PhoneRowSource rows, QWidget *parent = nullptr);

    // New rows in place: the view, its focus and its scroll position stay.
    void setRows(PhoneRowSource rows);
    int rowCount() const { return int(tops.size()) - 1; }
    const PhoneRowOptions &row(int index) const;
    QRect rowRect(int index) const;

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;

    QSize sizeHint() const override { return { 320, tops.back() }; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    int pressableCount() const override { return int(tappable.size()); }
    QRect pressablePlace(int index) const override { return rowRect(tappable[size_t(index)]); }
    void pressPressable(int index) override;
    int accessibleIndexOf(int index) const override { return tappable[size_t(index)]; }
    void paintEvent(QPaintEvent *event) override;

private:
    int rowAt(int y) const;

    PhoneRowSource source;
    mutable std::vector<std::optional<PhoneRowOptions>> made;
    std::vector<int> tops;
    std::vector<int> tappable;
    std::vector<int> pressIndex;
    int stamp = 0;
};
