#pragma once
// The demo-service program, started on a free port for one test and stopped with it.

#include "test_paths.h"

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QUrl>

class DemoProcess {
public:
    static constexpr int waitMs = 10000;

    explicit DemoProcess(const QStringList &arguments = {})
    {
        process.start(TestPaths::demoService(), QStringList { QStringLiteral("--port"), QStringLiteral("0") } + arguments);
        const auto lineOrEnd = [this] { return process.canReadLine() || process.state() == QProcess::NotRunning; };
        if (QTest::qWaitFor(lineOrEnd, waitMs) && process.canReadLine())
            baseUrl = QUrl(QString::fromUtf8(process.readLine().trimmed()));
    }
    ~DemoProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    DemoProcess(const DemoProcess &) = delete;
    DemoProcess &operator=(const DemoProcess &) = delete;

    QUrl url(const QString &path) const { return baseUrl.resolved(QUrl(path)); }

    // Stops it as a user would (SIGTERM); whether it ended cleanly.
    bool stop()
    {
        process.terminate();
        return process.waitForFinished(waitMs) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QProcess process;
    QUrl baseUrl; // empty until the first line came
};
