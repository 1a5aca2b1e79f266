// The setup requests of a hotel, answered from DemoSetups: every change answers the whole
// document and is announced to the hotel's desks as a "setup" note.

#include "core/async/clock.h"
#include "demo_service.h"

namespace {

const QString setupPermission = QStringLiteral("setup.rooms_rates");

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
    SetupStep step;
};

// The activity key of a change of rooms, by what it changes first.
QString roomAction(const QJsonObject &body)
{
    if (body.contains(QLatin1String("underRepair")))
        return body.value(QLatin1String("underRepair")).toBool() ? QStringLiteral("room.repair")
                                                                  : QStringLiteral("room.in_service");
    if (body.contains(QLatin1String("floorId")))
        return QStringLiteral("room.moved_floor");
    if (body.contains(QLatin1String("roomTypeId")))
        return QStringLiteral("room.moved_type");
    return QStringLiteral("room.changed");
}

QJsonObject noteOf(const SetupOutcome &outcome, const QString &by)
{
    return { { QStringLiteral("kind"), QStringLiteral("setup") }, { QStringLiteral("action"), outcome.action },
        { QStringLiteral("by"), by }, { QStringLiteral("roomIds"), QJsonArray::fromStringList(outcome.roomIds) } };
}

QString param(const FakeRequest &request, const char *name) { return request.param(QString::fromLatin1(name)); }

// The media type without parameters ("image/png; q=1" is "image/png").
QByteArray mediaTypeOf(const FakeRequest &request)
{
    return request.header("content-type").split(';').first().trimmed().toLower();
}

SetupOutcome addRooms(DemoSetup &setup, const FakeRequest &request)
{
    const DemoAddedRooms rooms = setup.addRooms(request.json());
    return { QStringLiteral("rooms.added"), rooms.roomIds,
        QJsonObject { { QStringLiteral("added"), QJsonArray::fromStringList(rooms.added) },
            { QStringLiteral("skipped"), QJsonArray::fromStringList(rooms.skipped) },
            { QStringLiteral("floorId"), rooms.floorId }, { QStringLiteral("setup"), setup.document() } } };
}

QList<SetupRoute> setupWrites()
{
    return {
        { "PUT", QStringLiteral("/details"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.saveDetails(r.json());
                return SetupOutcome { QStringLiteral("hotel.details_changed") };
            } },
        { "PUT", QStringLiteral("/logo"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.setLogo(r.body, mediaTypeOf(r), Clock::current().now());
                return SetupOutcome { QStringLiteral("hotel.details_changed") };
            } },
        { "DELETE", QStringLiteral("/logo"),
            [](DemoSetup &s, const FakeRequest &) {
                s.removeLogo();
                return SetupOutcome { QStringLiteral("hotel.details_changed") };
            } },
        { "PUT", QStringLiteral("/setup/clean"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.setClean(r.json());
                return SetupOutcome { QStringLiteral("setup.clean") };
            } },
        { "POST", QStringLiteral("/floors"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.addFloor(r.json());
                return SetupOutcome { QStringLiteral("floor.added") };
            } },
        { "PATCH", QStringLiteral("/floors/:floorId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.renameFloor(param(r, "floorId"), r.json());
                return SetupOutcome { QStringLiteral("floor.renamed") };
            } },
        { "POST", QStringLiteral("/floors/:floorId/move"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.moveFloor(param(r, "floorId"), r.json());
                return SetupOutcome { QStringLiteral("floor.moved") };
            } },
        { "DELETE", QStringLiteral("/floors/:floorId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.deleteFloor(param(r, "floorId"));
                return SetupOutcome { QStringLiteral("floor.deleted") };
            } },
        { "POST", QStringLiteral("/rooms"), addRooms },
        { "PATCH", QStringLiteral("/rooms/:roomId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.updateRoom(param(r, "roomId"), r.json());
                return SetupOutcome { roomAction(r.json()), { param(r, "roomId") } };
            } },
        { "POST", QStringLiteral("/rooms/change"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.changeRooms(r.json());
                QStringList ids;
                for (const QJsonValue &id : r.json().value(QLatin1String("roomIds")).toArray())
                    ids << id.toString();
                return SetupOutcome { roomAction(r.json()), ids };
            } },
        { "DELETE", QStringLiteral("/rooms/:roomId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.removeRoom(param(r, "roomId"));
                return SetupOutcome { QStringLiteral("room.removed"), { param(r, "roomId") } };
            } },
        { "POST", QStringLiteral("/room-types"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.createType(r.json());
                return SetupOutcome { QStringLiteral("roomtype.created") };
            } },
        { "PUT", QStringLiteral("/room-types/:typeId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.updateType(param(r, "typeId"), r.json());
                return SetupOutcome { QStringLiteral("roomtype.changed") };
            } },
        { "DELETE", QStringLiteral("/room-types/:typeId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.deleteType(param(r, "typeId"));
                return SetupOutcome { QStringLiteral("roomtype.deleted") };
            } },
        { "POST", QStringLiteral("/seasons"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.createSeason(r.json());
                return SetupOutcome { QStringLiteral("season.added") };
            } },
        { "PUT", QStringLiteral("/seasons/:seasonId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.updateSeason(param(r, "seasonId"), r.json());
                return SetupOutcome { QStringLiteral("season.changed") };
            } },
        { "DELETE", QStringLiteral("/seasons/:seasonId"),
            [](DemoSetup &s, const FakeRequest &r) {
                s.deleteSeason(param(r, "seasonId"));
                return SetupOutcome { QStringLiteral("season.removed") };
            } },
    };
}

const QString hotelBase = QStringLiteral("/api/v1/hotels/:hotelId");

} // namespace

void DemoService::serveSetup()
{
    onSignedIn("GET", hotelBase + QStringLiteral("/setup"), [this](const QString &user, const FakeRequest &request) {
        return onSetup(user, request, false, [](DemoSetup &setup) { return FakeAnswer::json(setup.document()); });
    });
    onSignedIn("GET", hotelBase + QStringLiteral("/logo"), [this](const QString &user, const FakeRequest &request) {
        return onSetup(user, request, false, [](DemoSetup &setup) {
            const std::optional<DemoLogo> &logo = setup.logo();
            return logo ? FakeAnswer::bytes(logo->bytes, logo->contentType) : FakeAnswer::notFound();
        });
    });
    for (const SetupRoute &route : setupWrites()) {
        onSignedIn(route.method, hotelBase + route.path,
            [this, step = route.step](const QString &user, const FakeRequest &request) {
                return onSetup(user, request, true, [&](DemoSetup &setup) {
                    const SetupOutcome outcome = step(setup, request);
                    announce(noteOf(outcome, users.nameOf(user)), request.param(QStringLiteral("hotelId")));
                    return FakeAnswer::json(outcome.answer.value_or(setup.document()));
                });
            });
    }
}

// Only members reach a hotel's setup (others get 404, as for opening it); changing it needs the
// setup permission in that hotel.
FakeAnswer DemoService::onSetup(
    const QString &user, const FakeRequest &request, bool changes, const std::function<FakeAnswer(DemoSetup &)> &answer)
{
    const std::optional<QJsonObject> hotel = users.hotelOf(user, request.param(QStringLiteral("hotelId")));
    if (!hotel)
        return FakeAnswer::notFound();
    if (changes && !hotel->value(QLatin1String("permissions")).toArray().contains(setupPermission))
        return forbidden();
    try {
        return answer(setups.of(hotel->value(QLatin1String("id")).toString(), hotel->value(QLatin1String("name")).toString(),
            hotel->value(QLatin1String("town")).toString()));
    } catch (const DemoRefusal &refusal) {
        return answerOf(refusal);
    } catch (const DemoDataError &failure) {
        return unreadable(failure);
    }
}
