#pragma once
// The check-in desk panel: pick the booking's rooms, confirm the time the guests came, maybe take
// money, and check in. Windows show the rooms beside (or, narrower than 860, above) the time and
// money; phones take them in two steps. It follows the live board: the booking, tiles and figures
// redraw from the board's copy while the picks, the typed time and money stay as they were.
// A plain header: it carries QCoro tasks.

#include "check_in_state.h"
#include "core/async/once_per_turn.h"
#include "core/net/action_key.h"
#include "core/state/async_value.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QWidget>

class CheckInBody;
class DeskFrame;
class GoButton;
class ProviderContainer;
class HotelSummary;

class CheckInPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 1160;
    static constexpr int height = 840;

    CheckInPanel(ProviderContainer &container, Booking booking, bool phone, QWidget *parent = nullptr);
    ~CheckInPanel() override;

    const CheckInState &state() const { return kept; }
    bool isLoaded() const { return kept.seeded; }
    CheckInBody *body() const { return bodyHost; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Inputs;

    std::optional<CheckInData> read() const;
    void draw();
    void seed(const CheckInData &data);
    void buildFrame(const std::optional<CheckInData> &data);
    QWidget *waitingBody();
    void showFoot(const CheckInData &data);
    // Closes as done when the board read again shows the unconfirmed check-in stored.
    void closeIfStored();
    void change(const std::function<void(CheckInState &)> &edit);
    void next();
    QCoro::Task<> submit();
    QCoro::Task<> save();
    QCoro::Task<bool> readAgainAfterNoAnswer();
    void retry();

    ProviderContainer &container;
    Booking opened;
    bool phone;
    std::unique_ptr<Inputs> inputs;
    CheckInState kept;
    // The same check-in sent again after an unconfirmed one repeats its key.
    ActionKey checking;
    // The rooms of a check-in left unconfirmed, until the board read again tells whether it was
    // stored.
    QStringList unconfirmedRooms;
    bool placed = false;
    QString frameKey;
    QPointer<DeskFrame> frame;
    CheckInBody *bodyHost = nullptr;
    QPointer<QWidget> figures;
    QPointer<GoButton> main;
    OncePerTurn redraw { this, [this] { draw(); } };
};

// Opens the check-in panel for the booking and, after a check-in, while `context` is still
// there, the guests window of the checked-in booking. Gives the checked-in booking, or none.
QCoro::Task<std::optional<Booking>> openCheckIn(ProviderContainer &container, QWidget *context, Booking booking);
