#pragma once
// What a phone field takes: digits (Latin or Bengali), blanks, "+" and "-", at most 20 of them.

#include "core/widgets/form/input_formatters.h"

class PhoneFormatter final : public InputFormatter {
    Q_OBJECT
public:
    static constexpr int maxLength = 20;

    using InputFormatter::InputFormatter;
    EditValue format(const EditValue &edited) const override;
};
