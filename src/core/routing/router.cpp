/*
 * Resolves wanted locations to ones that can be shown, and keeps the result as the current
 * location with its pages. Navigation and refresh follow the same steps: resolve, leave everything
 * as it is on failure or when nothing changed, otherwise replace both and then signal, so
 * listeners already read the new state.
 */
#include "router.h"

#include <QMetaObject>

Router::Router(std::vector<Route> table, Redirect redirectTo, Unmatched unmatchedTo, const Location &start)
    : routes(std::move(table))
    , redirect(std::move(redirectTo))
    , unmatched(std::move(unmatchedTo))
{
    // Nothing is signalled here: a view takes these first pages itself. The redirect gets a null
    // view at this point.
    if (std::optional<Resolved> first = resolve(start)) {
        current = std::move(first->location);
        matched = std::move(first->pages);
    } else {
        qWarning("The router cannot show its start location %s.", qUtf8Printable(start.path()));
    }
}

Router::~Router() = default;

void Router::go(const Location &to) { navigate(to, Motion::Animated); }

void Router::replace(const Location &to) { navigate(to, Motion::Instant); }

std::function<void()> Router::backTo(const Location &to)
{
    // The callback may outlive the router; then it does nothing.
    return [router = QPointer<Router>(this), to] {
        if (router)
            router->go(to);
    };
}

void Router::refresh()
{
    refreshes.ask();
}

void Router::runRefresh()
{
    std::optional<Resolved> next = resolve(current);
    // Staying is no navigation: the pages keep everything they hold.
    if (!next || next->location == current)
        return;
    current = std::move(next->location);
    matched = std::move(next->pages);
    Q_EMIT navigated(Motion::Animated);
}

void Router::navigate(const Location &to, Motion how)
{
    std::optional<Resolved> next = resolve(to);
    if (!next)
        return;
    // The same location again is nothing new, unless it brings a value for its page.
    if (next->location == current && !next->location.extra().has_value())
        return;
    current = std::move(next->location);
    matched = std::move(next->pages);
    Q_EMIT navigated(how);
}

std::optional<Router::Resolved> Router::resolve(const Location &wanted) const
{
    Location at = wanted;
    // Redirects and unmatched locations share this count: nine passes at most, hop 0 to 8.
    for (int hop = 0; hop <= redirectLimit; ++hop) {
        // A redirect to an equal path and query counts as staying.
        if (std::optional<Location> moved = redirect(at, shownIn.data()); moved && !(*moved == at)) {
            at = std::move(*moved);
            continue;
        }
        if (std::optional<std::vector<MatchedPage>> pages = matchRoutes(routes, at))
            return Resolved { std::move(at), std::move(*pages) };
        Location instead = unmatched(at);
        // The same location again would only repeat the failed match.
        if (instead == at)
            break;
        at = std::move(instead);
    }
    qWarning("The router found no page for %s; it stays where it is.", qUtf8Printable(wanted.path()));
    return std::nullopt;
}
