#pragma once
// The map of the application's locations: four pages outside the frame, then the frame with the
// pages of the hotel's work under "/app".

#include "core/routing/route.h"

#include <vector>

class ProviderContainer;

// Pages outside the frame are given `container`, which outlives the routes.
std::vector<Route> appRoutes(ProviderContainer &container);
