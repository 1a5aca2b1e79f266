#pragma once
// The shell's decisions, worked out from plain values: where Back leads, when the sidebar is
// forced narrow, when the setup coach points at the setup, and what a live notice says.

#include "nav.h"
#include "core/layout/screen_size.h"
#include "core/live/live_state.h"
#include "core/state/async_value.h"

#include <QString>

#include <functional>
#include <optional>

class HotelSummary;
class SetupData;
struct Ctx;

namespace ShellRules {

// The auto-collapse applies from this width up to, not including, the next.
constexpr qreal collapseFrom = 1280;
constexpr qreal collapseBelow = 1600;

// The back target of a location path on a screen class; none at "/app", where Back leaves.
std::optional<QString> parentOf(const QString &location, ScreenSize screen);

// The desktop sidebar is forced narrow on the accounts page between 1280 and 1600 pixels while an
// entry is open in its side drawer; `entryOpen` is asked only when the rest holds.
bool autoCollapsed(ScreenSize screen, Dest current, qreal width, const std::function<bool()> &entryOpen);

// The setup coach: the hotel grants "setup.rooms_rates", the open hotel's own setup document is
// loaded, its rooms are not ready, and the setup page is not the current one.
bool coachOn(const HotelSummary &hotel, const AsyncValue<SetupData> &setup, Dest current);

// The toast for a change of the live state, none when it has nothing to say: no new notice, the
// user's own action (by display name), or an action without a sentence.
std::optional<QString> liveToastText(const Ctx &ctx, const std::optional<LiveState> &previous, const LiveState &next,
    const QString &userDisplayName);

} // namespace ShellRules
