#pragma once
// What other features use of the reports. Until the reports land this is their smallest
// stand-in: the palette leads to the police register, and today's summary is not offered.

#include "core/palette/palette_item.h"

#include <QList>

#include <functional>

class HotelSummary;
class ProviderContainer;
class QWidget;
struct Ctx;

// The palette's ways into the reports: the police register ("/app/reports/police") for a user
// who may give it. `go` navigates to a path.
QList<PaletteItem> reportsPalette(
    const Ctx &ctx, const HotelSummary &hotel, const std::function<void(const QString &path)> &go);

// Opens today's summary from `context`; none while it is not offered.
inline std::function<void()> todaySummaryOpener(ProviderContainer &, QWidget *) { return {}; }
