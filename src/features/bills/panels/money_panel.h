#pragma once
// A bill window that moves an amount of money one way: a box for the amount in whole rupees
// (until typed in, the panel fills it) with its error under it, and the payment mode as chips.

#include "features/frontdesk/desk_panels/live_desk_panel.h"

class MoneyInput;

class MoneyPanel : public LiveDeskPanel {
    Q_OBJECT
public:
    static constexpr int amountWidth = 180;

    const QString &error() const { return _error; }

protected:
    MoneyPanel(ProviderContainer &container, LivePanelStart start, const QString &amountKey);

    // The amount box under `label`, marked while there is an error.
    QWidget *amountField(const QString &label);
    // The hotel's payment modes as chips under `label`; choosing one leaves the error as it is.
    QWidget *modeField(const QString &label);
    // The hotel's payment modes, none while its setup is not read.
    QStringList hotelModes() const;
    // Opens on the hotel's first mode until one is chosen.
    void startOnFirstMode();

    std::optional<QString> mode;
    // The user typed in the amount box since the panel last filled it.
    bool typed = false;
    QString _error;
    MoneyInput *amountBox;
};
