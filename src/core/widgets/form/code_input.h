#pragma once
// A one-time code field: large bold digits spaced apart and centred.

#include "setup_input.h"

class CodeInput final : public SetupInput {
public:
    static constexpr qreal codeSize = 30;
    static constexpr int codeWeight = 800;
    static constexpr qreal codeSpacing = 12;

    using SetupInput::SetupInput;

protected:
    bool event(QEvent *event) override;

private:
    void enlarge();
};
