/*
 * Builds the desk's lists for the day once, in the constructor, from the board data it is handed.
 * One column takes the rooms to clean, when the board tracks cleaning, then arrivals and
 * departures through a shared local function, and last a hint. The current hotel's rights decide
 * where action buttons appear. The panel itself watches nothing, so newer board data needs a new
 * panel.
 */
#include "today_panel.h"

#include "board/room_words.h"
#include "clean_list.h"
#include "core/auth/current_hotel_controller.h"
#include "core/format/l10n_x.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/text_block.h"
#include "desk_openers.h"
#include "features/bookings/booking_screens.h"
#include "frontdesk_widgets/cleaned_button.h"
#include "today_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const TextLook todayMutedLook { .size = 12.5 };
constexpr QMargins labelPadding { 0, 0, 0, 6 };

} // namespace

TodayPanel::TodayPanel(ProviderContainer &container, Router &router, const BoardData &board, const QDateTime &at,
    QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"today-panel"_s);
    const Ctx &ctx = Ctx::forMeasuring(parent ? parent : this);
    const std::optional<HotelSummary> hotel = container.read(currentHotelProvider);
    // With no current hotel each right is refused: the lists still show, but without check-in,
    // check-out or all-cleaned buttons.
    const auto can = [&hotel](const QString &key) { return hotel && hotel->can(key); };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    if (board.cleanOn) {
        const QList<BoardRoom> toClean = board.toClean();
        const QString label = tr2(ctx, u"To clean"_s, u"পরিষ্কার বাকি"_s);
        auto *head = new QHBoxLayout;
        head->setSpacing(6);
        head->addWidget(new SectionLabel(label, labelPadding));
        head->addWidget(new SectionLabel(L10nX::n(ctx, double(toClean.size())), labelPadding), 0);
        head->addStretch();
        // With 1 room left the heading shows just the label and the count; from 2 on it adds the
        // button, which is given the whole list.
        if (can(u"rooms.clean"_s) && toClean.size() >= 2) {
            const QString count = L10nX::n(ctx, double(toClean.size()));
            head->addWidget(new CleanedButton(container, ctx, toClean,
                { .label = tr2(ctx, u"All "_s + count + u" cleaned"_s, count + u"টিই পরিষ্কার"_s) }));
        }
        column->addLayout(head);
        if (toClean.isEmpty())
            column->addWidget(new TextBlock(tr2(ctx, u"Every room is clean."_s, u"সব রুম পরিষ্কার।"_s), todayMutedLook,
                &TolloraColors::muted));
        QList<CleanListRow> rows;
        for (const BoardRoom &room : toClean) {
            QString line = leftWords(ctx, room);
            // An expected next guest is joined on after a dot; without one the line stays as it
            // is.
            if (const std::optional<QString> next = nextGuestWords(ctx, board, room))
                line += u" · "_s + *next;
            rows << CleanListRow { room, line };
        }
        if (!rows.isEmpty())
            column->addWidget(new CleanList(container, label, rows, can(u"rooms.clean"_s)));
        column->addSpacing(sectionGap);
    }

    const auto list = [&](const QString &label, const QString &empty, const QList<Booking> &bookings, bool leaving) {
        column->addWidget(new SectionLabel(label, labelPadding));
        if (bookings.isEmpty())
            column->addWidget(new TextBlock(empty, todayMutedLook, &TolloraColors::muted));
        for (qsizetype i = 0; i < bookings.size(); ++i) {
            const Booking &booking = bookings[i];
            // Stays empty without the right, and TodayRow makes no button for an empty action.
            DeskAction action;
            if (can(u"frontdesk.check_in_out"_s))
                action = leaving ? DeskOpeners::checkOut(container, this, booking)
                                 : DeskOpeners::checkIn(container, this, booking);
            // The tap runs long after this loop, so it holds a copy of the id and not the
            // reference into the board's list. The container and the router are held by reference
            // and must outlive the row.
            const QString id = booking.id;
            column->addWidget(new TodayRow(booking, leaving, at, i > 0,
                [&container, &router, this, id] { showBooking(container, router, this, id); }, action));
        }
    };
    list(tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s), tr2(ctx, u"Nobody arriving today"_s, u"আজ কেউ আসছেন না"_s),
        board.arriving, false);
    column->addSpacing(sectionGap);
    list(tr2(ctx, u"Leaving today"_s, u"আজ যাচ্ছেন"_s), tr2(ctx, u"Nobody leaving today"_s, u"আজ কেউ যাচ্ছেন না"_s),
        board.leaving, true);
    column->addSpacing(hintGap);
    column->addWidget(new TextBlock(tr2(ctx, u"Tap a room to see who is in it and what to do next."_s,
                                        u"কে আছেন আর এরপর কী করবেন দেখতে রুমে চাপুন।"_s),
        todayMutedLook, &TolloraColors::muted));
}
