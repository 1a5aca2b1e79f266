// The desktop URL launcher against stand-in xdg tools: a scheme with a handler opens, one without
// is refused, and a caller that lets the task go keeps the program running either way.

#include "core/platform/url_launcher.h"
#include "test_main.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

extern "C" void tollora_register_url_launcher(PluginRegistrar *registrar);

namespace {

class KeepOne final : public PluginRegistrar {
public:
    QString pluginName() const override { return QStringLiteral("url_launcher"); }
    void provide(PlatformPlugin *given) override { plugin.reset(given); }
    std::unique_ptr<PlatformPlugin> plugin;
};

void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QCoro::Task<> keepOutcome(QCoro::Task<bool> task, std::optional<bool> *into) { *into = co_await task; }

std::optional<bool> outcomeOf(QCoro::Task<bool> task)
{
    std::optional<bool> result;
    keepOutcome(std::move(task), &result);
    QTest::qWaitFor([&result] { return result.has_value(); }, 10000);
    return result;
}

} // namespace

class UrlLauncherTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(tools.isValid());
        // https has a handler, every other scheme none; the opener writes down what it is given.
        writeScript(tools.filePath(QStringLiteral("xdg-mime")),
                    "[ \"$3\" = x-scheme-handler/https ] && echo browser.desktop\nexit 0\n");
        writeScript(tools.filePath(QStringLiteral("xdg-open")), "echo \"$1\" >> \"" + opened().toUtf8() + "\"\n");
        qputenv("PATH", tools.path().toUtf8() + ':' + qgetenv("PATH"));
        tollora_register_url_launcher(&registrar);
        launcher = dynamic_cast<UrlLauncher *>(registrar.plugin.get());
        QVERIFY(launcher);
    }

    void schemeWithAHandlerCanOpen() { QCOMPARE(outcomeOf(launcher->canOpen(QStringLiteral("https"))), true); }

    void schemeWithoutAHandlerCannot()
    {
        QCOMPARE(outcomeOf(launcher->canOpen(QStringLiteral("whatsapp"))), false);
        QCOMPARE(outcomeOf(launcher->canOpen(QStringLiteral("no scheme"))), false);
    }

    void webLinkOpens()
    {
        const QUrl url(QStringLiteral("https://example.invalid/help/"));
        QCOMPARE(outcomeOf(launcher->open(url)), true);
        QTRY_VERIFY(openedLinks().contains(url.toString()));
    }

    void whatsAppLinkWithoutAHandlerIsRefused()
    {
        QCOMPARE(outcomeOf(launcher->open(QUrl(QStringLiteral("whatsapp://send?phone=919812345678")))), false);
        QVERIFY(!openedLinks().contains(QStringLiteral("whatsapp")));
    }

    void droppedTasksKeepTheProgramRunning()
    {
        // As the footer links and the help menu do: the task is let go at once.
        const QUrl url(QStringLiteral("https://example.invalid/terms"));
        launcher->open(url);
        launcher->open(QUrl(QStringLiteral("whatsapp://send?text=hi")));
        launcher->canOpen(QStringLiteral("https"));
        QTRY_VERIFY(openedLinks().contains(url.toString()));
        // A few turns more for whatever the processes still deliver.
        QTest::qWait(50);
        QCOMPARE(outcomeOf(launcher->canOpen(QStringLiteral("https"))), true);
    }

    void missingToolsMeanNoHandler()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray("/nonexistent"));
        const std::optional<bool> can = outcomeOf(launcher->canOpen(QStringLiteral("https")));
        qputenv("PATH", path);
        QCOMPARE(can, false);
    }

private:
    QString opened() const { return tools.filePath(QStringLiteral("opened.txt")); }
    QString openedLinks() const
    {
        QFile file(opened());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir tools;
    KeepOne registrar;
    UrlLauncher *launcher = nullptr;
};

TOLLORA_TEST_MAIN(UrlLauncherTest)
#include "tst_url_launcher.moc"
