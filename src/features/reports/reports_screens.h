#pragma once
// What other features use of the reports. Today's summary and the month's workbook are not
// offered until their dialogs land.

#include "core/palette/palette_item.h"

#include <QList>

#include <functional>

class HotelSummary;
class ProviderContainer;
class QWidget;
struct Ctx;

// The dialogs the palette's actions open; an entry is left out while its dialog is not given.
struct RepPaletteActions {
    std::function<void()> todaySummary;
    std::function<void()> monthExcel;
};

// The palette's ways into the reports, for a user who may see them: the dashboard and every kind
// under "Go to", then the two actions. `go` navigates to a path.
QList<PaletteItem> reportsPalette(const Ctx &ctx, const HotelSummary &hotel,
    const std::function<void(const QString &path)> &go, const RepPaletteActions &actions = {});

// Opens today's summary from `context`; none while it is not offered.
inline std::function<void()> todaySummaryOpener(ProviderContainer &, QWidget *) { return {}; }
