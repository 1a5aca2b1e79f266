#pragma once
// The theme mode, kept under the preference "theme".

#include "core/state/notifier.h"

enum class ThemeMode { Light, Dark };

class ThemeModeController : public Notifier<ThemeMode> {
public:
    // Switches at once, then stores "light" or "dark" without waiting.
    void set(ThemeMode mode);

protected:
    // "light" gives light; anything else, or nothing stored, dark.
    ThemeMode build(Ref &ref) override;
};

extern const NotifierProvider<ThemeModeController> themeModeProvider;
