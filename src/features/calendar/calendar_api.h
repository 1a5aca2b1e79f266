#pragma once
// The calendar's two requests of the open hotel: the nights of a range with its bookings, and
// day totals for long ranges. Failures reach the caller as ApiException, or
// std::invalid_argument for an answer of the wrong shape.

#include "calendar_records.h"

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

class CalendarApi {
public:
    CalendarApi(std::shared_ptr<ApiClient> client, QString hotelId);

    QCoro::Task<CalendarData> nights(QDate from, QDate to);
    QCoro::Task<CalDays> days(QDate from, QDate to);

private:
    QCoro::Task<QJsonObject> range(QString path, QDate from, QDate to);

    std::shared_ptr<ApiClient> client;
    QString hotel;
};
