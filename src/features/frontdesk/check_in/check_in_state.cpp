/*
 * Turns typed text into an amount and room ids into room numbers.
 */
#include "check_in_state.h"

#include "core/widgets/form/setup_input.h"

int CheckInData::amount(const CheckInState &state) const { return moneyOf(state.amountText).value_or(0); }

QStringList CheckInData::numbersOf(const QStringList &roomIds) const
{
    QStringList numbers;
    for (const QString &id : roomIds) {
        const std::optional<Room> room = setup.room(id);
        // An unknown id still adds an empty entry, so positions match the input.
        numbers << (room ? room->number : QString());
    }
    return numbers;
}
