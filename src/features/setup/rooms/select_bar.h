#pragma once
// Changes several selected rooms at once: another room type, another floor, under repair or back
// in service. Inside the rooms card on desktops, along the bottom edge elsewhere (`floating`).
// The page owns the selection; the bar keeps only its open chooser and its busy flag.

#include "core/async/once_per_turn.h"
#include "features/setup/setup_data/setup_data.h"
#include "features/setup/setup_data/setup_api.h"

#include <qcoro/qcorotask.h>

#include <QStringList>
#include <QWidget>

#include <functional>

class PaintBeyond;
class ProviderContainer;
class QVBoxLayout;

struct SelectBarInputs {
    SetupData data = SetupData::empty();
    // In the order the rooms were picked.
    QStringList selection;
    std::function<void()> onDone;
    // Empties the selection after a change; select mode stays on.
    std::function<void()> onCleared;
    bool floating = false;
};

class SelectBar final : public QWidget {
    Q_OBJECT
public:
    enum class Picker { None, Type, Floor };

    SelectBar(ProviderContainer &container, SelectBarInputs inputs, QWidget *parent = nullptr);

    void setInputs(SelectBarInputs inputs);
    Picker picker() const { return _picker; }
    bool isBusy() const { return _busy; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    void raiseAboveThePage();
    void toggle(Picker which);
    QCoro::Task<> apply(RoomChange change);
    // The toast after a change of `changed` rooms; empty when it changes none.
    QString doneText(const RoomChange &change, int changed) const;

    ProviderContainer &container;
    SelectBarInputs inputs;
    Picker _picker = Picker::None;
    bool _busy = false;
    QString failure;
    QVBoxLayout *column;
    PaintBeyond *shadow = nullptr;
    OncePerTurn redraw { this, [this] { render(); } };
};
