#pragma once
// What the bill detail decides from its data alone: the actions it offers, what its due box says,
// and which recorded actions are about the bill.

#include "core/state/provider.h"
#include "features/activity/activity_item.h"
#include "features/bills/bill.h"

#include <functional>
#include <tuple>

enum class BillDetailAction { giveBack, takeMoney, print, whatsapp, edit, cancel, makeAgain };

// In the order shown. `can` answers a permission key; `bookingHasLiveBill` is none while the
// bill's booking is not loaded (then the bill is not made again).
QList<BillDetailAction> billDetailActions(
    const Bill &bill, const std::function<bool(const QString &)> &can, std::optional<bool> bookingHasLiveBill);

enum class DueBoxKind { paidInFull, giveBack, due };

struct DueBoxLook {
    DueBoxKind kind;
    double amount;
};

DueBoxLook dueBoxOf(const Bill &bill);

// The items about bill `number`, in the service's order: named as "bill", or in a "bills" list.
QList<ActivityItem> billHistoryOf(const QList<ActivityItem> &items, const QString &number);

struct BillHistoryKey {
    QString hotelId;
    // The printed number, not the id.
    QString number;

    bool operator==(const BillHistoryKey &) const = default;
    bool operator<(const BillHistoryKey &other) const
    {
        return std::tie(hotelId, number) < std::tie(other.hotelId, other.number);
    }
};

// The hotel's last 200 recorded actions about the bill, read again on the live tick while watched.
extern const AsyncFamily<QList<ActivityItem>, BillHistoryKey> billHistoryProvider;
