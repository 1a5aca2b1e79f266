/*
 * Decides what the panel of one board room offers and says. roomPanelPlan judges the room's state
 * at a given moment, pairs it with the booking, settles on a case and fills in the actions the
 * user's rights allow. roomFacts then takes that plan and builds the label and value rows for the
 * same case. A plan and its facts belong to one board, one room and one moment, because the facts
 * read the plan's booking without checking it again. The other public functions each build a line
 * of words in English or Bengali and need no plan.
 */
#include "room_panel_plan.h"

#include "core/auth/hotel_summary.h"
#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "core/widgets/rooms/room_state.h"
#include "features/frontdesk/board/room_words.h"
#include "features/setup/setup_data/setup_data.h"

using namespace Qt::StringLiterals;

namespace {

const QString checkInOut = u"frontdesk.check_in_out"_s;
const QString roomChange = u"frontdesk.room_change"_s;

// The order and the booking tests matter: GuestIn and Arriving are returned only when there is a
// booking, and the code for those two cases dereferences plan.booking on the strength of that. A
// guest or arriving state whose booking is not found matches none of the tests and ends as
// OutOfService, with no actions and no facts.
RoomCase caseOf(const QString &state, bool hasBooking)
{
    if (hasBooking && RoomState::guestIn(state))
        return RoomCase::GuestIn;
    if (hasBooking && state == RoomState::arriving)
        return RoomCase::Arriving;
    if (state == RoomState::clean)
        return RoomCase::ToClean;
    if (state == RoomState::free)
        return RoomCase::Free;
    return RoomCase::OutOfService;
}

// Reads typeHasAc and booking from the plan, so both must be set before the call. The order of
// appending is the order the actions stand in on the panel.
QList<RoomAction> guestInActions(const RoomPanelPlan &plan, const std::function<bool(const QString &)> &can)
{
    QList<RoomAction> actions;
    if (can(checkInOut))
        actions << RoomAction::CheckOut;
    if (can(roomChange)) {
        actions << RoomAction::MoveRoom << RoomAction::StayLonger;
        // The AC switch comes under the room change right and goes away once the booking has a
        // bill, even if the room's type has AC.
        if (plan.typeHasAc && !plan.booking->bill())
            actions << RoomAction::AcSwitch;
    }
    // A booking that is paid in full or overpaid has nothing due: 500 due offers the action, 0 or
    // less does not.
    if (can(u"money.collect"_s) && plan.booking->money.due() > 0)
        actions << RoomAction::TakeMoney;
    // Opening the booking asks for no right, so the list of a guest-in room has at least this
    // entry, and it stands last.
    return actions << RoomAction::OpenBooking;
}

// Skipping empty parts makes leading or doubled spaces harmless: "  Papiya Sen" gives "Papiya". An
// empty text stays empty.
QString firstWord(const QString &text) { return text.section(u' ', 0, 0, QString::SectionSkipEmpty); }

QString holderWords(const Ctx &ctx, const BoardHolder &holder)
{
    const QString number = L10nX::n(ctx, double(holder.number));
    return tr2(ctx, u"Given to "_s + holder.name + u" (booking "_s + number + u") tonight"_s,
        u"আজ রাতে "_s + holder.name + u" (বুকিং "_s + number + u")-কে দেওয়া"_s);
}

// Call it only with a plan whose booking is set. The check-out and guest rows are there in any
// case; the rows about checking in and moving depend on the booking having a stay in this room.
QList<RoomFact> guestInFacts(const Ctx &ctx, const RoomPanelPlan &plan, const BoardData &board, const BoardRoom &room,
    const QDateTime &at)
{
    const Booking &b = *plan.booking;
    QList<RoomFact> facts;
    const std::optional<RoomStay> stay = b.stayIn(room.id);
    if (stay) {
        // The check-in time and the staff name come from the stay that firstOf gives for this one,
        // while the "Moved" row below reads the stay in this room itself.
        const RoomStay first = b.firstOf(*stay);
        facts << RoomFact { tr2(ctx, u"Checked in"_s, u"চেক-ইন"_s),
            BookingWordsX::dayTime(ctx, first.in) + u" · "_s + firstWord(first.inBy) };
    }
    QString out = BookingWordsX::dayTime(ctx, b.checkOut);
    // Lateness is taken from the plan's state but its minutes are counted at `at`, so `at` has to
    // be the moment the plan was made for, or the two could disagree.
    const bool late = plan.state == RoomState::late;
    if (late)
        out += u" · "_s + BookingWordsX::lateWords(ctx, board.lateMinutes(b, at)) + tr2(ctx, u" late"_s, u" দেরি"_s);
    facts << RoomFact { tr2(ctx, u"Check-out"_s, u"চেক-আউট"_s), out, late ? FactTone::Late : FactTone::Plain };
    facts << RoomFact { tr2(ctx, u"Guests"_s, u"অতিথি"_s), guestWords(ctx, b) };
    if (stay && stay->movedFrom)
        facts << RoomFact { tr2(ctx, u"Moved"_s, u"রুম বদল"_s),
            tr2(ctx, u"Moved from "_s + *stay->movedFrom, *stay->movedFrom + u" থেকে এসেছেন"_s) };
    return facts;
}

QList<RoomFact> arrivingFacts(const Ctx &ctx, const Booking &b)
{
    return { { tr2(ctx, u"Arrives"_s, u"আসবেন"_s), BookingWordsX::time(ctx, b.checkIn) },
        { tr2(ctx, u"Check-out"_s, u"চেক-আউট"_s),
            BookingWordsX::dayTime(ctx, b.checkOut) + u" · "_s + BookingWordsX::stayLength(ctx, b.kind, b.length) },
        { tr2(ctx, u"Guests"_s, u"অতিথি"_s), guestWords(ctx, b) } };
}

QList<RoomFact> freeFacts(const Ctx &ctx, const BoardData &board, const BoardRoom &room)
{
    QList<RoomFact> facts;
    // Without counts for the type the row is left out. With them, 3 free of 10 in service reads
    // "3/10" in the Ok tone, and 0 of 10 reads "0/10" in the Danger tone.
    if (const std::optional<BoardType> type = board.type(room.roomTypeId))
        facts << RoomFact { tr2(ctx, u"Free tonight"_s, u"আজ রাতে খালি"_s),
            L10nX::n(ctx, double(type->freeTonight)) + u'/' + L10nX::n(ctx, double(type->inService)),
            type->freeTonight < 1 ? FactTone::Danger : FactTone::Ok };
    // A booking that holds the room tonight takes precedence, so the next booking is named only
    // when tonight is not held.
    if (room.heldTonight)
        facts << RoomFact { tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s), holderWords(ctx, *room.heldTonight) };
    else if (room.next)
        facts << RoomFact { tr2(ctx, u"Next booking"_s, u"পরের বুকিং"_s),
            room.next->name + u", "_s + dayInLine(ctx, room.next->checkInDate) };
    return facts;
}

} // namespace

// The steps build on each other: the state and the booking give the case, and guestInActions needs
// the booking and typeHasAc already in the plan.
RoomPanelPlan roomPanelPlan(const BoardData &board, const BoardRoom &room, const SetupData &setup,
    const QDateTime &at, const std::optional<HotelSummary> &hotel)
{
    const auto can = [&hotel](const QString &key) { return hotel && hotel->can(key); };
    RoomPanelPlan plan;
    plan.state = board.stateOf(room, at);
    plan.booking = board.booking(room.bookingId);
    plan.which = caseOf(plan.state, plan.booking.has_value());
    const std::optional<RoomType> type = setup.typeOf(room.roomTypeId);
    plan.typeHasAc = type && type->ac;
    // A walk-in needs both rights, to check in and to create a booking, and at least one night
    // open in this room; walkInNights of 0 hides it. To-clean and free rooms share the answer.
    const bool walkIn = can(checkInOut) && can(u"booking.create"_s) && room.walkInNights > 0;
    switch (plan.which) {
    case RoomCase::GuestIn:
        plan.checkOutFilled = plan.state != RoomState::staying;
        // Judged for the date of `at`, and worked out whether or not the AC switch ends up among
        // the actions.
        plan.acTurnsOn = plan.booking->noAcOn(room.id, room.roomTypeId, at.date());
        plan.actions = guestInActions(plan, can);
        break;
    case RoomCase::Arriving:
        if (can(checkInOut))
            plan.actions << RoomAction::CheckIn;
        plan.actions << RoomAction::OpenBooking;
        break;
    case RoomCase::ToClean:
        if (can(u"rooms.clean"_s))
            plan.actions << RoomAction::Cleaned;
        // Does not hang on the cleaning right: a user who may take walk-ins but not mark rooms
        // cleaned still gets this action on a room waiting to be cleaned.
        if (walkIn)
            plan.actions << RoomAction::WalkIn;
        break;
    case RoomCase::Free:
        if (walkIn)
            plan.actions << RoomAction::WalkIn;
        break;
    case RoomCase::OutOfService:
        break;
    }
    return plan;
}

// Follows plan.which and does not judge the room again, so a plan made from an older board would
// give rows for the older case.
QList<RoomFact> roomFacts(const Ctx &ctx, const RoomPanelPlan &plan, const BoardData &board, const BoardRoom &room,
    const SetupData &, const QDateTime &at)
{
    switch (plan.which) {
    case RoomCase::GuestIn:
        return guestInFacts(ctx, plan, board, room, at);
    case RoomCase::Arriving:
        return arrivingFacts(ctx, *plan.booking);
    case RoomCase::ToClean: {
        // The bare form is used because the row's label already says "Left". The row stands even
        // when cleanSince is missing, with an empty value.
        QList<RoomFact> facts { { tr2(ctx, u"Left"_s, u"গেছেন"_s), leftWords(ctx, room, true) } };
        if (room.heldTonight)
            facts << RoomFact { tr2(ctx, u"Arriving today"_s, u"আজ আসছেন"_s), holderWords(ctx, *room.heldTonight) };
        return facts;
    }
    case RoomCase::Free:
        return freeFacts(ctx, board, room);
    case RoomCase::OutOfService:
        break;
    }
    return {};
}

QString freeRoomNote(const Ctx &ctx, const BoardData &board, const BoardRoom &room, const SetupData &setup)
{
    const std::optional<RoomType> type = setup.typeOf(room.roomTypeId);
    const QString name = type ? type->name : QString();
    const std::optional<BoardType> counts = board.type(room.roomTypeId);
    // A type the board has no counts for is treated as having none free. That leads to the "full"
    // sentence and keeps the code after it from reading missing counts.
    const qint64 free = counts ? counts->freeTonight : 0;
    if (free < 1)
        return tr2(ctx, name + u" is full tonight: bookings without room numbers hold the rest. A walk-in needs another type."_s,
            name + u" আজ রাতে ভর্তি: নম্বর না পাওয়া বুকিং বাকিগুলো ধরে আছে। ওয়াক-ইনের জন্য অন্য ধরন বাছুন।"_s);
    const QString freeText = L10nX::n(ctx, double(free));
    // Counts can be read here without a test, as a free number of 1 or more can only have come
    // from them.
    const QString all = L10nX::n(ctx, double(counts->inService));
    return tr2(ctx, name + u": "_s + freeText + u" of "_s + all + u" free tonight"_s,
        name + u": আজ রাতে "_s + all + u"টির মধ্যে "_s + freeText + u"টি খালি"_s);
}

// Only English has a singular form, written out as "1 adult" or "1 child"; Bengali uses the
// formatted number throughout. Children are named only when there are some: 1 adult and 0 children
// gives just "1 adult".
QString guestWords(const Ctx &ctx, const Booking &booking)
{
    const QString adults = L10nX::n(ctx, double(booking.adults));
    QString words = tr2(ctx, booking.adults == 1 ? u"1 adult"_s : adults + u" adults"_s, adults + u" জন বড়"_s);
    if (booking.children > 0) {
        const QString children = L10nX::n(ctx, double(booking.children));
        words += u" · "_s
            + tr2(ctx, booking.children == 1 ? u"1 child"_s : children + u" children"_s, children + u" জন শিশু"_s);
    }
    return words;
}

QString typeLine(const Ctx &ctx, const SetupData &setup, const QString &roomTypeId)
{
    const std::optional<RoomType> type = setup.typeOf(roomTypeId);
    if (!type)
        return {};
    const QString beds = tr2(ctx, type->beds == 1 ? u"1 bed"_s : L10nX::n(ctx, double(type->beds)) + u" beds"_s,
        L10nX::n(ctx, double(type->beds)) + u" বেড"_s);
    const QString ac = type->ac ? tr2(ctx, u"AC"_s, u"এসি"_s) : tr2(ctx, u"Non-AC"_s, u"নন-এসি"_s);
    return beds + u" · "_s + ac + u" · "_s + L10nX::money(ctx, type->rateNight) + u' '
        + tr2(ctx, u"a night"_s, u"প্রতি রাত"_s);
}
