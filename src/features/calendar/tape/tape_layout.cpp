/*
 * Turns the window, the bookings and the rooms into rows stacked from the top down, with the stays
 * as bars in the tape's own coordinates. The constructor adds the head, groups the runs by place
 * and lets each room type add its rows. Each row starts where the one before ended, so the rows
 * stay sorted and lookups by y can use binary search. Bars hold indexes into the layout's own copy
 * of the bookings.
 */
#include "tape_layout.h"

#include "features/setup/setup_data/setup_dates.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The day of leaving is not a night: a run from the 10th with 3 nights has its last on the 12th.
QDate lastNightOf(const CalRun &run) { return run.first.addDays(run.nights - 1); }

} // namespace

// The runs reaching into the window, grouped once per layout by the room they hold, or by room
// type while they wait for a room number, so no room scans every booking.
struct TapeRunsByPlace {
    QHash<QString, QList<TapeRun>> byRoom;
    QHash<QString, QList<TapeRun>> waitingByType;

    TapeRunsByPlace(const QList<CalBooking> &bookings, const QDate &start, const QDate &last)
    {
        for (int b = 0; b < bookings.size(); ++b)
            for (int r = 0; r < bookings[b].runs.size(); ++r) {
                const CalRun &run = bookings[b].runs[r];
                if (!overlapsWindow(run, start, last))
                    continue;
                if (run.roomId)
                    byRoom[*run.roomId].append({ b, r });
                else
                    waitingByType[run.typeId].append({ b, r });
            }
    }
};

// A run without a room waits whatever its state, and a guest who is in stays so even past the last
// night. Otherwise a last night before today is enough for gone: last night the 12th, gone on the
// 13th.
TapeKind tapeKindOf(const CalRun &run, const QDate &today)
{
    if (!run.roomId)
        return TapeKind::wait;
    if (run.state == u"in"_s)
        return TapeKind::in;
    if (run.state == u"left"_s || lastNightOf(run) < today)
        return TapeKind::gone;
    return TapeKind::booked;
}

bool overlapsWindow(const CalRun &run, const QDate &start, const QDate &last)
{
    return lastNightOf(run) >= start && run.first <= last;
}

QList<QList<TapeRun>> waitingLanes(const QList<CalBooking> &bookings, QList<TapeRun> waiting)
{
    const auto runOf = [&](const TapeRun &at) -> const CalRun & { return bookings[at.booking].runs[at.run]; };
    std::stable_sort(waiting.begin(), waiting.end(),
        [&](const TapeRun &a, const TapeRun &b) { return runOf(a).first < runOf(b).first; });
    QList<QList<TapeRun>> lanes;
    for (const TapeRun &each : waiting) {
        // Runs come by first night, so a lane's last run is also the one that ends latest. Nights
        // 1–3, 2–4 and 4–5 make two lanes: the second run opens its own, the third joins the first
        // since 3 < 4.
        const auto free = std::find_if(lanes.begin(), lanes.end(),
            [&](const QList<TapeRun> &lane) { return lastNightOf(runOf(lane.last())) < runOf(each).first; });
        if (free == lanes.end())
            lanes.append({ each });
        else
            free->append(each);
    }
    return lanes;
}

// label() reads `given`, so `given` must stay declared ahead of dayColumn. A width of 944 less a
// label of 104 gives 14 days 60 each; a width below the label gives 0.
TapeLayout::TapeLayout(const TapeInputs &inputs, const CalendarData &data, const SetupData &setup)
    : given(inputs)
    , bookings(data.bookings())
    , dayColumn(std::max(0.0, (inputs.width - label()) / std::max(1, inputs.days)))
{
    addRow(TapeRow::Kind::head, headHeight);
    const TapeRunsByPlace runs(bookings, given.start, last());
    for (const RoomType &type : setup.roomTypes())
        addType(type, runs, setup);
}

// The reference points into `all` and holds only until the next row is added, so callers finish a
// row's bars first.
TapeRow &TapeLayout::addRow(TapeRow::Kind kind, qreal height, const RoomType &type)
{
    TapeRow row;
    row.kind = kind;
    row.top = total;
    row.height = height;
    row.type = type;
    total += height;
    all.append(row);
    return all.last();
}

void TapeLayout::addType(const RoomType &type, const TapeRunsByPlace &runs, const SetupData &setup)
{
    const QList<Room> rooms = setup.ofType(type.id);
    if (rooms.isEmpty())
        return;
    if (given.phone) {
        addRow(TapeRow::Kind::typeTitle, titleHeight, type);
        addRow(TapeRow::Kind::band, phoneFreeHeight, type);
    } else {
        addRow(TapeRow::Kind::band, bandHeight, type);
    }
    for (const Room &room : rooms) {
        TapeRow &row = addRow(TapeRow::Kind::room, rowHeight, type);
        row.room = room;
        if (room.underRepair) {
            // Goes in ahead of the bookings, so their bars are painted over it.
            TapeBar repair = barOver(row, given.start, last());
            repair.kind = TapeKind::repair;
            row.bars.append(repair);
        }
        for (const TapeRun &at : runs.byRoom.value(room.id)) {
            const CalRun &run = bookings[at.booking].runs[at.run];
            TapeBar bar = barOver(row, run.first, lastNightOf(run));
            bar.kind = tapeKindOf(run, given.today);
            bar.run = at;
            row.bars.append(bar);
        }
    }
    const QList<QList<TapeRun>> lanes = waitingLanes(bookings, runs.waitingByType.value(type.id));
    if (given.phone && !lanes.isEmpty())
        addRow(TapeRow::Kind::laneTitle, titleHeight, type);
    for (qsizetype l = 0; l < lanes.size(); ++l) {
        TapeRow &row = addRow(TapeRow::Kind::lane, rowHeight, type);
        row.firstLane = l == 0;
        for (const TapeRun &at : lanes[l]) {
            const CalRun &run = bookings[at.booking].runs[at.run];
            TapeBar bar = barOver(row, run.first, lastNightOf(run));
            bar.kind = TapeKind::wait;
            bar.run = at;
            row.bars.append(bar);
        }
    }
}

TapeBar TapeLayout::barOver(const TapeRow &row, const QDate &from, const QDate &to) const
{
    // Expects dates that overlap the window, or the span could drop to zero or below. With 60 a
    // day and a window from the 10th, the 8th to the 11th becomes two columns, 120 - 6 = 114 wide,
    // with cutStart set.
    const QDate shownFrom = std::max(from, given.start);
    const QDate shownTo = std::min(to, last());
    const qint64 offset = given.start.daysTo(shownFrom);
    const qint64 span = shownFrom.daysTo(shownTo) + 1;
    TapeBar bar;
    bar.rect = QRectF(label() + offset * dayColumn + barInsetX, row.top + barInsetY, span * dayColumn - 2 * barInsetX,
        row.height - 2 * barInsetY);
    bar.cutStart = from < given.start;
    bar.cutEnd = to > last();
    return bar;
}

QRectF TapeLayout::dayBox(const TapeRow &row, int index) const
{
    return QRectF(label() + index * dayColumn, row.top, dayColumn, row.height);
}

std::optional<int> TapeLayout::dayAt(qreal x) const
{
    // A column can be 0 wide, and must not be divided by then.
    if (x < label() || dayColumn <= 0)
        return std::nullopt;
    const int index = int((x - label()) / dayColumn);
    return index < given.days ? std::optional(index) : std::nullopt;
}

std::pair<qsizetype, qsizetype> TapeLayout::rowsWithin(qreal top, qreal bottom) const
{
    // A row ending exactly at `top` is left out, and so is one starting at `bottom`. With rows at
    // 0–84, 84–128 and 128–168, asking for 84 to 128 gives { 1, 2 }: the second row alone.
    const auto first = std::upper_bound(
        all.begin(), all.end(), top, [](qreal y, const TapeRow &row) { return y < row.bottom(); });
    const auto end = std::lower_bound(
        first, all.end(), bottom, [](const TapeRow &row, qreal y) { return row.top < y; });
    return { first - all.begin(), end - all.begin() };
}

std::optional<qsizetype> TapeLayout::rowAt(qreal y) const
{
    // A strip half a pixel high: below the last row the range comes back empty, so there is no
    // row.
    const auto [first, end] = rowsWithin(y, y + 0.5);
    return first < end ? std::optional(first) : std::nullopt;
}

QString TapeLayout::cellKey(const Room &room, const QDate &day) { return u"cal-cell-"_s + room.number + u'-' + ymdOf(day); }

QString TapeLayout::barKey(const TapeRow &row, const TapeBar &bar) const
{
    if (!bar.run)
        return u"cal-repair-"_s + row.room.number;
    const CalBooking &booking = bookings[bar.run->booking];
    if (bar.kind == TapeKind::wait)
        return u"cal-wait-%1-%2"_s.arg(booking.number).arg(row.type.id);
    return u"cal-bar-%1-%2-%3"_s.arg(booking.number).arg(row.room.number, ymdOf(booking.runs[bar.run->run].first));
}
