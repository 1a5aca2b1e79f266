#pragma once
// Two read-only windows: a saved bill as it was before one of its changes, drawn as its paper with
// the old-copy mark, and the pick of a checked-in booking with no bill yet, which opens the bill
// maker for it once the pick has closed.

#include "core/state/provider.h"
#include "features/bills/bill.h"

#include <QWidget>

#include <tuple>

class ProviderContainer;
class QVBoxLayout;

struct OldCopyKey {
    QString billId;
    qint64 no = 0;

    bool operator==(const OldCopyKey &) const = default;
    bool operator<(const OldCopyKey &other) const { return std::tie(billId, no) < std::tie(other.billId, other.no); }
};

// The bill before change `no`; read once while watched, never on the live tick.
extern const AsyncFamily<Bill, OldCopyKey> oldCopyProvider;

// The old copy's body: its note, then the paper, the failure or the loader.
class OldCopyBody final : public QWidget {
public:
    static constexpr qreal loaderSize = 64;
    static constexpr int loaderHeight = 240;

    OldCopyBody(ProviderContainer &container, Bill bill, BillEdit edit, QWidget *parent = nullptr);

private:
    void render();

    Bill bill;
    BillEdit edit;
    AsyncValue<Bill> old = AsyncValue<Bill>::loading();
    std::optional<struct BillHotel> hotel;
    QString myName;
    QWidget *shown = nullptr;
    QVBoxLayout *column;
};

// The pick's rows: the bookings to bill, or why there are none.
class BillPickBody final : public QWidget {
public:
    static constexpr qreal loaderSize = 56;

    BillPickBody(ProviderContainer &container, QWidget *parent = nullptr);

private:
    void render(const AsyncValue<QList<struct ToBill>> &value);

    QVBoxLayout *column;
};
