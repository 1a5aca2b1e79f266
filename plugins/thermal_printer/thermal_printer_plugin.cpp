// Roll printers through CUPS: the queues the print server lists, and raw jobs sent to one of
// them unchanged. libcups blocks on the network, so every call runs on a short-lived worker
// thread that gets plain values and hands back plain values; the UI thread only awaits it.
// Printer names go to libcups as data (an IPP attribute), never through a command line.

#include "core/platform/thermal_printer.h"

#include <QThread>
#include <qcoro/qcorothread.h>

#include <cups/cups.h>

#include <memory>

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

// One connection to the print server this process is pointed at (CUPS_SERVER, client.conf),
// closed when it goes out of scope.
class CupsConnection {
public:
    CupsConnection()
        : http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, nullptr))
    { }
    ~CupsConnection()
    {
        if (http)
            httpClose(http);
    }
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;

    http_t *get() const { return http; }

private:
    static constexpr int connectMs = 10000;
    http_t *http;
};

QString lastCupsError() { return QString::fromUtf8(cupsLastErrorString()); }

QStringList queuesOf(http_t *http)
{
    ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t *response = cupsDoRequest(http, request, "/");
    QStringList names;
    for (ipp_attribute_t *name = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
        names << QString::fromUtf8(ippGetString(name, 0, nullptr));
    ippDelete(response);
    return names;
}

QStringList listQueues()
{
    CupsConnection connection;
    return connection.get() ? queuesOf(connection.get()) : QStringList {};
}

RawPrintStatus failed(RawPrintFailure failure) { return RawPrintStatus { failure, lastCupsError() }; }

// One job of one document in the server's raw format, written in one piece.
RawPrintStatus sendRawJob(const QByteArray &printer, const QByteArray &bytes, const QByteArray &jobName)
{
    CupsConnection connection;
    if (!connection.get())
        return failed(RawPrintFailure::refused);
    const int job = cupsCreateJob(connection.get(), printer.constData(), jobName.constData(), 0, nullptr);
    if (job == 0) {
        // libcups words an unknown queue in several ways; the server's own list decides.
        const RawPrintStatus refused = failed(RawPrintFailure::refused);
        const bool missing = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                             || !queuesOf(connection.get()).contains(QString::fromUtf8(printer));
        return missing ? RawPrintStatus { RawPrintFailure::printerMissing, refused.error } : refused;
    }
    if (bytes.isEmpty()) {
        // The server refuses a document without data; the printer took the job, so nothing is
        // left to send.
        cupsCancelJob2(connection.get(), printer.constData(), job, 0);
        return {};
    }
    if (cupsStartDocument(connection.get(), printer.constData(), job, jobName.constData(), CUPS_FORMAT_RAW, 1)
            != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(connection.get(), bytes.constData(), size_t(bytes.size())) != HTTP_STATUS_CONTINUE
        || cupsFinishDocument(connection.get(), printer.constData()) != IPP_STATUS_OK) {
        const RawPrintStatus status = failed(RawPrintFailure::refused);
        cupsCancelJob2(connection.get(), printer.constData(), job, 0);
        return status;
    }
    return {};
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
