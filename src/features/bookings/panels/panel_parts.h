#pragma once
// What the booking windows share: the summary box at their top, the row of pick chips, and the
// one way they send a write of the booking.

#include "features/bookings/booking.h"

#include <qcoro/qcorotask.h>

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

// Sends one write of a booking from `panel`: on success refreshBookings with the answer's id
// and the answer; on failure the shared error words as an error toast and none. None too when
// the panel went away or was hidden meanwhile: nothing is refreshed or shown then.
QCoro::Task<std::optional<Booking>> writeBooking(
    ProviderContainer &container, QWidget *panel, std::function<QCoro::Task<Booking>(BookingApi &)> write);
