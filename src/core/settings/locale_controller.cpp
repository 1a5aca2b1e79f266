#include "locale_controller.h"

#include "core/settings/prefs.h"

namespace {
const QString localeKey = QStringLiteral("locale");
}

const NotifierProvider<LocaleController> localeProvider;

Language LocaleController::build(Ref &ref)
{
    return ref.watch(sharedPrefsProvider)->getString(localeKey) == QLatin1String("bn") ? Language::Bn : Language::En;
}

void LocaleController::set(Language language)
{
    setState(language);
    // A lost write only means the old language returns at the next start.
    ref()
        .read(sharedPrefsProvider)
        ->setString(localeKey, language == Language::Bn ? QStringLiteral("bn") : QStringLiteral("en"));
}
