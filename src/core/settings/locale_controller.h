#pragma once
// The language of every screen, kept under the preference "locale".

#include "core/state/notifier.h"
#include "l10n/language.h"

class LocaleController : public Notifier<Language> {
public:
    // Switches at once, then stores "en" or "bn" without waiting.
    void set(Language language);

protected:
    // "bn" gives Bengali; anything else, or nothing stored, English.
    Language build(Ref &ref) override;
};

extern const NotifierProvider<LocaleController> localeProvider;
