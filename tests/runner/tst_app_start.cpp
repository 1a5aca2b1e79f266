// The application as the runner starts it, in a real window under an X server: the first screen
// is the splash at "/".

#include "app/engine.h"
#include "app/tollora_app.h"
#include "core/routing/page_stack.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "features/splash/splash_screen.h"
#include "shoot.h"
#include "test_main.h"
#include "test_paths.h"

#include <QScreen>
#include <QVBoxLayout>

// Starts the engine on the test assets and watches the window from the first frame until shortly
// after the session check, with the X server's own picture as the last step.
class AppStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (run under xvfb-run)");
    }

    void theProgramStartsOnTheSplash()
    {
        Engine engine(TestPaths::assets(), {});
        // Declared after the engine, so it is destroyed first. addWidget() below makes the
        // engine's view a child of this window, and the view goes with it while the engine still
        // exists.
        QWidget window;
        window.setWindowTitle(QStringLiteral("Tollora"));
        window.resize(1280, 720);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(engine.view());
        bool framed = false;
        // The window is shown from inside the callback, so it first appears when the engine has a
        // frame for it.
        engine.setNextFrameCallback([&] {
            framed = true;
            window.show();
        });
        // Asked for after the callback is set, since the callback waits for a frame to follow.
        engine.forceRedraw();
        QTRY_VERIFY(framed);
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *app = qobject_cast<TolloraApp *>(engine.view());
        QVERIFY(app);
        QCOMPARE(app->windowTitle(), QStringLiteral("Tollora"));
        QCOMPARE(app->routerView().router().location().path(), QStringLiteral("/"));
        auto *splash = qobject_cast<SplashScreen *>(app->routerView().stack().top());
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        // The layout has no margins, so the splash must fill the whole client area.
        QCOMPARE(splash->size(), QSize(1280, 720));

        // The session is known soon (nothing stored on this desk); the splash still stays.
        QTest::qWait(200);
        QCOMPARE(app->routerView().router().location().path(), QStringLiteral("/"));
        // Taken from the X server by window id, so it holds what is really on the screen.
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        QVERIFY(!saveShot(shown, QStringLiteral("app-start-xvfb")).isEmpty());
    }
};

TOLLORA_TEST_MAIN(AppStartTest)
#include "tst_app_start.moc"
