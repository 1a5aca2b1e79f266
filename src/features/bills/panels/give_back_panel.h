#pragma once
// Money paid over a bill given back to the guest, all of it or less, and how. The box opens with
// the amount to give back in whole rupees; left so, it gives back the exact amount.

#include "core/net/action_key.h"
#include "features/bills/bill.h"
#include "money_panel.h"

class GiveBackPanel final : public MoneyPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 540;

    GiveBackPanel(ProviderContainer &container, Bill bill, bool sheet);

    // The typed whole rupees, else the exact amount to give back.
    double amount() const;

protected:
    QList<QWidget *> draw() override;
    QCoro::Task<> save() override;

private:
    Bill bill;
    ActionKey giving;
};
