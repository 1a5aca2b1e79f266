/*
 * Grades a count of free rooms as many, few or full, and gives each grade its text and background
 * colour. The role functions return pointers to members of TolloraColors, so one choice works with
 * whichever palette is passed in.
 */
#include "fill_level.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double fewShare = 0.2;
constexpr qint64 mostLimit = 1 << 20;

} // namespace

Fill fillOf(qint64 free, qint64 cap)
{
    if (free < 1)
        return Fill::full;
    // A fifth of the capacity, rounded, still counts as few: of 10 rooms, 2 free is few and 3 is
    // many. The lower bound matters for small hotels: 2 rooms give 0.4, rounded to 0 and raised to
    // 1, so the last room is few.
    const qint64 limit = std::clamp(qint64(std::llround(double(cap) * fewShare)), qint64(1), mostLimit);
    return free > limit ? Fill::many : Fill::few;
}

namespace FillColors {

QColor TolloraColors::*fillTextRole(Fill fill)
{
    switch (fill) {
    case Fill::many:
        return &TolloraColors::greenInk;
    case Fill::few:
        return &TolloraColors::accentInk;
    case Fill::full:
        break;
    }
    return &TolloraColors::danger;
}

QColor TolloraColors::*fillBgRole(Fill fill)
{
    switch (fill) {
    case Fill::many:
        return &TolloraColors::greenSoft;
    case Fill::few:
        return &TolloraColors::orangeSoft;
    case Fill::full:
        break;
    }
    return &TolloraColors::dangerSoft;
}

QColor fillText(const TolloraColors &colors, Fill fill) { return colors.*fillTextRole(fill); }

QColor fillBg(const TolloraColors &colors, Fill fill) { return colors.*fillBgRole(fill); }

} // namespace FillColors
