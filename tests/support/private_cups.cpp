/*
 * Runs a cupsd of its own for print tests. `start` picks a free port, writes the configuration
 * into the temporary folder, points CUPS clients at that port and waits until the daemon accepts
 * connections. Jobs to the queue "roll" then end up in a file that `rollPrinted` reads, and the
 * destructor stops the daemon before the folder goes.
 */
#include "private_cups.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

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

// Given a list, findExecutable searches those folders alone and not PATH, which often lacks the
// sbin folders for ordinary users.
QString daemonPath() { return QStandardPaths::findExecutable(u"cupsd"_s, { u"/usr/sbin"_s, u"/sbin"_s }); }

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// A file that cannot be opened reads as empty, so `rollPrinted` is empty before the first job.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 freeLoopbackPort()
{
    // Port 0 lets the system choose. The probe closes on return, which frees the port for cupsd to
    // bind; 0 as a result means that none could be had.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // An accepted connection is enough; no request is sent.
    return socket.waitForConnected(200);
}

} // namespace

PrivateCups::~PrivateCups()
{
    if (cupsd.state() == QProcess::NotRunning)
        return;
    // cupsd gets ten seconds to end by itself before it is killed. `root` is declared before
    // `cupsd`, so it is destroyed later and the folder outlasts the process.
    cupsd.terminate();
    if (!cupsd.waitForFinished(10000))
        cupsd.kill();
}

QString PrivateCups::missing()
{
    return daemonPath().isEmpty() || !QFile::exists(passThroughFilter)
        ? u"cupsd (cups-daemon, cups-core-drivers) is not installed: run tools/install-deps"_s
        : QString();
}

bool PrivateCups::start()
{
    const quint16 port = freeLoopbackPort();
    // Getting no port ends here too, under the same message.
    if (!root.isValid() || !port || !writeConfiguration(port)) {
        failure = u"the scheduler's folder could not be written"_s;
        return false;
    }
    // This is set for the whole test process and stays set after this object is gone. It comes
    // before the daemon starts, so cupsd inherits it as well.
    qputenv("CUPS_SERVER", u"127.0.0.1:%1"_s.arg(port).toUtf8());
    cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    // "-f" keeps cupsd in the foreground; as a background daemon it would leave its parent, and
    // `cupsd.state()` would no longer tell whether it runs.
    cupsd.start(daemonPath(), { u"-f"_s, u"-c"_s, at(u"conf/cupsd.conf"_s), u"-s"_s, at(u"conf/cups-files.conf"_s) });
    if (!cupsd.waitForStarted()) {
        failure = u"cupsd did not start"_s;
        return false;
    }
    // Ends early when cupsd exits, for instance over a bad configuration, rather than using up the
    // 20 seconds. The outcome is tested afresh below, since either condition ends the wait.
    QTest::qWaitFor([&] { return answers(port) || cupsd.state() == QProcess::NotRunning; }, 20000);
    if (cupsd.state() != QProcess::Running || !answers(port)) {
        failure = QString::fromUtf8(readAll(at(u"log/error_log"_s)));
        return false;
    }
    return true;
}

QByteArray PrivateCups::rollPrinted() const { return readAll(at(u"roll.out"_s)); }

bool PrivateCups::writeConfiguration(quint16 port)
{
    // The folders must exist before the files are written, as opening a file does not create its
    // parents; "conf/ppd" makes "conf" on the way.
    for (const QString &folder : { u"conf/ppd"_s, u"spool"_s, u"cache"_s, u"state"_s, u"log"_s, u"tmp"_s })
        if (!QDir(root.path()).mkpath(folder))
            return false;
    // Filters run as the lp user, which must reach the spool and the PPD.
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // cupsd refuses file: devices unless FileDevice is on, and both queues use one.
    const QString files = u"FileDevice Yes\nServerRoot %1\nRequestRoot %2\nCacheDir %3\nStateDir %4\n"
                          u"TempDir %5\nAccessLog %6\nErrorLog %7\nPageLog %8\n"_s
                              .arg(at(u"conf"_s), at(u"spool"_s), at(u"cache"_s), at(u"state"_s), at(u"tmp"_s),
                                   at(u"log/access_log"_s), at(u"log/error_log"_s), at(u"log/page_log"_s));
    // The port here must be the one put in CUPS_SERVER, or clients would not find the scheduler.
    const QString scheduler = u"Listen 127.0.0.1:%1\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                              u"LogLevel warn\n<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n</Location>\n"_s
                                  .arg(port);
    const QString printers = u"<Printer roll>\nInfo Counter roll\nDeviceURI file://"_s + at(u"roll.out"_s)
                             + u"\nState Idle\nAccepting Yes\nShared No\n</Printer>\n"
                               u"<Printer shut>\nDeviceURI file://"_s
                             + at(u"shut.out"_s) + u"\nState Stopped\nAccepting No\nShared No\n</Printer>\n"_s;
    // cupsd finds a PPD by its queue's name, so "roll.ppd" must be renamed along with the queue
    // "roll". "shut" has none, as it takes no jobs.
    return writeText(at(u"conf/cups-files.conf"_s), files) && writeText(at(u"conf/cupsd.conf"_s), scheduler)
           && writeText(at(u"conf/printers.conf"_s), printers) && writeText(at(u"conf/ppd/roll.ppd"_s), passThroughPpd);
}
