#include "calendar_screens.h"

#include "cal_focus.h"
#include "core/routing/router.h"
#include "core/state/provider_container.h"

using namespace Qt::StringLiterals;

void openFreeRooms(ProviderContainer &container, Router &router, QWidget *, std::optional<QDate> date)
{
    if (date)
        container.notifier(calFocusProvider).show(*date);
    router.go(Location(u"/app/calendar"_s));
}

QWidget *nextNightsCard(ProviderContainer &) { return nullptr; }
