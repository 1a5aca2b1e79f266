#pragma once
// The blue of the sign-in pages, from the top left to the bottom right.

#include "core/theme/linear_gradient.h"

struct TolloraColors;

LinearGradient signInGradient(const TolloraColors &colors);
