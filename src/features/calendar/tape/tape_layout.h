#pragma once
// Where everything of the rooms tape stands: a row per room grouped by room type, the lanes of
// bookings still waiting for room numbers, and every booking as a bar over its nights. Worked out
// once per answer, window and width; scrolling, hovering and painting only read it.

#include "features/calendar/calendar_records.h"
#include "features/setup/setup_data/setup_data.h"

#include <QRectF>

#include <optional>

enum class TapeKind { in, gone, wait, repair, booked };

// A run of a booking of the answer: indexes into the answer's bookings and that booking's runs.
struct TapeRun {
    int booking = 0;
    int run = 0;

    bool operator==(const TapeRun &) const = default;
};

// The guest is in, has gone, waits for a room number, or is coming.
TapeKind tapeKindOf(const CalRun &run, const QDate &today);
// Whether the run holds a night from `start` to `last`.
bool overlapsWindow(const CalRun &run, const QDate &start, const QDate &last);
// Runs waiting for a room number, by first night, each in the first lane free again before it
// starts.
QList<QList<TapeRun>> waitingLanes(const QList<CalBooking> &bookings, QList<TapeRun> waiting);

struct TapeBar {
    TapeKind kind = TapeKind::booked;
    QRectF rect;
    // Cut by the window's start or end: that end runs off the tape with square corners.
    bool cutStart = false;
    bool cutEnd = false;
    // None for a room under repair.
    std::optional<TapeRun> run;
};

struct TapeRow {
    enum class Kind {
        head,
        typeTitle, // phones: the room type's name over its free counts
        band, // the room type's free rooms each day
        room,
        laneTitle, // phones: "Room not given yet" over the lanes
        lane,
    };

    Kind kind = Kind::room;
    qreal top = 0;
    qreal height = 0;
    RoomType type;
    // Room rows only.
    Room room;
    // The first lane of its type carries the label beside it.
    bool firstLane = false;
    QList<TapeBar> bars;

    qreal bottom() const { return top + height; }
};

struct TapeInputs {
    QDate start;
    QDate today;
    int days = 14;
    qreal width = 0;
    bool phone = false;
};

struct TapeRunsByPlace;

class TapeLayout {
public:
    static constexpr qreal phoneLabelWidth = 52;
    static constexpr qreal labelWidth = 104;
    static constexpr qreal rowHeight = 40;
    static constexpr qreal phoneFreeHeight = 30;
    static constexpr qreal bandHeight = 44;
    static constexpr qreal titleHeight = 30;
    static constexpr qreal headHeight = 84;
    static constexpr qreal barInsetY = 4;
    static constexpr qreal barInsetX = 3;

    TapeLayout() = default;
    TapeLayout(const TapeInputs &inputs, const CalendarData &data, const SetupData &setup);

    const TapeInputs &inputs() const { return given; }
    QDate last() const { return given.start.addDays(given.days - 1); }
    qreal label() const { return given.phone ? phoneLabelWidth : labelWidth; }
    qreal dayWidth() const { return dayColumn; }
    qreal height() const { return total; }
    const QList<TapeRow> &rows() const { return all; }

    // The day column `index` across a row.
    QRectF dayBox(const TapeRow &row, int index) const;
    // The day column under x; none over the label column.
    std::optional<int> dayAt(qreal x) const;
    // The first and one past the last row that reach into [top, bottom).
    std::pair<qsizetype, qsizetype> rowsWithin(qreal top, qreal bottom) const;
    std::optional<qsizetype> rowAt(qreal y) const;
    // The key of a room's day box: "cal-cell-" + room number + "-" + year-month-day.
    static QString cellKey(const Room &room, const QDate &day);
    // The key of a bar: "cal-repair-" + room number, "cal-bar-" + booking number + "-" + room
    // number + "-" + its first night, or "cal-wait-" + booking number + "-" + room type. Worked out
    // when asked: a large hotel's layout holds thousands of bars.
    QString barKey(const TapeRow &row, const TapeBar &bar) const;

private:
    void addType(const RoomType &type, const TapeRunsByPlace &runs, const SetupData &setup);
    TapeRow &addRow(TapeRow::Kind kind, qreal height, const RoomType &type = {});
    TapeBar barOver(const TapeRow &row, const QDate &from, const QDate &to) const;

    TapeInputs given;
    QList<CalBooking> bookings;
    qreal dayColumn = 0;
    qreal total = 0;
    QList<TapeRow> all;
};
