#pragma once
// The staff page at "/app/team": the hotel's name over "Staff & access" and "Add staff", the
// Staff and Roles tabs with their counts, and the refresh that reads both lists again. It opens
// a member in a sheet on narrow widths, the add-staff form on its button and whenever another
// page asks for it, and a role's permissions from its card.

#include "core/async/once_per_turn.h"
#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "features/team/team_role.h"
#include "features/team/team_screens.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>
#include <optional>

class KeyedFade;
class PageHeader;
class ProviderContainer;
class RolesGrid;
class Segmented;
class ShellPage;
class StaffTab;

class TeamScreen final : public QWidget {
    Q_OBJECT
public:
    enum Tab { Staff = 0, Roles = 1 };
    static constexpr int tabsWidth = 300;

    // `back` goes to the settings: the header's back arrow on phones. `openRole` goes to the
    // role's permissions.
    TeamScreen(ProviderContainer &container, std::function<void()> back, std::function<void(const TeamRole &)> openRole,
        QWidget *parent = nullptr);
    ~TeamScreen() override;

    int currentTab() const { return tab; }
    const std::optional<QString> &selectedMember() const { return selected; }
    Segmented *tabs() const { return segments; }
    StaffTab *staffTab() const { return staff; }
    RolesGrid *rolesGrid() const { return grid; }
    ShellPage *frame() const { return page; }

    QCoro::Task<> _openAdd();
    QCoro::Task<> _openMember(TeamMember member);

protected:
    bool event(QEvent *event) override;

private:
    void render();
    void _setTab(int index);
    QCoro::Task<> refresh();

    ProviderContainer &container;
    std::function<void()> back;
    std::function<void(const TeamRole &)> openRole;
    std::optional<HotelSummary> hotel;
    AsyncValue<QList<TeamMember>> members = AsyncValue<QList<TeamMember>>::loading();
    AsyncValue<QList<TeamRole>> roles = AsyncValue<QList<TeamRole>>::loading();
    int tab = Staff;
    std::optional<QString> selected;
    bool started = false;
    // The language and screen class the header's button was made for.
    QString headerMadeFor;

    PageHeader *header;
    Segmented *segments;
    KeyedFade *body;
    ShellPage *page;
    StaffTab *staff = nullptr;
    RolesGrid *grid = nullptr;
    OncePerTurn redraw { this, [this] { render(); } };
};
