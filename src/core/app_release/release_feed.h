#pragma once
// The release feed: "/download/latest.json" on the service base address, read with a network
// client of its own (no headers, no token; 8 s to connect, 8 s for each wait for data).
// Every failure gives none, never an error. Read again 6 hours after each read.

#include "app_release.h"
#include "core/state/provider.h"

#include <chrono>
#include <optional>

inline constexpr std::chrono::hours releaseRereadInterval { 6 };

extern const AsyncProvider<std::optional<AppRelease>> appReleaseProvider;

// The release a feed's body announces; none for a body that is no release.
std::optional<AppRelease> releaseFromFeed(const QByteArray &body);
