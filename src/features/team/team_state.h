#pragma once
// The open hotel's team for the staff and role screens: the service object and the roles list
// (the members list is in team_screens.h). Neither list follows the live tick: they are read
// when first watched, dropped when unwatched and read again only when a screen invalidates them.

#include "features/team/team_api.h"

// None while no hotel is open; made again only when another hotel is opened.
extern const Provider<std::shared_ptr<TeamApi>> teamApiProvider;

// The open hotel's roles, in the order the service lists them; empty while no hotel is open.
extern const AsyncProvider<QList<TeamRole>> rolesProvider;

class ProviderContainer;

// After a member changes: both lists are read again wherever watched.
void refreshTeam(ProviderContainer &container);
