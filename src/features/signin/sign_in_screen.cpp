/*
 * Runs the sign-in page: the screen keeps the state and the layout, and SignInFlow holds the
 * coroutines that act on it. Browser, token and test sign-ins all pass through run(), which marks
 * the screen busy, awaits the action, handles a failure and clears the flags. The flags live in
 * the screen and are pushed to the current form, so a form rebuilt during a sign-in shows the same
 * state. Coroutines hold the screen by QPointer and must check it again after each wait.
 */
#include "sign_in_screen.h"

#include "core/auth/auth_controller.h"
#include "core/auth/google_auth.h"
#include "core/auth/google_sign_in.h"
#include "core/auth/open_elsewhere.h"
#include "core/auth/session_providers.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/state/provider_container.h"
#include "core/widgets/toast.h"
#include "features/signin/brand_panel.h"
#include "features/signin/dev_sign_in_sheet.h"
#include "features/signin/device_dialogs.h"
#include "features/signin/form_panel.h"
#include "features/signin/phone_sign_in.h"
#include "features/signin/sign_in_form.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using Action = std::function<QCoro::Task<>()>;

// Rethrows the stored exception to find its type, so `failure` must not be null.
QString failureText(const Ctx &ctx, const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return errorText(ctx, error);
    } catch (...) {
        return errorText(ctx, QString());
    }
}

} // namespace

// The sign-in actions: each waits, then touches the screen only when it is still there.
class SignInFlow {
public:
    using Screen = QPointer<SignInScreen>;

    // The one runner of every sign-in action.
    static QCoro::Task<> run(Screen screen, Action action)
    {
        if (!screen)
            co_return;
        // Keeps inBrowser as it stands: tapGoogle has just set it, and the other sign-ins do not
        // touch it.
        screen->setFlags(true, screen->inBrowser);
        std::exception_ptr failure;
        try {
            co_await action();
        } catch (...) {
            // A catch block cannot contain co_await, so the failure is stored and handled after
            // it.
            failure = std::current_exception();
        }
        std::exception_ptr handlingFailure;
        if (failure) {
            try {
                co_await handle(screen, failure);
            } catch (...) {
                handlingFailure = std::current_exception();
            }
        }
        // Cleared only after handle() ends, so the page stays busy while the question about the
        // other device is open. An error from handle() is held back until this is done.
        if (screen)
            screen->setFlags(false, false);
        if (handlingFailure)
            std::rethrow_exception(handlingFailure);
    }

    static QCoro::Task<> tapGoogle(Screen screen)
    {
        AuthController &auth = screen->container.notifier(authProvider);
        // Set before run(), which carries the flag over and clears it at the end. The screen must
        // still exist when this is called.
        screen->setFlags(screen->busy, true);
        const Action action = [&auth] { return auth.signInWithBrowser(); };
        co_await run(screen, action);
    }

    static QCoro::Task<> signInWithToken(Screen screen, QString idToken)
    {
        AuthController &auth = screen->container.notifier(authProvider);
        // The token is captured by value, and run() takes the action by value, so both last until
        // the sign-in ends.
        const Action action = [&auth, idToken] { return auth.signInWithIdToken(idToken); };
        co_await run(screen, action);
    }

    static QCoro::Task<> openDevSignIn(Screen screen)
    {
        AuthController &auth = screen->container.notifier(authProvider);
        // The page is not yet busy while the sheet is open; run() starts only once there is an
        // answer.
        const std::optional<DevSignInAnswer> typed = co_await askDevSignIn(screen);
        if (!typed || !screen)
            co_return;
        const Action action = [&auth, typed] { return auth.devSignIn(typed->email, typed->name); };
        co_await run(screen, action);
    }

    // Says once, after the first frame, why the last session ended.
    static void greet(Screen screen)
    {
        const AuthState state = screen->container.read(authProvider);
        const auto *out = std::get_if<AuthSignedOut>(&state);
        // Silent unless the state is signed out with a reason. A reason other than the two named
        // below gets the general message.
        if (!out || !out->reason)
            return;
        const Ctx &ctx = Ctx::of(screen);
        if (*out->reason == u"elsewhere"_s)
            showSignedOutHere(screen->container, screen, out->details.value_or(QJsonObject()));
        else if (*out->reason == u"network"_s)
            Toast::show(screen,
                tr2(ctx, u"Cannot reach Tollora. Check the internet and try again."_s,
                    u"Tollora-এ পৌঁছানো যাচ্ছে না। ইন্টারনেট দেখে আবার চেষ্টা করুন।"_s),
                true);
        else
            Toast::show(screen,
                tr2(ctx, u"You were logged out. Please sign in again."_s, u"আপনাকে লগ-আউট করা হয়েছে। আবার লগ-ইন করুন।"_s),
                true);
    }

private:
    static QCoro::Task<> handle(Screen screen, std::exception_ptr failure)
    {
        // Filled in the catch block and used after it, because takeOver() has to be awaited.
        std::optional<OpenElsewhere> elsewhere;
        bool cancelled = false;
        try {
            std::rethrow_exception(failure);
        } catch (const DesktopSignInCancelled &) {
            // The user left the browser: the button simply comes back.
            cancelled = true;
        } catch (const OpenElsewhere &open) {
            elsewhere = open;
        } catch (...) {
        }
        if (cancelled || !screen)
            co_return;
        if (!elsewhere) {
            Toast::show(screen, failureText(Ctx::of(screen), failure), true);
            co_return;
        }
        co_await takeOver(screen, *elsewhere);
    }

    static QCoro::Task<> takeOver(Screen screen, OpenElsewhere elsewhere)
    {
        ProviderContainer &container = screen->container;
        // Worked out before the waits, as the label needs a live screen. An empty device name
        // falls back to the platform's label.
        const QString device
            = elsewhere.device.isEmpty() ? platformLabel(Ctx::of(screen), elsewhere.platform) : elsewhere.device;
        const bool here = co_await askSignInHere(container, screen, elsewhere, device);
        if (!here || !screen)
            co_return;
        std::exception_ptr failure;
        try {
            co_await container.notifier(authProvider).confirmElsewhere(elsewhere.ticket);
        } catch (...) {
            // Caught here rather than passed to run(), so a second OpenElsewhere ends in a toast
            // and does not ask again.
            failure = std::current_exception();
        }
        if (!screen)
            co_return;
        const Ctx &ctx = Ctx::of(screen);
        if (failure)
            Toast::show(screen, failureText(ctx, failure), true);
        else
            Toast::show(screen,
                tr2(ctx, u"Signed in here. "_s + device + u" was signed out."_s,
                    u"এখানে ঢুকলেন। "_s + device + u" থেকে বেরিয়ে গেল।"_s));
    }
};

SignInScreen::SignInScreen(ProviderContainer &container, Router &, QWidget *parent)
    : QWidget(parent)
    , container(container)
{
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);

    connect(&GoogleAuth::instance(), &GoogleAuth::tokens, this,
        [this](const QString &idToken) { SignInFlow::signInWithToken(this, idToken); });
    container.watch(authOptionsProvider, this, [this](const AsyncValue<SignInOptions> &options) {
        // Loading or an error counts as not offered, even if an earlier value is still held. The
        // answer may come before the form exists; showLayout() applies it later.
        devAllowed = !options.isLoading() && !options.hasError() && options.hasValue() && options.value().dev;
        refreshForm();
    });
}

SignInScreen::~SignInScreen() = default;

SignInForm *SignInScreen::form() const { return currentForm; }

bool SignInScreen::event(QEvent *event)
{
    // Built once the page sits under the window's context.
    if (event->type() == QEvent::Polish && !shownWide)
        showLayout();
    return QWidget::event(event);
}

void SignInScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Before the first polish there is nothing to rebuild, and building here would be too early.
    if (!shownWide)
        return;
    showLayout();
    if (currentForm)
        currentForm->setScreenHeight(height());
}

void SignInScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Marked on the first showing, so hiding and showing the page does not greet again.
    if (std::exchange(greeted, true))
        return;
    QTimer::singleShot(0, this, [this] { SignInFlow::greet(this); });
}

void SignInScreen::showLayout()
{
    const bool wide = width() >= wideFrom;
    // An empty optional never equals a bool, so the first call always builds. Going from 899 to
    // 900 rebuilds; going from 900 to 1200 does not.
    if (shownWide == wide)
        return;
    shownWide = wide;
    // Takes the old form with it, and the QPointers to both become null.
    delete body;
    auto *form = new SignInForm(container, wide,
        { .onGoogle = [this] { SignInFlow::tapGoogle(this); }, .onDev = [this] { SignInFlow::openDevSignIn(this); } });
    // Built in place: the panes' scroll views polish their content at once, under the window.
    body = wide ? wideLayout(form) : new PhoneSignIn(container, form, this);
    layout()->addWidget(body);
    currentForm = form;
    // A new form knows neither the height nor the flags, so both are handed over at once.
    form->setScreenHeight(height());
    refreshForm();
    // A child added to a visible parent needs its own show; otherwise it appears with the page.
    if (isVisible())
        body->show();
}

QWidget *SignInScreen::wideLayout(SignInForm *form)
{
    auto *panes = new QWidget(this);
    auto *row = new QHBoxLayout(panes);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *brand = new BrandPanel(container, panes);
    auto *formPane = new FormPanel(container, form, panes);
    // The share alone decides the widths, whatever the panes would like.
    for (QWidget *pane : { static_cast<QWidget *>(brand), static_cast<QWidget *>(formPane) })
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The shares are stretch factors: 1125 pixels split into 625 and 500.
    row->addWidget(brand, brandShare);
    row->addWidget(formPane, formShare);
    return panes;
}

void SignInScreen::setFlags(bool nowBusy, bool nowInBrowser)
{
    busy = nowBusy;
    inBrowser = nowInBrowser;
    refreshForm();
}

void SignInScreen::refreshForm()
{
    // There is no form before the first layout; the stored flags wait for it.
    if (!currentForm)
        return;
    currentForm->setBusy(busy);
    currentForm->setInBrowser(inBrowser);
    // Withdrawn while a sign-in runs, so that a second one cannot be started from it.
    currentForm->setDevOffered(devAllowed && !busy);
}
