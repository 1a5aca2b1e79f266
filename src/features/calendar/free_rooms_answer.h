#pragma once
// The free-rooms answer worked out from data at hand: the calendar window a stay reads, the rooms
// free for the whole stay type by type with their rates, the nearest dates with enough rooms, and
// the quick dates a desk picks from. All of it from one calendar answer; no request per date.

#include "calendar_records.h"
#include "calendar_words.h"
#include "fill_level.h"

class SetupData;

// What the desk asks: a stay from `date` for `nights`, with `want` rooms; `today` does not move.
struct FreeRoomsAsk {
    QDate today;
    QDate date;
    int nights = 1;
    int want = 1;
};

// Two weeks around the stay, never before today.
CalendarRange askWindow(const FreeRoomsAsk &ask);
// The fewest rooms of the type free on a night of the stay, counting only the nights the answer
// holds; 0 when it holds none.
qint64 stayFree(const CalendarData &data, const QDate &start, int nights, const QString &typeId);
// Each night's free rooms of the type, night by night.
QList<qint64> nightlyFree(const CalendarData &data, const QDate &start, int nights, const QString &typeId);
// One row per room type, in setup order, priced by season night by night.
QList<FreeRoomsRow> freeRoomsRows(const SetupData &setup, const CalendarData &data, const QDate &date, int nights);
qint64 totalFree(const QList<FreeRoomsRow> &rows);
// One room of the type for the whole stay.
double stayAmount(const SetupData &setup, const RoomType &type, const QDate &date, int nights);
// Full with none free, few below what is wanted, else many.
Fill answerFill(qint64 total, int want);

struct NearbyDate {
    QDate date;
    qint64 free = 0;
    bool operator==(const NearbyDate &) const = default;
};

// Up to four other first nights within two weeks with the rooms wanted free for the whole stay:
// the nearest ones, shown in calendar order; the earlier wins a tie.
QList<NearbyDate> nearbyDates(const SetupData &setup, const CalendarData &data, const FreeRoomsAsk &ask);

enum class QuickDateKind { tonight, tomorrow, saturday, season };

struct QuickDate {
    QuickDateKind kind;
    QDate date;
    // The season's name; empty for the others.
    QString season;
    bool operator==(const QuickDate &) const = default;
};

// Tonight, tomorrow, this Saturday (unless it is one of those) and the earliest season starting
// after today, whatever the order of the list.
QList<QuickDate> quickDates(const QDate &today, const QList<Season> &seasons);
