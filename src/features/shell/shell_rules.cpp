#include "shell_rules.h"

#include "core/auth/hotel_summary.h"
#include "core/format/l10n_x.h"
#include "features/setup/setup_data/setup_data.h"

#include <array>

using namespace Qt::StringLiterals;

namespace ShellRules {

namespace {

struct Sentence {
    QString action;
    QString en;
    QString bn;
};

const std::array<Sentence, 6> &sentences()
{
    static const std::array<Sentence, 6> table { {
        { u"booking.checked_in"_s, u" checked guests in"_s, u" অতিথিদের চেক-ইন করালেন"_s },
        { u"booking.checked_out"_s, u" checked guests out"_s, u" অতিথিদের চেক-আউট করালেন"_s },
        { u"booking.walk_in"_s, u" checked in a walk-in guest"_s, u" একজন ওয়াক-ইন অতিথিকে চেক-ইন করালেন"_s },
        { u"booking.room_moved"_s, u" moved a guest to another room"_s, u" একজন অতিথিকে অন্য রুমে সরালেন"_s },
        { u"booking.extended"_s, u": a guest stays longer"_s, u": একজন অতিথি আরও থাকবেন"_s },
        { u"booking.ac"_s, u": a room’s AC turned on or off"_s, u": একটি রুমের এসি চালু বা বন্ধ হলো"_s },
    } };
    return table;
}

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
    if (!note || next.seq() == (previous ? previous->seq() : 0) || note->by() == userDisplayName)
        return std::nullopt;
    const QString actor = note->by().section(u' ', 0, 0);
    for (const Sentence &sentence : sentences()) {
        if (sentence.action == note->action())
            return tr2(ctx, u"Live"_s, u"লাইভ"_s) + u" · "_s + actor + tr2(ctx, sentence.en, sentence.bn);
    }
    return std::nullopt;
}

} // namespace ShellRules
