#pragma once
// What other features use of the reports.

#include "core/palette/palette_item.h"

#include <QList>

#include <qcoro/qcorotask.h>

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

// The day's figures so far, sent on WhatsApp, in a desk panel over `context`.
QCoro::Task<> openTodaySummary(ProviderContainer &container, QWidget *context);
// The month's workbook for the accountant, in a desk panel over `context`.
QCoro::Task<> openMonthExcel(ProviderContainer &container, QWidget *context);
