// The sign-in screen against the fake service: the test sign-in offered by the service's
// options, the question before an account moves here, silent browser cancellations, the word on
// why the last session ended, the two layouts, the site links and the language pill.

#include "core/async/clock.h"
#include "core/auth/open_elsewhere.h"
#include "core/auth/session_providers.h"
#include "core/format/date_format.h"
#include "core/net/token_store.h"
#include "core/routing/router.h"
#include "core/settings/locale_controller.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_block.h"
#include "features/signin/brand_panel.h"
#include "features/signin/dev_sign_in_button.h"
#include "features/signin/device_dialogs.h"
#include "features/signin/form_panel.h"
#include "features/signin/google_button.h"
#include "features/signin/lang_option.h"
#include "features/signin/lang_toggle.h"
#include "features/signin/phone_sign_in.h"
#include "features/signin/sign_in_form.h"
#include "features/signin/sign_in_screen.h"
#include "session_desk.h"
#include "shot_rows.h"
#include "tab_walk.h"
#include "test_main.h"
#include "toast_texts.h"
#include "test_languages.h"
#include "auth_paths.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>


using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The same constants set the answers and look up the requests, so a test can't answer one path and
// count another.
const QString optionsPath = u"/api/v1/auth/options"_s;
const QString devPath = u"/api/v1/auth/dev"_s;
const QString confirmPath = u"/api/v1/auth/confirm"_s;
const QString desktopPath = u"/api/v1/auth/google/desktop"_s;

QJsonObject options(bool dev) { return { { u"devSignIn"_s, dev }, { u"googleConfigured"_s, true } }; }

// The body of the 409 that asks before an account moves here. The default for lastUsed is a JSON
// null and not undefined, so the key is there with null in it. To leave it out, pass
// QJsonValue::Undefined.
QJsonObject openElsewhereBody(const QString &device, const QJsonValue &lastUsed = {})
{
    QJsonObject body { { u"title"_s, u"Open elsewhere"_s }, { u"detail"_s, u"Open on another device"_s },
        { u"code"_s, u"open_elsewhere"_s }, { u"ticket"_s, u"t1"_s }, { u"device"_s, device },
        { u"platform"_s, u"windows"_s } };
    if (!lastUsed.isUndefined())
        body.insert(u"lastUsed"_s, lastUsed);
    return body;
}

// The details go in last and replace a key of the same name, so a test can change the standard
// words as well as add to them.
QJsonObject elsewhereBody(const QJsonObject &details)
{
    QJsonObject body { { u"title"_s, u"Signed out"_s }, { u"detail"_s, u"Signed in on another device"_s },
        { u"code"_s, u"signed_out_elsewhere"_s } };
    for (auto it = details.begin(); it != details.end(); ++it)
        body.insert(it.key(), it.value());
    return body;
}

// The words of every paragraph inside `view`.
QStringList signInTextsIn(const QWidget *view)
{
    QStringList texts;
    // Goes through children at every depth and takes hidden paragraphs too, so finding a text here
    // doesn't by itself prove that it is on show.
    for (const TextBlock *block : view->findChildren<TextBlock *>())
        texts << block->text();
    return texts;
}

// A sign-in screen in its own window, on a SessionDesk with fake answers. Building it restores the
// session, shows the screen and lets events settle. The lookups and taps then settle again by
// themselves, so tests can chain them; only results that depend on a request or a reply need a
// wait of their own.
struct Screen {
    // The session is restored (and shaped by `before`) before the screen is built.
    explicit Screen(const ShotSetup &setup = {}, const FakeAnswer &optionsAnswer = FakeAnswer::json(options(true)),
        const std::function<void(SessionDesk &)> &before = {})
    {
        // Set before the screen exists, as the screen asks for its options without any action from
        // the test.
        desk.service.on("GET", optionsPath, optionsAnswer);
        // A test that passes `before` takes over the restoring as well and must bring the session
        // to a settled state itself.
        if (before)
            before(desk);
        else
            QVERIFY(desk.restored());
        // The language is stored before the screen is built, so the first texts are already in it.
        desk.container.notifier(localeProvider).set(setup.language);
        window.resize(setup.width, setup.height.value_or(800));
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        screen = new SignInScreen(desk.container, router);
        column->addWidget(screen);
        showWithContext(&window, { .width = setup.width, .height = setup.height.value_or(800), .dark = setup.dark,
            .language = setup.language });
        // The language follows the stored choice, as the root view makes it.
        desk.container.watch(localeProvider, &window,
            [this](Language language) { CtxRoot::find(&window)->setLanguage(language); });
        settle();
    }

    // Settles first, so widgets made by queued events are found. It returns null when there is
    // none of that type and name, and doesn't ask whether the widget is visible.
    template <typename T = QWidget> T *find(const QString &key)
    {
        settle();
        return window.findChild<T *>(key);
    }

    // The painted control screen readers call `name`, shown now.
    PaintedControl *control(const QString &name) { return controlIn(&window, name); }
    // Hidden controls are passed over, so a control from a closed sheet or the other layout isn't
    // returned. Null when nothing matches.
    static PaintedControl *controlIn(QWidget *inside, const QString &name)
    {
        settle();
        for (PaintedControl *each : inside->findChildren<PaintedControl *>())
            if (each->isVisible() && each->accessibleName() == name)
                return each;
        return nullptr;
    }
    // The same among the controls that can be tapped.
    static PaintedControl *buttonIn(QWidget *inside, const QString &name)
    {
        settle();
        // A heading may carry the same words as a button. Asking for hasTap() as well makes sure
        // that the one returned does something when tapped.
        for (PaintedControl *each : inside->findChildren<PaintedControl *>())
            if (each->isVisible() && each->hasTap() && each->accessibleName() == name)
                return each;
        return nullptr;
    }

    // Takes null and answers false, so the result of a lookup can be passed straight in and one
    // QVERIFY covers both a missing and a hidden control.
    bool tap(PaintedControl *control)
    {
        if (!control || !control->isVisible())
            return false;
        control->tap();
        settle();
        return true;
    }

    SignInForm *form() { return screen->form(); }
    // Safe to poll before there is a form: without one the answer is simply no.
    bool devOffered() { return form() && form()->devButton()->isVisible(); }
    bool tapGoogle() { return tap(form()->googleButton()); }
    QStringList toasts()
    {
        settle();
        return toastTexts(window);
    }

    // Opens the test sign-in sheet and presses its button with the prefilled answers.
    bool devSignIn()
    {
        if (!tap(form()->devButton()))
            return false;
        QWidget *sheet = find(u"dev-sign-in"_s);
        if (!sheet)
            return false;
        // Searched inside the sheet only, so a control of the same name on the screen behind can't
        // be taken for it.
        if (!tap(buttonIn(sheet, u"Test sign-in"_s)))
            return false;
        // Waits until the request has been sent, not until it is answered. Tests that need the
        // outcome go on with waitIdle() or wait for the dialog.
        return QTest::qWaitFor([&] { return !desk.service.requestsTo("POST", devPath).isEmpty(); });
    }

    // A test sign-in answered 409 "open_elsewhere": the question is open.
    QWidget *askedToTakeOver(const QString &device)
    {
        // The answer must be in place before the button is pressed. With the device empty, only
        // the platform is left to name the other side.
        desk.service.on("POST", devPath, FakeAnswer::json(openElsewhereBody(device), 409));
        if (!QTest::qWaitFor([&] { return devOffered(); }) || !devSignIn())
            return nullptr;
        // The result of the wait isn't used: on a timeout the lookup that follows gives null, and
        // the tests check for that.
        QTest::qWaitFor([&] { return find(u"device-ask"_s); });
        return find(u"device-ask"_s);
    }

    // The browser flow's redirect back to the listener, as the browser would send it.
    bool finishBrowser(const QString &code)
    {
        // No address was opened, so there is no redirect to send.
        if (desk.platform.urlLauncher->opened.isEmpty())
            return false;
        // The address that was opened holds all that is needed for the way back: where the
        // listener is and the state it expects.
        const QUrlQuery asked(desk.platform.urlLauncher->opened.last());
        // The redirect address sits percent-encoded inside the other one, and has to be fully
        // decoded before it can be used as an address.
        QUrl back(asked.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
        // The state goes back unchanged, which is how the listener knows the reply belongs to its
        // own request. The code is the test's choice and turns up later in the request to the
        // service.
        back.setQuery(QUrlQuery { { u"state"_s, asked.queryItemValue(u"state"_s) }, { u"code"_s, code } });
        // The caller owns the reply of a network request. It is held here until it has finished
        // and is deleted on return.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(back)));
        return QTest::qWaitFor([&] { return reply->isFinished(); });
    }

    bool waitIdle() { return QTest::qWaitFor([&] { return !screen->isBusy(); }); }

    // Members are destroyed from the last to the first, so the window and the screen in it go
    // before the router and the container the screen was given. Moving the desk or the router
    // below the window would break that.
    SessionDesk desk;
    // The route list is empty. The second argument answers nothing for any location and the third
    // hands the location back unchanged.
    Router router { {}, [](const Location &, const QWidget *) { return std::nullopt; },
        [](const Location &at) { return at; } };
    QNetworkAccessManager network;
    QWidget window;
    SignInScreen *screen = nullptr;
};

} // namespace

// Each test builds a Screen, whose arguments fix the size, the answer for the options and the
// session before it. A test that expects nothing to happen first waits for something it can see,
// such as the request or an idle screen, and then checks that requests or toasts are absent.
class SignInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTestSignInIsOfferedOnlyWhenTheOptionsAllowIt_data()
    {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<bool>("offered");
        QTest::newRow("allowed") << FakeAnswer::json(options(true)) << true;
        QTest::newRow("not allowed") << FakeAnswer::json(options(false)) << false;
        // The request is taken but not answered, so the screen stays without options.
        QTest::newRow("still loading") << FakeAnswer::hold() << false;
        QTest::newRow("failed") << FakeAnswer::problem(500, u"Oops"_s, u"Broken"_s, {}) << false;
    }

    void theTestSignInIsOfferedOnlyWhenTheOptionsAllowIt()
    {
        QFETCH(FakeAnswer, answer);
        QFETCH(bool, offered);
        Screen s({}, answer);
        // Without this wait the rows that expect no button could pass before the options had even
        // been asked for.
        QVERIFY(QTest::qWaitFor([&] { return !s.desk.service.requestsTo("GET", optionsPath).isEmpty(); }));
        if (offered)
            QVERIFY(QTest::qWaitFor([&] { return s.devOffered(); }));
        // A button that stays away can't be waited for, so the test gives it 50 ms in which it
        // could wrongly appear.
        QTest::qWait(50);
        QCOMPARE(s.devOffered(), offered);
    }

    void theTestSignInHidesWhileASignInRuns()
    {
        Screen s;
        QVERIFY(QTest::qWaitFor([&] { return s.devOffered(); }));
        QVERIFY(s.tapGoogle());
        QVERIFY(s.screen->isBusy());
        QVERIFY(s.screen->isInBrowser());
        QVERIFY(!s.devOffered());
        QVERIFY(s.form()->googleButton()->isBusy());
        // Sends the redirect, so the sign-in isn't left waiting for the browser when the screen is
        // taken down.
        QVERIFY(s.finishBrowser(u"c1"_s));
    }

    void aSecondTapWhileTheBrowserIsAwaitedStartsNothing()
    {
        Screen s;
        s.desk.service.on("POST", desktopPath, FakeAnswer::json(sessionAnswerJson()));
        QVERIFY(s.tapGoogle());
        // The button is still visible while the browser is awaited, so the helper taps it and
        // returns true. Neither this tap nor the next may open a second address.
        QVERIFY(s.tapGoogle());
        s.form()->googleButton()->tap();
        settle();
        QCOMPARE(s.desk.platform.urlLauncher->opened.size(), 1);

        QVERIFY(s.finishBrowser(u"c1"_s));
        QVERIFY(s.waitIdle());
        // One request carrying the code from the redirect shows that the extra taps didn't add
        // exchanges of their own.
        QCOMPARE(s.desk.service.requestsTo("POST", desktopPath).size(), 1);
        QCOMPARE(s.desk.service.requestsTo("POST", desktopPath).first().json().value(u"code"_s).toString(), u"c1"_s);
        // Signed in; the screen leaves it to the router to move on.
        QVERIFY(signedInMe(s.desk.state()));
        QVERIFY(!s.screen->isInBrowser());
        QVERIFY(s.toasts().isEmpty());
    }

    void aBrowserThatDoesNotOpenCancelsSilently()
    {
        Screen s;
        // With no browser there can be no redirect, so the screen has to become idle without one.
        s.desk.platform.urlLauncher->opens = false;
        QVERIFY(s.tapGoogle());
        QVERIFY(s.waitIdle());
        QVERIFY(!s.screen->isInBrowser());
        QVERIFY(!s.form()->googleButton()->isBusy());
        QVERIFY(s.toasts().isEmpty());
        // No code ever came back, so there is nothing to exchange with the service.
        QVERIFY(s.desk.service.requestsTo("POST", desktopPath).isEmpty());
    }

    void theTestSheetNamesTheDemoAdministratorAndSignsInOnEnter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("in the e-mail") << u"dev-email"_s;
        QTest::newRow("in the name") << u"dev-name"_s;
    }

    void theTestSheetNamesTheDemoAdministratorAndSignsInOnEnter()
    {
        QFETCH(QString, field);
        Screen s;
        QVERIFY(QTest::qWaitFor([&] { return s.devOffered(); }));
        QVERIFY(s.tap(s.form()->devButton()));
        auto *email = s.find<QLineEdit>(u"dev-email"_s);
        auto *name = s.find<QLineEdit>(u"dev-name"_s);
        QVERIFY(email && name);
        QCOMPARE(email->text(), u"platform.owner@tollora.example"_s);
        QCOMPARE(name->text(), u"Platform Owner"_s);
        // Typing goes into the e-mail at once.
        QTRY_COMPARE(s.window.focusWidget(), email);
        // The row decides which of the two fields gets Enter; both must send the sheet.
        auto *typedIn = s.find<QLineEdit>(field);
        typedIn->setFocus();
        QTest::keyClick(typedIn, Qt::Key_Return);
        QTRY_VERIFY(!s.desk.service.requestsTo("POST", devPath).isEmpty());
        // Neither field was edited, so the body must hold the prefilled e-mail and name.
        const QJsonObject body = s.desk.service.requestsTo("POST", devPath).first().json();
        QCOMPARE(body.value(u"email"_s).toString(), u"platform.owner@tollora.example"_s);
        QCOMPARE(body.value(u"name"_s).toString(), u"Platform Owner"_s);
    }

    void aRefusedSignInShowsTheServicesWords()
    {
        Screen s;
        // The title is "No" and the detail "This Gmail is not allowed". The toast must show the
        // detail alone.
        s.desk.service.on("POST", devPath, FakeAnswer::problem(403, u"No"_s, u"This Gmail is not allowed"_s, {}));
        QVERIFY(QTest::qWaitFor([&] { return s.devOffered(); }));
        QVERIFY(s.devSignIn());
        QVERIFY(s.waitIdle());
        QCOMPARE(s.toasts(), QStringList { u"This Gmail is not allowed"_s });
        // The test sign-in hides while one runs, so its return shows that the screen can be used
        // again after a refusal.
        QVERIFY(s.devOffered());
    }

    void theTakeoverIsAskedThenConfirmedWithAToast_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("shownAs");
        QTest::newRow("named device") << u"Front desk PC"_s << u"Front desk PC"_s;
        // With no device name the platform in the answer, "windows", is shown as "PC".
        QTest::newRow("platform only") << QString() << u"PC"_s;
    }

    void theTakeoverIsAskedThenConfirmedWithAToast()
    {
        QFETCH(QString, device);
        QFETCH(QString, shownAs);
        Screen s;
        s.desk.service.on("POST", confirmPath, FakeAnswer::json(sessionAnswerJson()));
        QWidget *ask = s.askedToTakeOver(device);
        QVERIFY(ask);
        const QStringList texts = signInTextsIn(ask);
        QVERIFY(texts.contains(u"This Gmail is open on another device"_s));
        // The answer holds null for the last use, so a dash takes the place of the time.
        QVERIFY(texts.contains(shownAs
            + u", last used —. One Gmail works on one device at a time: signing in here signs it out there."_s));
        // The sign-in isn't over while the question is open, so the screen stays busy until it is
        // answered.
        QVERIFY(s.screen->isBusy());

        QVERIFY(s.tap(ask->findChild<PaintedControl *>(u"device-here"_s)));
        QVERIFY(s.waitIdle());
        QCOMPARE(s.desk.service.requestsTo("POST", confirmPath).size(), 1);
        // The ticket comes from the 409 body and must go back unchanged, as it is what ties the
        // confirmation to the first attempt.
        QCOMPARE(s.desk.service.requestsTo("POST", confirmPath).first().json().value(u"ticket"_s).toString(), u"t1"_s);
        QVERIFY(signedInMe(s.desk.state()));
        QCOMPARE(s.toasts(), QStringList { u"Signed in here. "_s + shownAs + u" was signed out."_s });
    }

    void cancellingTheTakeoverEndsQuietly()
    {
        Screen s;
        QWidget *ask = s.askedToTakeOver(u"Front desk PC"_s);
        QVERIFY(ask);
        // Looked up inside the question by its name. The other tests tap "device-here" instead,
        // which sends the confirmation.
        QVERIFY(s.tap(Screen::buttonIn(ask, u"Cancel"_s)));
        QVERIFY(s.waitIdle());
        QVERIFY(!s.screen->isInBrowser());
        QVERIFY(s.desk.service.requestsTo("POST", confirmPath).isEmpty());
        QVERIFY(s.toasts().isEmpty());
        // Cancelling must leave no trace: no request to confirm, no toast, and the session signed
        // out as before.
        QVERIFY(std::holds_alternative<AuthSignedOut>(s.desk.state()));
    }

    void aFailedTakeoverShowsItsError()
    {
        Screen s;
        // The question is answered with yes, but the service refuses the ticket. The detail of
        // that answer becomes the toast, as with a refused first step.
        s.desk.service.on("POST", confirmPath, FakeAnswer::problem(410, u"Gone"_s, u"The ticket has expired"_s, {}));
        QWidget *ask = s.askedToTakeOver(u"Front desk PC"_s);
        QVERIFY(ask);
        QVERIFY(s.tap(ask->findChild<PaintedControl *>(u"device-here"_s)));
        QVERIFY(s.waitIdle());
        QCOMPARE(s.toasts(), QStringList { u"The ticket has expired"_s });
    }

    void eachSignedOutReasonIsToldOnce_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("none") << QString() << QString() << false;
        QTest::newRow("network") << u"network"_s << u"Cannot reach Tollora. Check the internet and try again."_s
                                 << false;
        QTest::newRow("signed out") << u"signedOut"_s << u"You were logged out. Please sign in again."_s << false;
        QTest::newRow("elsewhere") << u"elsewhere"_s << QString() << true;
    }

    void eachSignedOutReasonIsToldOnce()
    {
        QFETCH(QString, reason);
        QFETCH(QString, toast);
        QFETCH(bool, dialog);
        const QString refreshKey = QString::fromLatin1(TokenStore::refreshKey);
        // Brings about each reason by the way it arises. "signedOut" signs in and then loses the
        // session; the others go through a restore that finds no token, gets no answer, or gets a
        // 401 saying the account is in use elsewhere.
        Screen s({}, FakeAnswer::json(options(false)), [&](SessionDesk &desk) {
            if (reason == u"signedOut"_s) {
                QVERIFY(desk.signedInWith({}));
                desk.auth().sessionLost();
                return;
            }
            // A stored token gives the restore something to refresh. The row with no reason leaves
            // it out, so the session ends up signed out without a word.
            if (!reason.isEmpty())
                desk.platform.secureStorage->values.insert(refreshKey, u"refresh0"_s);
            // The details hold a name and a device but no time, so the dialog below reads "at —".
            const QJsonObject details { { u"name"_s, u"Ratna"_s }, { u"device"_s, u"Office PC"_s } };
            desk.service.on("POST", refreshPath,
                reason == u"network"_s ? FakeAnswer::drop() : FakeAnswer::json(elsewhereBody(details), 401));
            QVERIFY(desk.restored());
        });
        // Kept in a variable, as get_if returns a pointer into it that is used in the lines below.
        const AuthState state = s.desk.state();
        const auto *out = std::get_if<AuthSignedOut>(&state);
        QVERIFY(out);
        QCOMPARE(out->reason.value_or(QString()), reason);
        // Leaves time for a second toast to turn up. The comparison is with the whole list, so one
        // said twice fails as well as one that is missing.
        QTest::qWait(50);
        QCOMPARE(s.toasts(), toast.isEmpty() ? QStringList() : QStringList { toast });
        QWidget *told = s.find(u"device-out"_s);
        QCOMPARE(bool(told), dialog);
        if (told) {
            const QStringList texts = signInTextsIn(told);
            QVERIFY(texts.contains(u"Signed out here"_s));
            QVERIFY(texts.contains(u"Ratna signed in on another device (Office PC) at —. One Gmail works on one "
                                   u"device at a time. Anything half-typed here was not saved."_s));
            QVERIFY(s.tap(told->findChild<PaintedControl *>(u"device-out-ok"_s)));
            QTest::qWait(50);
            // After OK the dialog may be gone or only hidden; both count as closed.
            QVERIFY(!s.find(u"device-out"_s) || !s.find(u"device-out"_s)->isVisible());
        }
    }

    void theSignedOutDialogFillsInWhatIsMissing_data()
    {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<QString>("content");
        const QDateTime earlier(QDate(2026, 3, 2), QTime(9, 30)); // a day before any clock the tests run by
        QTest::newRow("nothing known") << QJsonObject()
                                       << u"This Gmail signed in on another device (Device) at —."_s;
        // A name of nothing but spaces counts as missing, so the text begins with "This Gmail".
        // The platform "android" is shown as "Phone".
        QTest::newRow("platform only")
            << QJsonObject { { u"platform"_s, u"android"_s }, { u"name"_s, u"  "_s } }
            << u"This Gmail signed in on another device (Phone) at —."_s;
        // The time travels in UTC, but the expected text is made from the local time, so the
        // dialog has to convert it back.
        QTest::newRow("another day")
            << QJsonObject { { u"name"_s, u"Ratna"_s }, { u"device"_s, u"Office PC"_s },
                   { u"at"_s, earlier.toUTC().toString(Qt::ISODate) } }
            << u"Ratna signed in on another device (Office PC) at "_s
                + formatDateSkeleton(Language::En, earlier, u"MMMd"_s) + u", "_s
                + formatDateSkeleton(Language::En, earlier, u"jm"_s) + u'.';
    }

    void theSignedOutDialogFillsInWhatIsMissing()
    {
        QFETCH(QJsonObject, details);
        QFETCH(QString, content);
        Screen s;
        // The running dialog is kept in a variable so that the end of the test can check that it
        // finishes once OK is tapped.
        auto shown = showSignedOutHere(s.desk.container, s.screen, details);
        QWidget *told = s.find(u"device-out"_s);
        QVERIFY(told);
        const QStringList texts = signInTextsIn(told);
        // The paragraph goes on after this sentence, so only its start is compared. On failure all
        // the texts found are printed.
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString &text) { return text.startsWith(content); }),
            qPrintable(texts.join(u" | "_s)));
        QVERIFY(s.tap(told->findChild<PaintedControl *>(u"device-out-ok"_s)));
        QVERIFY(finishes(shown));
    }

    void aTimeOfTodayShowsTheClockAlone()
    {
        Screen s;
        const Ctx &ctx = Ctx::of(s.screen);
        const QDateTime now = Clock::current().now();
        // Noon of the current date, whatever the time is now. Being today depends on the date
        // alone, so the result is the same before and after noon.
        const QTime noon(12, 0);
        const QDateTime today(now.date(), noon);
        QCOMPARE(signedOutClock(ctx, today), formatDateSkeleton(Language::En, today, u"jm"_s));
        // One day earlier at the same hour: the time must now stand after a comma, with the date
        // in front of it.
        const QDateTime before = today.addDays(-1);
        QVERIFY(signedOutClock(ctx, before).endsWith(u", "_s + formatDateSkeleton(Language::En, before, u"jm"_s)));
    }

    void theLayoutSplitsAt900_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        // The split includes 900 itself: 899 is still the phone layout and 900 the one with two
        // panels.
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }

    void theLayoutSplitsAt900()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        Screen s({ .width = width });
        QCOMPARE(s.screen->isWide(), wide);
        // Exactly one layout may exist at a time. The one not in use must be absent from the
        // window, not just hidden.
        QCOMPARE(bool(s.window.findChild<FormPanel *>()), wide);
        QCOMPARE(bool(s.window.findChild<BrandPanel *>()), wide);
        QCOMPARE(bool(s.window.findChild<PhoneSignIn *>()), !wide);
        if (wide) {
            auto *brand = s.window.findChild<BrandPanel *>();
            auto *panel = s.window.findChild<FormPanel *>();
            // The brand panel is five parts wide to the form's four. At 900 that is 500 and 400,
            // and 500 × 100 / 400 is 125; the tolerance allows for whole pixels.
            QVERIFY(qAbs(brand->width() * 100.0 / panel->width() - 125) < 1);
        }
        // Crossing the line swaps the layout, and the form keeps its flags.
        s.window.resize(wide ? 899 : 900, 800);
        settle();
        QCOMPARE(s.screen->isWide(), !wide);
        QCOMPARE(bool(s.window.findChild<PhoneSignIn *>()), wide);
    }

    void theLockupNeedsATallEnoughScreen()
    {
        // One pixel below the limit, then exactly on it, so 560 is the first height that shows the
        // lockup.
        Screen s({ .width = 1280, .height = 559 });
        QVERIFY(s.form()->lockup()->isHidden());
        s.window.resize(1280, 560);
        settle();
        QVERIFY(!s.form()->lockup()->isHidden());
    }

    void theSiteLinksOpenTheirPagesInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("path");
        QTest::newRow("terms, Bengali") << Language::Bn << u"si-terms"_s << u"/bn/terms.html"_s;
        QTest::newRow("privacy, Bengali") << Language::Bn << u"si-privacy"_s << u"/bn/privacy.html"_s;
        // English pages have no language folder, while the Bengali ones sit under "/bn".
        QTest::newRow("terms, English") << Language::En << u"si-terms"_s << u"/terms.html"_s;
    }

    void theSiteLinksOpenTheirPagesInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, link);
        QFETCH(QString, path);
        Screen s({ .language = language });
        QWidget *links = s.find(u"si-links"_s);
        QVERIFY(links);
        QVERIFY(s.tap(links->findChild<PaintedControl *>(link)));
        // The address is opened through the event loop, so the test waits for it to be recorded
        // before reading the last one.
        QVERIFY(QTest::qWaitFor([&] { return !s.desk.platform.urlLauncher->opened.isEmpty(); }));
        const QUrl opened = s.desk.platform.urlLauncher->opened.last();
        QCOMPARE(opened.path(), path);
        // The site is on the same host as the service. The host is compared with the fake
        // service's own and not with a fixed name.
        QCOMPARE(opened.host(), s.desk.service.baseUrl().host());
    }

    void aSiteThatDoesNotOpenNamesTheHost()
    {
        Screen s;
        // When the browser fails the user is told which website to visit by hand; here that is the
        // host of the fake service.
        s.desk.platform.urlLauncher->opens = false;
        QVERIFY(s.tap(s.find<PaintedControl>(u"si-privacy"_s)));
        QVERIFY(QTest::qWaitFor([&] { return !s.toasts().isEmpty(); }));
        QCOMPARE(s.toasts(), QStringList { u"The browser didn’t open. The website is 127.0.0.1."_s });
    }

    void theLanguagePillSwitchesAtOnceAndIsStored()
    {
        Screen s({ .width = 1280 });
        // Shows that the screen starts in English, so the Bengali names found later are the result
        // of the tap.
        QVERIFY(s.control(u"Continue with Google"_s));
        auto *toggle = s.window.findChild<LangToggle *>();
        QVERIFY(toggle->option(Language::En)->isSelected());
        QVERIFY(s.tap(toggle->option(Language::Bn)));
        QCOMPARE(s.desk.container.read(localeProvider), Language::Bn);
        // The choice must be in the stored preferences as well as in the container, or it would be
        // lost at the next start.
        QCOMPARE(s.desk.prefs->getString(u"locale"_s), std::optional(u"bn"_s));
        QVERIFY(toggle->option(Language::Bn)->isSelected());
        QVERIFY(!toggle->option(Language::En)->isSelected());
        // The same widgets, in Bengali.
        QVERIFY(s.control(u"Google দিয়ে চালিয়ে যান"_s));
        QVERIFY(s.control(u"লগ-ইন করুন"_s));
        QVERIFY(s.control(u"শর্তাবলি"_s));
        // The same pointer as before the switch, so the texts were changed in place and the pill
        // wasn't built anew.
        QCOMPARE(s.window.findChild<LangToggle *>(), toggle);
    }

    void tabReadsTheBrandPanelBeforeTheForm()
    {
        Screen s({ .width = 1280 });
        QWidget *google = s.control(u"Continue with Google"_s);
        QWidget *demo = s.find(u"demo-button"_s);
        QVERIFY(google && demo);
        // The walk is limited to 20 stops, so a focus order that goes round in a circle still
        // ends.
        const QList<QWidget *> walk = tabWalk(&s.window, 20);
        QVERIFY(reachedAt(walk, demo) >= 0);
        // The button in the brand panel is already known to be reached, so a sign-in button the
        // walk never reaches fails here too.
        QVERIFY(reachedAt(walk, demo) < reachedAt(walk, google));
        QWidget *terms = s.find(u"si-terms"_s);
        QVERIFY(terms && reachedAt(walk, terms) > reachedAt(walk, demo));
        // A scroll area that takes focus would be a stop where nothing can be done, so none may be
        // in the walk.
        for (const QWidget *stop : walk)
            QVERIFY2(!qobject_cast<const QAbstractScrollArea *>(stop), stop->metaObject()->className());
    }

    void theChosenLanguageShowsItsFocusRing()
    {
        Screen s({ .width = 1280 });
        QVERIFY(s.control(u"Continue with Google"_s));
        LangOption *chosen = s.window.findChild<LangToggle *>()->option(Language::En);
        QVERIFY(chosen->isSelected());
        // One pixel in from the left edge at half height: inside the fill when there is no focus,
        // and on the ring when there is.
        const QPoint edge(1, chosen->rect().center().y());
        // Taken before the focus is set, as the colour without the ring.
        const QColor fill = picture(chosen).pixelColor(edge);
        QApplication::setActiveWindow(&s.window);
        // The window gives its first control focus quietly; Tab brings it back with the ring.
        chosen->clearFocus();
        // The reason matters: focus that comes from Tab shows the ring, while focus set quietly
        // doesn't.
        chosen->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chosen->hasFocus());
        // The ring is drawn in the option's ink, not in the blue it is filled with.
        QCOMPARE(picture(chosen).pixelColor(edge), QColor(Qt::white));
        // If the fill were white already, finding white at the edge would say nothing about a
        // ring.
        QVERIFY(fill != QColor(Qt::white));
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }

    void pictures()
    {
        ShotSetup setup = shotRow();
        // The width decides the height: the phone layout, below 900, gets 1000 and the wide one
        // 800.
        setup.height = setup.width < 900 ? 1000 : 800;
        Screen s(setup);
        // The options arrive after the screen is shown, so the picture waits for the button they
        // allow. Otherwise it could differ from run to run.
        QVERIFY(QTest::qWaitFor([&] { return s.devOffered(); }));
        QVERIFY(!saveShot(picture(&s.window), shotName(u"sign-in"_s, setup)).isEmpty());
        // The question before a takeover, over the screen.
        const OpenElsewhere elsewhere = OpenElsewhere::fromJson(openElsewhereBody(u"Front desk PC"_s));
        // The open question is held in a variable for the rest of the test, so it is still there
        // when the second picture is taken.
        auto asked = askSignInHere(s.desk.container, s.screen, elsewhere, elsewhere.device);
        // This lookup also settles the window, so the question is laid out before it is pictured.
        QVERIFY(s.find(u"device-ask"_s));
        QVERIFY(!saveShot(picture(&s.window), shotName(u"sign-in-ask"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(SignInTest)
#include "tst_sign_in.moc"
