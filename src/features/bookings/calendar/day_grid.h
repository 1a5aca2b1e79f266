#pragma once
// The days of a calendar month, painted by one view: blank cells up to the 1st's weekday, then a
// cell a day with its date over the rooms free that night, a season bar along the bottom of a
// season night, the check-in filled, the nights between washed, the check-out ringed and today
// dotted. Past days are faded and take no tap. The month is one Tab stop whose days that may
// be picked the arrows walk; screen readers hear each day ("day-" and its date) named by its date, its free rooms and its season,
// and press a day to come (a button) as a tap would.

#include "booking_calendar.h"
#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"

#include <functional>

class DayGrid final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    explicit DayGrid(std::function<void(const QDate &)> onPick, QWidget *parent = nullptr);

    void setState(const BookingCalendarState &state);

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;
    QString focusedItem() const override;

protected:
    int pressableCount() const override;
    QRect pressablePlace(int index) const override;
    void pressPressable(int index) override;
    int accessibleIndexOf(int index) const override;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Day {
        QDate date;
        bool past = false;
        std::optional<qint64> free;
        // Empty off season.
        QString season;
    };

    // The cell at `index` of the grid, the blanks counted.
    QRect cellAt(int index) const;
    QRect placeOf(int day) const;
    // The first day that may be picked.
    int firstOpen() const;
    QString spokenName(const Day &day) const;
    void paintDay(QPainter &painter, const Day &day, const QRect &cell, const PressLook &look) const;

    std::function<void(const QDate &)> onPick;
    BookingCalendarState shown;
    QList<Day> days;
    int lead = 0;
    int stamp = 0;
};
