#pragma once
// The route table: which page a location shows. A page route has a pattern, absolute at the top
// ("/app/rooms") and relative below another route (":id", "ledger/:id"); a segment that starts
// with ":" takes any one segment as a parameter. A shell route is a frame with a page stack of its
// own for the routes below it: the frame keeps its key, so it stays while the pages inside change.
// Routes are tried in their order; a route matches only when it, or one below it, takes the
// whole path. Every route matched on the way is a page of the stack, the last one on top.

#include "core/motion/easing.h"
#include "core/routing/location.h"

#include <QMap>
#include <QPointF>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class Router;

// How a page arrives on top of the stack, and leaves it again.
struct PageTransition {
    std::chrono::milliseconds in { 0 };
    std::chrono::milliseconds out { 0 };
    EasingFunction ease = Easing::linear;
    // Where the moving page starts, as a share of the page's width and height: (0, 0.025) rises
    // from 2.5 % of the height below.
    QPointF shift;
    // With motion reduced the page appears at once.
    bool skippedWhenMotionReduced = false;
};

// What a page is built from.
struct RouteState {
    // The whole location navigated to.
    Location location;
    // The path up to this route, parameters filled in: "/app/bookings/42".
    QString matchedPath;
    // Decoded.
    QMap<QString, QString> parameters;

    std::optional<QString> parameter(const QString &name) const;
    std::optional<QString> query(const QString &key) const { return location.query(key); }
};

class Route {
public:
    using BuildPage = std::function<QWidget *(const RouteState &state, Router &router)>;
    // `stack` holds the pages inside the frame; the frame places it where they show.
    using BuildFrame = std::function<QWidget *(const RouteState &state, QWidget *stack, Router &router)>;
    // Tells a frame that stays the state of a new location.
    using UpdateFrame = std::function<void(QWidget *frame, const RouteState &state)>;

    static Route page(QString pattern, PageTransition transition, BuildPage build, std::vector<Route> children = {});
    static Route shell(
        QString key, PageTransition transition, BuildFrame build, UpdateFrame update, std::vector<Route> children);

    bool isShell() const { return bool(buildFrame); }
    const QString &pattern() const { return patternText; }
    const QString &key() const { return shellKey; }
    const PageTransition &transition() const { return pageTransition; }
    const std::vector<Route> &children() const { return childRoutes; }

    QWidget *build(const RouteState &state, Router &router) const { return buildPage(state, router); }
    QWidget *buildShell(const RouteState &state, QWidget *stack, Router &router) const
    {
        return buildFrame(state, stack, router);
    }
    void update(QWidget *frame, const RouteState &state) const { updateFrame(frame, state); }

private:
    Route() = default;

    QString patternText;
    QString shellKey;
    PageTransition pageTransition;
    BuildPage buildPage;
    BuildFrame buildFrame;
    UpdateFrame updateFrame;
    std::vector<Route> childRoutes;
};

// One page of a matched location; a shell holds the pages of its own stack.
struct MatchedPage {
    const Route *route = nullptr;
    RouteState state;
    // Pages with the same key are the same page: the matched path, or the shell's key.
    QString key;
    std::vector<MatchedPage> inner;
};

// The pages of `location`, bottom first; none when no route takes the whole path.
std::optional<std::vector<MatchedPage>> matchRoutes(const std::vector<Route> &routes, const Location &location);
