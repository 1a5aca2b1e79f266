#pragma once
// The open hotel's bills for every screen: the service object, the cached answers (each dropped
// once no screen watches it, each read again on the live tick), the bill open in the desktop's
// side drawer, and refreshBills, which every change of a bill or its money ends with.
//
//     container.watch(billProvider(id), this, [this](const AsyncValue<Bill> &bill) { show(bill); });
//     refreshBills(container, bill.id, bill.bookingId);

#include "bill_api.h"
#include "core/state/notifier.h"

#include <tuple>

class ProviderContainer;

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<BillApi>> billApiProvider;

// Which bills: a filter ("all", "due" or "cancelled") and a search text.
struct BillListQuery {
    QString filter;
    QString q;

    bool operator==(const BillListQuery &) const = default;
    bool operator<(const BillListQuery &other) const { return std::tie(filter, q) < std::tie(other.filter, other.q); }
};

extern const AsyncFamily<Bill, QString> billProvider;
extern const AsyncFamily<BillList, BillListQuery> billListProvider;
extern const AsyncProvider<QList<DueGroup>> duesProvider;
extern const AsyncProvider<MoneyToday> moneyTodayProvider;
extern const AsyncProvider<QList<ToBill>> toBillProvider;
// Left alone by refreshBills: the settings tab reads it again after saving.
extern const AsyncProvider<BillSettings> billSettingsProvider;

// The bill shown in the bills page's side drawer on desktop; none again whenever another hotel
// is opened.
class SelectedBill : public Notifier<std::optional<QString>> {
public:
    void set(std::optional<QString> billId) { setState(std::move(billId)); }

protected:
    std::optional<QString> build(Ref &ref) override;
};

extern const NotifierProvider<SelectedBill> selectedBillProvider;

// After any change of a bill or its money: today's money, every bills list, the dues and the
// bookings to bill are read again wherever watched, and with an id that bill too; then the
// booking views, with the booking when given. Nothing is awaited.
void refreshBills(ProviderContainer &container, const std::optional<QString> &billId = std::nullopt,
    const std::optional<QString> &bookingId = std::nullopt);
