#pragma once
// The hotel's rooms by floor: type chips that make one type's rooms stand out, the floor
// operations (add, rename, move, delete), the cleaning switch, select mode, and on desktops the
// pane of the room tapped. The page owns the selection, the type filter and the open room and
// passes them in; the tab keeps only the floor editing state and its busy flag. Tiles are
// updated in place when only the selection, the filter or the open room changes.

#include "core/async/once_per_turn.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/setup/setup_data/setup_state.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class KeyedFade;
class ProviderContainer;
class QHBoxLayout;
class QVBoxLayout;
class RoomTile;
class SelectBar;
class SetupInput;
class TolloraCard;
struct Ctx;

struct RoomsTabInputs {
    SetupData data = SetupData::empty();
    bool canEdit = false;
    std::optional<QString> typeFilter;
    std::function<void(std::optional<QString>)> onTypeFilter;
    // None: select mode is off; a list (also an empty one): on, in the order picked.
    std::optional<QStringList> selection;
    std::function<void()> onToggleSelect;
    std::function<void()> onClearSelection;
    std::optional<QString> openRoomId;
    std::function<void(const QString &roomId, bool wide)> onTapRoom;
    std::function<void()> onAddRooms;
    std::function<void()> onNewType;
};

class RoomsTab final : public QWidget {
    Q_OBJECT
public:
    // The floor being named is a new one.
    static inline const QString newFloor = QStringLiteral("new");

    RoomsTab(ProviderContainer &container, RoomsTabInputs inputs, QWidget *parent = nullptr);
    ~RoomsTab() override;

    void setInputs(RoomsTabInputs inputs);
    RoomTile *tileOf(const QString &roomId) const { return tiles.value(roomId); }
    SetupInput *floorNameInput() const { return _floorName; }
    bool isBusy() const { return _busy; }

protected:
    bool event(QEvent *event) override;

private:
    struct Shape;
    Shape shape() const;
    void render();
    void renderFloors(const Ctx &ctx);
    void refreshInPlace();
    QWidget *emptyCard(const Ctx &ctx);
    QWidget *headerLine(const Ctx &ctx);
    QWidget *typeChips(const Ctx &ctx);
    QWidget *floorBlock(const Ctx &ctx, const Floor &floor, qsizetype index);
    QWidget *optionsRow(const Ctx &ctx, const Floor &floor, qsizetype index);
    QWidget *renameRow(const Ctx &ctx);
    QWidget *addFloorButton(const Ctx &ctx);
    void showPane();
    bool selecting() const { return inputs.selection.has_value(); }
    bool tileSelected(const QString &roomId) const;
    bool tileDimmed(const Room &room) const;

    void openOptions(const QString &floorId);
    void startRename(const Floor &floor);
    void startNewFloor();
    QCoro::Task<> saveRename();
    void deleteFloor(const Floor &floor);
    QCoro::Task<bool> run(SetupController::Operation operation, QString success);

    ProviderContainer &container;
    RoomsTabInputs inputs;
    std::optional<QString> _optionsFloor;
    std::optional<QString> _floorNotice;
    std::optional<QString> _editingFloor;
    // A failed add or rename keeps its row open with the service's words under it.
    QString renameFailure;
    SetupInput *_floorName;
    bool _busy = false;

    std::unique_ptr<Shape> shown;
    QVBoxLayout *column;
    QWidget *emptyHolder;
    QWidget *normal;
    QHBoxLayout *columns;
    TolloraCard *floorsCard;
    QVBoxLayout *floorsColumn;
    TolloraCard *paneCard;
    QWidget *paneColumn = nullptr;
    KeyedFade *pane;
    QWidget *selectSpace;
    QPointer<SelectBar> bar;
    QPointer<QWidget> chips;
    QPointer<QVBoxLayout> chipsHolder;
    QPointer<QWidget> selectButton;
    QHash<QString, RoomTile *> tiles;
    OncePerTurn redraw { this, [this] { render(); } };
};
