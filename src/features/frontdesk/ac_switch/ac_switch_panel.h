#pragma once
// Turning one room's AC on or off from a chosen night: the rate of the other state (which a user
// with the right may change), this room's nights priced again, what the stay cost before and
// after, and the switch posted. Also the room panel's line of the room's AC. A plain header for
// its opener: it carries QCoro tasks.

#include "features/frontdesk/desk_panels/live_desk_panel.h"

#include <QWidget>

class MoneyInput;
struct AcSwitchPlan;

class AcSwitchPanel final : public LiveDeskPanel {
    Q_OBJECT
public:
    static constexpr int windowWidth = 600;

    AcSwitchPanel(ProviderContainer &container, Booking booking, QString roomId, bool sheet);

    const QString &error() const { return _error; }

protected:
    QList<QWidget *> draw() override;
    QList<QWidget *> figures() override;
    QCoro::Task<> save() override;

private:
    struct Known;
    std::optional<Known> known();
    QWidget *rateField(const Known &k);
    QWidget *partsBox(const Known &k);
    QWidget *totals(const Known &k);

    Booking opened;
    QString roomId;
    std::optional<QDate> _from;
    MoneyInput *_rate;
    bool _typed = false;
    QString _error;
};

QCoro::Task<std::optional<Booking>> openAcSwitch(
    ProviderContainer &container, QWidget *context, const Booking &booking, const QString &roomId);

// One line of the room's AC: tonight's state and, when it switches later, from when.
class AcRoomLine final : public QWidget {
public:
    AcRoomLine(const Booking &booking, const QString &roomId, const QString &roomTypeId, const QDateTime &now,
        QWidget *parent = nullptr);
    QString text() const { return words; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Booking booking;
    QString roomId;
    QString roomTypeId;
    QDateTime at;
    QString words;
};
