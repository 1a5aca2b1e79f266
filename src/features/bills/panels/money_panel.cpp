/*
 * Holds what the money windows share: the amount box, the chosen mode and the error. Typing sets
 * `typed`, clears the error and asks for a redraw, and the panels built on this read those members
 * in their own draw and save.
 */
#include "money_panel.h"

#include "core/theme/ctx_root.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/setup_input.h"
#include "features/bills/bill_views.h"

MoneyPanel::MoneyPanel(ProviderContainer &container, LivePanelStart start, const QString &amountKey)
    : LiveDeskPanel(container, std::move(start))
{
    amountBox = kept<MoneyInput>(amountKey, [this, amountKey] {
        return new MoneyInput({ .onChanged = [this](const QString &) {
                                   // A change made by the panel's own fill must not count as
                                   // typing, or the box would stop following the panel's figure.
                                   if (filling())
                                       return;
                                   typed = true;
                                   _error.clear();
                                   requestDraw();
                               },
            .key = amountKey });
    });
}

QWidget *MoneyPanel::amountField(const QString &label)
{
    amountBox->setError(!_error.isEmpty());
    auto *field = new FieldBox(label, amountBox, {}, _error);
    field->setFixedWidth(amountWidth);
    return field;
}

QStringList MoneyPanel::hotelModes() const { return setup ? setup->hotel().paymentModes : QStringList(); }

void MoneyPanel::startOnFirstMode()
{
    const QStringList modes = hotelModes();
    // While no modes are known the mode stays unset, and a later draw tries again.
    if (!mode && !modes.isEmpty())
        mode = modes.first();
}

QWidget *MoneyPanel::modeField(const QString &label)
{
    return new FieldBox(label, new ModeChips(ctx(), hotelModes(), mode, [this](const QString &picked) {
        mode = picked;
        requestDraw();
    }));
}
