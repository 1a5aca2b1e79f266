/*
 * Shows a booking's guests room by room, with the state of their IDs, the trip and a button to the
 * guests window. The constructor watches the current hotel and the booking's guests; each change
 * is stored in a member and ends in draw(), which rebuilds the whole box from those members.
 * Nothing is drawn until event() has seen the theme context arrive, since draw() needs it for its
 * words. After that draw() may run at any time and in any order of the two sources.
 */
#include "guests_section.h"

#include "core/auth/current_hotel_controller.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "guests_screens.h"
#include "guests_state.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int loaderSize = 36;

QString idDueWords(const Ctx &ctx) { return u" ("_s + tr2(ctx, u"ID due"_s, u"আইডি বাকি"_s) + u")"_s; }

// Joins just the filled parts, such as "Coming from: Dhaka · Going to: Sylhet". The purpose is not
// among them, so a trip holding nothing else gives an empty text.
QString tripLine(const Ctx &ctx, const Trip &trip)
{
    QStringList parts;
    if (!trip.from.isEmpty())
        parts << tr2(ctx, u"Coming from"_s, u"কোথা থেকে আসছেন"_s) + u": "_s + trip.from;
    if (!trip.to.isEmpty())
        parts << tr2(ctx, u"Going to"_s, u"কোথায় যাচ্ছেন"_s) + u": "_s + trip.to;
    if (!trip.vehicle.isEmpty())
        parts << trip.vehicle;
    return parts.join(u" · "_s);
}

// The section's outline, on the input fill.
class SectionBox final : public QWidget {
protected:
    // The colour is looked up at each paint, so a repaint picks up the current theme.
    void paintEvent(QPaintEvent *) override { fillNoteBox(this, Ctx::of(this).colors.fill); }
};

} // namespace

// Named guests come first in list order; those without a name are counted and put last as one
// item, for example "Rina, Karim (ID due), 2 not typed yet (ID due)". The result is plain text, so
// a caller that shows it as rich text must escape it.
QString roomGuestsLine(const Ctx &ctx, const QList<StayGuest> &guests)
{
    QStringList items;
    qint64 unnamed = 0;
    for (const StayGuest &guest : guests) {
        if (guest.name.isEmpty())
            ++unnamed;
        else
            items << guest.name + (guest.due ? idDueWords(ctx) : QString());
    }
    if (unnamed > 0)
        items << L10nX::n(ctx, double(unnamed)) + tr2(ctx, u" not typed yet"_s, u"জনের নাম লেখা হয়নি"_s)
                + idDueWords(ctx);
    return items.join(u", "_s);
}

GuestsSection::GuestsSection(ProviderContainer &container, Booking shownBooking, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , booking(std::move(shownBooking))
    , column(new QVBoxLayout)
{
    setObjectName(u"bk-guests"_s);
    auto *box = new SectionBox;
    box->setLayout(column);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    hotel = container.read(currentHotelProvider);
    container.watch(currentHotelProvider, this, [this](const std::optional<HotelSummary> &value) {
        hotel = value;
        draw();
    });
    // `booking` is the member; the parameter has been moved from by now, so its id must not be
    // used here.
    container.watch(guestsProvider(booking.id), this, [this](const AsyncValue<GuestsInfo> &value) { shown(value); });
    // Takes in the value the provider already holds. Before event() has set `placed` this only
    // stores it, as draw() returns at once.
    shown(container.read(guestsProvider(booking.id)));
}

bool GuestsSection::event(QEvent *event)
{
    // The base class handles the event first and its result is what gets returned, so the drawing
    // below does not change whether the event counts as handled.
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        placed = true;
        draw();
    }
    return handled;
}

void GuestsSection::shown(const AsyncValue<GuestsInfo> &value)
{
    // A re-read keeps the last answer on screen, and so does a failed one.
    if (value.hasValue())
        info = value.value();
    // Matters only before the first answer: draw() looks at it just while `info` is empty, so a
    // later re-read brings no loader.
    reading = value.isLoading();
    draw();
}

void GuestsSection::draw()
{
    if (!placed)
        return;
    // The section stays visible for a booking that is checked in even before its guests are read,
    // and for one that is not as soon as a guest is listed.
    const bool anyone = info && !info->guests.isEmpty();
    if (booking.checkedIn().isEmpty() && !anyone) {
        // Remembers that the hiding was done here, which the check below relies on. The old
        // contents stay in the column until the next visible draw clears them.
        withheld = true;
        hide();
        return;
    }
    // Shown again only once hidden here: a show from within the first polish would skip the layout.
    if (std::exchange(withheld, false))
        show();
    const Ctx &ctx = Ctx::of(this);
    // Each draw replaces all the contents, so no pointer to a label or button may be kept from one
    // draw to the next.
    clearLayout(column);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(new GlyphView(u"badge"_s, 20, &TolloraColors::ink));
    head->addWidget(new KitLabel(
        tr2(ctx, u"Guests and their IDs"_s, u"অতিথি আর তাঁদের আইডি"_s), 14.5, QFont::Bold, &TolloraColors::ink));
    head->addStretch(1);
    if (info) {
        // Uses the service's own count, not the `due` flags of the listed guests; an answer that
        // leaves the count out is read as 0 and shows as complete.
        const bool allIn = info->due < 1;
        auto *state
            = new KitLabel(allIn ? tr2(ctx, u"Every ID is in"_s, u"সব আইডি নেওয়া হয়েছে"_s)
                                 : L10nX::n(ctx, double(info->due)) + tr2(ctx, u" IDs due"_s, u"টা আইডি বাকি"_s),
                13, QFont::DemiBold, allIn ? &TolloraColors::ok : &TolloraColors::accentInk);
        state->setWordWrap(false);
        state->setObjectName(u"bk-guests-state"_s);
        head->addWidget(state);
    }
    column->addLayout(head);
    if (!info) {
        // Without an answer and with no read running, the heading stands alone, with no rows and
        // no button.
        if (reading)
            column->addWidget(new BrandLoader(loaderSize), 0, Qt::AlignHCenter);
        return;
    }
    for (const auto &[roomId, label, guests] : info->byRoom()) {
        const QString room = label.isEmpty() ? tr2(ctx, u"Room not given yet"_s, u"রুম এখনও দেওয়া হয়নি"_s) : label;
        // Names and room texts are escaped because the label is rich text: a name such as "A <B>"
        // would otherwise be taken for markup and lose a part.
        auto *line = new KitLabel(
            u"<b>"_s + (room + u" · "_s).toHtmlEscaped() + u"</b>"_s + roomGuestsLine(ctx, guests).toHtmlEscaped(),
            13.5, QFont::Normal, &TolloraColors::ink);
        line->setTextFormat(Qt::RichText);
        // Built from `label` rather than the translated `room`, so the object name does not change
        // with the language; a group without a room text ends at the dash.
        line->setObjectName(u"bk-guests-room-"_s + label);
        column->addWidget(line);
    }
    if (!info->trip.empty()) {
        const QString trip = tripLine(ctx, info->trip);
        // A second check is needed as empty() also counts the purpose, which tripLine leaves out;
        // without it a trip with only a purpose would add a blank line.
        if (!trip.isEmpty()) {
            auto *line = new KitLabel(trip, 12.5, QFont::Normal, &TolloraColors::muted);
            line->setObjectName(u"bk-guests-trip"_s);
            column->addWidget(line);
        }
    }
    // Changes the button's words only; the action is the same either way. While no hotel is known
    // the neutral wording is used.
    const bool take = hotel && hotel->can(u"frontdesk.check_in_out"_s) && info->due > 0;
    // The section itself is passed as the context, not the button, because the next draw() removes
    // the button while the section stays.
    auto *open = new SmallButton(
        take ? tr2(ctx, u"Take the IDs"_s, u"আইডি নিন"_s) : tr2(ctx, u"Guests and IDs"_s, u"অতিথি আর আইডি"_s),
        guestsWindowAction(container, this, booking), u"badge"_s);
    open->setObjectName(u"bk-guests-open"_s);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(open);
    buttonRow->addStretch(1);
    column->addLayout(buttonRow);
    if (info->removeOn) {
        auto *line = new KitLabel(tr2(ctx, u"The ID photos go by themselves on "_s, u"আইডির ছবি নিজে থেকেই মুছে যাবে "_s)
                + BookingWordsX::dayDate(ctx, *info->removeOn) + tr2(ctx, u"."_s, u" তারিখে।"_s),
            12.5, QFont::Normal, &TolloraColors::muted);
        line->setObjectName(u"bk-guests-remove-on"_s);
        column->addWidget(line);
    }
}

QWidget *guestsSection(ProviderContainer &container, const Booking &booking)
{
    // No parent is passed, so the caller must place the widget in a layout or window, which then
    // owns it.
    return new GuestsSection(container, booking);
}
