#pragma once
// The hotel open in this session. It follows the session: forgotten when nobody is signed in,
// looked up again by its kept id in every new Me, so a change of role reaches every screen.

#include "hotel_summary.h"
#include "core/state/notifier.h"

#include <QString>

#include <optional>

class CurrentHotelController : public Notifier<std::optional<HotelSummary>> {
public:
    // Tells the service, remembers the hotel under "last_hotel"; the service's answer becomes
    // the state. A refused open changes nothing and reaches the caller as ApiException.
    QCoro::Task<> open(HotelSummary hotel);
    // "last_hotel" stays.
    void leave();
    // The hotel last opened on this device.
    std::optional<QString> lastUsedId() const;

protected:
    std::optional<HotelSummary> build(Ref &ref) override;
    // Each build looks the hotel up in a new Me: the hotel is replaced, even by an equal one.
    Telling buildTelling() const override { return Telling::Always; }

private:
    std::optional<QString> keptId;
};

extern const NotifierProvider<CurrentHotelController> currentHotelProvider;

// The open hotel's id, for watching only that: `currentHotelProvider.select(&openHotelId)`.
std::optional<QString> openHotelId(const std::optional<HotelSummary> &hotel);
