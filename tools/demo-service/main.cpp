// demo-service [--port N] [--data DIR] [--hub-ping MS]: a local stand-in of the Tollora service on 127.0.0.1.
// Prints its base URL as the first line on standard output, then serves until it is stopped.

#include "demo_data.h"
#include "demo_service.h"
#include "stop_signals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A demo-data folder beside the program (a copied demo) wins over the one in the source tree.
QString defaultDataFolder()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/demo-data");
    return QFileInfo(beside).isDir() ? beside : QStringLiteral(TOLLORA_DEMO_DATA);
}

int fail(const QString &why)
{
    std::fprintf(stderr, "demo-service: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // A big hotel's first read makes and drops tens of megabytes of small records: the heap grows
    // in big steps and keeps what is freed, instead of asking the system again and again.
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("demo-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A local stand-in of the Tollora service."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1; 0 picks a free one."), QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption dataOption(
        QStringLiteral("data"), QStringLiteral("Folder of the demo data."), QStringLiteral("DIR"), defaultDataFolder());
    const QCommandLineOption pingOption(QStringLiteral("hub-ping"),
        QStringLiteral("How often the live hub pings each desk, in milliseconds."), QStringLiteral("MS"),
        QString::number(DemoService::hubPingInterval.count()));
    parser.addOptions({ portOption, dataOption, pingOption });
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535)
        return fail(QStringLiteral("--port takes a number from 0 to 65535"));

    bool pingOk = false;
    const qint64 pingMs = parser.value(pingOption).toLongLong(&pingOk);
    if (!pingOk || pingMs < 1)
        return fail(QStringLiteral("--hub-ping takes a number of milliseconds above 0"));

    std::optional<DemoService> service;
    try {
        service.emplace(DemoData::load(parser.value(dataOption)), std::chrono::milliseconds(pingMs));
    } catch (const DemoDataError &failure) {
        return fail(QString::fromUtf8(failure.what()));
    }
    if (!service->listen(quint16(port)))
        return fail(QStringLiteral("port %1 on 127.0.0.1 is taken").arg(port));

    std::printf("%s\n", qPrintable(service->baseUrl().toString()));
    std::fflush(stdout);

    StopSignals stop;
    QObject::connect(&stop, &StopSignals::stopAsked, &app, &QCoreApplication::quit);
    return app.exec();
}
