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

#include <QApplication>
#include <QFontMetricsF>
#include <QTimer>

namespace {

// ICU opens the locale data of a language when it first formats a date in it: done here, the
// first screen that shows a date does not wait for it.
void loadDateData()
{
    const QDateTime now = QDateTime::currentDateTime();
    for (Language language : { Language::En, Language::Bn })
        formatDateSkeleton(language, now, QStringLiteral("yMMMMEEEEdjm"));
}

// The first screen's words are in both scripts. Their faces are opened, and the Bengali one found
// behind the Latin family, while the desktop answers whether motion is reduced rather than while
// the first frame is laid out.
void openTextFaces()
{
    const QFontMetricsF metrics(AppFonts::text(14, QFont::Normal));
    metrics.horizontalAdvance(QStringLiteral("Aa অআ"));
}

// Runs its work once, in the turn after the window holding `view` first paints on screen: no
// first frame shows a date, so the date data waits for it rather than it for the date data.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget *view, void (*work)())
        : QObject(view)
        , view(view)
        , work(work)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window != view->window() || !window->isVisible())
            return false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            work();
            deleteLater();
        });
        return false;
    }

private:
    QWidget *view;
    void (*work)();
};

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
    openTextFaces();
    startGoogleSignIn();
    root = new TolloraApp(*state);
    new AfterFirstPaint(root, loadDateData);
}

AppEntry::~AppEntry() { delete root.data(); }
