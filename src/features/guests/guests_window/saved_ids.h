#pragma once
// Saved IDs of a returning guest: the card that says the booking's mobile has some, and the code
// window that sends the guest a code on WhatsApp and opens the saved people with the code told.
// The code's life, its tries and whether another may be sent are the service's alone.
// A plain header: it carries QCoro tasks.

#include "core/theme/ctx.h"
#include "features/bookings/booking.h"
#include "features/guests/guest_records.h"

#include <qcoro/qcorotask.h>

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class BusyButton;
class CodeInput;
class KitLabel;
class ProviderContainer;
class QVBoxLayout;

// The blue card "Saved IDs" with "Send the code" and "Not now".
QWidget *savedIdsCard(const Ctx &ctx, const QString &mobile, std::function<void()> send, std::function<void()> notNow);

// The body of the code window: the consent, then the code once it was sent, and the error line.
class CardCodeWindow final : public QWidget {
public:
    static constexpr int windowWidth = 560;

    CardCodeWindow(
        ProviderContainer &container, const Ctx &ctx, Booking booking, QString mobile, QWidget *parent = nullptr);

    // The main action of the step shown: send the code, or check the one typed.
    QCoro::Task<> go();
    // The foot's main button, which follows the step.
    void setMainButton(BusyButton *button);
    const std::optional<CardCode> &sent() const { return code; }
    QString error() const { return failure; }

private:
    QCoro::Task<> send();
    QCoro::Task<> check();
    void draw();
    void showError(const QString &text);

    ProviderContainer &container;
    Ctx words;
    Booking booking;
    QString mobile;
    std::optional<CardCode> code;
    QString failure;
    QVBoxLayout *column;
    QWidget *stepBox;
    KitLabel *errorLine;
    CodeInput *field = nullptr;
    BusyButton *main = nullptr;
};

// The people the code opened, none when the window was closed in any other way.
QCoro::Task<std::optional<QList<CardPerson>>> openCardCode(
    ProviderContainer &container, QWidget *context, const Booking &booking, const QString &mobile);
