#include "entry.h"

#include "app/start_refusal.h"
#include "app/tollora_app.h"
#include "core/auth/google_auth.h"
#include "core/config/app_config.h"
#include "core/format/date_format.h"
#include "core/motion/reduce_motion.h"
#include "core/platform/platform_provider.h"
#include "core/settings/settings_file_prefs.h"
#include "core/state/provider_container.h"
#include "core/theme/app_fonts.h"

namespace {

// ICU opens the locale data of a language when it first formats a date in it: done here, the
// first screen does not wait for it.
void loadDateData()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (Language language : { Language::En, Language::Bn })
        formatDateSkeleton(language, now, QStringLiteral("yMMMMEEEEdjm"));
}

// Nobody waits for it; its result and any failure are of no use here.
QCoro::Task<> startGoogleSignIn()
{
    try {
        co_await GoogleAuth::instance().start();
    } catch (...) { }
}

} // namespace

AppEntry::AppEntry(const QString &assetsPath, PlatformRegistry &platform)
{
    // Answered by another program while the fonts load; the root view reads it.
    askDesktopMotion();
    AppFonts::loadForStart(assetsPath);
    std::shared_ptr<Prefs> prefs = std::make_shared<SettingsFilePrefs>();
    state = std::make_unique<ProviderContainer>(std::vector<Override> {
        sharedPrefsProvider.overrideWithValue(prefs), platformProvider.overrideWithValue(&platform) });
    // Tokens must never travel in the clear: a refused address gets no request at all.
    if (const QString problem = AppConfig::problem(); !problem.isEmpty()) {
        root = new StartRefusal(*state, problem);
        return;
    }
    loadDateData();
    startGoogleSignIn();
    root = new TolloraApp(*state);
}

AppEntry::~AppEntry() { delete root.data(); }
