#pragma once
// What other features use of the reports. Until the reports land this is their smallest
// stand-in: they offer the palette nothing.

#include "features/shell/palette_item.h"

#include <QList>

class HotelSummary;
class QWidget;

inline QList<PaletteItem> reportsPalette(QWidget *, const HotelSummary &) { return {}; }
