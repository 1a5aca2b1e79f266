#pragma once
// The take money window's body: who pays and what is due, the amount (at first the due in
// whole rupees), how they paid, and the take button whose label follows the amount.

#include "core/net/action_key.h"
#include "core/theme/ctx.h"
#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

#include <QStringList>
#include <QWidget>

#include <optional>

class BusyCreateButton;
class ChipChoices;
class FieldBox;
class MoneyInput;
class ProviderContainer;

class TakeMoneyPanel final : public QWidget {
public:
    TakeMoneyPanel(ProviderContainer &container, const Ctx &ctx, Booking booking, const QStringList &modes,
        QWidget *parent = nullptr);

    BusyCreateButton *takeButton() const { return take; }
    // Checks, then takes the money once; closes the window with the updated booking.
    QCoro::Task<> save();

private:
    void relabel();
    void showError(const QString &text);

    ProviderContainer &container;
    // The language the window opened in.
    Ctx words;
    Booking booking;
    QStringList modes;
    std::optional<QString> mode;
    BusyCreateButton *take;
    FieldBox *amountField = nullptr;
    MoneyInput *amount = nullptr;
    ActionKey payment;
};
