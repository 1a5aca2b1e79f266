/*
 * Checks the parts that bring the application up, without opening a window: the plug-in registry,
 * the program's arguments, the frame callback and the application library. Plug-ins are asked for
 * by name through a callback and then looked up by interface in the same registry. Arguments go
 * from argv into an EngineProject, through its native form, and come out again at the engine. The
 * cases share no state.
 */
#include "app/engine.h"
#include "arguments.h"
#include "engine_library.h"
#include "engine_project.h"
#include "plugin_registrant.h"
#include "test_main.h"
#include "test_paths.h"

class EngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pluginsRegisterInTheirFixedOrder()
    {
        PlatformRegistry registry;
        // Keeps each registrar alive until the test ends, since the callback hands out a bare
        // pointer.
        std::vector<std::unique_ptr<PluginRegistrar>> registrars;
        QStringList asked;
        registerNativePlugins([&](const char *name) {
            asked << QString::fromLatin1(name);
            registrars.push_back(registry.registrarFor(QString::fromLatin1(name)));
            return registrars.back().get();
        });
        // The order counts as well as the names. A plug-in added or moved changes this list and
        // pluginNames() together.
        QCOMPARE(asked, (QStringList{QStringLiteral("file_selector"), QStringLiteral("secure_storage"),
                                     QStringLiteral("thermal_printer"), QStringLiteral("printing"),
                                     QStringLiteral("share"), QStringLiteral("url_launcher")}));
        QCOMPARE(asked, PlatformRegistry::pluginNames());
        // Being asked for is not enough: a lookup that finds something shows that the plug-in also
        // provided its implementation.
        QVERIFY(registry.get<FileSelector>());
        QVERIFY(registry.get<SecureStorage>());
        QVERIFY(registry.get<ThermalPrinter>());
        QVERIFY(registry.get<Printing>());
        QVERIFY(registry.get<Share>());
        QVERIFY(registry.get<UrlLauncher>());
    }

    void unknownPluginNameGetsNoRegistrar()
    {
        PlatformRegistry registry;
        QVERIFY(!registry.registrarFor(QStringLiteral("camera")));
    }

    void bengaliArgumentReachesTheEntryIntact()
    {
        // Bengali letters, a space and backslashes in one argument, handed over as UTF-8 bytes.
        QByteArray path = QStringLiteral("D:\\হোটেল\\বিল ১২.pdf").toUtf8();
        QByteArray program("tollora"), flag("--verbose");
        char *argv[] = {program.data(), path.data(), flag.data()};

        EngineProject project = EngineProject::fromDataDirectory(QStringLiteral("data"));
        // The program's own name is left out: three entries in argv give two arguments.
        project.entryArguments = readArguments(3, argv);
        const NativeEngineProject native(project);
        const auto engine = Engine::fromProject(*native.get());
        QVERIFY(engine);
        QCOMPARE(engine->arguments(), (QStringList{QString::fromUtf8(path), QStringLiteral("--verbose")}));
    }

    void undecodableArgumentBecomesEmpty()
    {
        // The bytes ff and fe never occur in UTF-8. The argument keeps its place as an empty
        // string, so those after it would not shift.
        QByteArray program("tollora"), broken("\xff\xfe bad");
        char *argv[] = {program.data(), broken.data()};
        QCOMPARE(readArguments(2, argv), (std::vector<std::string>{std::string()}));
        QCOMPARE(readArguments(1, argv), std::vector<std::string>{});
    }

    void nextFrameCallbackRunsOnceAfterARedraw()
    {
        Engine engine(TestPaths::assets(), {});
        int frames = 0;
        // Two redraws are asked for before the event loop runs, yet the count ends at 1. The third
        // finds no callback left, and the 20 ms give a late frame time to show itself.
        engine.setNextFrameCallback([&] { ++frames; });
        engine.forceRedraw();
        engine.forceRedraw();
        QTRY_COMPARE(frames, 1);
        engine.forceRedraw();
        QTest::qWait(20);
        QCOMPARE(frames, 1);
    }

    void applicationLibraryOffersTheWholeInterface()
    {
        EngineLibrary library;
        QString error;
        QVERIFY2(library.load(TestPaths::binDir() + QStringLiteral("/data/app.so"), &error), qPrintable(error));

        // A second object, so the library loaded above has no part in this failure.
        EngineLibrary missing;
        QVERIFY(!missing.load(TestPaths::binDir() + QStringLiteral("/nowhere/app.so"), &error));
        QVERIFY(!error.isEmpty());
    }
};

TOLLORA_TEST_MAIN(EngineTest)
#include "tst_engine.moc"
