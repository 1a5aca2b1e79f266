#pragma once
// The home page of the open hotel, at "/app": the greeting, today's figures, the setup steps of
// a new hotel, the rooms, the staff, the recent history and help, laid out by the screen class.
// It reads everything from providers and draws the cards again when any of them changes.

#include "core/auth/auth_state.h"
#include "home_cards.h"

#include "core/async/once_per_turn.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class PageHeader;
class ProviderContainer;
class QStackedLayout;
class Router;
class ShellPage;
class Subscription;
class Timer;

class HomePage final : public QWidget {
    Q_OBJECT
public:
    HomePage(ProviderContainer &container, Router &router, QWidget *parent = nullptr);
    ~HomePage() override;

    // The keys of the cards in the order they were placed (on desktop the left column first).
    const QStringList &placed() const { return placedKeys; }
    ShellPage *frame() const { return page; }

protected:
    bool event(QEvent *event) override;

private:
    struct Watches;
    struct Inputs;

    void follow();
    void render();
    void renderHeader(const HotelSummary &hotel, const AppUser &user);
    void renderBody(const HotelSummary &hotel);
    void showFailure(const Ctx &ctx, const QString &failure);
    void showContent(QWidget *content);
    void armClock();
    HomeLinks links();
    Action addStaffAction(const HotelSummary &hotel);
    Action newBookingAction(const HotelSummary &hotel);

    ProviderContainer &container;
    Router &router;
    std::unique_ptr<Watches> watches;
    std::unique_ptr<Inputs> inputs;
    QStackedLayout *stack;
    PageHeader *header;
    ShellPage *page;
    QWidget *body;
    std::unique_ptr<Timer> clock;
    QStringList placedKeys;
    OncePerTurn redraw { this, [this] { render(); } };
    bool built = false;
    bool entered = false;
};
