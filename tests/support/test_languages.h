#pragma once
// The two languages as contexts, for tests that word things in each.

#include "core/theme/ctx.h"

inline const Ctx english { .language = Language::En };
inline const Ctx bengali { .language = Language::Bn };

inline Ctx inLanguage(Language language) { return Ctx { .language = language }; }
