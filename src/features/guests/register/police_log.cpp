/*
 * Copies the facts of one giving and passes them to the service on each print or export, with the
 * format as the part that varies.
 */
#include "police_log.h"

using namespace Qt::StringLiterals;

PoliceLog::PoliceLog(std::shared_ptr<GuestsApi> service, const RegisterGiving &giving)
    : service(std::move(service))
    , layout(giving.layout.name)
    , givenTo(giving.givenTo)
    , from(giving.from)
    , to(giving.to)
    , guests(giving.rows.size())
{ }

QCoro::Task<> PoliceLog::printed(QString, QString, int, QString) { co_await record(u"pdf"_s); }

QCoro::Task<> PoliceLog::exported(QString, QString format, QString)
{
    // An exact match: "XLSX" in capitals would be recorded as a PDF.
    const QString recorded = format == u"xlsx" ? u"xlsx"_s : u"pdf"_s;
    co_await record(recorded);
}

QCoro::Task<> PoliceLog::record(QString format)
{
    co_await service->exported(format, from, givenTo, guests, layout, to, false);
}
