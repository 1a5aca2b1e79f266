#pragma once
// The time-and-money column of the check-in panel: the time box beside the check-out, the early
// note, the money so far, the money taken now, the due after it and the note on guests' IDs. The
// boxes the user types in stay for the panel's life; the rest follows each redraw.

#include "check_in_state.h"
#include "core/theme/ctx.h"

#include <QWidget>

#include <functional>

class ClockBox;
class KeyedSlot;
class MoneyTake;
class QVBoxLayout;

struct TimeMoneyActions {
    std::function<void(const QString &text)> timeEdited;
    std::function<void(const QString &text)> amountEdited;
    std::function<void(const QString &mode)> mode;
    std::function<QDateTime()> now;
};

class CheckInTimeMoney final : public QWidget {
public:
    CheckInTimeMoney(const Ctx &ctx, const QStringList &modes, TimeMoneyActions actions, QWidget *parent = nullptr);

    void showRead(const CheckInData &data, const CheckInState &state);
    ClockBox *clock() const { return clockBox; }
    MoneyTake *money() const { return moneyTake; }

private:
    QWidget *checkOutBox(const CheckInData &data) const;
    QWidget *earlyNote(const CheckInData &data, const CheckInState &state) const;
    QWidget *moneySoFar(const CheckInData &data) const;

    Ctx ctx;
    TimeMoneyActions actions;
    ClockBox *clockBox;
    MoneyTake *moneyTake;
    KeyedSlot *checkOutPart;
    KeyedSlot *earlyPart;
    KeyedSlot *soFarPart;
    KeyedSlot *duePart;
};

// Whole minutes the typed time comes before the check-in time of a night booking; 0 otherwise.
qint64 earlyMinutes(const Booking &booking, const QString &timeText, const QDateTime &now);
