#pragma once
// Opening a help dialog in the window's modal layer: a centred card (on phones too), closed by
// its actions, Esc or a click outside. Completes with the value it closes with, none when
// dismissed. A plain header: it carries QCoro tasks.
//
//     auto dialog = std::make_unique<HelpAlertDialog>(container, HelpAlertParts { .slug = u"sign-in"_s, ... });
//     const auto chosen = co_await showHelpDialog(this, std::move(dialog));

#include "core/help/help_dialog.h"

#include <qcoro/qcorotask.h>

#include <QVariant>

#include <memory>
#include <optional>

// `width`: the widest the card gets.
QCoro::Task<std::optional<QVariant>> showHelpDialog(
    QWidget *context, std::unique_ptr<HelpDialog> dialog, int width = HelpDialog::maxWidth);
