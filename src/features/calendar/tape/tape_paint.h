#pragma once
// Paints the rooms tape from its layout: only the rows an exposed area reaches, so a scroll
// paints the strip it uncovers.

#include "tape_layout.h"

#include <optional>

class QPainter;
struct Ctx;

struct TapeScene {
    const TapeLayout &layout;
    const CalendarData &data;
    const SetupData &setup;
    const Ctx &ctx;
    // The room's day box under the pointer that takes a tap, and how far its wash has come in.
    std::optional<std::pair<qsizetype, int>> hoverCell;
    qreal hoverLevel = 1;
};

// The day's background in the rows of rooms and lanes and in its head: today, gone by, the
// weekend, or none.
QColor tapeDayColor(const Ctx &ctx, const QDate &day, const QDate &today);
void paintTape(QPainter &painter, const TapeScene &scene, const QRectF &exposed, const QSizeF &size);
