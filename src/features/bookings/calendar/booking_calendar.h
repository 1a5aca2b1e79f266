#pragma once
// A one-month grid in which the desk picks the dates of a stay: under each date the rooms free
// that night, a bar on nights of a season, the chosen check-in filled and the check-out ringed.
// It draws and reports taps only; its holder keeps the month and the dates.

#include "features/bookings/booking_answers.h"
#include "features/setup/setup_data/setup_records.h"

#include <QWidget>

#include <functional>

class DayGrid;
class QLinearGradient;
class QVBoxLayout;

struct BookingCalendarState {
    // Any date of the month to show.
    QDate month;
    QDate checkIn;
    QDate checkOut;
    // None while not known.
    std::optional<FreeDays> free;
    QList<Season> seasons;

    bool operator==(const BookingCalendarState &) const = default;
};

class BookingCalendar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cellHeight = 44;
    static constexpr int gap = 4;
    static constexpr qreal radius = 18;
    static constexpr qreal seasonBarHeight = 3;

    BookingCalendar(std::function<void(const QDate &)> onPick, std::function<void(int)> onMonthStep,
        QWidget *parent = nullptr);

    void setState(const BookingCalendarState &state);
    const BookingCalendarState &state() const { return shown; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    QWidget *header();

    std::function<void(const QDate &)> onPick;
    std::function<void(int)> onMonthStep;
    BookingCalendarState shown;
    QVBoxLayout *column;
    DayGrid *days;
};

// The gradient of a season night's bar across `box`.
QLinearGradient seasonGradient(const QRectF &box);

// Empty cells before the 1st: its weekday counted from Sunday (Sunday 0, Saturday 6).
int leadingCells(const QDate &month);
// Leading cells, the days, and empty cells to the end of the last week.
int gridCells(const QDate &month);
