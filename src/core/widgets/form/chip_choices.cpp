/*
 * Shows the choices as chips and rebuilds the whole row on each tap, so the looks follow
 * `current`.
 */
#include "chip_choices.h"

#include "core/widgets/form/small_controls.h"
#include "core/widgets/wrap_row.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int chipGap = 8;

} // namespace

ChipChoices::ChipChoices(
    QList<ChipChoice> choices, std::optional<QString> chosen, std::function<void(const QString &)> onChosen, QWidget *parent)
    : QWidget(parent)
    , choices(std::move(choices))
    , current(std::move(chosen))
    , onChosen(std::move(onChosen))
    , row(new WrapRow(WrapRow::Align::Start, chipGap, this))
{
    row->setContentsMargins(0, 0, 0, 0);
    build();
}

void ChipChoices::build()
{
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *chip = item->widget()) {
            // The tapped chip is still running its handler when build() comes here, so it is
            // hidden now and deleted later; deleting it at once would destroy the running lambda.
            chip->hide();
            chip->deleteLater();
        }
        delete item;
    }
    for (const ChipChoice &choice : choices) {
        // With nothing chosen, `current` equals no key, not even an empty one.
        const PickLook look = choice.key == current ? PickLook::on : PickLook::normal;
        auto *chip = new PickChip(choice.label, look, [this, key = choice.key] {
            // Stored first: build() reads it, and chosen() already gives the new key inside
            // onChosen.
            current = key;
            build();
            if (onChosen)
                onChosen(key);
        }, {}, choice.icon);
        chip->setObjectName(choice.name.isEmpty() ? u"choice-"_s + choice.key : choice.name);
        row->addWidget(chip);
    }
}
