#pragma once
// The reports of a demo hotel, worked out at the moment asked from the bookings, bills and team
// it keeps, over the span asked: the next 30 nights on the books, seasons, rooms filled by year,
// month, night and room, money taken by person, tour operators, cancelled bookings, the guest
// register and the work of each person. Figures are summed in whole paise, as the service sums.

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

struct DemoReportFacts {
    QList<QJsonObject> bookings;
    // Every bill as it reads now.
    QList<QJsonObject> bills;
    QJsonObject setup;
    // The hotel's members: "id", "name", "roleName".
    QJsonArray team;
    // Who wrote each expense in the books, and when.
    QList<std::pair<QString, QDateTime>> expenses;
    // Whether a room's guests still owe their ID photos.
    std::function<bool(const QString &roomId)> idDue;
    QDateTime now;
    // A guest's ledger in the books by mobile; none before the books start or without one.
    std::function<std::optional<QString>(const QString &mobile)> ledgerOf = [](const QString &) { return std::nullopt; };

    QDate today() const { return now.date(); }
};

struct DemoSpan {
    QDate from;
    QDate to;

    bool holds(const QDate &day) const { return day >= from && day <= to; }
    QJsonObject json() const;
};

namespace demo_reports {

QJsonObject books(const DemoReportFacts &facts);
QJsonObject seasons(const DemoReportFacts &facts, const DemoSpan &span);
// `fy`: the calendar year its April falls in; none for this financial year.
QJsonObject filled(const DemoReportFacts &facts, std::optional<int> fy);
QJsonObject filledMonth(const DemoReportFacts &facts, const QDate &month);
QJsonObject night(const DemoReportFacts &facts, const QDate &date);
QJsonObject rooms(const DemoReportFacts &facts, const DemoSpan &span);
QJsonObject money(const DemoReportFacts &facts, const DemoSpan &span);
// `all`: every payment, else the first 50; none for a user who took no money.
std::optional<QJsonObject> person(const DemoReportFacts &facts, const DemoSpan &span, const QString &userId, bool all);
QJsonObject operators(const DemoReportFacts &facts, const DemoSpan &span);
std::optional<QJsonObject> operatorOf(const DemoReportFacts &facts, const DemoSpan &span, const QString &key);
QJsonObject cancelled(const DemoReportFacts &facts, const DemoSpan &span);
QJsonObject guestRegister(const DemoReportFacts &facts, const DemoSpan &span);
QJsonObject work(const DemoReportFacts &facts, const DemoSpan &span);

// The parts the other demo reports are made of.
QStringList roomNumbers(const QJsonObject &booking);
// "in", "left", "coming", "cancelled" or "noshow".
QString stateOf(const QJsonObject &booking, const QDate &today);
// Payments taken or given back in the span by that person ("" for anyone), in time order, each
// with its booking.
QList<std::pair<QJsonObject, QJsonObject>> paymentsIn(const DemoReportFacts &facts, const DemoSpan &span, const QString &by);
// The advance taken on the booking.
double advanceOf(const QJsonObject &booking);

} // namespace demo_reports
