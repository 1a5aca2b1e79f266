#pragma once
// The room-types view's figures as pure values: what one table cell and one phone chip show of a
// room type (or of all rooms) on a night, in which colours.

#include "calendar_records.h"
#include "core/theme/tollora_colors.h"

#include <QString>

#include <optional>

struct Ctx;

using TypeColorRole = QColor TolloraColors::*;

struct TypeAsk {
    QDate date;
    QDate today;
    // None: all rooms.
    std::optional<QString> typeId;
    bool showBooked = false;
};

struct TypeCount {
    QString text;
    TypeColorRole color = &TolloraColors::ink;
    std::optional<TypeColorRole> background;
};

// A number, or nothing for 0.
QString blankCount(const Ctx &ctx, qint64 number);
// Free rooms on coming nights in free mode, coloured by fill; else the rooms booked, blank for 0.
TypeCount typeCount(const Ctx &ctx, const CalendarData &data, const TypeAsk &ask);

struct TypeChip {
    // A single space when blank.
    QString text;
    TypeColorRole color = &TolloraColors::ink;
    std::optional<TypeColorRole> background;
    // The all-rooms chip's alone.
    std::optional<TypeColorRole> outline;
};

TypeChip typeChip(const Ctx &ctx, const CalendarData &data, const TypeAsk &ask);
