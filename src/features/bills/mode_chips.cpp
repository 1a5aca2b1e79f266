/*
 * Lays out one chip per payment mode in a wrapping row and reports a pick through the callback; it
 * keeps no choice itself, so the owner stores the mode and builds the row again.
 */
#include "mode_chips.h"

#include "core/format/labels.h"
#include "core/theme/ctx.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/wrap_row.h"

using namespace Qt::StringLiterals;

ModeChips::ModeChips(const Ctx &ctx, const QStringList &modes, const std::optional<QString> &chosen,
    std::function<void(const QString &)> onPick, QWidget *parent)
    : QWidget(parent)
{
    auto *wrap = new WrapRow(WrapRow::Align::Start, 6, this);
    for (const QString &mode : modes) {
        // With nothing chosen the comparison is false for each mode, so no chip is lit.
        auto *chip = new PickChip(paymentLabel(ctx, mode), chosen == mode ? PickLook::on : PickLook::normal,
            [onPick, mode] {
                if (onPick)
                    onPick(mode);
            }, {}, paymentIcon(mode));
        chip->setObjectName(u"mode-"_s + mode);
        wrap->addWidget(chip);
    }
}
