#pragma once
// What other features use of the reports. Until the reports land this is their smallest
// stand-in: they offer the palette nothing, and today's summary is not offered.

#include "core/palette/palette_item.h"

#include <QList>

#include <functional>

class HotelSummary;
class ProviderContainer;
class QWidget;

inline QList<PaletteItem> reportsPalette(QWidget *, const HotelSummary &) { return {}; }

// Opens today's summary from `context`; none while it is not offered.
inline std::function<void()> todaySummaryOpener(ProviderContainer &, QWidget *) { return {}; }
