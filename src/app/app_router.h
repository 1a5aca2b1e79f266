#pragma once
// The one router of the application, made on first use with the route table and the redirect.
// The redirect runs again whenever the session or the open hotel changes.

#include "core/state/provider.h"

#include <memory>

class Router;

extern const Provider<std::shared_ptr<Router>> routerProvider;
