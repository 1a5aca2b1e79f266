#pragma once
// Every setup request of one hotel. Each change answers the whole new document, read with the
// hotel's id; failures reach the caller as ApiException (or std::invalid_argument for an answer
// that is no setup document).

#include "setup_drafts.h"
#include "core/net/write_key.h"

#include <QByteArray>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

struct AddRoomsResult {
    // The numbers added, in the service's order.
    QStringList added;
    // The floor that took them, also one just made.
    QString floorId;
    SetupData setup;
};

// Where new rooms go: an existing floor, or a floor to make with this name.
struct RoomsTarget {
    std::optional<QString> floorId;
    std::optional<QString> newFloorName;
};

// The parts of a room to change; what is none stays as it is.
struct RoomChange {
    std::optional<QString> number;
    std::optional<QString> floorId;
    std::optional<QString> roomTypeId;
    std::optional<bool> underRepair;
};

class SetupApi {
public:
    SetupApi(std::shared_ptr<ApiClient> client, QString hotelId);

    const QString &hotelId() const { return hotel; }

    QCoro::Task<SetupData> load();
    // None when the hotel has no logo.
    QCoro::Task<std::optional<QByteArray>> logo();
    // The key of the save it repeats, if any (ActionKey).
    QCoro::Task<SetupData> saveDetails(HotelDetails details, std::optional<WriteKey> key = std::nullopt);
    // contentType "image/png" or "image/jpeg".
    QCoro::Task<SetupData> uploadLogo(QByteArray bytes, QString contentType);
    QCoro::Task<SetupData> removeLogo();
    QCoro::Task<SetupData> setClean(bool on);
    QCoro::Task<SetupData> addFloor(QString name);
    QCoro::Task<SetupData> renameFloor(QString floorId, QString name);
    QCoro::Task<SetupData> moveFloor(QString floorId, bool up);
    QCoro::Task<SetupData> deleteFloor(QString floorId);
    // `from` alone adds one room; with `to` the service adds the range. Texts go as typed.
    QCoro::Task<AddRoomsResult> addRooms(RoomsTarget target, QString roomTypeId, QString from,
                                         std::optional<QString> to);
    QCoro::Task<SetupData> updateRoom(QString roomId, RoomChange change);
    // Only the floor, the type and the repair switch can change for many rooms at once.
    QCoro::Task<SetupData> changeRooms(QStringList roomIds, RoomChange change);
    QCoro::Task<SetupData> removeRoom(QString roomId);
    QCoro::Task<SetupData> createType(RoomTypeDraft draft);
    QCoro::Task<SetupData> updateType(QString typeId, RoomTypeDraft draft);
    QCoro::Task<SetupData> deleteType(QString typeId);
    // The document the draft was made on decides which room types' rates still count.
    QCoro::Task<SetupData> createSeason(SeasonDraft draft, SetupData setup);
    QCoro::Task<SetupData> updateSeason(QString seasonId, SeasonDraft draft, SetupData setup);
    QCoro::Task<SetupData> deleteSeason(QString seasonId);

private:
    SetupData documentOf(const QJsonValue &answer) const;
    QCoro::Task<SetupData> read(QCoro::Task<QJsonValue> request) const;

    std::shared_ptr<ApiClient> client;
    QString hotel;
};
