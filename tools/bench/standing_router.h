#pragma once
// A router that stands at one path, shown by a blank page: a figure's page reads where it is
// without the app's routes.

#include "core/routing/router.h"

#include <QWidget>

#include <memory>

inline std::unique_ptr<Router> standingRouter(const QString &path)
{
    return std::make_unique<Router>(
        std::vector<Route> { Route::page(path, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [path](const Location &) { return Location::parse(path); }, Location::parse(path));
}
