/*
 * Decides whether to offer an update, from the latest release, the running build and the stored
 * putting-off text. The provider gathers these and updateOffer compares them, so the rule itself
 * depends on no clock or provider.
 */
#include "app_update.h"

#include "core/async/clock.h"
#include "rebuild_timer.h"
#include "release_feed.h"
#include "update_later.h"

#include <algorithm>

namespace {

std::chrono::milliseconds untilNextLocalDay(const QDateTime &now)
{
    const QDateTime local = now.toLocalTime();
    const QDateTime nextDay(local.date().addDays(1), QTime(0, 0));
    // At least 1 ms, so the rebuild timer never gets a zero or negative wait.
    return std::chrono::milliseconds(std::max<qint64>(1, local.msecsTo(nextDay)));
}

} // namespace

std::optional<AppUpdate> updateOffer(
    const std::optional<AppRelease> &release, const ThisApp &app, const QString &later, const QString &today)
{
    if (!release)
        return std::nullopt;
    const auto file = release->fileFor(app.os);
    // With build 6 running, release 7 is offered unless the text is "7|" plus today's date; a new
    // day or release 8 no longer matches it.
    if (!file || release->build() <= app.build || later == laterText(release->build(), today))
        return std::nullopt;
    return AppUpdate { release->build(), *file, release->version() };
}

const Provider<std::optional<AppUpdate>> appUpdateProvider([](Ref &ref) -> std::optional<AppUpdate> {
    const auto release = ref.watch(appReleaseProvider);
    const ThisApp app = ref.watch(thisAppProvider);
    const QString later = ref.watch(updateLaterProvider);
    // One moment serves both the wait and the day compared, so they cannot fall on different sides
    // of midnight.
    const QDateTime now = Clock::current().now();
    rebuildAfter(ref, untilNextLocalDay(now));
    const auto *latest = release.valueOrNull();
    return updateOffer(latest ? *latest : std::nullopt, app, later, localDayOf(now));
});
