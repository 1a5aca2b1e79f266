#pragma once
// The update offer: a newer release with a file for this platform, unless it was put off today.

#include "app_release.h"
#include "core/state/provider.h"
#include "this_app.h"

#include <optional>

struct AppUpdate {
    qint64 build = 0;
    AppFile file;
    QString version;

    bool operator==(const AppUpdate &other) const = default;
};

// The offer `release` makes to `app`, given the "update.later" text and today's local day.
std::optional<AppUpdate> updateOffer(
    const std::optional<AppRelease> &release, const ThisApp &app, const QString &later, const QString &today);

// None while the release is first read. Worked out again when the release, this build or the
// "later" setting changes, and at local midnight, when a day's putting off ends.
extern const Provider<std::optional<AppUpdate>> appUpdateProvider;
