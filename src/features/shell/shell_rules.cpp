/*
 * Answers the shell's questions from the values passed in and keeps no state between calls beyond
 * constant route tables. The functions do not depend on each other. Each settles the excluding
 * cases first, by an early return or a short-circuit, so later conditions may rely on the earlier
 * ones.
 */
#include "shell_rules.h"

#include "core/auth/hotel_summary.h"
#include "core/format/l10n_x.h"
#include "features/activity/action_words.h"
#include "features/setup/setup_data/setup_data.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ShellRules {

namespace {

// The pages a phone reaches from its "More" tab.
const QStringList &morePages()
{
    static const QStringList pages { u"/app/calendar"_s, u"/app/team"_s, u"/app/activity"_s, u"/app/setup"_s,
        u"/app/bills"_s, u"/app/accounts"_s, u"/app/reports"_s };
    return pages;
}

} // namespace

std::optional<QString> parentOf(const QString &location, ScreenSize screen)
{
    if (location == u"/app"_s)
        return std::nullopt;
    // A prefix with a closing slash matches only pages below its list: "/app/bills/17" leads to
    // "/app/bills", while "/app/bills" itself falls through. "/app/docs" has no slash, so the docs
    // page itself leads to the settings too.
    static const std::array<std::pair<QString, QString>, 6> lists { {
        { u"/app/team/"_s, u"/app/team"_s },
        { u"/app/bookings/"_s, u"/app/bookings"_s },
        { u"/app/bills/"_s, u"/app/bills"_s },
        { u"/app/accounts/"_s, u"/app/accounts"_s },
        { u"/app/reports/"_s, u"/app/reports"_s },
        { u"/app/docs"_s, u"/app/settings"_s },
    } };
    for (const auto &[prefix, target] : lists) {
        if (location.startsWith(prefix))
            return target;
    }
    // Runs after the lists, so on a phone "/app/team/5" still leads to "/app/team", and
    // "/app/team" to the settings.
    if (screen == ScreenSize::Phone) {
        for (const QString &page : morePages()) {
            if (location.startsWith(page))
                return u"/app/settings"_s;
        }
    }
    return u"/app"_s;
}

bool autoCollapsed(ScreenSize screen, Dest current, qreal width, const std::function<bool()> &entryOpen)
{
    return screen == ScreenSize::Desktop && current == Dest::accounts && width >= collapseFrom
        && width < collapseBelow && entryOpen();
}

bool coachOn(const HotelSummary &hotel, const AsyncValue<SetupData> &setup, Dest current)
{
    if (!hotel.can(u"setup.rooms_rates"_s) || !setup.hasValue())
        return false;
    const SetupData &data = setup.value();
    return data.hotelId() == hotel.id() && !data.roomsReady() && current != Dest::setup;
}

std::optional<QString> liveToastText(const Ctx &ctx, const std::optional<LiveState> &previous, const LiveState &next,
    const QString &userDisplayName)
{
    const std::optional<ChangedNote> &note = next.last();
    // The note is tested first because by() is read through it. Without a previous state the
    // sequence number is compared with 0.
    if (!note || next.seq() == (previous ? previous->seq() : 0) || note->by() == userDisplayName)
        return std::nullopt;
    const std::optional<QString> words = actionWords(ctx, note->action());
    if (!words)
        return std::nullopt;
    return tr2(ctx, u"Live"_s, u"লাইভ"_s) + u" · "_s + actorOf(note->by()) + *words;
}

} // namespace ShellRules
