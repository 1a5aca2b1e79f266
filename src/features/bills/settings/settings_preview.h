#pragma once
// The live preview of the bill settings tab: the first ordinary bill of the hotel's list (or a
// made-up one while there is none), dressed in the settings on screen, drawn on its paper or as
// its roll print.

#include "core/state/provider_container.h"
#include "features/bills/bill.h"
#include "features/bills/bill_hotel.h"
#include "features/bills/bill_settings.h"
#include "features/setup/setup_data/setup_data.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

class SettingsPreview final : public QWidget {
    Q_OBJECT
public:
    SettingsPreview(ProviderContainer &container, SetupData setup, QWidget *parent = nullptr);

    void setSetup(SetupData setup);
    void show(const BillSettings &settings, const QString &nextNumber);

    // The bill drawn, none while the hotel's facts are missing.
    const std::optional<Bill> &shownBill() const { return drawn; }
    // Whether the bill drawn is the made-up one.
    bool madeUp() const { return !listed; }
    // "paper" or "roll"; "loading" while the hotel's facts are missing.
    QString shownKind() const { return kind; }

protected:
    bool event(QEvent *event) override;

private:
    void watchBill(const std::optional<QString> &billId);
    void redraw();

    ProviderContainer &container;
    SetupData setup;
    std::optional<BillSettings> settings;
    QString number;
    std::optional<BillHotel> hotel;
    QString myName;
    std::optional<QString> firstId;
    std::optional<Bill> listed;
    std::optional<Bill> drawn;
    Subscription billWatch;
    QVBoxLayout *column;
    QString kind;
};
