#pragma once
// Money taken from a guest against one or more unpaid bills in one payment: the amount follows
// the ticked bills' dues until typed in, and each row shows what it takes, oldest bill first. It
// follows the dues list, so a reload keeps the ticks, the mode, the amount and the error.

#include "features/bills/bill.h"
#include "features/bills/bill_answers.h"
#include "core/net/action_key.h"
#include "money_panel.h"

#include <QSet>

class DuesPayPanel final : public MoneyPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 600;

    DuesPayPanel(ProviderContainer &container, std::optional<DueGroup> group, std::optional<Bill> only, bool sheet);

    // The group shown: from the dues list when it holds it, else as given or made from the bill.
    std::optional<DueGroup> group() const;
    // What the payment sends: the typed whole rupees, else the ticked bills' exact dues.
    double amount() const;
    double tickedTotal() const;

protected:
    QList<QWidget *> draw() override;
    QList<QWidget *> figures() override;
    QCoro::Task<> save() override;

private:
    QList<int> tickedPositions(const DueGroup &shown) const;
    void tick(const QString &billId);
    QWidget *billRows(const DueGroup &shown);

    std::optional<DueGroup> given;
    std::optional<Bill> only;
    std::optional<QList<DueGroup>> dues;
    std::optional<QSet<QString>> ticked;
    ActionKey payment;
};

// A group of the bill alone, for a bill the dues list does not hold.
DueGroup groupOfBill(const Bill &bill, const QDateTime &now);
