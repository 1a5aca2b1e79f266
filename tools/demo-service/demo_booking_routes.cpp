// The booking, availability and front-desk requests of a hotel, answered from DemoBookingStore:
// reads are worked out at the moment asked; every write answers the whole booking and is
// announced to the hotel's desks with its activity key.

#include "core/async/clock.h"
#include "demo_activity_details.h"
#include "demo_service.h"

// One request as the bookings see it.
struct DemoBookingCall {
    // This and the next two references point at objects held elsewhere, so a call lives no longer
    // than the answer made from it.
    DemoBookings &bookings;
    DemoSetup &setup;
    const FakeRequest &request;
    // What users.nameOf gives for the signed-in user. The writes store this text in takenBy, inBy,
    // outBy and cancelledBy, and the notes carry it too.
    QString by;
    // Read once per request, so the times one write stamps agree: a check-out with a payment gets
    // the same moment for the stay's end, the payment and the cleaning list.
    QDateTime now;

    QJsonObject document() const { return setup.document(); }
    // Has a meaning just for routes with ":id" in their path. For the others the request carries
    // no such parameter.
    QString id() const { return request.param(QStringLiteral("id")); }
    QJsonObject body() const { return request.json(); }
};

namespace {

using BookingRead = std::function<FakeAnswer(const DemoBookingCall &call)>;
using BookingWrite = std::function<DemoBookingChange(const DemoBookingCall &call)>;

// One row of the write table, filled by position, so the order of these fields is the order of the
// values in bookingWrites.
struct WriteRoute {
    QByteArray method;
    // Below "/api/v1/hotels/:hotelId".
    QString path;
    QString permission;
    BookingWrite write;
    // Rows that make a new booking, POST /bookings and POST /walk-ins, give 201 instead.
    int status = 200;
};

// Reads a required date from the query. Text that is no real day, such as 2024-02-30, parses to an
// invalid date and the request is refused, so callers get a valid date or do not go on.
QDate dateIn(const FakeRequest &request, const QString &key)
{
    const QDate date = QDate::fromString(request.queryValue(key), Qt::ISODate);
    if (!date.isValid())
        turnDown(QStringLiteral("Pick the dates."));
    return date;
}

// Of two routes that match, the later answers: "/bookings/today" stands after "/bookings/:id".
QList<std::pair<QString, BookingRead>> bookingReads()
{
    // A new fixed path of one step below "/bookings" has to go under the first row, or its last
    // step would be taken for a booking id. "/bookings/:id/room-holders" is a step longer and
    // cannot clash with that row.
    return {
        { QStringLiteral("/bookings/:id"),
            [](const DemoBookingCall &c) {
                // An unknown id is a plain 404 here. The writes reach their booking through held,
                // which turns the request down with a message of its own.
                const std::optional<QJsonObject> booking = c.bookings.booking(c.id());
                return booking ? FakeAnswer::json(*booking) : FakeAnswer::notFound();
            } },
        { QStringLiteral("/board"),
            [](const DemoBookingCall &c) { return FakeAnswer::json(c.bookings.board(c.document(), c.now)); } },
        { QStringLiteral("/bookings"),
            [](const DemoBookingCall &c) {
                // The list arrives as finished JSON text, as the calendar does below, hence
                // jsonText where the other reads hand an object to json.
                return FakeAnswer::jsonText(c.bookings.list(c.request.queryValue(QStringLiteral("tab")),
                    c.request.queryValue(QStringLiteral("q")), c.document(), c.now));
            } },
        { QStringLiteral("/bookings/today"),
            [](const DemoBookingCall &c) { return FakeAnswer::json(c.bookings.today(c.document(), c.now)); } },
        { QStringLiteral("/bookings/lookup"),
            [](const DemoBookingCall &c) {
                return FakeAnswer::json(c.bookings.lookup(c.request.queryValue(QStringLiteral("mobile"))));
            } },
        { QStringLiteral("/bookings/:id/room-holders"),
            [](const DemoBookingCall &c) { return FakeAnswer::json(c.bookings.holders(c.id(), c.now.date())); } },
        { QStringLiteral("/availability"),
            [](const DemoBookingCall &c) {
                // toLongLong gives 0 for missing or unreadable text, so the range check below
                // refuses those as well.
                const qint64 length = c.request.queryValue(QStringLiteral("length")).toLongLong();
                // The same bound as longestStay in demo_booking_writes.cpp. Change both together,
                // or the desk is offered stays that the writes refuse.
                if (length < 1 || length > 90)
                    turnDown(QStringLiteral("A stay is 1 to 90 nights."));
                return FakeAnswer::json(c.bookings.availability(
                    { c.request.queryValue(QStringLiteral("kind")), dateIn(c.request, QStringLiteral("date")), length,
                        c.request.queryValue(QStringLiteral("arrive")),
                        c.request.queryValue(QStringLiteral("except")) },
                    c.document()));
            } },
        { QStringLiteral("/calendar"),
            [](const DemoBookingCall &c) {
                // C++ leaves open which of the two dates is read first. Both fail with the same
                // message, so the answer does not depend on it.
                return FakeAnswer::jsonText(c.bookings.calendar(dateIn(c.request, QStringLiteral("from")),
                    dateIn(c.request, QStringLiteral("to")), c.document(), c.now.date()));
            } },
        { QStringLiteral("/calendar/days"),
            [](const DemoBookingCall &c) {
                return FakeAnswer::json(c.bookings.calendarDays(dateIn(c.request, QStringLiteral("from")),
                    dateIn(c.request, QStringLiteral("to")), c.document(), c.now.date()));
            } },
        { QStringLiteral("/availability/days"),
            [](const DemoBookingCall &c) {
                return FakeAnswer::json(
                    c.bookings.days(dateIn(c.request, QStringLiteral("from")), dateIn(c.request, QStringLiteral("to")),
                        c.request.queryValue(QStringLiteral("except")), c.document()));
            } },
    };
}

QList<WriteRoute> bookingWrites()
{
    // Permissions shared by several rows are named once. Check-in, check-out, extend and walk-ins
    // all ask for the desk permission, while the AC and move rows ask for the room change one.
    const QString create = QStringLiteral("booking.create");
    const QString edit = QStringLiteral("booking.edit");
    const QString desk = QStringLiteral("frontdesk.check_in_out");
    const QString rooms = QStringLiteral("frontdesk.room_change");
    // The move row is the one that hands over the DemoSetup itself and not its document, because a
    // move may mark the room left behind as under repair.
    return {
        { "POST", QStringLiteral("/bookings"), create,
            [](const DemoBookingCall &c) { return c.bookings.create(c.body(), c.by, c.document(), c.now); }, 201 },
        { "PUT", QStringLiteral("/bookings/:id"), edit,
            [](const DemoBookingCall &c) { return c.bookings.update(c.id(), c.body(), c.document(), c.now); } },
        { "PUT", QStringLiteral("/bookings/:id/rooms"), edit,
            [](const DemoBookingCall &c) {
                return c.bookings.giveRooms(c.id(), c.body(), c.document(), c.now.date());
            } },
        { "POST", QStringLiteral("/bookings/:id/cancel"), QStringLiteral("booking.cancel"),
            [](const DemoBookingCall &c) { return c.bookings.cancel(c.id(), c.body(), c.by, c.now); } },
        { "POST", QStringLiteral("/bookings/:id/payments"), QStringLiteral("money.collect"),
            [](const DemoBookingCall &c) { return c.bookings.pay(c.id(), c.body(), c.by, c.document(), c.now); } },
        { "DELETE", QStringLiteral("/bookings/:id/payments/:paymentId"), QStringLiteral("money.delete_payment"),
            [](const DemoBookingCall &c) {
                return c.bookings.removePayment(c.id(), c.request.param(QStringLiteral("paymentId")));
            } },
        { "POST", QStringLiteral("/bookings/:id/check-in"), desk,
            [](const DemoBookingCall &c) { return c.bookings.checkIn(c.id(), c.body(), c.by, c.document(), c.now); } },
        { "POST", QStringLiteral("/bookings/:id/check-out"), desk,
            [](const DemoBookingCall &c) { return c.bookings.checkOut(c.id(), c.body(), c.by, c.document(), c.now); } },
        { "POST", QStringLiteral("/bookings/:id/extend"), desk,
            [](const DemoBookingCall &c) { return c.bookings.extend(c.id(), c.body(), c.document()); } },
        { "POST", QStringLiteral("/bookings/:id/ac"), rooms,
            [](const DemoBookingCall &c) { return c.bookings.switchAc(c.id(), c.body(), c.document()); } },
        { "POST", QStringLiteral("/bookings/:id/move"), rooms,
            [](const DemoBookingCall &c) { return c.bookings.move(c.id(), c.body(), c.by, c.setup, c.now); } },
        { "POST", QStringLiteral("/walk-ins"), desk,
            [](const DemoBookingCall &c) { return c.bookings.walkIn(c.body(), c.by, c.document(), c.now); }, 201 },
    };
}

// Builds what announce sends round. The booking id is a JSON value so that a note about rooms or
// the setup can pass {} and carry null.
QJsonObject noteOf(const QString &kind, const QJsonValue &bookingId, const QStringList &roomIds, const QString &by,
    const QString &action)
{
    return { { QStringLiteral("kind"), kind }, { QStringLiteral("bookingId"), bookingId },
        { QStringLiteral("roomIds"), QJsonArray::fromStringList(roomIds) }, { QStringLiteral("by"), by },
        { QStringLiteral("action"), action } };
}

} // namespace

// Registers the routes of both tables and the cleaning route. The tables are temporaries that end
// with their loops, so each handler copies its own function or row into the capture.
void DemoService::serveBookings()
{
    for (const auto &entry : bookingReads()) {
        // A reference here, yet capturing it by value below copies the function it refers to, so
        // the handler does not depend on the table.
        const auto &read = entry.second;
        onSignedIn("GET", hotelRoute(entry.first), [this, read](const QString &user, const FakeRequest &request) {
            return onBookings(user, request, {}, [&](const DemoBookingCall &call) { return read(call); });
        });
    }
    for (const WriteRoute &route : bookingWrites()) {
        onSignedIn(
            route.method, hotelRoute(route.path), [this, route](const QString &user, const FakeRequest &request) {
                return onBookings(user, request, route.permission, [&](const DemoBookingCall &call) {
                    // Runs before anything is announced. A refused request leaves from here, and
                    // the desks hear nothing of it.
                    const DemoBookingChange change = route.write(call);
                    const QString hotelId = request.param(QStringLiteral("hotelId"));
                    announce(noteOf(QStringLiteral("booking"), change.booking.value(QLatin1String("id")),
                                 change.roomIds, call.by, change.action),
                        hotelId, bookingDetails(change.action, change.booking, change.roomIds, call.now));
                    // A move with repair changes the setup too, so it sends a second note. Move
                    // returns its rooms as left, then entered, which makes the first id the room
                    // to repair: from A to B, the note names A.
                    if (change.action == QLatin1String("booking.room_moved")
                        && call.body().value(QLatin1String("repair")).toBool())
                        announce(noteOf(QStringLiteral("setup"), {}, { change.roomIds.first() }, call.by,
                                     QStringLiteral("room.repair")),
                            hotelId);
                    return FakeAnswer::json(change.booking, route.status);
                });
            });
    }
    // Stands outside the write table because it answers room ids and not a changed booking.
    onSignedIn(
        "POST", hotelRoute(QStringLiteral("/rooms/cleaned")), [this](const QString &user, const FakeRequest &request) {
            return onBookings(user, request, QStringLiteral("rooms.clean"), [&](const DemoBookingCall &call) {
                // The ids come back as asked for, including rooms that were not waiting to be
                // cleaned.
                const QStringList roomIds = call.bookings.cleaned(call.body(), call.document());
                announce(noteOf(QStringLiteral("room"), {}, roomIds, call.by, QStringLiteral("room.cleaned")),
                    request.param(QStringLiteral("hotelId")));
                return FakeAnswer::json(
                    QJsonObject { { QStringLiteral("roomIds"), QJsonArray::fromStringList(roomIds) } });
            });
        });
}

// Only members reach a hotel's bookings (others get 404); a write needs its permission there.
FakeAnswer DemoService::onBookings(const QString &user, const FakeRequest &request, const QString &permission,
    const std::function<FakeAnswer(const DemoBookingCall &)> &answer)
{
    // The bookings are fetched inside the callback, so a hotel's sample files are read when
    // onHotel lets the request through and not before.
    return onHotel(user, request, permission, [&](const QJsonObject &hotel, DemoSetup &setup) {
        // The "this->" is needed: the local reference is already in scope in its own initializer,
        // so a bare "bookings" would mean itself and not the store.
        DemoBookings &bookings = this->bookings.of(hotel.value(QLatin1String("id")).toString(), setup.document());
        return answer(DemoBookingCall { bookings, setup, request, users.nameOf(user), Clock::current().now() });
    });
}
