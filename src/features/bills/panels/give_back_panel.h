#pragma once
// Money paid over a bill given back to the guest, all of it or less, and how. The box opens with
// the amount to give back in whole rupees; left so, it gives back the exact amount.

#include "core/net/action_key.h"
#include "features/bills/bill.h"
#include "features/frontdesk/desk_panels/live_desk_panel.h"

class MoneyInput;

class GiveBackPanel final : public LiveDeskPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 540;

    GiveBackPanel(ProviderContainer &container, Bill bill, bool sheet);

    // The typed whole rupees, else the exact amount to give back.
    double amount() const;
    const QString &error() const { return _error; }

protected:
    QList<QWidget *> draw() override;
    QCoro::Task<> save() override;

private:
    Bill bill;
    std::optional<QString> mode;
    bool typed = false;
    QString _error;
    MoneyInput *amountBox;
    ActionKey giving;
};
