// The program against the demo service, in a real window under an X server: the splash, the
// sign-in screen, then test sign-in as each demo user leads to that user's first screen.

#include "app/engine.h"
#include "app/tollora_app.h"
#include "core/net/token_store.h"
#include "core/routing/page_stack.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/settings/settings_file_prefs.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/pill.h"
#include "core/widgets/pressable.h"
#include "demo_process.h"
#include "fake_plugins.h"
#include "features/hotels/choose_hotel_screen.h"
#include "features/shell/app_shell.h"
#include "features/shell/bottom_bar.h"
#include "features/shell/rail.h"
#include "features/shell/sidebar.h"
#include "features/not_added/not_added_screen.h"
#include "features/signin/sign_in_screen.h"
#include "features/splash/splash_screen.h"
#include "shoot.h"
#include "test_main.h"
#include "test_paths.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The splash runs for real (4400 ms) and the machine may be slow: generous waits.
constexpr int splashWaitMs = 20000;
constexpr int answerWaitMs = 10000;
// Entry animations and the X server's repaint finish before a picture is taken.
constexpr int settleMs = 1200;
const QString testSignIn = u"Test sign-in"_s;

// The program as the runner starts it: the engine, the secure storage and URL launcher fakes
// registered after it (as the runner registers its plug-ins), and the view in a real window.
struct DeskWindow {
    DeskWindow()
        : engine(TestPaths::assets(), {})
        , secureStorage(provide<FakeSecureStorage>())
        , urlLauncher(provide<FakeUrlLauncher>())
    {
        window.setWindowTitle(QStringLiteral("Tollora"));
        window.resize(1280, 720);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(engine.view());
        engine.setNextFrameCallback([this] {
            framed = true;
            window.show();
        });
        engine.forceRedraw();
    }

    template <typename Fake> Fake *provide()
    {
        auto *fake = new Fake;
        engine.platform().provide(QString::fromLatin1(Fake::pluginName), std::unique_ptr<PlatformPlugin>(fake));
        return fake;
    }

    TolloraApp *app() const { return qobject_cast<TolloraApp *>(engine.view()); }
    QString path() const { return app()->routerView().router().location().path(); }
    QWidget *top() const { return app()->routerView().stack().top(); }
    QString storedRefresh() const { return secureStorage->values.value(QString::fromLatin1(TokenStore::refreshKey)); }

    // The window as the X server shows it, written under <build>/shots/.
    bool shot(const QString &name) const
    {
        QTest::qWait(settleMs);
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        return !saveShot(shown, u"demo-run-"_s + name).isEmpty();
    }

    Engine engine;
    FakeSecureStorage *secureStorage; // owned by the engine's registry
    FakeUrlLauncher *urlLauncher;
    // Ended before the engine; it takes the application's view with it.
    QWidget window;
    bool framed = false;
};

// The visible painted button that screen readers hear as `name`, inside `root`.
PaintedControl *buttonNamed(const QWidget *root, const QString &name)
{
    for (PaintedControl *control : root->findChildren<PaintedControl *>()) {
        if (control->isVisible() && control->accessibleRole() == QAccessible::Button
            && control->accessibleName() == name)
            return control;
    }
    return nullptr;
}

bool isShown(const QWidget *root, const QString &objectName)
{
    const auto *found = root->findChild<QWidget *>(objectName);
    return found && found->isVisible();
}

// The first interface under `root` that screen readers hear as `name` in `role`, depth first.
QAccessibleInterface *heard(QAccessibleInterface *root, const QString &name, QAccessible::Role role)
{
    if (!root || root->state().invisible)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = heard(root->child(i), name, role))
            return found;
    }
    return nullptr;
}

// The page shown inside the shell's frame.
QWidget *innerPage(const QWidget *shell)
{
    const auto *pages = shell->findChild<PageStack *>();
    return pages ? pages->top() : nullptr;
}

// Nothing a previous case (or run) left in the preferences reaches this one.
void forgetPreferences()
{
    QSettings stored(SettingsFilePrefs::defaultPath(), QSettings::IniFormat);
    stored.clear();
    stored.sync();
}

// The splash, the sign-in screen, then test sign-in as `email`; pictures named after `row`.
void signInByTest(DeskWindow &desk, const QString &email, const QString &row)
{
    QTRY_VERIFY(desk.framed);
    QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
    QVERIFY(desk.app());

    // 1. The splash, then the sign-in screen once its run has ended.
    QCOMPARE(desk.path(), u"/"_s);
    QVERIFY(qobject_cast<SplashScreen *>(desk.top()));
    QVERIFY(desk.shot(row + u"-splash"_s));
    QTRY_COMPARE_WITH_TIMEOUT(desk.path(), u"/signin"_s, splashWaitMs);
    QTRY_VERIFY(qobject_cast<SignInScreen *>(desk.top()));
    // The restore looked in this case's own keychain, which holds nothing.
    QVERIFY(desk.secureStorage->calls.contains(u"read "_s + QString::fromLatin1(TokenStore::refreshKey)));
    QVERIFY(desk.storedRefresh().isEmpty());

    // 2. Test sign-in, offered once the service's options say so.
    PaintedControl *devButton = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((devButton = buttonNamed(desk.top(), testSignIn)), answerWaitMs);
    QVERIFY(desk.shot(row + u"-signin"_s));
    QTest::mouseClick(devButton, Qt::LeftButton);

    QLineEdit *emailField = nullptr;
    QTRY_VERIFY((emailField = desk.window.findChild<QLineEdit *>(u"dev-email"_s)) && emailField->isVisible());
    emailField->clear();
    QTest::keyClicks(emailField, email);
    QCOMPARE(emailField->text(), email);
    const auto *sheet = desk.window.findChild<QWidget *>(u"dev-sign-in"_s);
    QVERIFY(sheet);
    PaintedControl *confirm = nullptr;
    QTRY_VERIFY((confirm = buttonNamed(sheet, testSignIn)));
    QVERIFY(desk.shot(row + u"-sheet"_s));
    QTest::mouseClick(confirm, Qt::LeftButton);
}

} // namespace

class DemoRunTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (run under xvfb-run)");
    }

    void init() { forgetPreferences(); }
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void testSignInLeadsToTheUsersFirstScreen_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<QStringList>("hotelCards");
        QTest::addColumn<bool>("adminTag");
        const QStringList sampleHotels { u"hotel-ashoka-bolpur"_s, u"hotel-sagarika-digha"_s };
        QTest::newRow("owner") << u"ananya.sen@sagarika.in"_s << u"/hotels"_s << sampleHotels << false;
        QTest::newRow("no-hotel") << u"mitali.ghosh@example.com"_s << u"/not-added"_s << QStringList() << false;
        QTest::newRow("platform-admin") << u"platform.owner@tollora.example"_s << u"/hotels"_s
                                        << sampleHotels + QStringList { u"hotel-mandarmani-grand"_s, u"hotel-kopai-cottages"_s }
                                        << true;
    }

    void testSignInLeadsToTheUsersFirstScreen()
    {
        QFETCH(QString, email);
        QFETCH(QString, landing);
        QFETCH(QStringList, hotelCards);
        QFETCH(bool, adminTag);
        const QString row = QString::fromLatin1(QTest::currentDataTag());

        DemoProcess demo({ u"--data"_s, TestPaths::demoData() });
        QVERIFY2(!demo.baseUrl.isEmpty(), demo.process.readAllStandardError().constData());
        // Read when the session's client is first made, after the engine has started.
        qputenv("TOLLORA_API_URL", demo.baseUrl.toString().toUtf8());

        DeskWindow desk;
        signInByTest(desk, email, row);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(desk.path(), landing, answerWaitMs);
        QVERIFY(!desk.storedRefresh().isEmpty());
        QWidget *screen = desk.top();
        if (landing == u"/hotels"_s)
            QTRY_VERIFY(qobject_cast<ChooseHotelScreen *>(screen = desk.top()));
        else
            QTRY_VERIFY(dynamic_cast<NotAddedScreen *>(screen = desk.top())); // it has no Q_OBJECT
        for (const QString &card : hotelCards)
            QTRY_VERIFY2(isShown(screen, card), qPrintable(card));
        const auto *tag = screen->findChild<Pill *>(u"admin-tag"_s);
        QCOMPARE(tag != nullptr, adminTag);
        if (adminTag) {
            QTRY_VERIFY(tag->isVisible());
            QCOMPARE(tag->text(), u"Tollora admin"_s);
        }
        QVERIFY(desk.shot(row + u"-landed"_s));
        QVERIFY(desk.urlLauncher->opened.isEmpty());

        QVERIFY(demo.stop());
    }
    // The owner opens a sample hotel: the desktop sidebar lists both groups, every destination
    // opens its page, and narrower windows get the rail and then the bottom bar.
    void theOwnersHotelOpensInTheShell()
    {
        DemoProcess demo({ u"--data"_s, TestPaths::demoData() });
        QVERIFY2(!demo.baseUrl.isEmpty(), demo.process.readAllStandardError().constData());
        qputenv("TOLLORA_API_URL", demo.baseUrl.toString().toUtf8());

        DeskWindow desk;
        signInByTest(desk, u"ananya.sen@sagarika.in"_s, u"shell"_s);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(desk.path(), u"/hotels"_s, answerWaitMs);
        QWidget *card = nullptr;
        QTRY_VERIFY((card = desk.top()->findChild<QWidget *>(u"hotel-sagarika-digha"_s)) && card->isVisible());
        QTest::mouseClick(card->findChild<Pressable *>(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(desk.path(), u"/app"_s, answerWaitMs);

        AppShell *shell = nullptr;
        QTRY_VERIFY((shell = desk.app()->findChild<AppShell *>()) && shell->sidebar()->isVisible());
        QVERIFY(!shell->rail()->isVisible());
        QVERIFY(!shell->bottomBar()->isVisible());
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&desk.window);
        for (const QString &group : { u"Daily work"_s, u"Your hotel"_s })
            QTRY_VERIFY2(heard(window, group, QAccessible::Heading), qPrintable(group));
        QVERIFY(desk.shot(u"shell-desktop"_s));

        // The owner may give the police register: the reports open on it.
        const QList<std::pair<QString, QString>> destinations { { u"Room board"_s, u"/app/rooms"_s },
            { u"Calendar"_s, u"/app/calendar"_s }, { u"Bookings"_s, u"/app/bookings"_s },
            { u"Bills & dues"_s, u"/app/bills"_s }, { u"Accounts"_s, u"/app/accounts"_s },
            { u"Reports"_s, u"/app/reports/police"_s }, { u"Hotel setup"_s, u"/app/setup"_s },
            { u"Staff & access"_s, u"/app/team"_s }, { u"History"_s, u"/app/activity"_s },
            { u"Settings"_s, u"/app/settings"_s }, { u"Home"_s, u"/app"_s } };
        for (const auto &[label, route] : destinations) {
            // The items are built again when the setup coach comes or goes: each is found afresh.
            QAccessibleInterface *item = nullptr;
            QTRY_VERIFY2((item = heard(window, label, QAccessible::Button)), qPrintable(label));
            QVERIFY(item->actionInterface());
            item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(desk.path(), route);
            QTRY_VERIFY2(innerPage(shell) && innerPage(shell)->isVisible(), qPrintable(route));
        }

        desk.window.resize(800, 720);
        QTRY_VERIFY(shell->rail()->isVisible());
        QVERIFY(!shell->sidebar()->isVisible());
        QVERIFY(!shell->bottomBar()->isVisible());
        QVERIFY(desk.shot(u"shell-tablet"_s));
        desk.window.resize(390, 720);
        QTRY_VERIFY(shell->bottomBar()->isVisible());
        QVERIFY(!shell->rail()->isVisible());
        QVERIFY(!shell->sidebar()->isVisible());
        QVERIFY(desk.shot(u"shell-phone"_s));

        QVERIFY(demo.stop());
    }
};

TOLLORA_TEST_MAIN(DemoRunTest)
#include "tst_demo_run.moc"
