// The guests requests of a hotel, answered from the hotel's DemoGuests; every write is announced
// to the hotel's desks, like the booking and bill writes.

#include "core/async/clock.h"
#include "demo_booking_record.h"
#include "demo_service.h"

// One request as the guests see it.
struct DemoGuestCall {
    // The guests, bookings and request are held by reference, so a call is good only while its
    // request is being answered; an answer must not keep it for later.
    DemoGuests &guests;
    DemoBookings &bookings;
    // The setup document is held by value, unlike the references beside it. Adding a guest reads
    // the room's number from it.
    QJsonObject setup;
    const FakeRequest &request;
    QString by;
    // Read once from the clock per request, so all the times one write stores or returns agree
    // with each other.
    QDateTime now;

    // serveGuests takes an empty value here to mean that the route names no booking, as with the
    // layouts and the storage.
    QString booking() const { return request.param(QStringLiteral("bookingId")); }
    QString guest() const { return request.param(QStringLiteral("guestId")); }
    QJsonObject body() const { return request.json(); }
};

namespace {

using GuestAnswer = std::function<FakeAnswer(const DemoGuestCall &call)>;
using GuestWrite = std::function<QJsonObject(const DemoGuestCall &call)>;

// One row of the write table. The rows in guestWrites are filled by position, so a new or moved
// field must be matched in every row there.
struct GuestWriteRoute {
    QByteArray method;
    // Below "/api/v1/hotels/:hotelId".
    QString path;
    // Passed to onGuests, which has it checked before the write runs.
    QString permission;
    // The activity key announced.
    QString action;
    // Returns the JSON sent back to the desk. A refusal leaves it as an exception, so nothing
    // after the write runs.
    GuestWrite write;
};

// Shared by the read that lists a booking's guests and the write that adds one; the method tells
// them apart.
const QString bookingGuests = QStringLiteral("/bookings/:bookingId/guests");
// Also the stem of the photo, qr and use routes, so guestId is a path parameter in all of them.
const QString oneGuest = QStringLiteral("/bookings/:bookingId/guests/:guestId");

// Reads one day from the query. An empty value, or a day that does not exist such as 2025-02-30,
// gives an invalid QDate and so a 400 refusal instead of an empty register.
QDate dayOf(const FakeRequest &request, const QString &key)
{
    const QDate day = QDate::fromString(request.queryValue(key), Qt::ISODate);
    if (!day.isValid())
        turnDown(QStringLiteral("Give the dates as yyyy-mm-dd."), 400, QStringLiteral("date"));
    return day;
}

// The read table: a path below the hotel's and the function that answers it. serveGuests takes the
// needed permission from the path's start, so a new path under /register falls under the
// register's permission by its name alone.
QList<std::pair<QString, GuestAnswer>> guestReads()
{
    return {
        { bookingGuests,
            [](const DemoGuestCall &c) { return FakeAnswer::json(c.guests.list(c.booking(), c.bookings)); } },
        { oneGuest + QStringLiteral("/photo/:side"),
            [](const DemoGuestCall &c) {
                // No value means the guest has no such side on file, which becomes a 404. An
                // unknown booking or guest is refused earlier, inside open.
                const std::optional<QByteArray> photo
                    = c.guests.open(c.booking(), c.guest(), c.request.param(QStringLiteral("side")), c.bookings);
                return photo ? FakeAnswer::bytes(*photo, "image/jpeg") : FakeAnswer::notFound();
            } },
        { QStringLiteral("/register"),
            [](const DemoGuestCall &c) {
                // Both days are required and both count as part of the range.
                return FakeAnswer::json(c.guests.registerRows(
                    dayOf(c.request, QStringLiteral("from")), dayOf(c.request, QStringLiteral("to")), c.bookings));
            } },
        { QStringLiteral("/register/photo"),
            [](const DemoGuestCall &c) {
                // The export's key goes along with the guest and side, because this path names no
                // booking; registerPhoto finds the booking from the guest's id.
                const std::optional<QByteArray> photo = c.guests.registerPhoto(c.request.queryValue(QStringLiteral("key")),
                    c.request.queryValue(QStringLiteral("guest")), c.request.queryValue(QStringLiteral("side")),
                    c.bookings);
                return photo ? FakeAnswer::bytes(*photo, "image/jpeg") : FakeAnswer::notFound();
            } },
        { QStringLiteral("/register/layouts"),
            [](const DemoGuestCall &c) {
                return FakeAnswer::json(c.guests.layouts(c.request.queryValue(QStringLiteral("lang"))));
            } },
        { QStringLiteral("/docs/storage"),
            [](const DemoGuestCall &c) { return FakeAnswer::json(c.guests.storage(c.bookings)); } },
    };
}

// The write table. A row with an empty action is answered but not announced: making a guest code,
// sending a card code and starting the drive connection.
QList<GuestWriteRoute> guestWrites()
{
    // Three permissions divide the writes: the desk's for guests and cards, the register's for
    // layouts and exports, and the setup's for where the photos are kept.
    const QString desk = QStringLiteral("frontdesk.check_in_out");
    const QString give = QStringLiteral("register.export");
    const QString setup = QStringLiteral("setup.rooms_rates");
    return {
        { "POST", bookingGuests, desk, QStringLiteral("guest.added"),
            [](const DemoGuestCall &c) { return c.guests.add(c.booking(), c.body(), c.bookings, c.setup); } },
        { "PUT", oneGuest, desk, QStringLiteral("guest.changed"),
            [](const DemoGuestCall &c) { return c.guests.change(c.booking(), c.guest(), c.body(), c.bookings); } },
        { "DELETE", oneGuest, desk, QStringLiteral("guest.removed"),
            [](const DemoGuestCall &c) { return c.guests.remove(c.booking(), c.guest(), c.bookings); } },
        { "POST", oneGuest + QStringLiteral("/photo"), desk, QStringLiteral("guest.photo"),
            [](const DemoGuestCall &c) {
                // The photo comes as the raw request body, not as JSON, so side and hand travel in
                // the query. Only the exact text "true" counts as covered by hand.
                return c.guests.photo(c.booking(), c.guest(), c.request.queryValue(QStringLiteral("side")),
                    c.request.queryValue(QStringLiteral("hand")) == QLatin1String("true"), c.request.body, c.bookings,
                    c.now);
            } },
        { "POST", oneGuest + QStringLiteral("/qr"), desk, QStringLiteral("guest.qr"),
            [](const DemoGuestCall &c) { return c.guests.qr(c.booking(), c.guest(), c.body(), c.bookings); } },
        { "POST", oneGuest + QStringLiteral("/use"), desk, QStringLiteral("guest.card_used"),
            [](const DemoGuestCall &c) { return c.guests.use(c.booking(), c.guest(), c.body(), c.bookings); } },
        { "PUT", QStringLiteral("/bookings/:bookingId/trip"), desk, QStringLiteral("guest.trip"),
            [](const DemoGuestCall &c) { return c.guests.trip(c.booking(), c.body(), c.bookings); } },
        { "POST", QStringLiteral("/bookings/:bookingId/guest-code"), desk, {},
            [](const DemoGuestCall &c) { return c.guests.code(c.booking(), c.now); } },
        { "POST", QStringLiteral("/cards/code"), desk, {},
            [](const DemoGuestCall &c) { return c.guests.sendCode(c.body(), c.bookings); } },
        { "POST", QStringLiteral("/cards/open"), desk, QStringLiteral("guest.card_opened"),
            [](const DemoGuestCall &c) { return c.guests.openCard(c.body(), c.bookings); } },
        { "POST", QStringLiteral("/register/layouts"), give, QStringLiteral("register.layout"),
            [](const DemoGuestCall &c) { return c.guests.saveLayout(std::nullopt, c.body()); } },
        { "PUT", QStringLiteral("/register/layouts/:id"), give, QStringLiteral("register.layout"),
            [](const DemoGuestCall &c) {
                // The id makes this a change of a known layout; the POST route passes no id, which
                // makes a new one.
                return c.guests.saveLayout(c.request.param(QStringLiteral("id")), c.body());
            } },
        { "POST", QStringLiteral("/register/exported"), give, QStringLiteral("register.exported"),
            [](const DemoGuestCall &c) { return c.guests.exported(c.body(), c.now); } },
        { "PUT", QStringLiteral("/docs/storage"), setup, QStringLiteral("docs.place"),
            [](const DemoGuestCall &c) { return c.guests.setPlace(c.body()); } },
        { "POST", QStringLiteral("/docs/storage/drive/connect"), setup, {},
            [](const DemoGuestCall &c) { return c.guests.connectDrive(); } },
        { "POST", QStringLiteral("/docs/storage/drive/disconnect"), setup, QStringLiteral("docs.drive_disconnected"),
            [](const DemoGuestCall &c) { return c.guests.disconnectDrive(); } },
        { "POST", QStringLiteral("/docs/storage/move-again"), setup, QStringLiteral("docs.move_again"),
            [](const DemoGuestCall &c) { return c.guests.storage(c.bookings); } },
    };
}

} // namespace

// Registers both tables with the service. Each handler goes through onGuests, which finds the
// hotel and builds the call.
void DemoService::serveGuests()
{
    for (const auto &entry : guestReads()) {
        const auto &read = entry.second;
        // The register holds every guest's details: only those who give it read it.
        const QString permission = entry.first.startsWith(QLatin1String("/register"))
            ? QStringLiteral("register.export")
            : QString();
        // The read function and the permission are captured by value, since the table they come
        // from is gone once the loop ends while the handler stays registered.
        onSignedIn("GET", hotelRoute(entry.first),
            [this, read, permission](const QString &user, const FakeRequest &request) {
                return onGuests(user, request, permission, [&](const DemoGuestCall &call) { return read(call); });
            });
    }
    // The route is copied into its handler for the same reason as the reads.
    for (const GuestWriteRoute &route : guestWrites()) {
        onSignedIn(
            route.method, hotelRoute(route.path), [this, route](const QString &user, const FakeRequest &request) {
                return onGuests(user, request, route.permission, [&](const DemoGuestCall &call) {
                    // The write runs first. If it is refused, neither the booking's IDs are
                    // followed nor anything announced.
                    const QJsonObject answer = route.write(call);
                    // Answers that carry a party's guests are handed to the bookings, so that they
                    // can follow the IDs. A guest code's answer has no "guests" and is passed by,
                    // as are routes without a booking in their path.
                    if (!call.booking().isEmpty() && answer.contains(QLatin1String("guests")))
                        call.bookings.followIds(answer);
                    if (!route.action.isEmpty())
                        announce(QJsonObject { { QStringLiteral("kind"), QStringLiteral("guests") },
                                     { QStringLiteral("bookingId"),
                                         call.booking().isEmpty() ? QJsonValue() : QJsonValue(call.booking()) },
                                     { QStringLiteral("roomIds"), QJsonArray() }, { QStringLiteral("by"), call.by },
                                     { QStringLiteral("action"), route.action } },
                            request.param(QStringLiteral("hotelId")));
                    return FakeAnswer::json(answer);
                });
            });
    }
}

// Only members reach a hotel's guests (others get 404); a write needs its permission there.
FakeAnswer DemoService::onGuests(const QString &user, const FakeRequest &request, const QString &permission,
    const std::function<FakeAnswer(const DemoGuestCall &)> &answer)
{
    // onHotel settles the access and permission; the inner function runs only for a hotel it lets
    // through.
    return onHotel(user, request, permission, [&](const QJsonObject &hotel, DemoSetup &setup) {
        const QString hotelId = hotel.value(QLatin1String("id")).toString();
        // The member needs "this->" here because the new reference has the same name and already
        // hides it in its own initialiser.
        DemoBookings &bookings = this->bookings.of(hotelId, setup.document());
        DemoGuests &guests = this->bookings.guestsOf(hotelId, setup.document());
        // The call is a temporary that lives until the answer is returned, long enough for the
        // references inside it.
        return answer(
            DemoGuestCall { guests, bookings, setup.document(), request, users.nameOf(user), Clock::current().now() });
    });
}
