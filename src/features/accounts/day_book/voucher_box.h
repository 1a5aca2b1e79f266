#pragma once
// The entry box that opens under a day-book line: for a sale, its bill's rows, totals, money
// received and due; for a desk expense, whom it was paid to, from where and its photo mark; for
// any other entry, its ledger lines. Each ends with "Open ›", and the bill and ledger forms offer
// their bills. A bill that cannot be read shows why, with "Try again".

#include "features/accounts/books/books.h"
#include "features/accounts/books/voucher.h"

#include <QWidget>

class ProviderContainer;
class QVBoxLayout;
class Router;

class VoucherBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxBills = 3;
    // Boxes reading their bills at one time.
    static constexpr int billReadsAtOnce = 4;

    VoucherBox(ProviderContainer &container, Router &router, AccBooks books, Voucher voucher, QWidget *parent = nullptr);
    ~VoucherBox() override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void buildBill();
    void buildExpense();
    void buildLedger();
    void clear();
    QWidget *openButton();
    QWidget *billButton(const QString &billId, const QString &key);

    ProviderContainer &container;
    Router &router;
    AccBooks books;
    Voucher voucher;
    QVBoxLayout *column;
    bool placed = false;
    bool billWatched = false;
};
