#pragma once
// Opening a desk panel: a bottom sheet on phones (up to 96 % of the window's height, or at full
// height when `tall`), else a window of the form kit, `width` wide and, with a `height`, that tall
// within 420 and the window's height less 64. A frame that follows the window's width
// (SheetShape) turns from window to sheet and back while open. A plain header: it carries QCoro tasks.

#include "core/widgets/form/show_setup_panel.h"

#include <QPointer>

struct Ctx;

struct DeskPanelSize {
    std::optional<int> height;
    bool tall = false;
};

constexpr int deskWindowMinHeight = 420;
constexpr int deskWindowScreenGap = 64;
constexpr qreal deskSheetShare = 0.96;
constexpr int deskTallSheetGap = 40;

// The fixed height of the panel for a window `screenHeight` high, none to follow the content.
// When the window is too low for both bounds, fitting the window wins.
std::optional<int> deskPanelHeight(bool sheet, int screenHeight, const DeskPanelSize &size);

// Where the window that follows a desk panel opens: the root the panel covers, which outlives the
// pressed control (a board redraw replaces its tiles while the panel is open).
QPointer<QWidget> followUpAnchor(QWidget *context);

// The look a panel's words and sizes follow: its frame's once the frame stands in its window,
// until then the opener's.
const Ctx &deskPanelCtx(const QWidget *frame, const QWidget *opener);

QCoro::Task<std::optional<QVariant>> showDeskPanel(
    QWidget *context, PanelBuilder builder, int width, DeskPanelSize size = {});

template <typename T>
QCoro::Task<std::optional<T>> showDeskPanelAs(
    QWidget *context, PanelBuilder builder, int width, DeskPanelSize size = {})
{
    const std::optional<QVariant> value = co_await showDeskPanel(context, std::move(builder), width, size);
    if (!value || !value->canConvert<T>())
        co_return std::nullopt;
    co_return value->value<T>();
}
