#pragma once
// Builds a provider's value again after a wait, on the injectable clock. The timer belongs to
// the build that armed it: it is cancelled when that build is replaced or the value dropped.

#include <chrono>

class Ref;

void rebuildAfter(const Ref &ref, std::chrono::milliseconds wait);
