#pragma once
// The booking's trip, once for the whole party: where from, where to, the vehicle and the purpose.
// The fields start from the trip once and are never overwritten by a later read.

#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/guests/guests_info.h"

#include <qcoro/qcorotask.h>

#include <QMap>
#include <QWidget>

class BusyButton;
class PickChip;
class ProviderContainer;
class QHBoxLayout;
class SetupInput;

class TripCard final : public QWidget {
public:
    static constexpr int fieldWidth = 220;

    TripCard(ProviderContainer &container, const Ctx &ctx, Booking booking, const Trip &trip, bool mayEdit,
        QWidget *parent = nullptr);

    void setEditable(bool mayEdit);
    // The trip as it would be saved now.
    Trip typed() const;
    QCoro::Task<> save();

private:
    void tapPurpose(const QString &code);
    void touched();
    void showState();

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    bool editable;
    QString purpose;
    bool busy = false;
    bool changed = false;
    SetupInput *from = nullptr;
    SetupInput *to = nullptr;
    SetupInput *vehicle = nullptr;
    QMap<QString, PickChip *> chips;
    BusyButton *saveButton = nullptr;
};
