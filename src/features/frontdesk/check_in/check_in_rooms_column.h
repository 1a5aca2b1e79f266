#pragma once
// The rooms column of the check-in panel: a counter per booked type, "Fill for me" with the fill
// order and "Clear", the rooms error, the without-AC choice, the to-clean warning, the tiles floor
// by floor, the legend and the closing hint. Built again from the panel's state on every redraw;
// a part is made again only when what it shows changed, so tiles and buttons keep their presses.

#include "check_in_state.h"
#include "core/theme/ctx.h"

#include <QWidget>

#include <functional>

class KeyedSlot;
class KitLabel;
class PickFloors;
class ProviderContainer;
class QVBoxLayout;

struct RoomsColumnActions {
    std::function<void(const QString &roomId)> tap;
    std::function<void()> fill;
    std::function<void()> clear;
    std::function<void(const QString &roomId)> toggleAc;
    std::function<void(const QString &from, const QString &to)> swap;
};

class CheckInRoomsColumn final : public QWidget {
public:
    CheckInRoomsColumn(ProviderContainer &container, const Ctx &ctx, bool phone, RoomsColumnActions actions,
        QWidget *parent = nullptr);

    void showRead(const CheckInData &data, const CheckInState &state);
    PickFloors *floors() const { return tiles; }

private:
    QWidget *counters(const CheckInData &data, const CheckInState &state) const;
    QWidget *fillRow(bool cleanOn, bool anyPicked) const;
    QWidget *noAcBoxes(const CheckInData &data, const CheckInState &state) const;
    QWidget *dirtyWarning(const CheckInData &data, const CheckInState &state) const;

    ProviderContainer &container;
    Ctx ctx;
    RoomsColumnActions actions;
    KeyedSlot *counterPart;
    KeyedSlot *fillPart;
    KeyedSlot *noAcPart;
    KeyedSlot *dirtyPart;
    KeyedSlot *legendPart;
    KitLabel *error;
    PickFloors *tiles;
};

// The floors of the tiles: the setup's floors with rooms of the booked types, then the rooms of
// floors it does not know as "Other rooms".
QList<struct PickFloorPlan> checkInFloors(const Ctx &ctx, const CheckInData &data, const CheckInState &state);
