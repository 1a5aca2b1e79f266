#pragma once
// The month grid's cells as pure values: which dates fill the weeks, and what each day cell
// shows, in which colours, and how it is announced.

#include "calendar_records.h"
#include "fill_level.h"
#include "features/setup/setup_data/setup_data.h"

#include <QList>

#include <optional>

struct Ctx;

// The grid's cells, Sunday first: none for the blanks before the 1st and after the last day,
// up to a whole number of weeks.
QList<std::optional<QDate>> monthCells(const QDate &month);

struct DayAsk {
    QDate date;
    QDate today;
    QDate selected;
    std::optional<QString> typeId;
    bool showBooked = false;
};

using ColorRole = QColor TolloraColors::*;

struct DayLook {
    QString figure;
    QString caption;
    ColorRole figureColor = &TolloraColors::ink;
    // None: no background.
    std::optional<ColorRole> background;
    ColorRole outline = &TolloraColors::line;
    qreal outlineWidth = 1;
    // Booked over rooms in service, 0 to 1.
    qreal barShare = 0;
    ColorRole barColor = &TolloraColors::primary;
    bool past = false;
    bool today = false;
    bool selected = false;
    bool season = false;
    // What screen readers hear.
    QString spoken;
};

DayLook dayLook(const Ctx &ctx, const CalendarData &data, const SetupData &setup, const DayAsk &ask);
