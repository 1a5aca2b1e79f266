#pragma once
// The year view's heat map as pure values: a night's level from nothing booked (0) to full (5),
// the tone of each level in both themes, a month's figures, and what each day box shows and says.

#include "calendar_records.h"
#include "core/theme/tollora_colors.h"
#include "features/setup/setup_data/setup_data.h"

#include <QString>

struct Ctx;

constexpr int heatFull = 5;

// Full when nothing is free of at least one room; else by the share booked.
int heatLevel(qint64 booked, qint64 free, qint64 rooms);
int heatLevel(const CalDays &days, const QDate &date);

namespace HeatTones {

// A level above 4 takes the full tone, one below 0 the tone of 0.
QColor bg(const TolloraColors &colors, int level);
// The legend's words for a level.
QString word(const Ctx &ctx, int level);

} // namespace HeatTones

struct MonthHeat {
    // Of all room-nights, in whole percent.
    qint64 bookedShare = 0;
    qint64 fullNights = 0;
};

MonthHeat monthHeat(const CalDays &days, const QDate &month);
// "32% booked · 2 nights full".
QString monthHeatText(const Ctx &ctx, const MonthHeat &heat);

struct YearDayLook {
    int level = 0;
    QString figure;
    // Empty on past days.
    QString caption;
    bool past = false;
    bool today = false;
    bool selected = false;
    bool season = false;
    QString spoken;
};

YearDayLook yearDayLook(const Ctx &ctx, const CalDays &days, const SetupData &setup, const QDate &date, const QDate &today,
    const QDate &selected);
