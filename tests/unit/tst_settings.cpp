/*
 * Checks the language and theme settings and the stores that keep them. The controller cases
 * override sharedPrefsProvider with a MemoryPrefs, then read or set through the container; the
 * shared pointer they keep lets them look at what was stored under "locale" and "theme". One case
 * leaves the override out to see the failure. The last two use SettingsFilePrefs directly, once on
 * a temporary file and once on a path that cannot be written.
 */
#include "core/settings/locale_controller.h"
#include "core/settings/settings_file_prefs.h"
#include "core/settings/theme_mode_controller.h"
#include "core/state/provider_container.h"
#include "memory_prefs.h"
#include "test_main.h"
#include "test_languages.h"

#include <QTemporaryDir>

#include <stdexcept>

// Makes the enum known to Qt's meta-type system, through which the "mode" column is stored and
// fetched.
Q_DECLARE_METATYPE(ThemeMode)

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyStoreGivesEnglishAndDark()
    {
        ProviderContainer container({ sharedPrefsProvider.overrideWithValue(std::make_shared<MemoryPrefs>()) });
        QCOMPARE(container.read(localeProvider), Language::En);
        QCOMPARE(container.read(themeModeProvider), ThemeMode::Dark);
    }

    void storedTextsAreRead_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<Language>("language");
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("bn, light") << QStringLiteral("bn") << QStringLiteral("light") << Language::Bn
                                   << ThemeMode::Light;
        QTest::newRow("en, dark") << QStringLiteral("en") << QStringLiteral("dark") << Language::En << ThemeMode::Dark;
        // Codes match by exact case, so "BN" and "Light" count as unknown and fall back to English
        // and dark, just like "fr" and "system" below.
        QTest::newRow("other case") << QStringLiteral("BN") << QStringLiteral("Light") << Language::En
                                    << ThemeMode::Dark;
        QTest::newRow("other texts") << QStringLiteral("fr") << QStringLiteral("system") << Language::En
                                     << ThemeMode::Dark;
        QTest::newRow("empty texts") << QString() << QString() << Language::En << ThemeMode::Dark;
    }
    void storedTextsAreRead()
    {
        QFETCH(QString, locale);
        QFETCH(QString, theme);
        QFETCH(Language, language);
        QFETCH(ThemeMode, mode);
        // The store is filled before the container is built, so the first read of each provider
        // already finds the texts.
        auto prefs = std::make_shared<MemoryPrefs>(
            QHash<QString, QString> { { QStringLiteral("locale"), locale }, { QStringLiteral("theme"), theme } });
        ProviderContainer container({ sharedPrefsProvider.overrideWithValue(prefs) });
        QCOMPARE(container.read(localeProvider), language);
        QCOMPARE(container.read(themeModeProvider), mode);
    }

    void setSwitchesAtOnceAndStoresTheCode()
    {
        auto prefs = std::make_shared<MemoryPrefs>();
        ProviderContainer container({ sharedPrefsProvider.overrideWithValue(prefs) });
        QObject view;
        QList<Language> heard;
        // Only changes are heard: the list holds a single entry after the first set(), so
        // listening does not report the current value.
        container.listen(localeProvider, &view, [&](const Language &, const Language &now) { heard << now; });

        container.notifier(localeProvider).set(Language::Bn);
        // No event loop runs between set() and this check, so listeners must be called before
        // set() returns.
        QCOMPARE(heard, QList<Language> { Language::Bn });
        QCOMPARE(prefs->getString(QStringLiteral("locale")), QStringLiteral("bn"));
        container.notifier(localeProvider).set(Language::En);
        // English is the default, yet choosing it writes "en" and does not remove the key.
        QCOMPARE(prefs->getString(QStringLiteral("locale")), QStringLiteral("en"));

        container.notifier(themeModeProvider).set(ThemeMode::Light);
        QCOMPARE(container.read(themeModeProvider), ThemeMode::Light);
        QCOMPARE(prefs->getString(QStringLiteral("theme")), QStringLiteral("light"));
        container.notifier(themeModeProvider).set(ThemeMode::Dark);
        QCOMPARE(prefs->getString(QStringLiteral("theme")), QStringLiteral("dark"));
    }

    void failedWriteGoesUnnoticed()
    {
        auto prefs = std::make_shared<MemoryPrefs>();
        prefs->refuseWrites = true;
        ProviderContainer container({ sharedPrefsProvider.overrideWithValue(prefs) });
        container.notifier(themeModeProvider).set(ThemeMode::Light);
        QCOMPARE(container.read(themeModeProvider), ThemeMode::Light);
        // The refused write is still counted. One attempt means there was no retry, and the new
        // mode stays in use although it was not stored.
        QCOMPARE(prefs->writes, 1);
    }

    void containerWithoutTheStoreFailsWithOverrideInMain()
    {
        ProviderContainer container;
        // The second attempt reaches the store only through localeProvider, so the exception has
        // to pass through a dependent provider with its type and message unchanged.
        for (const auto &attempt : std::vector<std::function<void()>> {
                 [&] { container.read(sharedPrefsProvider); }, [&] { container.read(localeProvider); } }) {
            try {
                attempt();
                QFAIL("the store was not supplied, yet it was read");
            } catch (const std::logic_error &failure) {
                QCOMPARE(QString::fromUtf8(failure.what()), QStringLiteral("override in main"));
            }
        }
    }

    void fileStoreKeepsTextsAndFlagsAcrossRuns()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("preferences.ini"));
        {
            // The inner block ends this store before the next one opens the same path, so the
            // values below must come from the file and not from memory.
            SettingsFilePrefs prefs(path);
            QVERIFY(prefs.setString(QStringLiteral("locale"), QStringLiteral("bn")));
            QVERIFY(prefs.setBool(QStringLiteral("board.tiles"), true));
            // The comma must survive: the text has to come back as one string, not split into a
            // list.
            QVERIFY(prefs.setString(QStringLiteral("note"), QStringLiteral("a, b")));
        }
        SettingsFilePrefs prefs(path);
        QCOMPARE(prefs.getString(QStringLiteral("locale")), QStringLiteral("bn"));
        QCOMPARE(prefs.getBool(QStringLiteral("board.tiles")), true);
        QCOMPARE(prefs.getString(QStringLiteral("note")), QStringLiteral("a, b"));
        // A key that holds another kind of value reads as unset; the text "bn" is not converted to
        // a flag.
        QCOMPARE(prefs.getBool(QStringLiteral("locale")), std::nullopt);
        QCOMPARE(prefs.getString(QStringLiteral("missing")), std::nullopt);
    }

    void fileStoreReportsAWriteItCouldNotKeep()
    {
        // The kernel provides /proc on Linux and no folder can be created there, even by root, so
        // the write has to fail.
        SettingsFilePrefs prefs(QStringLiteral("/proc/tollora-no-such-place/preferences.ini"));
        // The failure is told by the return value, not by an exception.
        QVERIFY(!prefs.setString(QStringLiteral("theme"), QStringLiteral("light")));
        QCOMPARE(prefs.getString(QStringLiteral("theme")), QStringLiteral("light")); // holds for this run
    }
};

TOLLORA_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
