#pragma once
// The message a form shows under a guest's mobile box.

#include "core/theme/ctx.h"

#include <QString>

#include <optional>

// Nothing when `typed`, once cleaned, is a mobile; else what to fix: an empty box or one that is
// not ten digits (with the example number).
std::optional<QString> mobileProblem(const Ctx &ctx, const QString &typed);
