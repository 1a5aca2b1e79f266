// The root view: the stored theme and language, the redirect following the session, the frame
// staying while its pages change, the theme blend and the language switch in place, reaching Qt's
// own file and print windows.

#include "app/tollora_app.h"
#include "core/platform/platform_provider.h"
#include "core/routing/page_stack.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/settings/locale_controller.h"
#include "core/settings/theme_mode_controller.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/segmented.h"
#include "features/splash/splash_screen.h"
#include "fake_clock.h"
#include "fake_plugins.h"
#include "fixed_session.h"
#include "memory_prefs.h"
#include "shoot.h"
#include "test_main.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Starts from the fixed session's overrides and adds the preferences and the platform. The
// registry goes in by address, so the caller has to keep it alive for as long as a container uses
// the list.
std::vector<Override> overridesWith(const std::shared_ptr<Prefs> &prefs, PlatformRegistry &platform)
{
    std::vector<Override> all = fixedSession();
    all.push_back(sharedPrefsProvider.overrideWithValue(prefs));
    all.push_back(platformProvider.overrideWithValue(&platform));
    return all;
}

// Runs the real root view on fake preferences, platform and clock. Tests move it through router(),
// change the session through signIn() or the notifiers, and read the result through at() and
// top().
struct App {
    // An empty store shows the defaults; the keys used here are "theme" and "locale". The width
    // matters too, because the same booking address ends up in different places at 1280 and at
    // 500.
    explicit App(QHash<QString, QString> stored = {}, int width = 1280)
        : prefs(std::make_shared<MemoryPrefs>(std::move(stored)))
        , container(overridesWith(prefs, platform.registry))
        , root(std::make_unique<TolloraApp>(container))
    {
        // Motion is fixed before the first show, so the fades checked below do not depend on the
        // settings of the machine running the tests.
        root->context().setReduceMotion(false);
        // Qt treats the window as shown and lays it out without putting it on the screen, so
        // isVisible() and pictures still work.
        root->setAttribute(Qt::WA_DontShowOnScreen);
        root->resize(width, 720);
        root->show();
        QCoreApplication::processEvents();
    }
    Router &router() { return root->routerView().router(); }
    PageStack &stack() { return root->routerView().stack(); }
    // The frame is a page of the outer stack that holds a stack of its own. The result is null
    // when the outer page has none, as on the splash.
    PageStack *inner() { return stack().top()->findChild<PageStack *>(); }
    // The page the user is looking at: the frame's inner page if there is a frame, otherwise the
    // outer page itself.
    QWidget *top()
    {
        PageStack *frame = inner();
        return frame ? frame->top() : stack().top();
    }
    QString at() { return router().location().text(); }
    // Signs in and picks hotel h1 before the posted events are delivered, so whatever waits for
    // those events finds both changes made. It does not navigate: the tests go to their page
    // afterwards.
    void signIn()
    {
        fixedAuth(container).become(signedInWith(2));
        fixedHotel(container).choose(hotelSummary(u"h1"_s));
        QCoreApplication::sendPostedEvents();
    }
    // Moves the fake clock, with no real waiting. The 600 ms must outlast the frame's fade, since
    // the tests then expect the outer stack to be at rest.
    void settle() { clock.advance(600ms); }

    // The order of these members matters. C++ builds them from top to bottom, whatever the
    // initialiser list says, and destroys them in reverse: the container needs prefs and platform
    // ready, the root needs the container, and the root goes first at the end, while the rest is
    // still there.
    FakeClock clock;
    FakePlatform platform;
    std::shared_ptr<MemoryPrefs> prefs;
    ProviderContainer container;
    std::unique_ptr<TolloraApp> root;
};

// The words of a dialog's accept and reject buttons.
QStringList answerWords(const QWidget *dialog)
{
    QStringList words;
    const auto *box = dialog->findChild<QDialogButtonBox *>();
    // Going by role first puts the accept words ahead of the reject words however the platform
    // lays its buttons out. Buttons with other roles, such as the print window's options button,
    // are left out.
    for (QDialogButtonBox::ButtonRole role : { QDialogButtonBox::AcceptRole, QDialogButtonBox::RejectRole })
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == role)
                words << button->text();
    return words;
}

// A save dialog over a folder of bills, opened as the file selector opens one, pictured in the
// detail view; its answer buttons' words.
QStringList saveDialogWords(QWidget *parent, const QString &shot)
{
    // The folder is deleted when this function returns. The dialog is declared after it and so is
    // destroyed before it.
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(u"reports"_s);
    for (const QString &name : { u"bill-1042.pdf"_s, u"guests-june.xlsx"_s }) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        // Some content gives the detail view a file size to show. The file is closed, and so
        // written out, at the end of each pass.
        file.write(QByteArray(3000, 'x'));
    }
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Without this Qt may hand over to the platform's own dialog, which has no Qt widgets to
    // search or picture. It has to be set before the dialog is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(folder.path());
    // This name is not among the files made above, so it fills the name line and adds no row to
    // the list.
    dialog.selectFile(u"bill-1043.pdf"_s);
    dialog.resize(760, 440);
    // show() returns at once where exec() would block, which leaves this function free to wait,
    // picture and read the dialog.
    dialog.show();
    // Qt reads the folder on a thread of its own.
    const auto *list = dialog.findChild<QAbstractItemView *>(u"treeView"_s);
    // The three rows are the reports folder and the two files. They are counted under the root
    // index because the model covers more of the file system than this folder. If they don't
    // arrive in time the empty list fails the caller's comparison.
    if (!QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 3; }))
        return {};
    saveShot(picture(&dialog), shot);
    return answerWords(&dialog);
}

// The print window as the printing plug-in opens it, pictured with its options shown, and its
// page setup; its title and answer buttons' words.
QStringList printDialogWords(QWidget *parent, const QString &shot)
{
    // Declared before the dialog, which points to it, so that it outlives the dialog.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.show();
    // "Options >>", the one button that neither prints nor cancels.
    const auto *box = dialog.findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) != QDialogButtonBox::AcceptRole && box->buttonRole(button) != QDialogButtonBox::RejectRole)
            button->click();
    // Lets the window lay itself out with its options open before the picture is taken.
    QCoreApplication::processEvents();
    saveShot(picture(&dialog), shot);
    // The page setup waits in a loop of its own: pictured and closed from inside it.
    QTimer::singleShot(0, [shot] {
        // The page setup is the modal window opened last, so it is the active one when the timer
        // fires.
        auto *setup = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        saveShot(picture(setup), shot + u"-page-setup"_s);
        // Ends the page setup's loop. Without it the click below would not return.
        setup->reject();
    });
    // The click blocks until the page setup closes, so the timer must already be set: it fires
    // inside the setup's loop, takes the picture and closes it, and then this line finishes.
    dialog.findChild<QPushButton *>(u"properties"_s)->click();
    // The title comes first, then the accept and reject words, so callers compare three strings.
    return QStringList { dialog.windowTitle() } + answerWords(&dialog);
}

// Strictly between, with the ends in either order: between(5, 9, 1) holds, between(9, 9, 1) does
// not. The order is left free because a colour channel may rise or fall from one theme to the
// other.
bool between(int value, int a, int b) { return value > std::min(a, b) && value < std::max(a, b); }

} // namespace

// Each test builds its own App, so no session or preference carries over. After a change to the
// session, theme or language the posted events are delivered by hand before anything is checked,
// and fades and blends move on when the test advances the clock.
class TolloraAppTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stored values are there before the root is built and no setter is called, so this checks
    // the state the app starts in.
    void startsOnTheSplashDarkAndInEnglishUnlessStoredOtherwise()
    {
        App fresh;
        QCOMPARE(fresh.root->windowTitle(), u"Tollora"_s);
        QCOMPARE(fresh.at(), u"/"_s);
        QVERIFY(qobject_cast<SplashScreen *>(fresh.top()));
        QVERIFY(fresh.root->context().ctx().colors.isDark);
        QCOMPARE(fresh.root->context().ctx().language, Language::En);

        App stored({ { u"theme"_s, u"light"_s }, { u"locale"_s, u"bn"_s } });
        QVERIFY(!stored.root->context().ctx().colors.isDark);
        QCOMPARE(stored.root->context().ctx().language, Language::Bn);
    }

    // Takes one app through session unknown, signed out, signed in without a hotel, hotel chosen,
    // hotel dropped and signed out again, checking the address at each step.
    void theRedirectRunsAgainWheneverTheSessionOrTheHotelChanges()
    {
        App app;
        app.router().go(Location::parse(u"/app/rooms"_s));
        // Until the session is known, an address inside the app is held on the splash.
        QCOMPARE(app.at(), u"/"_s);
        fixedAuth(app.container).become(AuthSignedOut {});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(app.at(), u"/"_s); // the splash leaves by itself
        app.router().go(Location::parse(u"/app/bookings"_s));
        QCOMPARE(app.at(), u"/signin"_s);
        fixedAuth(app.container).become(signedInWith(2));
        QCoreApplication::sendPostedEvents();
        // Signed in but with no hotel chosen, so the chooser comes before anything under /app.
        QCOMPARE(app.at(), u"/hotels"_s);
        fixedHotel(app.container).choose(hotelSummary(u"h2"_s));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(app.at(), u"/hotels"_s); // the chooser moves on by itself
        app.router().go(Location::parse(u"/app"_s));
        QCOMPARE(app.top()->objectName(), u"HomePage"_s);
        fixedHotel(app.container).choose(std::nullopt);
        QCoreApplication::sendPostedEvents();
        // No go() was called here: dropping the hotel is enough to move the user out of /app.
        QCOMPARE(app.at(), u"/hotels"_s);
        fixedAuth(app.container).become(AuthSignedOut { u"signedOut"_s, std::nullopt });
        QCoreApplication::sendPostedEvents();
        // Signing out moves the user on from the chooser, whereas on the splash above the address
        // stayed as it was.
        QCOMPARE(app.at(), u"/signin"_s);
    }

    // The same address is opened at two widths. At 1280 it is rewritten to the list with open=42
    // in the query; at 500 it stays and shows a page of its own.
    void aBookingOpensBesideTheListOnlyInADesktopWideWindow()
    {
        App wide;
        wide.signIn();
        wide.router().go(Location::parse(u"/app/bookings/42"_s));
        QCOMPARE(wide.at(), u"/app/bookings?open=42"_s);

        App narrow({}, 500);
        narrow.signIn();
        narrow.router().go(Location::parse(u"/app/bookings/42"_s));
        QCOMPARE(narrow.at(), u"/app/bookings/42"_s);
        QCOMPARE(narrow.top()->objectName(), u"BookingDetailPage"_s);
    }

    void switchingPagesInsideTheFrameDoesNotReplayItsFade()
    {
        App app;
        app.signIn();
        app.router().go(Location::parse(u"/app"_s));
        QVERIFY(app.stack().isMoving()); // the frame fades in once
        app.settle();
        // Kept to compare by address below: the same pointer means the frame was not built again.
        QWidget *frame = app.stack().top();
        app.router().go(Location::parse(u"/app/rooms"_s));
        QVERIFY(!app.stack().isMoving());
        // The change of page runs in the inner stack while the outer one rests.
        QVERIFY(app.inner()->isMoving());
        QCOMPARE(app.stack().top(), frame);
        QVERIFY(frame->isVisible());
        app.clock.advance(400ms);
        QCOMPARE(app.top()->objectName(), u"RoomBoardPage"_s);
    }

    void theInnerPagesAppearAtOnceWithMotionReducedButTheFrameStillFades()
    {
        App app;
        // Overrides the App constructor's choice before the first navigation, so the frame's fade
        // at the next step starts with reduced motion already on.
        app.root->context().setReduceMotion(true);
        app.signIn();
        app.router().go(Location::parse(u"/app"_s));
        QVERIFY(app.stack().isMoving());
        app.settle();
        app.router().go(Location::parse(u"/app/calendar"_s));
        // Checked without advancing the clock: the inner page has to be there at once.
        QVERIFY(!app.inner()->isMoving());
        QCOMPARE(app.top()->objectName(), u"CalendarPage"_s);
        QVERIFY(app.top()->isVisible());
    }

    void aThemeChangeBlendsTheColoursLinearlyOver450ms()
    {
        App app;
        const QColor dark = TolloraColors::dark().page, light = TolloraColors::light().page;
        app.container.notifier(themeModeProvider).set(ThemeMode::Light);
        QCoreApplication::sendPostedEvents();
        // Half of the 450 ms.
        app.clock.advance(225ms);
        const QColor halfway = app.root->context().ctx().colors.page;
        QVERIFY(between(halfway.red(), dark.red(), light.red()));
        QVERIFY(between(halfway.green(), dark.green(), light.green()));
        // Linear: the middle of the time is the middle of the colours, give or take a frame.
        QVERIFY(qAbs(halfway.red() - (dark.red() + light.red()) / 2) <= 10);
        // 225 and 250 make 475 ms, a little past the end, so the colour must now equal the light
        // one exactly.
        app.clock.advance(250ms);
        QCOMPARE(app.root->context().ctx().colors.page, light);
        QVERIFY(!app.root->context().ctx().colors.isDark);
    }

    void aLanguageChangeShowsNewWordsWithoutRebuildingThePage()
    {
        App app;
        app.signIn();
        app.router().replace(Location::parse(u"/app/team"_s));
        QWidget *page = app.top();
        QVERIFY(page);
        QCOMPARE(page->objectName(), u"TeamScreen"_s);
        // A witness planted in the page, which owns it. If the page were rebuilt, the line, its
        // text and its focus would be lost.
        auto *typed = new QLineEdit(page);
        typed->setText(u"Room 101"_s);
        typed->show();
        // Qt gives keyboard focus in the active window, and a window kept off the screen is not
        // activated by the window system.
        QApplication::setActiveWindow(app.root.get());
        typed->setFocus();
        QVERIFY(typed->hasFocus());
        auto *tabs = page->findChild<Segmented *>(u"team-tabs"_s);
        QVERIFY(tabs);
        // The start of the label is compared, so whatever follows the word does not matter.
        QVERIFY(tabs->labels().value(0).startsWith(u"Staff"_s));
        const QImage english = picture(page);

        app.container.notifier(localeProvider).set(Language::Bn);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(); // the page re-words once per turn
        // Page and tabs are compared by address: the same objects must carry the new words.
        QCOMPARE(app.top(), page);
        QCOMPARE(page->findChild<Segmented *>(u"team-tabs"_s), tabs);
        QVERIFY(tabs->labels().value(0).startsWith(u"স্টাফ"_s));
        QVERIFY(tabs->labels().value(1).startsWith(u"রোল"_s));
        QVERIFY(picture(page) != english);
        QCOMPARE(typed->text(), u"Room 101"_s);
        QVERIFY(typed->hasFocus());
    }

    // In both themes too: their labels take the program's colours, pictured for review.
    void qtsOwnFileAndPrintWindowsSpeakTheChosenLanguage()
    {
        App app({ { u"locale"_s, u"bn"_s } });
        // Switches the theme, lets the 450 ms blend finish and tells whether the application-wide
        // palette has followed, since Qt's own windows draw their text from it. The outcome is
        // returned because a QVERIFY in here would leave the lambda, not the test.
        const auto theme = [&app](ThemeMode mode) {
            app.container.notifier(themeModeProvider).set(mode);
            QCoreApplication::sendPostedEvents();
            app.clock.advance(500ms);
            return QApplication::palette().color(QPalette::WindowText) == app.root->context().ctx().colors.ink;
        };
        const QStringList bengaliSave { u"সংরক্ষণ"_s, u"বাতিল"_s };
        // The window title, then the accept and reject words, in the order printDialogWords
        // returns them.
        const QStringList bengaliPrint { u"প্রিন্ট"_s, u"প্রিন্ট করুন"_s, u"বাতিল"_s };
        QCOMPARE(saveDialogWords(app.root.get(), u"stock-save-dialog-bn"_s), bengaliSave);
        QCOMPARE(printDialogWords(app.root.get(), u"stock-print-dialog-bn"_s), bengaliPrint);
        QVERIFY(theme(ThemeMode::Light));
        QCOMPARE(saveDialogWords(app.root.get(), u"stock-save-dialog-bn-light"_s), bengaliSave);
        QCOMPARE(printDialogWords(app.root.get(), u"stock-print-dialog-bn-light"_s), bengaliPrint);

        // The language changes in the running app; the dialogs opened from here on must follow it
        // without a restart.
        app.container.notifier(localeProvider).set(Language::En);
        QCoreApplication::sendPostedEvents();
        const QStringList englishSave { u"Save"_s, u"Cancel"_s };
        const QStringList englishPrint { u"Print"_s, u"&Print"_s, u"Cancel"_s };
        // Qt's save button reads "&Save" from the second save dialog on: its Alt-key mark is left out.
        const auto plain = [](QStringList words) { return words.replaceInStrings(u"&"_s, QString()); };
        QCOMPARE(plain(saveDialogWords(app.root.get(), u"stock-save-dialog-en-light"_s)), englishSave);
        QCOMPARE(printDialogWords(app.root.get(), u"stock-print-dialog-en-light"_s), englishPrint);
        QVERIFY(theme(ThemeMode::Dark));
        QCOMPARE(plain(saveDialogWords(app.root.get(), u"stock-save-dialog-en"_s)), englishSave);
        QCOMPARE(printDialogWords(app.root.get(), u"stock-print-dialog-en"_s), englishPrint);
    }

    void shotsOfTheSplashAndTheFrame_data()
    {
        // Two rows cover both themes and both languages without picturing all four pairs.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<Language>("language");
        QTest::newRow("light en") << false << Language::En;
        QTest::newRow("dark bn") << true << Language::Bn;
    }
    void shotsOfTheSplashAndTheFrame()
    {
        QFETCH(bool, dark);
        QFETCH(Language, language);
        // Theme and language come from the store, so the app starts in them and no blend is under
        // way in the pictures.
        App app({ { u"theme"_s, dark ? u"dark"_s : u"light"_s },
            { u"locale"_s, language == Language::Bn ? u"bn"_s : u"en"_s } });
        const ShotSetup setup { .width = 1280, .height = 720, .dark = dark, .language = language };
        QVERIFY(!saveShot(picture(app.root.get()), shotName(u"app-splash"_s, setup)).isEmpty());
        app.signIn();
        app.router().replace(Location::parse(u"/app/bookings?open=42"_s));
        const QImage frame = picture(app.root.get());
        QVERIFY(!saveShot(frame, shotName(u"app-bookings"_s, setup)).isEmpty());
        // The window is 1280 by 720, so this point is ten pixels in from the right and bottom
        // edges, where the plain page colour must show.
        QCOMPARE(QColor(frame.pixel(1270, 710)), app.root->context().ctx().colors.page);
        app.router().replace(Location::parse(u"/app/setup"_s));
        QVERIFY(!saveShot(picture(app.root.get()), shotName(u"app-setup"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TolloraAppTest)
#include "tst_tollora_app.moc"
