#pragma once
// The input filter of a desk panel's time box: Bengali digits become Latin, everything but the
// digits and ":" is dropped, and at most five characters ("HH:MM") stay.

#include "core/widgets/form/input_formatters.h"

class ClockFormatter final : public InputFormatter {
    Q_OBJECT

public:
    static constexpr int maxLength = 5;

    using InputFormatter::InputFormatter;

    EditValue format(const EditValue &edited) const override;
};
