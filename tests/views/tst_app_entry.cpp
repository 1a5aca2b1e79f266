// The entry: a service address that may not be used (plain http to a host that is not this
// machine) is refused on screen before anything is sent.

#include "app/entry.h"
#include "app/start_refusal.h"
#include "app/tollora_app.h"
#include "core/config/app_config.h"
#include "core/net/token_store.h"
#include "fake_plugins.h"
#include "test_main.h"
#include "test_paths.h"

#include <QTcpServer>

using namespace Qt::StringLiterals;

class AppEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qunsetenv("TOLLORA_API_URL"); }

    void plainHttpToAnotherHostIsRefusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another host") << u"127.0.0.2"_s << true;
        QTest::newRow("this machine") << u"127.0.0.1"_s << false;
    }
    void plainHttpToAnotherHostIsRefusedBeforeAnyRequest()
    {
        QFETCH(QString, host);
        QFETCH(bool, refused);
        QTcpServer listener;
        if (!listener.listen(QHostAddress(host), 0))
            QSKIP("this machine cannot listen on that address");
        qputenv("TOLLORA_API_URL", u"http://%1:%2"_s.arg(host).arg(listener.serverPort()).toUtf8());
        // A stored session, which an accepted address restores at once.
        FakePlatform platform;
        platform.secureStorage->values.insert(QString::fromLatin1(TokenStore::refreshKey), u"refresh1"_s);

        AppEntry entry(TestPaths::assets(), platform.registry);
        auto *refusal = qobject_cast<StartRefusal *>(entry.view());
        QCOMPARE(refusal != nullptr, refused);
        QCOMPARE(qobject_cast<TolloraApp *>(entry.view()) != nullptr, !refused);
        if (refusal) {
            QCOMPARE(refusal->text(), AppConfig::problem());
            QVERIFY(refusal->text().contains(u"must use https"_s));
        }
        entry.view()->setAttribute(Qt::WA_DontShowOnScreen);
        entry.view()->resize(1280, 720);
        entry.view()->show();
        if (refusal) {
            // Every line of the reason is given its room.
            auto *reason = refusal->findChild<QWidget *>(u"start-refusal"_s);
            QVERIFY(reason->hasHeightForWidth());
            QTRY_VERIFY(reason->height() >= reason->heightForWidth(reason->width()));
        }
        QCOMPARE(QTest::qWaitFor([&] { return listener.hasPendingConnections(); }, 300), !refused);
    }
};

TOLLORA_TEST_MAIN(AppEntryTest)
#include "tst_app_entry.moc"
