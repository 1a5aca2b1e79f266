#pragma once
// The advance of a cancelled booking settled one way: given back (all or part, the rest kept as a
// charge), kept as a cancellation charge, or moved to the same guest's upcoming booking. Moving is
// offered only for a booking with a valid ten-digit mobile.

#include "core/net/action_key.h"
#include "features/bookings/booking.h"
#include "money_panel.h"

class AdvancePanel final : public MoneyPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 600;

    // `how` "back", "keep" or "move".
    AdvancePanel(ProviderContainer &container, Booking booking, QString how, bool sheet);

    double advance() const;
    // For "back": the typed whole rupees, else the exact advance.
    double amount() const;
    const QString &how() const { return way; }
    bool movesOffered() const;

protected:
    QList<QWidget *> draw() override;
    QCoro::Task<> save() override;

private:
    QList<QWidget *> options();
    QList<QWidget *> backFields();
    QList<QWidget *> targets();
    void relabel();

    Booking booking;
    QString way;
    std::optional<QString> target;
    QList<Booking> others;
    ActionKey settling;
};
