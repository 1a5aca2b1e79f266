/*
 * Gives each action key its icon name and tone, and each platform its icon name. Both lookups
 * compare the whole key, case included, and have a fallback, so a key without an entry still gets
 * something to draw. The action table is built once, on first use, from a compact list in which
 * one row can serve several actions.
 */
#include "activity_look.h"

#include <QHash>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// One row of the source list: the actions that share an icon and a tone. It holds plain pointers
// to string literals, which live as long as the program, so a row owns no text.
struct Kinds {
    std::initializer_list<const char16_t *> actions;
    const char16_t *icon;
    Tone tone;
};

// The table is a static local, so it is filled by the first call, with the language guarding
// against two threads filling it at once. It is const from then on, and callers get a reference,
// so a lookup does not copy the table.
const QHash<QString, ActivityLook> &looks()
{
    static const QHash<QString, ActivityLook> table = [] {
        // These rows are needed only while the lambda runs; the hash built from them holds its own
        // strings. To give a new action a badge, add its key to the row with the wanted icon and
        // tone, or add a row.
        const std::initializer_list<Kinds> kinds {
            // The hotel, members and roles.
            { { u"hotel.created" }, u"apartment", Tone::Blue },
            { { u"hotel.opened" }, u"login", Tone::Muted },
            { { u"hotel.details_changed" }, u"apartment", Tone::Muted },
            { { u"hotel.times_changed" }, u"schedule", Tone::Blue },
            { { u"hotel.gst_changed" }, u"percent", Tone::Muted },
            { { u"hotel.payments_changed" }, u"payments", Tone::Muted },
            { { u"member.added", u"member.joined" }, u"person_add", Tone::Green },
            { { u"member.removed" }, u"person_remove", Tone::Orange },
            { { u"member.signed_out" }, u"logout", Tone::Orange },
            { { u"member.role_changed" }, u"swap_horiz", Tone::Blue },
            { { u"role.changed", u"role.created" }, u"shield", Tone::Orange },
            // Rooms, room types and floors.
            { { u"roomtype.created" }, u"bed", Tone::Blue },
            { { u"roomtype.rate_changed" }, u"currency_rupee", Tone::Orange },
            { { u"roomtype.deleted", u"room.removed", u"floor.deleted" }, u"delete", Tone::Muted },
            { { u"rooms.added" }, u"add", Tone::Green },
            { { u"room.moved_type" }, u"arrow_forward", Tone::Blue },
            { { u"room.moved_floor", u"floor.moved" }, u"layers", Tone::Blue },
            { { u"floor.added" }, u"layers", Tone::Green },
            { { u"room.repair" }, u"build", Tone::Orange },
            { { u"room.in_service" }, u"check", Tone::Green },
            { { u"room.cleaned" }, u"cleaning_services", Tone::Green },
            { { u"setup.clean" }, u"cleaning_services", Tone::Muted },
            // Guests, the police register and the storage of ID photos.
            { { u"guest.id_added" }, u"badge", Tone::Blue },
            { { u"guest.id_viewed" }, u"visibility", Tone::Orange },
            { { u"guest.id_removed" }, u"delete", Tone::Muted },
            { { u"guest.id_masked" }, u"format_strikethrough", Tone::Muted },
            { { u"guest.id_qr_checked" }, u"qr_code", Tone::Blue },
            { { u"guest.code_sent", u"guest.code_given" }, u"sms", Tone::Blue },
            { { u"guest.id_from_card", u"guest.id_matched" }, u"assignment_ind", Tone::Blue },
            { { u"guest.removed" }, u"person_remove_alt_1", Tone::Muted },
            { { u"register.exported" }, u"local_police", Tone::Orange },
            { { u"register.layout_changed" }, u"view_column", Tone::Muted },
            { { u"docs.storage_changed", u"docs.drive_connected", u"docs.drive_disconnected", u"docs.storage_moved" },
                u"add_to_drive", Tone::Blue },
            { { u"docs.drive_lost" }, u"cloud_off", Tone::Orange },
            // Bookings, the front desk and money.
            { { u"booking.created" }, u"event_available", Tone::Blue },
            { { u"booking.rate_changed" }, u"currency_rupee", Tone::Orange },
            { { u"booking.changed" }, u"edit_calendar", Tone::Blue },
            { { u"booking.rooms_assigned" }, u"meeting_room", Tone::Green },
            { { u"booking.cancelled" }, u"event_busy", Tone::Muted },
            { { u"booking.checked_in" }, u"login", Tone::Blue },
            { { u"booking.checked_out" }, u"logout", Tone::Orange },
            { { u"booking.walk_in" }, u"directions_walk", Tone::Green },
            { { u"booking.room_moved" }, u"swap_horiz", Tone::Blue },
            { { u"booking.extended" }, u"nights_stay", Tone::Blue },
            { { u"booking.ac" }, u"mode_fan_off", Tone::Blue },
            { { u"payment.received" }, u"payments", Tone::Green },
            { { u"payment.removed" }, u"delete", Tone::Muted },
            { { u"payment.refunded" }, u"undo", Tone::Orange },
            // Seasons.
            { { u"season.added" }, u"landscape", Tone::Season },
            { { u"season.changed" }, u"edit_calendar", Tone::Blue },
            { { u"season.removed" }, u"delete", Tone::Muted },
            { { u"season.rate_changed" }, u"currency_rupee", Tone::Season },
            // Bills.
            { { u"bill.made" }, u"receipt_long", Tone::Blue },
            { { u"bill.discount" }, u"sell", Tone::Orange },
            { { u"bill.printed" }, u"print", Tone::Muted },
            { { u"bill.shared" }, u"share", Tone::Green },
            { { u"bill.cancelled" }, u"cancel", Tone::Orange },
            { { u"bill.edited" }, u"edit", Tone::Orange },
            { { u"bill.link_stopped" }, u"link_off", Tone::Muted },
            { { u"advance.kept" }, u"receipt_long", Tone::Muted },
            { { u"advance.moved" }, u"swap_horiz", Tone::Blue },
            { { u"setup.bills" }, u"tune", Tone::Muted },
            // The account books and reports.
            { { u"acc.started" }, u"menu_book", Tone::Blue },
            { { u"acc.expense" }, u"account_balance_wallet", Tone::Orange },
            { { u"acc.entry" }, u"note_add", Tone::Blue },
            { { u"acc.changed" }, u"edit", Tone::Orange },
            { { u"acc.cancelled" }, u"cancel", Tone::Orange },
            { { u"acc.ledger", u"acc.opening" }, u"receipt", Tone::Muted },
            { { u"acc.photo_added" }, u"photo_camera", Tone::Green },
            { { u"acc.link_stopped" }, u"link_off", Tone::Muted },
            { { u"acc.printed", u"rep.printed" }, u"print", Tone::Muted },
            { { u"acc.exported", u"rep.exported" }, u"grid_on", Tone::Muted },
            { { u"acc.sent" }, u"share", Tone::Green },
            { { u"rep.summary", u"rep.reminded" }, u"chat", Tone::Green },
            { { u"acc.settings" }, u"tune", Tone::Muted },
            { { u"acc.month_closed" }, u"lock", Tone::Muted },
            { { u"acc.month_opened" }, u"lock_open", Tone::Orange },
        };
        QHash<QString, ActivityLook> byAction;
        // Rows are flattened to one entry per action: the row of "member.added" and
        // "member.joined" becomes two entries, both with "person_add" in green. Inserting a key
        // again replaces its entry, so a key listed in two rows would take the look of the later
        // one. fromUtf16 gets no length and reads up to the literal's closing null.
        for (const Kinds &kind : kinds)
            for (const char16_t *action : kind.actions)
                byAction.insert(QString::fromUtf16(action), { QString::fromUtf16(kind.icon), kind.tone });
        return byAction;
    }();
    return table;
}

} // namespace

// A key outside the table, such as one the service starts to send later, gets the fallback and no
// error. The fallback shares its icon with "bill.edited" and "acc.changed", which are orange, so
// there only the blue tone tells an unknown action apart. The lookup does not add the unknown key
// to the table.
ActivityLook activityLook(const QString &action)
{
    return looks().value(action, ActivityLook { u"edit"_s, Tone::Blue });
}

// Three platforms have an icon of their own. Any other text, including "phone", "server" and an
// empty string, falls through to the general "devices" icon, so a new platform needs a branch here
// only if it should look different.
QString platformIcon(const QString &platform)
{
    if (platform == u"android")
        return u"phone_android"_s;
    if (platform == u"web")
        return u"public"_s;
    if (platform == u"windows")
        return u"desktop_windows"_s;
    return u"devices"_s;
}
