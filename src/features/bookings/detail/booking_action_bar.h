#pragma once
// The bottom bar of a booking on phones: the booking's main desk step (check in or check out),
// taking money, and "More" with the rarer actions. It keeps no state: it is built again from
// the booking, the open hotel's rights and the setup whenever one of them changes, and takes no
// space when it offers nothing. "Today" is the device's date.

#include "core/state/async_value.h"
#include "core/auth/hotel_summary.h"
#include "core/widgets/popup_menu.h"
#include "detail_plan.h"
#include "features/setup/setup_data/setup_data.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ProviderContainer;
class QHBoxLayout;

// One action of the "More" menu.
struct BarEntry {
    QString key;
    QString icon;
    QString label;
    std::function<void()> open;
};

class BookingActionBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 8;
    static constexpr int buttonHeight = 48;

    BookingActionBar(ProviderContainer &container, Booking booking, QWidget *parent = nullptr);

    void setBooking(Booking booking);
    const BarPlan &plan() const { return planned; }
    // The "More" menu while it is open.
    PopupMenu *menu() const { return more.menu(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    // The menu's actions whose panels exist.
    QList<BarEntry> menuEntries(const Ctx &ctx);
    void toggleMenu();

    ProviderContainer &container;
    Booking shown;
    std::optional<HotelSummary> hotel;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    BarPlan planned;
    MenuToggle more;
    QList<BarEntry> entries;
    QPointer<QWidget> moreButton;
    QHBoxLayout *row;
    bool placed = false;
};
