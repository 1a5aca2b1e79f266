#pragma once
// The open hotel's setup for the whole program. One document per open hotel, replaced only by
// the whole document a change answers, or read again when another desk announces a setup
// change. It does not follow LiveTick.
//
//     const AsyncValue<SetupData> setup = container.read(setupProvider);
//     co_await container.notifier(setupProvider).change(
//         [=](SetupApi &api) { return api.renameFloor(floorId, name); });

#include "setup_api.h"
#include "core/state/notifier.h"

#include <functional>

// None while no hotel is open; made again when another hotel is opened.
extern const Provider<std::shared_ptr<SetupApi>> setupApiProvider;

class SetupController : public AsyncNotifier<SetupData> {
public:
    using Operation = std::function<QCoro::Task<SetupData>(SetupApi &)>;

    // Runs one change and makes its answer the document (ending any loading or error). A read
    // still running is dropped, so a slower, older answer never overwrites the newer document.
    // A failure reaches the caller and leaves the document as it was. Needs an open hotel.
    QCoro::Task<SetupData> change(Operation operation);
    // The same for adding rooms; also remembers the batch for the next suggestion.
    QCoro::Task<AddRoomsResult> addRooms(RoomsTarget target, QString roomTypeId, QString from,
                                         std::optional<QString> to);

protected:
    QCoro::Task<SetupData> build(Ref &ref) override;

private:
    std::shared_ptr<SetupApi> openApi() const;
    // Only an answer for the hotel still open becomes the document.
    void apply(const SetupData &setup);
};

extern const NotifierProvider<SetupController> setupProvider;

// The document a view may use: loaded, and read for the hotel open now (not the one before).
std::optional<SetupData> setupOfOpenHotel(const AsyncValue<SetupData> &setup, const std::optional<QString> &openHotelId);

// The floor and last number of the latest rooms added since the hotel was opened.
struct LastBatch {
    QString floorId;
    QString last;

    bool operator==(const LastBatch &) const = default;
};

class LastBatchController : public Notifier<std::optional<LastBatch>> {
public:
    void set(LastBatch batch) { setState(std::move(batch)); }

protected:
    std::optional<LastBatch> build(Ref &ref) override;
};

extern const NotifierProvider<LastBatchController> lastBatchProvider;

// The logo's bytes, none without a logo. Keyed by the logo's update stamp (ISO 8601), so a new
// upload reads again and the same stamp reuses what was read; not asked when there is no stamp.
extern const AsyncFamily<std::optional<QByteArray>, QString> hotelLogoProvider;

enum class SetupAskKind { addRooms, newType, seasons, newSeason };

// A request from elsewhere for the setup page to open one of its panels.
struct SetupAsk {
    SetupAskKind kind;

    bool operator==(const SetupAsk &) const = default;
};

class SetupAskController : public Notifier<std::optional<SetupAsk>> {
public:
    void ask(SetupAskKind kind) { setState(SetupAsk{kind}); }
    // The pending ask, once: it is cleared as it is given.
    std::optional<SetupAsk> take();

protected:
    std::optional<SetupAsk> build(Ref &) override { return std::nullopt; }
};

extern const NotifierProvider<SetupAskController> setupAskProvider;
