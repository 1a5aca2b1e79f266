/*
 * Builds an amount input beside a group of payment chips, in a row that can wrap, and passes edits
 * and taps on to the callbacks in the options. A tap does not mark the chip by itself: the owner
 * hears onMode and answers with showMode().
 */
#include "money_take.h"

#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

MoneyTake::MoneyTake(const Ctx &ctx, MoneyTakeOptions o, QWidget *parent)
    : QWidget(parent)
    , options(std::move(o))
{
    const QString label = tr2(ctx, u"Take money now"_s, u"এখন টাকা নিন"_s);
    // The callbacks are read from the member through `this`, because `o` has been moved from by
    // now. An empty callback is skipped.
    amount = new MoneyInput({ .hintText = u"0"_s, .semanticsLabel = label, .onChanged = [this](const QString &) {
                                 if (options.onAmountChanged)
                                     options.onAmountChanged();
                             },
        .key = options.amountKey });
    amountBox = new FieldBox(label, amount);
    amountBox->setFixedWidth(amountWidth);

    auto *modes = new QWidget;
    QVBoxLayout *modeColumn = columnOf(modes, 6);
    modeColumn->addWidget(new KitLabel(tr2(ctx, u"How they paid"_s, u"কীভাবে দিলেন"_s), 12.5, QFont::DemiBold,
        &TolloraColors::muted));
    auto *chipRow = new QWidget;
    chips = rowOf(chipRow, 8);
    for (const QString &mode : options.modes) {
        auto *chip = new PickChip(paymentLabel(ctx, mode), PickLook::normal, [this, mode] {
            if (options.onMode)
                options.onMode(mode);
        }, {}, paymentIcon(mode));
        // The name is the key by which chip() finds this chip again, so the prefix must be the
        // same in both places.
        chip->setObjectName(u"pay-"_s + mode);
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    modeColumn->addWidget(chipRow);

    auto *row = new WrapRow(WrapRow::Align::Start, gap, this);
    row->setItemAlignment(Qt::AlignTop);
    row->addWidget(amountBox);
    row->addWidget(modes);
}

QString MoneyTake::amountText() const { return amount->text(); }

void MoneyTake::setError(const QString &error)
{
    // An empty error clears both the input's error state and the note under it.
    amount->setError(!error.isEmpty());
    amountBox->setNote({}, error);
}

QString MoneyTake::noteShown() const { return amountBox->noteShown(); }

// Null when no chip was built for `mode`.
PickChip *MoneyTake::chip(const QString &mode) const { return findChild<PickChip *>(u"pay-"_s + mode); }

void MoneyTake::showMode(const QString &mode)
{
    // Goes over each mode so that the chip chosen before is turned back to normal. A mode not in
    // the list, or an empty one, matches no listed mode and so leaves no chip on.
    for (const QString &each : options.modes)
        if (PickChip *shown = chip(each))
            shown->setLook(each == mode ? PickLook::on : PickLook::normal);
}
