#pragma once
// The frame around every page under "/app", kept by the router while the pages inside change.
// By the window's class it shows the sidebar (desktop, from 1024), the rail (tablet, from 600)
// or the bottom bar (phone), with the top bar or the phone header on the band above the page,
// and the update strip on desktops. It holds the open hotel's live connection and turns other
// desks' front-desk actions into toasts, points at the setup while the rooms are not ready,
// answers Ctrl+K, Back (the mouse's back button, Alt+Left) and switches hotels under a loader.

#include "bar_actions.h"
#include "nav.h"
#include "core/auth/auth_state.h"
#include "core/layout/screen_size.h"
#include "core/live/live_state.h"
#include "core/state/async_value.h"
#include "core/state/provider_container.h"
#include "features/setup/setup_data/setup_data.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class BandBackground;
class BottomBar;
class BrandLoader;
class LoaderOverlay;
struct PaletteActions;
struct PaletteSources;
class PhoneHeader;
class Rail;
class Router;
class Sidebar;
class TopBar;
class UpdateStrip;
class QVBoxLayout;

class AppShell final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal loaderSize = 72;
    static constexpr qreal bandHeight = 290;
    static constexpr qreal bandCurve = 70;
    static constexpr qreal phoneBandHeight = 250;
    static constexpr qreal phoneBandCurve = 40;

    // `location`: the path of the current location, without its query; `child`: the pages inside.
    AppShell(ProviderContainer &container, Router &router, const QString &location, QWidget *child,
        QWidget *parent = nullptr);
    ~AppShell() override;

    void setLocation(const QString &location);
    const QString &location() const { return path; }

    // The name of the hotel being opened by a switch; none while none is.
    const std::optional<QString> &openingName() const { return opening; }
    // Whether the sidebar is drawn narrow now: the user's choice or the accounts rule.
    bool isNarrow() const;
    bool coachShown() const { return coach.has_value(); }

    Sidebar *sidebar() const { return side; }
    Rail *rail() const { return railBar; }
    BottomBar *bottomBar() const { return bottom; }
    TopBar *topBar() const { return top; }
    PhoneHeader *phoneHeader() const { return phoneTop; }
    UpdateStrip *updateStrip() const { return strip; }
    QWidget *bottomNavigation() const;

    // The shell's actions, as its bars call them.
    void go(Dest dest);
    void switchTo(const HotelSummary &hotel);
    void allHotels();
    void toggleTheme();
    void toggleCollapse();
    void newBooking();
    // Goes to the back target of the current location, when it has one.
    void back();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Switch;

    void render();
    void renderBars(const Me &me, const HotelSummary &hotel, ScreenSize screen);
    void renderBottom(const HotelSummary &hotel, ScreenSize screen, Dest dest);
    void followHotel(const std::optional<QString> &hotelId);
    void heard(const LiveState &previous, const LiveState &next);
    void palette();
    PaletteSources paletteSources(const Me &me, const HotelSummary &open);
    PaletteActions paletteActions();
    bool collapsedChoice();
    BarActions barActions(const Me &me, const HotelSummary &hotel);
    void setOpening(std::optional<QString> name);
    void placeOverlay();

    ProviderContainer &container;
    Router &router;
    QString path;
    AuthState auth;
    std::optional<HotelSummary> hotel;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    std::optional<bool> collapsed;
    std::optional<QString> opening;
    std::optional<Dest> coach;
    std::optional<QString> liveHotel;
    Subscription liveWatch;
    Subscription liveListen;
    std::optional<std::pair<Me, HotelSummary>> barsFor;
    QString accountsBarFor;

    BrandLoader *loader;
    QWidget *frame;
    Sidebar *side;
    Rail *railBar;
    UpdateStrip *strip;
    BandBackground *band;
    TopBar *top = nullptr;
    PhoneHeader *phoneTop = nullptr;
    QVBoxLayout *bandColumn;
    BottomBar *bottom;
    QWidget *accountsBar = nullptr;
    QVBoxLayout *column;
    QPointer<LoaderOverlay> overlay;
};
