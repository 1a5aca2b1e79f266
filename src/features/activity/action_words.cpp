/*
 * Looks up the wording for an action in a fixed table of English and Bengali pairs, and cuts the
 * actor's name out of a display name.
 */
#include "action_words.h"

#include "core/format/l10n_x.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct Words {
    QString action;
    QString en;
    QString bn;
};

// Built on the first call and shared afterwards. The texts carry their own leading space or colon,
// so they join straight onto a name: "Asha" + ": a guest stays longer".
const std::array<Words, 6> &table()
{
    static const std::array<Words, 6> words { {
        { u"booking.checked_in"_s, u" checked guests in"_s, u" অতিথিদের চেক-ইন করালেন"_s },
        { u"booking.checked_out"_s, u" checked guests out"_s, u" অতিথিদের চেক-আউট করালেন"_s },
        { u"booking.walk_in"_s, u" checked in a walk-in guest"_s, u" একজন ওয়াক-ইন অতিথিকে চেক-ইন করালেন"_s },
        { u"booking.room_moved"_s, u" moved a guest to another room"_s, u" একজন অতিথিকে অন্য রুমে সরালেন"_s },
        { u"booking.extended"_s, u": a guest stays longer"_s, u": একজন অতিথি আরও থাকবেন"_s },
        { u"booking.ac"_s, u": a room’s AC turned on or off"_s, u": একটি রুমের এসি চালু বা বন্ধ হলো"_s },
    } };
    return words;
}

} // namespace

std::optional<QString> actionWords(const Ctx &ctx, const QString &action)
{
    // The action must match exactly, case included.
    for (const Words &words : table())
        if (words.action == action)
            return tr2(ctx, words.en, words.bn);
    return std::nullopt;
}

// "Asha Rao" gives "Asha"; a name without a space comes back whole.
QString actorOf(const QString &displayName) { return displayName.section(u' ', 0, 0); }
