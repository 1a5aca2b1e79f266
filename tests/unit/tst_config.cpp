#include "core/config/app_config.h"
#include "test_main.h"

class ConfigTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void addressIsAcceptedOrRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << QStringLiteral("https://api.tollora.in") << true;
        QTest::newRow("https with port and slash") << QStringLiteral("https://api.tollora.in:8443/") << true;
        QTest::newRow("http on 127.0.0.1") << QStringLiteral("http://127.0.0.1:5080") << true;
        QTest::newRow("http on ::1") << QStringLiteral("http://[::1]:5080") << true;
        QTest::newRow("http on localhost") << QStringLiteral("http://localhost:5080") << true;
        QTest::newRow("http elsewhere") << QStringLiteral("http://api.tollora.in") << false;
        QTest::newRow("http on another loopback-looking host")
            << QStringLiteral("http://localhost.example.com") << false;
        QTest::newRow("http on the LAN") << QStringLiteral("http://192.168.1.5:5080") << false;
        QTest::newRow("other scheme") << QStringLiteral("ftp://api.tollora.in") << false;
        QTest::newRow("no host") << QStringLiteral("https://") << false;
        QTest::newRow("not an address") << QStringLiteral("api.tollora.in") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("with a path") << QStringLiteral("https://api.tollora.in/v1") << false;
        QTest::newRow("with a query") << QStringLiteral("https://api.tollora.in/?x=1") << false;
    }
    void addressIsAcceptedOrRefused()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(AppConfig::problemOf(address).isEmpty(), accepted);
    }

    void refusalNamesTheRuleWithoutWhatFollowsTheHost()
    {
        const QString text = AppConfig::problemOf(QStringLiteral("http://user:secret@api.tollora.in/?token=abc"));
        QVERIFY(text.contains(QLatin1String("https")));
        QVERIFY(!text.contains(QLatin1String("secret")));
        QVERIFY(!text.contains(QLatin1String("abc")));
    }

    void buildAddressIsUsedUnlessTheEnvironmentGivesOne()
    {
        QCOMPARE(AppConfig::apiUrl(), QUrl(QStringLiteral("https://api.tollora.in")));
        QVERIFY(AppConfig::problem().isEmpty());
        qputenv("TOLLORA_API_URL", "http://127.0.0.1:5080/");
        QCOMPARE(AppConfig::apiUrl(), QUrl(QStringLiteral("http://127.0.0.1:5080")));
        QVERIFY(AppConfig::problem().isEmpty());
        qputenv("TOLLORA_API_URL", "http://api.example.com");
        QVERIFY(!AppConfig::problem().isEmpty());
    }

    void siteResolvesAPathAgainstTheSameAddress()
    {
        qputenv("TOLLORA_API_URL", "http://127.0.0.1:5080");
        QCOMPARE(AppConfig::site(QStringLiteral("/bn/help/rooms.html")),
            QUrl(QStringLiteral("http://127.0.0.1:5080/bn/help/rooms.html")));
        QCOMPARE(
            AppConfig::site(QStringLiteral("terms.html")), QUrl(QStringLiteral("http://127.0.0.1:5080/terms.html")));
    }

    void buildValuesAreThoseOfTheBuild()
    {
        QCOMPARE(AppConfig::supportWhatsApp().size(), 10);
        QVERIFY(!AppConfig::desktopClientId().isEmpty());
    }
};

TOLLORA_TEST_MAIN(ConfigTest)
#include "tst_config.moc"
