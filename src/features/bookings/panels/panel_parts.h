#pragma once
// What the booking windows share: the summary box at their top, the row of pick chips, and the
// one way they send a write of the booking.

#include "core/net/action_key.h"
#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

#include <QJsonValue>
#include <QWidget>

#include <functional>
#include <optional>

class BookingApi;
class ProviderContainer;
class QVBoxLayout;
class WrapRow;

// A rounded box on the fill colour with a line border, holding a column.
class SummaryBox final : public QWidget {
public:
    static constexpr qreal radius = 12;

    explicit SummaryBox(QWidget *parent = nullptr);
    QVBoxLayout *column() const { return layout; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *layout;
};

struct ChipChoice {
    QString key;
    QString label;
    QString icon;
    // The chip's object name; "choice-" and the key without one.
    QString name;
};

// A wrapping row of pick chips, one for each choice, the chosen one in its "on" look; a tap
// chooses and tells.
class ChipChoices final : public QWidget {
public:
    ChipChoices(QList<ChipChoice> choices, std::optional<QString> chosen, std::function<void(const QString &)> onChosen,
        QWidget *parent = nullptr);

    std::optional<QString> chosen() const { return current; }

private:
    void build();

    QList<ChipChoice> choices;
    std::optional<QString> current;
    std::function<void(const QString &)> onChosen;
    WrapRow *row;
};

// One write of a booking from a panel: the booking, the panel's inputs (the same inputs sent
// again after an unconfirmed write repeat its key) and the request.
struct BookingWrite {
    QString bookingId;
    QJsonValue draft;
    std::function<QCoro::Task<Booking>(BookingApi &, WriteKey)> send;
};

// Sends one write of a booking from `panel` under the panel's action key: on success
// refreshBookings with the answer's id and the answer; on failure the shared error words as an
// error toast and none, and a write left unconfirmed reads the booking again. None too when the
// panel went away or was hidden meanwhile: nothing is refreshed or shown then.
QCoro::Task<std::optional<Booking>> writeBooking(
    ProviderContainer &container, QWidget *panel, ActionKey &action, BookingWrite write);
