#pragma once
// What one night holds: rooms free and booked, who arrives and leaves, each room type with its
// rate and its rooms as slots, and the bookings of that night; from it a booking starts for the
// night, a booking opens, or the free rooms go to a guest on WhatsApp. A date stands for the
// night that begins on it. The sheet that holds it on phones opens through calendar_screens.h.

#include "calendar_records.h"
#include "core/auth/hotel_summary.h"
#include "core/state/async_value.h"
#include "features/setup/setup_data/setup_data.h"

#include <QWidget>

#include <optional>

class ProviderContainer;
class QVBoxLayout;
class Router;
struct Ctx;

class NightPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int shownBookings = 6;

    // `wide`: three columns side by side; else one column.
    NightPanel(ProviderContainer &container, Router &router, bool wide, QWidget *parent = nullptr);

    // A night of another day lists its first bookings again; the same day keeps "all".
    void setNight(const QDate &date, const CalendarData &data, const SetupData &setup);
    const QDate &date() const { return night; }
    bool listsAll() const { return all; }
    // The free-rooms message of the night.
    QString message(const Ctx &ctx) const;

protected:
    bool event(QEvent *event) override;

private:
    void rebuild();
    QWidget *head(const Ctx &ctx);
    QWidget *figureBox(const Ctx &ctx);
    QWidget *arrivals(const Ctx &ctx);
    QWidget *actions(const Ctx &ctx);
    QWidget *typeSection(const Ctx &ctx);
    QWidget *bookingSection(const Ctx &ctx);
    bool past() const;

    ProviderContainer &container;
    Router &router;
    bool wide;
    QDate night;
    std::optional<CalendarData> data;
    std::optional<SetupData> setup;
    std::optional<HotelSummary> hotel;
    bool all = false;
    bool placed = false;
};

// The night panel reading its own answer for `range` and the setup: the loader meanwhile, the
// failure with "Try again" when either cannot be read.
class NightPanelFor final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal loaderSize = 56;
    static constexpr int clear = 32;

    NightPanelFor(ProviderContainer &container, Router &router, const QDate &date, const CalendarRange &range,
        QWidget *parent = nullptr);

    NightPanel *panel() const { return shown; }

protected:
    bool event(QEvent *event) override;

private:
    void render();
    void retry();

    ProviderContainer &container;
    Router &router;
    QDate date;
    CalendarRange range;
    AsyncValue<CalendarData> calendar = AsyncValue<CalendarData>::loading();
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    QVBoxLayout *holder;
    NightPanel *shown = nullptr;
    QString state;
    bool placed = false;
};
