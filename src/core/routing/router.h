#pragma once
// The router: the current location and its pages. Every navigation, and every refresh, runs the
// redirect first (again and again until it lets the location stay), so a page shows only where
// the redirect allows it. A location that no route takes goes where `unmatched` says instead.

#include "core/motion/animation.h"
#include "core/routing/route.h"
#include "core/state/next_turn.h"

#include <QObject>
#include <QPointer>

class Router final : public QObject {
    Q_OBJECT
public:
    // Where a navigation to `at` goes instead; none to stay. `view` is the widget showing the
    // router (the screen it is on decides some redirects), none before one shows it.
    using Redirect = std::function<std::optional<Location>(const Location &at, const QWidget *view)>;
    using Unmatched = std::function<Location(const Location &at)>;

    // Redirects in a row before the router gives up on a navigation and stays where it is.
    static constexpr int redirectLimit = 8;

    Router(std::vector<Route> routes, Redirect redirect, Unmatched unmatched, const Location &start = Location());
    ~Router() override;

    const Location &location() const { return current; }
    // Bottom first; empty only when not even the start location could be shown.
    const std::vector<MatchedPage> &pages() const { return matched; }

    // To `to`, with the transitions of the pages that change. The location is replaced: there is
    // no history to step back through, so a back action goes to a location too.
    void go(const Location &to);
    // The same, but the new pages show in place at once.
    void replace(const Location &to);
    // Goes to `to` when called: the back action a page header offers.
    std::function<void()> backTo(const Location &to);
    // Runs the redirect again for the current location: once, at the end of this turn, however
    // often it is called meanwhile.
    void refresh();

    void setView(const QWidget *view) { shownIn = view; }

    // Where a location that no route takes goes: the home of the present session, which a page
    // that leaves by itself (the splash) goes to.
    Location home() const { return unmatched(current); }

Q_SIGNALS:
    // The location and its pages changed.
    void navigated(Motion how);

private:
    struct Resolved {
        Location location;
        std::vector<MatchedPage> pages;
    };
    std::optional<Resolved> resolve(const Location &wanted) const;
    void navigate(const Location &to, Motion how);
    void runRefresh();

    std::vector<Route> routes;
    Redirect redirect;
    Unmatched unmatched;
    QPointer<const QWidget> shownIn;
    Location current;
    std::vector<MatchedPage> matched;
    NextTurn refreshes { this, [this] { runRefresh(); } };
};
