/*
 * Opens the palette panel in an overlay, waits for it to close and then runs the action picked in
 * it. Late items are awaited by a separate coroutine that holds the panel weakly, so opening does
 * not wait for them. The panel and the opener share one function slot, which is how the choice
 * outlives the panel.
 */
#include "command_palette.h"

#include "core/overlay/overlay.h"
#include "core/theme/ctx.h"
#include "core/widgets/form/show_setup_panel.h"
#include "features/shell/command_palette/command_palette_panel.h"

#include <QPointer>

namespace {

constexpr int edge = 16;
constexpr qreal aboveCentre = -0.55;
constexpr qreal radius = 20;
constexpr qreal scaleFrom = 0.97;
constexpr qreal dropFrom = 12;
constexpr std::chrono::milliseconds motion{320};

// The late items reach the palette only while it is open; a failure only ends the waiting.
QCoro::Task<> deliverLate(QPointer<CommandPalettePanel> panel, LatePaletteItems more)
{
    std::optional<QList<PaletteItem>> items;
    try {
        items = co_await more;
    } catch (...) {
    }
    // The panel may have been destroyed during the wait, which nulls the QPointer, so this check
    // comes before either call on it.
    if (!panel)
        co_return;
    if (items)
        panel->takeLate(std::move(*items));
    else
        panel->stopWaiting();
}

} // namespace

QCoro::Task<> showCommandPalette(QWidget *context, QList<PaletteItem> items, std::optional<LatePaletteItems> more,
                                 TypedItems typed)
{
    auto chosen = std::make_shared<std::function<void()>>();
    auto panel = std::make_unique<CommandPalettePanel>(std::move(items), std::move(typed), more.has_value(), chosen);
    if (more)
        deliverLate(panel.get(), std::move(*more));

    OverlayOptions options = setupPanelOverlay(context, OverlayPlacement::Window, {});
    options.maxWidth = CommandPalettePanel::width;
    options.maxHeight = CommandPalettePanel::height;
    options.margin = edge;
    options.verticalAlignment = aboveCentre;
    options.radius = radius;
    options.duration = motion;
    options.scaleFrom = scaleFrom;
    options.dropFrom = dropFrom;
    co_await Overlay::open(context, std::move(panel), options);
    // The slot is still empty when the palette closed without a choice.
    if (*chosen)
        (*chosen)();
}
