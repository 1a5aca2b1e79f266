/*
 * Chooses the message object for a language, either as a shared one that is handed out by
 * reference or as a new one the caller owns. Numbers inside the messages go through count, which
 * follows the object's own language.
 */
#include "app_localizations.h"

#include "core/format/number_format.h"
#include "core/theme/ctx.h"
#include "l10n/app_localizations_bn.h"
#include "l10n/app_localizations_en.h"

#include <stdexcept>

AppLocalizations::~AppLocalizations() = default;

const AppLocalizations &AppLocalizations::of(const Ctx &ctx) { return of(ctx.language); }

const AppLocalizations &AppLocalizations::of(Language language)
{
    // Both objects are built on the first call and then shared, so callers may keep the reference
    // but don't own it.
    static const AppLocalizationsEn english;
    static const AppLocalizationsBn bengali;
    if (language == Language::Bn)
        return bengali;
    return english;
}

bool AppLocalizations::isSupported(const QLocale &locale) { return supportedLanguage(locale).has_value(); }

QString AppLocalizations::count(int value) const
{
    // The locale name given to the constructor decides the pattern; any name but "bn" gets the
    // English one.
    return formatNumber(value, name == QLatin1String("bn") ? NumberPattern::Bn : NumberPattern::En);
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale &locale)
{
    // Same test as isSupported, so a locale that passes there does not throw here.
    const auto language = supportedLanguage(locale);
    if (!language)
        throw std::invalid_argument("AppLocalizations has no texts for the locale \"" + locale.name().toStdString() +
                                    "\"; it knows en and bn.");
    if (*language == Language::Bn)
        return std::make_unique<AppLocalizationsBn>();
    return std::make_unique<AppLocalizationsEn>();
}
