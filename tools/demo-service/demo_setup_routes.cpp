// The setup requests of a hotel, answered from DemoSetups: every change answers the whole
// document and is announced to the hotel's desks as a "setup" note.

#include "core/async/clock.h"
#include "demo_activity_details.h"
#include "demo_service.h"

namespace {

// The right that onSetup asks for when a request changes something. Reads pass an empty string
// instead, which onHotel takes as "no right needed beyond belonging to the hotel".
const QString setupPermission = QStringLiteral("setup.rooms_rates");

// What a write step hands back to serveSetup: the action key for the note and the history, the
// rooms it touched, and an answer of its own if it has one. The defaults let a step that touches
// no rooms return the action alone.
struct SetupOutcome {
    QString action;
    QStringList roomIds = {};
    // None: the whole document.
    std::optional<QJsonObject> answer = std::nullopt;
};

using SetupStep = std::function<SetupOutcome(DemoSetup &setup, const FakeRequest &request)>;

struct SetupRoute {
    QByteArray method;
    // Below "/api/v1/hotels/:hotelId".
    QString path;
    // Runs inside the try of onHotel, so a step may throw DemoRefusal or DemoDataError to stop.
    // Nothing is announced then, because the note is made after the step returns.
    SetupStep step;
};

// The activity key of a change of rooms, by what it changes first.
QString roomAction(const QJsonObject &body)
{
    // The presence of the key decides, not its value, and the first match wins: { "underRepair":
    // false, "floorId": "f2" } gives "room.in_service", although the body names a floor as well.
    if (body.contains(QLatin1String("underRepair")))
        return body.value(QLatin1String("underRepair")).toBool() ? QStringLiteral("room.repair")
                                                                  : QStringLiteral("room.in_service");
    if (body.contains(QLatin1String("floorId")))
        return QStringLiteral("room.moved_floor");
    if (body.contains(QLatin1String("roomTypeId")))
        return QStringLiteral("room.moved_type");
    return QStringLiteral("room.changed");
}

// The note sent to the desks. "roomIds" is present for every action, as an empty array when the
// step named no rooms.
QJsonObject noteOf(const SetupOutcome &outcome, const QString &by)
{
    return { { QStringLiteral("kind"), QStringLiteral("setup") }, { QStringLiteral("action"), outcome.action },
        { QStringLiteral("by"), by }, { QStringLiteral("roomIds"), QJsonArray::fromStringList(outcome.roomIds) } };
}

// The media type without parameters ("image/png; q=1" is "image/png").
QByteArray mediaTypeOf(const FakeRequest &request)
{
    // Splitting an empty value still gives one empty part, so first() has something to take.
    // Trimming and lowering turn "Image/PNG ; q=1" into "image/png".
    return request.header("content-type").split(';').first().trimmed().toLower();
}

// Has an answer of its own because the asker must learn which rooms were added and which were
// skipped. The document is read after the adding, so it already holds the new rooms.
SetupOutcome addRooms(DemoSetup &setup, const FakeRequest &request)
{
    const DemoAddedRooms rooms = setup.addRooms(request.json());
    return { QStringLiteral("rooms.added"), rooms.roomIds,
        QJsonObject { { QStringLiteral("added"), QJsonArray::fromStringList(rooms.added) },
            { QStringLiteral("skipped"), QJsonArray::fromStringList(rooms.skipped) },
            { QStringLiteral("floorId"), rooms.floorId }, { QStringLiteral("setup"), setup.document() } } };
}

// A change made from the request's body alone.
SetupStep fromBody(void (DemoSetup::*change)(const QJsonObject &), const QString &action)
{
    // Captures by value, since the step is kept in a route long after this call and its `action`
    // reference have ended.
    return [=](DemoSetup &setup, const FakeRequest &request) {
        (setup.*change)(request.json());
        return SetupOutcome { action };
    };
}

// A change of the thing the path names (":id"), made from the body.
SetupStep ofNamed(void (DemoSetup::*change)(const QString &, const QJsonObject &), const QString &action)
{
    return [=](DemoSetup &setup, const FakeRequest &request) {
        (setup.*change)(request.param(QStringLiteral("id")), request.json());
        return SetupOutcome { action };
    };
}

// Takes the id from the path and reads no body.
SetupStep removing(void (DemoSetup::*remove)(const QString &), const QString &action)
{
    return [=](DemoSetup &setup, const FakeRequest &request) {
        (setup.*remove)(request.param(QStringLiteral("id")));
        return SetupOutcome { action };
    };
}

SetupOutcome uploadLogo(DemoSetup &setup, const FakeRequest &request)
{
    // The body is the picture's raw bytes here, not JSON, so its type has to come from the header.
    setup.setLogo(request.body, mediaTypeOf(request), Clock::current().now());
    return { QStringLiteral("hotel.details_changed") };
}

SetupOutcome removeLogo(DemoSetup &setup, const FakeRequest &)
{
    setup.removeLogo();
    // The same action key as saving the details, so desks hear of a new or removed logo as a
    // change of the hotel's details.
    return { QStringLiteral("hotel.details_changed") };
}

SetupOutcome updateRoom(DemoSetup &setup, const FakeRequest &request)
{
    const QString roomId = request.param(QStringLiteral("id"));
    setup.updateRoom(roomId, request.json());
    return { roomAction(request.json()), { roomId } };
}

// Changes several rooms by one body. The ids for the note are read from the body after the change
// has gone through; a body without "roomIds" gives an empty list.
SetupOutcome changeRooms(DemoSetup &setup, const FakeRequest &request)
{
    setup.changeRooms(request.json());
    QStringList roomIds;
    for (const QJsonValue &id : request.json().value(QLatin1String("roomIds")).toArray())
        roomIds << id.toString();
    return { roomAction(request.json()), roomIds };
}

SetupOutcome removeRoom(DemoSetup &setup, const FakeRequest &request)
{
    const QString roomId = request.param(QStringLiteral("id"));
    setup.removeRoom(roomId);
    return { QStringLiteral("room.removed"), { roomId } };
}

// The table of writes that serveSetup registers. No two rows share both a method and a path that
// one request could match ("/rooms/change" is a POST, "/rooms/:id" a PATCH or DELETE), so the
// order of the rows has no meaning.
QList<SetupRoute> setupWrites()
{
    return {
        { "PUT", QStringLiteral("/details"), fromBody(&DemoSetup::saveDetails, QStringLiteral("hotel.details_changed")) },
        { "PUT", QStringLiteral("/logo"), uploadLogo },
        { "DELETE", QStringLiteral("/logo"), removeLogo },
        { "PUT", QStringLiteral("/setup/clean"), fromBody(&DemoSetup::setClean, QStringLiteral("setup.clean")) },
        { "POST", QStringLiteral("/floors"), fromBody(&DemoSetup::addFloor, QStringLiteral("floor.added")) },
        { "PATCH", QStringLiteral("/floors/:id"), ofNamed(&DemoSetup::renameFloor, QStringLiteral("floor.renamed")) },
        { "POST", QStringLiteral("/floors/:id/move"), ofNamed(&DemoSetup::moveFloor, QStringLiteral("floor.moved")) },
        { "DELETE", QStringLiteral("/floors/:id"), removing(&DemoSetup::deleteFloor, QStringLiteral("floor.deleted")) },
        { "POST", QStringLiteral("/rooms"), addRooms },
        { "PATCH", QStringLiteral("/rooms/:id"), updateRoom },
        { "POST", QStringLiteral("/rooms/change"), changeRooms },
        { "DELETE", QStringLiteral("/rooms/:id"), removeRoom },
        { "POST", QStringLiteral("/room-types"), fromBody(&DemoSetup::createType, QStringLiteral("roomtype.created")) },
        { "PUT", QStringLiteral("/room-types/:id"), ofNamed(&DemoSetup::updateType, QStringLiteral("roomtype.changed")) },
        { "DELETE", QStringLiteral("/room-types/:id"), removing(&DemoSetup::deleteType, QStringLiteral("roomtype.deleted")) },
        { "POST", QStringLiteral("/seasons"), fromBody(&DemoSetup::createSeason, QStringLiteral("season.added")) },
        { "PUT", QStringLiteral("/seasons/:id"), ofNamed(&DemoSetup::updateSeason, QStringLiteral("season.changed")) },
        { "DELETE", QStringLiteral("/seasons/:id"), removing(&DemoSetup::deleteSeason, QStringLiteral("season.removed")) },
    };
}


} // namespace

// Registers the two reads and then each row of setupWrites. The handlers hold `this`, so the
// service must live as long as they can be called.
void DemoService::serveSetup()
{
    onSignedIn("GET", hotelRoute(QStringLiteral("/setup")), [this](const QString &user, const FakeRequest &request) {
        return onSetup(user, request, false, [](DemoSetup &setup) { return FakeAnswer::json(setup.document()); });
    });
    // Not found has two causes here: the user has no such hotel, or the hotel has no logo.
    onSignedIn("GET", hotelRoute(QStringLiteral("/logo")), [this](const QString &user, const FakeRequest &request) {
        return onSetup(user, request, false, [](DemoSetup &setup) {
            const std::optional<DemoLogo> &logo = setup.logo();
            return logo ? FakeAnswer::bytes(logo->bytes, logo->contentType) : FakeAnswer::notFound();
        });
    });
    for (const SetupRoute &route : setupWrites()) {
        // The step is copied into the handler because the list from setupWrites ends with this
        // loop.
        onSignedIn(route.method, hotelRoute(route.path),
            [this, step = route.step](const QString &user, const FakeRequest &request) {
                return onSetup(user, request, true, [&](DemoSetup &setup) {
                    // Must be taken before the step, which changes the kept setup in place.
                    // setupDetails receives both documents, so what a removal took away can still
                    // be read from this one.
                    const QJsonObject before = setup.document();
                    const SetupOutcome outcome = step(setup, request);
                    // Runs after every write, whatever it changed. When name and town are as
                    // before, the same title is set again.
                    followDetails(request.param(QStringLiteral("hotelId")), setup);
                    announce(noteOf(outcome, users.nameOf(user)), request.param(QStringLiteral("hotelId")),
                        setupDetails(outcome.action, before, setup.document(), outcome.roomIds,
                            request.param(QStringLiteral("id"))));
                    return FakeAnswer::json(outcome.answer.value_or(setup.document()));
                });
            });
    }
}

// The hotel lists carry the details' name and town.
void DemoService::followDetails(const QString &hotelId, DemoSetup &setup)
{
    // Reads the details back from the setup rather than from the request, so the lists get what
    // was really kept.
    const QJsonObject details = setup.document().value(QLatin1String("hotel")).toObject();
    users.retitle(hotelId,
        { details.value(QLatin1String("name")).toString(), details.value(QLatin1String("town")).toString() });
}

// Changing a setup needs the setup permission in that hotel.
FakeAnswer DemoService::onSetup(
    const QString &user, const FakeRequest &request, bool changes, const std::function<FakeAnswer(DemoSetup &)> &answer)
{
    return onHotel(user, request, changes ? setupPermission : QString(),
        [&](const QJsonObject &, DemoSetup &setup) { return answer(setup); });
}

// The common gate of the setup, summary and team routes. It finds the hotel among the user's own,
// checks the right, fetches the setup and calls `answer`. Refusals and data errors thrown on the
// way are turned into answers here, so the callbacks need not catch them.
FakeAnswer DemoService::onHotel(const QString &user, const FakeRequest &request, const QString &permission,
    const std::function<FakeAnswer(const QJsonObject &hotel, DemoSetup &)> &answer)
{
    const std::optional<QJsonObject> hotel = users.hotelOf(user, request.param(QStringLiteral("hotelId")));
    // Comes before the check of rights, so a hotel that is not the user's answers "not found" and
    // never "forbidden".
    if (!hotel)
        return FakeAnswer::notFound();
    // Checked before setups.of, so a request without the right does not cause the hotel's files to
    // be read.
    if (!permission.isEmpty() && !hotel->value(QLatin1String("permissions")).toArray().contains(permission))
        return forbidden();
    try {
        // The callback gets the kept setup itself, not a copy: what it changes is what the next
        // request sees.
        return answer(*hotel,
            setups.of(hotel->value(QLatin1String("id")).toString(), hotel->value(QLatin1String("name")).toString(),
                hotel->value(QLatin1String("town")).toString()));
    } catch (const DemoRefusal &refusal) {
        return answerOf(refusal);
    } catch (const DemoDataError &failure) {
        return unreadable(failure);
    }
}
