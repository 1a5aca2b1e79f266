#pragma once
// The sign-up form's own input filters.

#include "core/widgets/form/input_formatters.h"

// Digits (Bengali ones made Latin), blanks and "+"; an edit that needs no change keeps its caret.
class MobileFormatter final : public InputFormatter {
    Q_OBJECT

public:
    using InputFormatter::InputFormatter;

    EditValue format(const EditValue &edited) const override;
};
