// Roll printing through a real CUPS scheduler: a private cupsd of the test's own (its own
// configuration, spool and logs in a temporary folder, listening on a free loopback port),
// reached through CUPS_SERVER, so the machine's own print system is never asked or changed.

#include "core/platform/platform_registry.h"
#include "core/print/roll_printer.h"
#include "core/print/thermal.h"
#include "task_outcome.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

extern "C" void tollora_register_thermal_printer(PluginRegistrar *registrar);

namespace {

// gziptoany passes a job through unchanged; a queue without a PPD would run no filter at all,
// and cupsd writes a file: device only from the end of a filter chain.
const QString passThroughPpd = uR"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ROLL.PPD"
*Manufacturer: "Test"
*Product: "(Roll)"
*ModelName: "Roll"
*ShortNickName: "Roll"
*NickName: "Roll"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/vnd.cups-raw 0 gziptoany"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: Roll
*PageSize Roll/Roll: ""
*CloseUI: *PageSize
*DefaultImageableArea: Roll
*ImageableArea Roll/Roll: "0 0 226 842"
*DefaultPaperDimension: Roll
*PaperDimension Roll/Roll: "226 842"
)ppd"_s;

const QString passThroughFilter = u"/usr/lib/cups/filter/gziptoany"_s;

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

class CupsRollTest : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QProcess cupsd;
    PlatformRegistry registry;
    ThermalPrinter *system = nullptr;

    QString at(const QString &name) const { return root.filePath(name); }
    QString rollOutput() const { return at(u"roll.out"_s); }

    QString printersConf() const
    {
        return u"<Printer roll>\nInfo Counter roll\nDeviceURI file://"_s + rollOutput()
               + u"\nState Idle\nAccepting Yes\nShared No\n</Printer>\n"
                 u"<Printer shut>\nDeviceURI file://"_s
               + at(u"shut.out"_s) + u"\nState Stopped\nAccepting No\nShared No\n</Printer>\n"_s;
    }

    bool writeConfiguration(quint16 port)
    {
        for (const QString &folder : { u"conf/ppd"_s, u"spool"_s, u"cache"_s, u"state"_s, u"log"_s, u"tmp"_s })
            if (!QDir(root.path()).mkpath(folder))
                return false;
        // Filters run as the lp user, which must reach the spool and the PPD.
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString files = u"FileDevice Yes\nServerRoot %1\nRequestRoot %2\nCacheDir %3\nStateDir %4\n"
                              u"TempDir %5\nAccessLog %6\nErrorLog %7\nPageLog %8\n"_s
                                  .arg(at(u"conf"_s), at(u"spool"_s), at(u"cache"_s), at(u"state"_s), at(u"tmp"_s),
                                       at(u"log/access_log"_s), at(u"log/error_log"_s), at(u"log/page_log"_s));
        const QString scheduler = u"Listen 127.0.0.1:%1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                  u"LogLevel warn\n<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n</Location>\n"_s
                                      .arg(port);
        return writeText(at(u"conf/cups-files.conf"_s), files) && writeText(at(u"conf/cupsd.conf"_s), scheduler)
               && writeText(at(u"conf/printers.conf"_s), printersConf())
               && writeText(at(u"conf/ppd/roll.ppd"_s), passThroughPpd);
    }

    RollPrinter queue(const QString &name) const { return { RollLink::usb, name, {} }; }

    std::optional<RollError> printed(const RollPrinter &printer, const QByteArray &bytes)
    {
        auto task = printRoll(*system, printer, bytes);
        if (!finishes(task))
            qFatal("the print did not end");
        try {
            rethrowFailure(task);
        } catch (const RollError &error) {
            return error;
        }
        return std::nullopt;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(u"cupsd"_s, { u"/usr/sbin"_s, u"/sbin"_s });
        if (daemon.isEmpty() || !QFile::exists(passThroughFilter))
            QSKIP("cupsd (cups-daemon, cups-core-drivers) is not installed: run tools/install-deps");
        QVERIFY(root.isValid());
        const quint16 port = freeLoopbackPort();
        QVERIFY(port);
        QVERIFY(writeConfiguration(port));
        qputenv("CUPS_SERVER", u"127.0.0.1:%1"_s.arg(port).toUtf8());
        cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd.start(daemon, { u"-f"_s, u"-c"_s, at(u"conf/cupsd.conf"_s), u"-s"_s, at(u"conf/cups-files.conf"_s) });
        QVERIFY(cupsd.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(answers(port) || cupsd.state() == QProcess::NotRunning, 20000);
        QVERIFY2(cupsd.state() == QProcess::Running, readAll(at(u"log/error_log"_s)).constData());
        tollora_register_thermal_printer(registry.registrarFor(u"thermal_printer"_s).get());
        system = registry.get<ThermalPrinter>();
        QVERIFY(system);
    }

    void cleanupTestCase()
    {
        if (cupsd.state() == QProcess::NotRunning)
            return;
        cupsd.terminate();
        if (!cupsd.waitForFinished(10000))
            cupsd.kill();
    }

    void serverQueuesAreOffered()
    {
        auto task = availableRollPrinters(*system);
        QVERIFY(finishes(task));
        QList<RollPrinter> printers = *valueOf(task);
        std::sort(printers.begin(), printers.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
        QCOMPARE(printers, (QList<RollPrinter> { queue(u"roll"_s), queue(u"shut"_s) }));
    }

    void slipReachesTheQueueByteForByte()
    {
        ThermalSheet sheet(32);
        sheet.big(u"HOTEL NADI"_s);
        sheet.center(u"Ghat Road — Siliguri"_s);
        sheet.rule();
        sheet.row(u"Room 101 × 2"_s, 20, { u"₹3,000.00"_s }, { 12 });
        sheet.line(u"Guest: Ravi"_s + QChar(0x1b) + u"p Das"_s, true);
        const QByteArray bytes = sheet.finish();
        QVERIFY(!printed(queue(u"roll"_s), bytes));
        QTRY_COMPARE_WITH_TIMEOUT(readAll(rollOutput()), bytes, 20000);
    }

    void emptyPrintStillAsksThePrinter()
    {
        QVERIFY(!printed(queue(u"roll"_s), QByteArray()));
        const auto error = printed(queue(u"shut"_s), QByteArray());
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(RollProblem::stopped));
    }

    void unknownPrinterIsNotFound()
    {
        // The name is data for the server, never a command.
        const QString name = u"POS-80; touch "_s + at(u"ran"_s);
        const auto error = printed(queue(name), "x");
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(RollProblem::notFound));
        QCOMPARE(error->printer(), name);
        QVERIFY(!QFile::exists(at(u"ran"_s)));
    }

    void queueThatTakesNoJobsStops()
    {
        const auto error = printed(queue(u"shut"_s), "x");
        QVERIFY(error);
        QCOMPARE(toString(error->problem()), toString(RollProblem::stopped));
        QCOMPARE(error->printer(), u"shut"_s);
    }
};

TOLLORA_TEST_MAIN(CupsRollTest)
#include "tst_cups_roll.moc"
