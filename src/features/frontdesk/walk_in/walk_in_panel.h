#pragma once
// A guest without a booking, booked and checked in in one step: the stay, the guest (filled in
// from an earlier booking of the same mobile), the rates night by night and the money taken now.
// A plain header for its opener: it carries QCoro tasks.

#include "features/bookings/booking_answers.h"
#include "features/frontdesk/desk_panels/live_desk_panel.h"

#include <QMap>

class MoneyInput;
class MoneyTake;
class NumberStepper;
class SetupInput;
class Timer;

class WalkInPanel final : public LiveDeskPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 1000;
    static constexpr int sideBySideFrom = 820;
    static constexpr std::chrono::milliseconds lookupWait { 300 };

    WalkInPanel(ProviderContainer &container, BoardRoom room, bool sheet, const QString &mobile = {},
        const QString &name = {});

    const QMap<QString, QString> &errors() const { return _errors; }

protected:
    QList<QWidget *> draw() override;
    QList<QWidget *> figures() override;
    QCoro::Task<> save() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Figures;
    std::optional<Figures> figuresNow();
    QList<QWidget *> leftPart(const Figures &f);
    QList<QWidget *> rightPart(const Figures &f);
    QWidget *columns(const QList<QWidget *> &left, const QList<QWidget *> &right);
    void mobileEdited(const QString &text);
    QCoro::Task<> _lookup(QString mobile);

    BoardRoom opened;
    qint64 _nights = 1;
    qint64 _adults = 0;
    qint64 _children = 0;
    bool _adultsSet = false;
    bool _amountSet = false;
    bool _seeded = false;
    bool _noAc = false;
    SetupInput *_mobile;
    SetupInput *_name;
    MoneyInput *_rate;
    MoneyTake *money = nullptr;
    MoneyInput *_amount = nullptr;
    NumberStepper *nightsStepper;
    NumberStepper *adultsStepper;
    NumberStepper *childrenStepper;
    std::optional<QString> _mode;
    std::optional<Lookup> _found;
    QMap<QString, QString> _errors;
    Timer *_timer;
    QString waitingMobile;
};

// The walk-in panel over `context`; when a booking comes back and the context is still there,
// the guests window follows before the booking is given.
QCoro::Task<std::optional<Booking>> openWalkIn(ProviderContainer &container, QWidget *context, const BoardRoom &room);
