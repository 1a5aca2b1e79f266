#pragma once
// One hotel's setup as the demo service keeps it while it runs: the setup document (details,
// floors, room types, rooms, seasons) and the logo. Every change checks the whole request before
// it changes anything, so a refused request leaves the setup as it was; refusals are thrown as
// DemoRefusal, in the service's words. Room numbers follow the client's own rules (cleaned, a
// range expanded as the add-rooms panel previews it, compared ignoring case on every floor).

#include "demo_answers.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>

struct DemoLogo {
    QByteArray bytes;
    QByteArray contentType;
};

// What adding rooms did: the numbers added and skipped (already there), in the range's order,
// the ids of the new rooms and the floor that took them.
struct DemoAddedRooms {
    QStringList added;
    QStringList skipped;
    QStringList roomIds;
    QString floorId;
};

class DemoSetup {
public:
    static constexpr qsizetype logoMaxBytes = 1024 * 1024;

    // `document` in the shape the service answers; its lists may be absent. Throws DemoDataError
    // when "hotel" is no object or a list is no list. A logo is stamped with the time given.
    DemoSetup(const QJsonObject &document, std::optional<DemoLogo> logo, const QDateTime &logoStamp);
    // A new hotel's setup: its name and town, no floors, types, rooms or seasons.
    static DemoSetup fresh(const QString &name, const QString &town);

    // The whole setup document.
    QJsonObject document() const;
    const std::optional<DemoLogo> &logo() const { return storedLogo; }

    // The twelve detail keys; the logo's stamp and the cleaning switch stay as they are.
    void saveDetails(const QJsonObject &body);
    void setClean(const QJsonObject &body);
    // A PNG or JPEG picture of at most logoMaxBytes, stamped with `at` (later than any earlier stamp).
    void setLogo(const QByteArray &bytes, const QByteArray &contentType, const QDateTime &at);
    void removeLogo();

    void addFloor(const QJsonObject &body);
    void renameFloor(const QString &floorId, const QJsonObject &body);
    void moveFloor(const QString &floorId, const QJsonObject &body);
    // Refused with 409 while rooms are on it.
    void deleteFloor(const QString &floorId);

    // Numbers already there are skipped; refused with 409 when every one is.
    DemoAddedRooms addRooms(const QJsonObject &body);
    // Refused with 409 when the new number is another room's.
    void updateRoom(const QString &roomId, const QJsonObject &body);
    void changeRooms(const QJsonObject &body);
    void removeRoom(const QString &roomId);

    // A type's "seasonRates" set its rates in those seasons; an entry without rates clears them.
    void createType(const QJsonObject &body);
    void updateType(const QString &typeId, const QJsonObject &body);
    // Refused with 409 while rooms are of that type; its season rates go with it.
    void deleteType(const QString &typeId);

    void createSeason(const QJsonObject &body);
    void updateSeason(const QString &seasonId, const QJsonObject &body);
    void deleteSeason(const QString &seasonId);

private:
    DemoSetup() = default;

    QJsonObject typeFrom(const QString &typeId, const QJsonObject &body) const;
    QJsonObject seasonFrom(const QString &seasonId, const QJsonObject &body) const;
    void checkFloorName(const QString &name, const QString &floorId) const;
    void checkTypeName(const QString &name, const QString &typeId) const;
    void checkRoomNumberFree(const QString &number, const QString &roomId) const;
    void checkRoomTarget(const QJsonObject &body) const;
    void applySeasonRates(const QString &typeId, const QJsonArray &entries);
    void changeRoom(qsizetype at, const QJsonObject &body);

    QJsonObject hotel;
    QJsonArray floors;
    QJsonArray roomTypes;
    QJsonArray rooms;
    QJsonArray seasons;
    std::optional<DemoLogo> storedLogo;
};
