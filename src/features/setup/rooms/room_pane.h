#pragma once
// One room of the setup: its number, floor and type over the form that changes them and its
// repair state, or removes the room; read-only for users without "setup.rooms_rates". The form
// is filled once, when the pane is made: later setup documents redraw the head and the lines
// but never reset what the user typed or picked.

#include "core/async/once_per_turn.h"
#include "core/auth/auth_state.h"
#include "core/state/async_value.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/setup/setup_data/setup_state.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

class DangerBox;
class FieldBox;
class GrowingBox;
class ProviderContainer;
class QBoxLayout;
class QVBoxLayout;
class SetupInput;

class RoomPane final : public QWidget {
    Q_OBJECT
public:
    RoomPane(ProviderContainer &container, QString roomId, bool inSheet, QWidget *parent = nullptr);

    const QString &roomId() const { return id; }
    SetupInput *numberInput() const { return _number; }
    // The form differs from the room as the document has it.
    bool isDirty() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reset();
    void render();
    QWidget *headRow(const Room &room) const;
    QWidget *pickers(const Room &room);
    QWidget *removeArea(const Room &room);
    QWidget *readOnlyLines(const Room &room) const;
    void setNumberError(const QString &error);
    void showFailure(const QString &failure);
    QCoro::Task<> save();
    QCoro::Task<> remove();
    QCoro::Task<std::optional<bool>> run(SetupController::Operation operation);
    void arrangePickers();

    ProviderContainer &container;
    QString id;
    bool inSheet;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    std::optional<HotelSummary> hotel;

    SetupInput *_number;
    std::optional<QString> _floorId;
    std::optional<QString> _typeId;
    std::optional<bool> _repair;
    QString _numberError;
    bool _busy = false;
    bool _confirmRemove = false;
    bool filled = false;

    QVBoxLayout *column;
    QWidget *form;
    FieldBox *numberBox;
    QVBoxLayout *pickersHolder;
    QBoxLayout *pickersRow = nullptr;
    DangerBox *failure;
    QVBoxLayout *saveHolder;
    GrowingBox *removeBox;
    // The remove area's state as last shown: a change grows or shrinks it.
    bool shownConfirm = false;
    OncePerTurn redraw { this, [this] { render(); } };
};

// The room in a bottom sheet at every width; completes when the sheet closes.
QCoro::Task<> openRoomSheet(ProviderContainer &container, QWidget *context, QString roomId);
