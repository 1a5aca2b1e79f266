#pragma once
// The body of the add-rooms panel: the floor, the room type, the numbers and their preview.
// It follows the setup document (chips and what counts as already there) but keeps the pick
// and the typed texts it opened with.

#include "add_rooms_plan.h"
#include "core/async/once_per_turn.h"
#include "core/state/async_value.h"

#include <qcoro/qcorotask.h>

#include <QSet>
#include <QWidget>

class BusyCreateButton;
class FieldBox;
class KitLabel;
class ProviderContainer;
class QVBoxLayout;
class SetupInput;

class AddRoomsForm final : public QWidget {
    Q_OBJECT
public:
    AddRoomsForm(ProviderContainer &container, std::optional<QString> roomTypeId, QWidget *parent = nullptr);

    // The main button, whose label and state follow the preview.
    void setAddButton(BusyCreateButton *button, std::function<void()> submit);
    // Checks, then adds; throws what the service throws. Completes with the numbers added, or
    // none when a check stopped it.
    QCoro::Task<std::optional<QStringList>> save();

    RoomsPreview preview() const;
    const std::optional<FloorPick> &floorPick() const { return pick; }
    SetupInput *fromInput() const { return from; }
    SetupInput *toInput() const { return to; }
    SetupInput *oneInput() const { return one; }
    SetupInput *floorNameInput() const { return floorName; }

protected:
    bool event(QEvent *event) override;

private:
    void preset(const SetupData &setup);
    void render();
    QWidget *floorChips(const Ctx &ctx, const SetupData &setup);
    QWidget *typeChips(const Ctx &ctx, const SetupData &setup);
    QWidget *modeRow(const Ctx &ctx);
    QWidget *previewBox(const Ctx &ctx, const RoomsPreview &preview);
    QString missingNumbers(const Ctx &ctx, const RoomsPreview &preview) const;

    ProviderContainer &container;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    std::optional<QString> askedType;
    bool presetDone = false;
    std::optional<FloorPick> pick;
    std::optional<QString> typeId;
    QStringList suggestions;
    bool many = true;
    bool tried = false;
    // The numbers whose chips have popped in, and in which mode: only new ones pop in again.
    QSet<QString> poppedNumbers;
    bool poppedMany = true;
    bool busy = false;

    SetupInput *from;
    SetupInput *to;
    SetupInput *one;
    SetupInput *floorName;
    FieldBox *floorNameBox;
    QWidget *manyBox;
    FieldBox *fromBox;
    FieldBox *toBox;
    KitLabel *rangeHint;
    FieldBox *oneBox;
    QVBoxLayout *floorHolder;
    QVBoxLayout *typeHolder;
    QVBoxLayout *modeHolder;
    QVBoxLayout *previewHolder;
    QWidget *loadingSpace;
    QWidget *fields;
    BusyCreateButton *addButton = nullptr;
    std::function<void()> submit;
    OncePerTurn redraw { this, [this] { render(); } };
};
