#pragma once
// Opening panels in the window's modal layer and closing them from inside.
//
//     auto panel = std::make_unique<RoomPanel>(room);
//     const Alive alive(this);
//     const auto chosen = co_await Overlay::open(this, std::move(panel), {.maxWidth = 640});
//     if (!alive || !chosen)
//         co_return;
//
// A plain header (no Q_OBJECT here): it carries QCoro tasks.

#include "core/overlay/overlay_options.h"

#include <qcoro/qcorotask.h>

#include <QVariant>

#include <memory>
#include <optional>

class QWidget;

namespace Overlay {

// Auto becomes Sheet or Window by the width of the layer `anchor` opens in: decided once, at
// opening, so a builder can be told which it is building for.
OverlayPlacement placementFor(const QWidget *anchor, OverlayPlacement wanted);

// Shows `panel` over the window of `anchor` and completes with the value it closes with; none
// when it is dismissed (Esc, a click outside, a drag, dismiss()) or its window goes away.
QCoro::Task<std::optional<QVariant>> open(QWidget *anchor, std::unique_ptr<QWidget> panel,
                                          OverlayOptions options = {});

// open, with the value read as a T; none also when it is not one.
template <typename T>
QCoro::Task<std::optional<T>> openAs(QWidget *anchor, std::unique_ptr<QWidget> panel, OverlayOptions options = {})
{
    const std::optional<QVariant> value = co_await open(anchor, std::move(panel), std::move(options));
    if (!value || !value->canConvert<T>())
        co_return std::nullopt;
    co_return value->value<T>();
}

// Closes the panel that holds `inside` with `value`; the panel's own decision, never refused.
void close(QWidget *inside, std::optional<QVariant> value = std::nullopt);
// The close a user asks for (a close button): the panel may refuse it by ignoring its
// QCloseEvent. True when the panel is closing.
bool dismiss(QWidget *inside);

} // namespace Overlay
