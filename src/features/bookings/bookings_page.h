#pragma once
// The bookings screen: three tabs with their counts, a search by name or mobile that waits for
// a pause in typing, and the tab's bookings by check-in day, painted as a table or as cards by
// the width the body gets. On desktops a booking opens in the side drawer, which slides in at
// the right edge; elsewhere on its own page.

#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "features/bookings/booking_answers.h"
#include "core/widgets/lists/list_page.h"
#include "features/bookings/detail/booking_drawer.h"

#include <QWidget>

#include <memory>
#include <optional>

class BookingRows;
class ListControls;
class MidnightTimer;
class PageHeader;
class Router;
class SearchField;
class Segmented;
class ShellPage;

class BookingsPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;
    static constexpr int drawerWidth = 520;
    static constexpr int tabsWidth = 440;
    static constexpr int searchWidth = 380;

    BookingsPage(ProviderContainer &container, Router &router, const QString &tab, const std::optional<QString> &open,
        QWidget *parent = nullptr);
    ~BookingsPage() override;

    QString tab() const { return shownTab; }
    QString search() const { return searchText; }
    ShellPage *frame() const { return page; }
    BookingRows *rows() const { return list; }
    Segmented *tabs() const { return tabSwitch; }
    // The drawer on desktops while a booking is selected; none otherwise.
    BookingDrawer *drawer() const { return static_cast<BookingDrawer *>(side->drawer()); }
    // 0 while the drawer stands at its place, 1 a full drawer width to the right.
    double drawerOffset() const { return side->offset(); }
    // What the body shows: "error", "loading", "empty", "nothing" or "list".
    QString bodyState() const { return body.state(); }

protected:
    bool event(QEvent *event) override;

private:
    void _open(const Booking &booking);
    void chooseTab(int index);
    void watchList();
    void refreshBody();
    void relabelTabs();
    void showSelected(const std::optional<QString> &bookingId);
    void arrange();
    bool desktop() const;

    ProviderContainer &container;
    Router &router;
    std::optional<QString> openFirst;
    QString shownTab;
    QString searchText;
    AsyncValue<BookingList> listValue = AsyncValue<BookingList>::loading();
    std::optional<BookingCounts> counts;
    Subscription listWatch;
    std::unique_ptr<MidnightTimer> midnight;
    PageHeader *header;
    Segmented *tabSwitch;
    SearchField *searchField;
    ListControls *controls;
    BookingRows *list;
    SearchPause pause;
    DrawerSlot *side;
    ListBody body;
    ShellPage *page;
    std::optional<QString> selected;
    QString listKey;
};
