/*
 * Turns a location into its stack of pages by a depth-first walk over the route table. Pages and
 * shells call back into the same matcher for their children, passing on the position reached and
 * the parameters taken so far; a branch that fails adds nothing to the result. The matched pages
 * point at routes inside the table, so the table must stay in place while they are in use.
 */
#include "route.h"

#include <QUrl>

namespace {

struct Walk {
    const Location &location;
    // Of the location, still encoded: a parameter is decoded once, when it is taken.
    QStringList segments;
};

QString decoded(const QString &segment) { return QUrl::fromPercentEncoding(segment.toUtf8()); }

// The path of the first `count` segments, as the location writes them.
QString pathUpTo(const Walk &walk, qsizetype count)
{
    return QLatin1Char('/') + walk.segments.mid(0, count).join(QLatin1Char('/'));
}

bool matchInto(const std::vector<Route> &routes, const Walk &walk, qsizetype at,
    const QMap<QString, QString> &parameters, std::vector<MatchedPage> &pages);

// The route's own segments against the location's from `at`; the parameters it takes go into `parameters`.
std::optional<qsizetype> takeSegments(
    const Route &route, const Walk &walk, qsizetype at, QMap<QString, QString> &parameters)
{
    const QStringList own = route.pattern().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Too few segments left is a mismatch; this also keeps the index in the loop below within the
    // list.
    if (at + own.size() > walk.segments.size())
        return std::nullopt;
    for (qsizetype i = 0; i < own.size(); ++i) {
        const QString segment = decoded(walk.segments[at + i]);
        if (own[i].startsWith(QLatin1Char(':')))
            parameters.insert(own[i].mid(1), segment);
        else if (own[i] != segment)
            return std::nullopt;
    }
    return at + own.size();
}

bool matchShell(const Route &route, const Walk &walk, qsizetype at, const QMap<QString, QString> &parameters,
    std::vector<MatchedPage> &pages)
{
    // A shell takes no segments: its children match from the same position, and its key does not
    // depend on the path.
    MatchedPage frame { &route, RouteState { walk.location, pathUpTo(walk, at), parameters }, route.key(), {} };
    if (!matchInto(route.children(), walk, at, parameters, frame.inner))
        return false;
    pages.push_back(std::move(frame));
    return true;
}

bool matchPage(const Route &route, const Walk &walk, qsizetype at, const QMap<QString, QString> &parameters,
    std::vector<MatchedPage> &pages)
{
    // A copy, because a pattern can take a parameter and then fail on a later segment; the
    // caller's map must stay unchanged for the next route tried.
    QMap<QString, QString> taken = parameters;
    const std::optional<qsizetype> next = takeSegments(route, walk, at, taken);
    if (!next)
        return false;
    const QString path = pathUpTo(walk, *next);
    MatchedPage page { &route, RouteState { walk.location, path, taken }, path, {} };
    std::vector<MatchedPage> above;
    // Children are tried only while segments remain. For "/app/bookings/42", a route
    // "/app/bookings" takes two and its child ":id" the third, giving the pages "/app/bookings"
    // and "/app/bookings/42".
    if (*next < walk.segments.size() && !matchInto(route.children(), walk, *next, taken, above))
        return false;
    pages.push_back(std::move(page));
    for (MatchedPage &upper : above)
        pages.push_back(std::move(upper));
    return true;
}

bool matchInto(const std::vector<Route> &routes, const Walk &walk, qsizetype at,
    const QMap<QString, QString> &parameters, std::vector<MatchedPage> &pages)
{
    // The first match wins, so ":id" placed before "new" takes "new" as a parameter.
    for (const Route &route : routes) {
        const bool matched = route.isShell() ? matchShell(route, walk, at, parameters, pages)
                                             : matchPage(route, walk, at, parameters, pages);
        if (matched)
            return true;
    }
    return false;
}

} // namespace

std::optional<QString> RouteState::parameter(const QString &name) const
{
    const auto found = parameters.constFind(name);
    return found == parameters.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

Route Route::page(QString pattern, PageTransition transition, BuildPage build, std::vector<Route> children)
{
    Route route;
    route.patternText = std::move(pattern);
    route.pageTransition = transition;
    route.buildPage = std::move(build);
    route.childRoutes = std::move(children);
    return route;
}

Route Route::shell(
    QString key, PageTransition transition, BuildFrame build, UpdateFrame update, std::vector<Route> children)
{
    Route route;
    route.shellKey = std::move(key);
    route.pageTransition = transition;
    // isShell() reads this function: a route counts as a shell only when it is set.
    route.buildFrame = std::move(build);
    route.updateFrame = std::move(update);
    route.childRoutes = std::move(children);
    return route;
}

std::optional<std::vector<MatchedPage>> matchRoutes(const std::vector<Route> &routes, const Location &location)
{
    // Split while still encoded, so a "%2F" inside a segment does not divide it.
    const Walk walk { location, location.path().split(QLatin1Char('/'), Qt::SkipEmptyParts) };
    std::vector<MatchedPage> pages;
    if (!matchInto(routes, walk, 0, {}, pages))
        return std::nullopt;
    return pages;
}
