// Windows has no fontconfig to read ahead.

#include "../font_warm_up.h"

FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp() = default;

void FontWarmUp::wait() {}
