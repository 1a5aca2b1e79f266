#pragma once
// A widget painted as a rounded tile of one theme colour with a glyph in another in its middle:
// the mark of a box or a row (a ledger's badge, a camera where no photo is).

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
