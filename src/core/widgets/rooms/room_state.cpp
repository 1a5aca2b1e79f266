/*
 * Maps a state key to its words and icon through one table, where a key that is not found falls to
 * the last row. The list in all() and the table are separate and have to hold the same keys:
 * shown() checks the first, stateWord and stateIcon search the second.
 */
#include "room_state.h"

#include "core/format/l10n_x.h"

namespace RoomState {

const QStringList &all()
{
    static const QStringList states { free, arriving, staying, leaving, late, clean, repair };
    return states;
}

QString shown(const QString &state) { return all().contains(state) ? state : repair; }

} // namespace RoomState

namespace {

struct StateLook {
    QStringView key;
    QStringView english;
    QStringView bengali;
    QStringView icon;
};

// The last row stands for "repair" and for every key not above it.
constexpr StateLook looks[] = {
    { u"free", u"Free", u"খালি", u"check" },
    { u"arriving", u"Arriving today", u"আজ আসছেন", u"login" },
    { u"staying", u"Staying", u"আছেন", u"person_outline" },
    { u"leaving", u"Leaving today", u"আজ যাবেন", u"logout" },
    { u"late", u"Late", u"সময় পার", u"alarm" },
    { u"clean", u"To clean", u"পরিষ্কার বাকি", u"cleaning_services" },
    { u"repair", u"Under repair", u"মেরামত চলছে", u"build" },
};

const StateLook &lookOf(const QString &state)
{
    for (const StateLook &look : looks) {
        if (look.key == state)
            return look;
    }
    // The fallback is taken by position, so a new state's row goes above "repair", never after it.
    return std::end(looks)[-1];
}

} // namespace

QString stateWord(const Ctx &ctx, const QString &state)
{
    const StateLook &look = lookOf(state);
    return tr2(ctx, look.english.toString(), look.bengali.toString());
}

QString stateIcon(const QString &state) { return lookOf(state).icon.toString(); }
