#pragma once
// The open hotel's reports on the service, one request per report under
// "/api/v1/hotels/{id}/reports". Every answer is read whole into its record; a failed request is
// ApiException and an answer of the wrong shape std::invalid_argument. It is also the reports'
// ReportLog: each print and file of a report table is recorded here.

#include "core/net/api_path.h"
#include "features/report_engine/report_source.h"
#include "rep_dashboard.h"
#include "rep_month_excel.h"
#include "rep_records.h"
#include "rep_room_records.h"
#include "rep_summary.h"
#include "rep_time.h"

#include <QVariantMap>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

class ReportsApi final : public ReportLog {
public:
    ReportsApi(std::shared_ptr<ApiClient> client, QString hotelId);

    QCoro::Task<RepWork> work(RepSpan span);
    QCoro::Task<RepDuesList> dues();
    QCoro::Task<RepMoneyByPerson> money(RepSpan span);
    // `all`: every payment, not only the first ones.
    QCoro::Task<RepPersonPayments> person(QString userId, RepSpan span, bool all);
    QCoro::Task<RepCancelled> cancelled(RepSpan span);
    QCoro::Task<RepOperators> operators(RepSpan span);
    // One tour operator's bookings, by its party key.
    QCoro::Task<RepOperator> tourOperator(QString key, RepSpan span);
    // The guest register.
    QCoro::Task<RepRegister> guestRegister(RepSpan span);
    QCoro::Task<RepSeasons> seasons(RepSpan span);
    QCoro::Task<RepRooms> rooms(RepSpan span);
    QCoro::Task<RepBooksList> books();
    // By the calendar year the financial year starts in; none: the service's present one.
    QCoro::Task<RepFilledYear> filled(std::optional<int> fy);
    QCoro::Task<RepFilledMonth> filledMonth(QDate month);
    QCoro::Task<RepNight> night(QDate date);
    // By the period choice itself: the service works out the dashboard's periods.
    QCoro::Task<RepDashboard> dashboard(RepTime time);
    // The month of `month`'s first day, for the accountant's workbook.
    QCoro::Task<RepMonthExcel> monthExcel(QDate month);
    // The day's figures so far.
    QCoro::Task<RepSummary> todaySummary();
    // Keeps the signed-in user's WhatsApp number (ten digits); gives the number kept.
    QCoro::Task<QString> myNumber(QString mobile);
    // The summary went on WhatsApp to the number `to`; `name` is empty for another number.
    QCoro::Task<> summarySent(QString to, QString name);
    // A dues reminder went to `to` on WhatsApp.
    QCoro::Task<> reminded(QString to, QString name, double due);

    QCoro::Task<> printed(QString report, QString paper, int copies, QString subject) override;
    QCoro::Task<> exported(QString report, QString format, QString subject) override;

private:
    // The answer of a GET under the reports, which must be a JSON object.
    QCoro::Task<QJsonObject> get(QString path, QVariantMap query = {});
    template <typename T> QCoro::Task<T> read(QString path, QVariantMap query = {});
    QCoro::Task<> post(QString path, QJsonObject body);
    // "/api/v1/hotels/{id}/reports/" and the segment.
    ApiPath at(const QString &segment) const;

    std::shared_ptr<ApiClient> client;
    QString hotel;
};
