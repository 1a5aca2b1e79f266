#pragma once
// The settings page, at "/app/settings": who is signed in, the theme and the language of this
// device, the hotel's sections with a line on each, switching hotel, help, and signing out.
// It holds no state of its own and is drawn again from the session, the open hotel, the theme
// and language, the setup and today's money.

#include "core/auth/auth_state.h"
#include "core/settings/theme_mode_controller.h"
#include "core/state/async_value.h"
#include "features/bills/bill_screens.h"
#include "features/setup/setup_data/setup_data.h"

#include "core/async/once_per_turn.h"

#include <QPointer>
#include <QWidget>

class PageHeader;
class ProviderContainer;
class Router;
class Segmented;
class SettingsRow;
class ShellPage;
struct Ctx;

class SettingsPage final : public QWidget {
    Q_OBJECT
public:
    SettingsPage(ProviderContainer &container, Router &router, QWidget *parent = nullptr);

    // The keys of the section rows shown, in order.
    QStringList sectionKeys() const;

protected:
    bool event(QEvent *event) override;

private:
    void render();
    void showTheme();
    QWidget *profileCard(const Ctx &ctx, const AppUser &user, const HotelSummary &hotel);
    QWidget *lookCard(const Ctx &ctx);
    QWidget *sectionsCard(const Ctx &ctx, const Me &me, const HotelSummary &hotel);
    QWidget *signOutCard(const Ctx &ctx);

    ProviderContainer &container;
    Router &router;
    AuthState auth;
    std::optional<HotelSummary> hotel;
    ThemeMode theme = ThemeMode::Dark;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    AsyncValue<MoneyToday> money = AsyncValue<MoneyToday>::loading();
    QPointer<Segmented> themeChoice;
    QPointer<SettingsRow> themeRow;
    PageHeader *header;
    QWidget *body;
    ShellPage *page = nullptr;
    QWidget *sections = nullptr;
    OncePerTurn redraw { this, [this] { render(); } };
    bool built = false;
    bool entered = false;
};
