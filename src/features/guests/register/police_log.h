#pragma once
// Records on the service each time the police register leaves the print-or-send sheet; the
// service writes the handing-over into the hotel's History.

#include "features/guests/guests_api.h"
#include "features/report_engine/report_source.h"
#include "register_doc.h"

#include <memory>

class PoliceLog final : public ReportLog {
public:
    PoliceLog(std::shared_ptr<GuestsApi> service, const RegisterGiving &giving);

    // A print on paper or a roll is recorded as a PDF given.
    QCoro::Task<> printed(QString report, QString paper, int copies, QString subject) override;
    // A spreadsheet as "xlsx"; any other file as "pdf".
    QCoro::Task<> exported(QString report, QString format, QString subject) override;

private:
    QCoro::Task<> record(QString format);

    std::shared_ptr<GuestsApi> service;
    QString layout;
    QString givenTo;
    QDate from;
    QDate to;
    qint64 guests;
};
