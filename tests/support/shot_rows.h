#pragma once
// A table of pictures to review: a row for each width in both themes and both languages.

#include "shoot.h"

#include <initializer_list>
#include <optional>

void addShotRows(std::initializer_list<int> widths);
// The setup of the current row of such a table.
ShotSetup shotRow(std::optional<int> height = std::nullopt);
