#pragma once
// The hotel's setup at "/app/setup": four tabs (rooms, types and prices, details, bills), the
// loading, failed, first-time and read-only states, and the small state the tabs share: the
// rooms tab's type filter, select mode and the room open in its side pane. It opens the setup
// panels and carries out the setup asks other screens post before routing here.

#include "core/async/once_per_turn.h"
#include "core/auth/auth_state.h"
#include "core/state/async_value.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/setup/setup_data/setup_drafts.h"
#include "features/setup/rooms/rooms_tab.h"
#include "features/setup/rooms/select_bar.h"
#include "features/setup/types/types_tab.h"
#include "features/setup/details/details_tab.h"
#include "features/bills/bill_screens.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class FloatingSaveBar;
class KeyedFade;
class PageHeader;
class ProviderContainer;
class QVBoxLayout;
class Router;
class Segmented;
class ShellPage;
struct Ctx;

class HotelSetupPage final : public QWidget {
    Q_OBJECT
public:
    enum Tab { Rooms = 0, Types = 1, Details = 2, Bills = 3 };

    // `toTeam` goes to the staff page (the rate note's "Who can").
    HotelSetupPage(ProviderContainer &container, std::function<void()> back, std::function<void()> toTeam = {},
        QWidget *parent = nullptr);
    ~HotelSetupPage() override;

    std::optional<int> currentTab() const { return tab; }
    const std::optional<QStringList> &selection() const { return selected; }
    const std::optional<QString> &typeFilter() const { return filter; }
    const std::optional<QString> &openRoom() const { return open; }
    ShellPage *frame() const { return page; }
    RoomsTab *roomsTab() const { return rooms; }
    TypesTab *typesTab() const { return types; }
    DetailsTab *detailsTab() const { return details; }
    BillSettingsTab *billSettingsTab() const { return billsTab; }
    FloatingSaveBar *saveBar() const { return floatingSave; }
    // What the body shows: "loading", "failed", "first", or the tab's number.
    QString bodyKey() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The document of the open hotel, none while it is not there.
    const SetupData *document() const;
    bool canEdit() const;
    bool _can() const;
    bool firstTime() const;
    void render();
    void renderHeader(const Ctx &ctx);
    void renderTabs(const Ctx &ctx);
    void renderBody(const Ctx &ctx);
    void renderBar(const Ctx &ctx);
    void placeFloatingBar();
    QWidget *bodyFor(const Ctx &ctx, const QString &key);
    RoomsTabInputs roomsTabInputs();
    TypesTabInputs typesTabInputs();
    DetailsTabInputs detailsTabInputs() const;
    BillSettingsTabInputs billsTabInputs() const;

    void _setTab(int index);
    void _addRooms();
    void _newType(std::optional<RoomTypeDraft> preset = std::nullopt);
    void _editType(const RoomType &type);
    void _showTypeRooms(const QString &typeId);
    void _newSeason();
    void _editSeason(const Season &season);
    void _tapRoom(const QString &roomId, bool wide);
    void _toggleSelect();
    void clearSelection();
    QCoro::Task<> _handleAsk();
    QCoro::Task<> addRoomsFlow();
    QCoro::Task<> refresh();

    ProviderContainer &container;
    std::function<void()> back;
    std::function<void()> toTeam;
    std::optional<HotelSummary> hotel;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    std::optional<int> tab;
    std::optional<QString> filter;
    std::optional<QStringList> selected;
    std::optional<QString> open;

    PageHeader *header;
    Segmented *tabs;
    QWidget *tabsBox;
    QVBoxLayout *noticeHolder;
    KeyedFade *body;
    ShellPage *page;
    QPointer<RoomsTab> rooms;
    QPointer<TypesTab> types;
    QPointer<SelectBar> floatingBar;
    QPointer<DetailsTab> details;
    QPointer<BillSettingsTab> billsTab;
    // The save bar of the details and bills tabs, released with the page.
    SaveBarHolder *saveBarHolder;
    FloatingSaveBar *floatingSave;
    bool started = false;
    OncePerTurn redraw { this, [this] { render(); } };
};
