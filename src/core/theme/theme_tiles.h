#pragma once
// Widgets painted whole in the colours of the theme they stand in: a rounded tile with a glyph in
// its middle (a ledger's badge, a camera where no photo is), or a rounded box edged in the line
// colour.

#include "core/theme/tollora_colors.h"

#include <QString>

class QWidget;

struct IconTile {
    QString icon;
    qreal iconSide = 24;
    qreal radius = 8;
    QColor TolloraColors::*fill = &TolloraColors::blueSoft;
    QColor TolloraColors::*ink = &TolloraColors::blueInk;
};

// Paints `tile` over the whole of `widget`, in the colours of the theme it stands in.
void paintIconTile(QWidget *widget, const IconTile &tile);

// Paints `widget` as a box with corners of `radius`, filled with `fill` (none when null) and, when
// `edged`, edged one pixel wide in the line colour.
void paintLinedBox(QWidget *widget, qreal radius, QColor TolloraColors::*fill, bool edged = true);
