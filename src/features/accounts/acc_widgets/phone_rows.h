#pragma once
// Account lines on phones, painted in one view: a statement holds thousands of lines, so each row
// is worded only once it is first drawn or asked for, and only what is in view is drawn. The
// list is one Tab stop with the arrow keys inside; screen readers hear each row, and a row that
// opens something is a button.

#include "features/accounts/acc_widgets/phone_row.h"
#include "features/accounts/acc_widgets/stacked_rows.h"

// Each row's height and whether it takes a tap are known without wording it.
using PhoneRowSource = LazyRows<PhoneRowOptions>;

class PhoneRows final : public StackedRows<PhoneRowOptions> {
    Q_OBJECT
public:
    explicit PhoneRows(PhoneRowSource rows, QWidget *parent = nullptr);

    // New rows in place: the view, its focus and its scroll position stay.
    void setRows(PhoneRowSource rows) { placeRows(std::move(rows)); }

    QList<PaintedItem> paintedItems() const override;
    QString itemsName() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
