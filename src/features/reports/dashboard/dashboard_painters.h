#pragma once
// The dashboard chart's drawing: a bar for a night or a month, the dashed reference line across
// the chart, and the legend's colour samples. Each paints in the box from (0, 0) to its size, in
// logical pixels; the bars and hatching take the colour set's primary, the selection its ink.
// Two colours carry meaning and never follow the theme: tonight's (or this month's) amber and
// the season's orange.

#include "core/theme/tollora_colors.h"
#include "features/reports/reports_api/rep_dashboard.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

class QPainter;

inline const QColor nowAmber = QColor::fromRgba(0xFFFDC330);
inline const QColor seasonOrange = QColor::fromRgba(0xFFFD8820);

// Diagonal lines rising at 45°, 5 px apart, clipped to `rect`, then its thin outline.
void hatch(QPainter &painter, const QRectF &rect, const QColor &color);

// The small sample in front of a legend label: outlined, else hatched, else filled.
class SwatchPainter {
public:
    SwatchPainter(const QColor &color, bool hatched, bool outlined)
        : color(color)
        , hatched(hatched)
        , outlined(outlined)
    { }

    void paint(QPainter &painter, const QSizeF &size) const;
    bool shouldRepaint(const SwatchPainter &old) const;

private:
    QColor color;
    bool hatched;
    bool outlined;
};

// One bar in its slot: as tall as it is full (never less than a sliver), hatched in the future,
// amber now, outlined orange in a season unless `plain`, washed and outlined when selected.
// Narrower than 3 px it is drawn by whole-pixel fills (a bar ahead lighter for its hatching):
// smoothing a shape that thin shows nothing and costs a pass per shape over hundreds of bars.
class BarPainter {
public:
    BarPainter(const RepBar &bar, bool selected, bool plain, const TolloraColors &colors)
        : bar(bar)
        , selected(selected)
        , plain(plain)
        , colors(colors)
    { }

    void paint(QPainter &painter, const QSizeF &size) const;
    bool shouldRepaint(const BarPainter &old) const;

private:
    RepBar bar;
    bool selected;
    bool plain;
    TolloraColors colors;
};

// A dashed line across at a percentage of the height, held between the bottom and the top.
class RefPainter {
public:
    RefPainter(int percent, const QColor &color)
        : percent(percent)
        , color(color)
    { }

    void paint(QPainter &painter, const QSizeF &size) const;
    bool shouldRepaint(const RefPainter &old) const { return old.percent != percent || old.color != color; }

private:
    int percent;
    QColor color;
};
