// Roll printers through CUPS: the queues the print server lists, and raw jobs sent to one of
// them unchanged. libcups blocks on the network, so every call runs on a short-lived worker
// thread that gets plain values and hands back plain values; the UI thread only awaits it.
// Printer names go to libcups as data (an IPP attribute), never through a command line.

#include "core/platform/system_library.h"
#include "core/platform/thermal_printer.h"

#include <QThread>
#include <qcoro/qcorothread.h>

#include <cups/cups.h>

#include <memory>
#include <optional>

namespace {

// A worker dropped while it runs (its awaiting task destroyed) is let finish first.
struct JoinThenDelete {
    void operator()(QThread *thread) const
    {
        thread->wait();
        delete thread;
    }
};

// Runs `work` on a thread of its own and completes with its answer.
template <typename Result, typename Work>
QCoro::Task<Result> onWorker(Work work)
{
    auto answer = std::make_shared<Result>();
    std::unique_ptr<QThread, JoinThenDelete> thread(
        QThread::create([answer, work = std::move(work)] { *answer = work(); }));
    thread->start();
    co_await qCoro(thread.get()).waitForFinished();
    co_return std::move(*answer);
}

// libcups with what it pulls in (TLS, Kerberos, Avahi) would cost every start of the program
// several milliseconds: it is opened by the first worker that needs it.
struct Cups {
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippFindNextAttribute) ippFindNextAttribute = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
    decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
    decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
    decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;

    bool resolveFrom(SystemLibrary &library)
    {
        return library.resolve("httpConnect2", httpConnect2) && library.resolve("httpClose", httpClose)
            && library.resolve("cupsServer", cupsServer) && library.resolve("ippPort", ippPort)
            && library.resolve("cupsEncryption", cupsEncryption) && library.resolve("cupsLastError", cupsLastError)
            && library.resolve("cupsLastErrorString", cupsLastErrorString)
            && library.resolve("ippNewRequest", ippNewRequest) && library.resolve("ippAddString", ippAddString)
            && library.resolve("cupsDoRequest", cupsDoRequest) && library.resolve("ippFindAttribute", ippFindAttribute)
            && library.resolve("ippFindNextAttribute", ippFindNextAttribute)
            && library.resolve("ippGetString", ippGetString) && library.resolve("ippDelete", ippDelete)
            && library.resolve("cupsCreateJob", cupsCreateJob) && library.resolve("cupsCancelJob2", cupsCancelJob2)
            && library.resolve("cupsStartDocument", cupsStartDocument)
            && library.resolve("cupsWriteRequestData", cupsWriteRequestData)
            && library.resolve("cupsFinishDocument", cupsFinishDocument);
    }
};

struct CupsLoad {
    std::optional<Cups> cups;
    QString error;
};

// Opened once, by whichever worker comes first; null with the reason when the system has no libcups.
const CupsLoad &cupsLoad()
{
    static const CupsLoad load = [] {
        SystemLibrary library("cups", 2);
        Cups cups;
        if (!library.isLoaded() || !cups.resolveFrom(library))
            return CupsLoad { std::nullopt, QStringLiteral("libcups could not be opened: %1").arg(library.errorString()) };
        return CupsLoad { cups, {} };
    }();
    return load;
}

// One connection to the print server this process is pointed at (CUPS_SERVER, client.conf),
// closed when it goes out of scope.
class CupsConnection {
public:
    explicit CupsConnection(const Cups &cups)
        : cups(cups)
        , http(cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
              connectMs, nullptr))
    { }
    ~CupsConnection()
    {
        if (http)
            cups.httpClose(http);
    }
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;

    http_t *get() const { return http; }

private:
    static constexpr int connectMs = 10000;
    const Cups &cups;
    http_t *http;
};

QString lastCupsError(const Cups &cups) { return QString::fromUtf8(cups.cupsLastErrorString()); }

QStringList queuesOf(const Cups &cups, http_t *http)
{
    ipp_t *request = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t *response = cups.cupsDoRequest(http, request, "/");
    QStringList names;
    for (ipp_attribute_t *name = cups.ippFindAttribute(response, "printer-name", IPP_TAG_NAME); name;
         name = cups.ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names << QString::fromUtf8(cups.ippGetString(name, 0, nullptr));
    cups.ippDelete(response);
    return names;
}

QStringList listQueues()
{
    const CupsLoad &load = cupsLoad();
    if (!load.cups)
        return {};
    CupsConnection connection(*load.cups);
    return connection.get() ? queuesOf(*load.cups, connection.get()) : QStringList {};
}

RawPrintStatus failed(const Cups &cups, RawPrintFailure failure) { return RawPrintStatus { failure, lastCupsError(cups) }; }

// One job of one document in the server's raw format, written in one piece.
RawPrintStatus sendRawJob(const Cups &cups, const QByteArray &printer, const QByteArray &bytes, const QByteArray &jobName)
{
    CupsConnection connection(cups);
    if (!connection.get())
        return failed(cups, RawPrintFailure::refused);
    const int job = cups.cupsCreateJob(connection.get(), printer.constData(), jobName.constData(), 0, nullptr);
    if (job == 0) {
        // libcups words an unknown queue in several ways; the server's own list decides.
        const RawPrintStatus refused = failed(cups, RawPrintFailure::refused);
        const bool missing = cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                             || !queuesOf(cups, connection.get()).contains(QString::fromUtf8(printer));
        return missing ? RawPrintStatus { RawPrintFailure::printerMissing, refused.error } : refused;
    }
    if (bytes.isEmpty()) {
        // The server refuses a document without data; the printer took the job, so nothing is
        // left to send.
        cups.cupsCancelJob2(connection.get(), printer.constData(), job, 0);
        return {};
    }
    if (cups.cupsStartDocument(connection.get(), printer.constData(), job, jobName.constData(), CUPS_FORMAT_RAW, 1)
            != HTTP_STATUS_CONTINUE
        || cups.cupsWriteRequestData(connection.get(), bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE
        || cups.cupsFinishDocument(connection.get(), printer.constData()) != IPP_STATUS_OK) {
        const RawPrintStatus status = failed(cups, RawPrintFailure::refused);
        cups.cupsCancelJob2(connection.get(), printer.constData(), job, 0);
        return status;
    }
    return {};
}

RawPrintStatus sendRawJob(const QByteArray &printer, const QByteArray &bytes, const QByteArray &jobName)
{
    const CupsLoad &load = cupsLoad();
    if (!load.cups)
        return RawPrintStatus { RawPrintFailure::refused, load.error };
    return sendRawJob(*load.cups, printer, bytes, jobName);
}

class CupsThermalPrinter final : public ThermalPrinter {
public:
    QCoro::Task<QStringList> printers() override { return onWorker<QStringList>(listQueues); }

    QCoro::Task<RawPrintStatus> printRaw(QString printer, QByteArray bytes, QString jobName) override
    {
        return onWorker<RawPrintStatus>(
            // The worker gets a copy of its own, sharing nothing with the caller's buffer.
            [printer = printer.toUtf8(), bytes = QByteArray(bytes.constData(), bytes.size()),
             jobName = jobName.toUtf8()] { return sendRawJob(printer, bytes, jobName); });
    }
};

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_thermal_printer(PluginRegistrar *registrar)
{
    registrar->provide(new CupsThermalPrinter);
}
