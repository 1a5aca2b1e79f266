/*
 * Derives the theme mode from the stored preference; a change sets the state first and writes the
 * preference after it.
 */
#include "theme_mode_controller.h"

#include "core/settings/prefs.h"

namespace {
const QString themeKey = QStringLiteral("theme");
}

const NotifierProvider<ThemeModeController> themeModeProvider;

ThemeMode ThemeModeController::build(Ref &ref)
{
    // An empty optional compares unequal to the text, so a missing preference needs no check of
    // its own.
    return ref.watch(sharedPrefsProvider)->getString(themeKey) == QLatin1String("light") ? ThemeMode::Light
                                                                                         : ThemeMode::Dark;
}

void ThemeModeController::set(ThemeMode mode)
{
    setState(mode);
    // A lost write only means the old mode returns at the next start.
    ref()
        .read(sharedPrefsProvider)
        ->setString(themeKey, mode == ThemeMode::Light ? QStringLiteral("light") : QStringLiteral("dark"));
}
