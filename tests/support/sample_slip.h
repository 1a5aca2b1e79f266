#pragma once
// A short bill laid out on a roll as the roll bill does it, for pictures of the roll preview.

#include "core/print/thermal.h"

#include <memory>

std::shared_ptr<const RollLines> sampleSlip(int letters);
