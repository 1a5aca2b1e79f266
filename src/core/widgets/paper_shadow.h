#pragma once
// The soft shadow under paper shown on a screen (a bill, a roll), darker in the dark theme.

#include "core/paint/box_shadow.h"

#include <QMargins>

Paint::BoxShadow paperShadow(bool dark);
// How far the shadow reaches beyond the paper on each side, in either theme.
QMargins paperShadowReach();
