#pragma once
// How the demo service works out a bill of a booking, as a hotel's billing would: a room row per
// rate part, extra guests and children, late check-out and early check-in by the hotel's rules,
// the charges typed in, the service charge on the room tariff, the discount spread over every
// row, GST by SAC code and rate (rooms at 5 %, or 18 % above ₹7,500 a night; food at 5 %; other
// charges with the room at the room's rate), CGST and SGST of the hotel's state, where the stay is
// supplied, for every guest, a total rounded to the rupee and the total in English and Bengali words.
// The money lines come from the booking's payments whenever the bill is read.

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace demo_bill {

// The bill's figures for the maker's request `ask`, without id, number or the money lines.
// Throws DemoRefusal for a request the service turns down.
QJsonObject figures(const QJsonObject &booking, const QJsonObject &ask, const QJsonObject &settings,
    const QJsonObject &setup, const QDateTime &now);
// A cancellation-charge bill of what was paid on a cancelled booking; no GST.
QJsonObject chargeFigures(const QJsonObject &booking, const QJsonObject &settings, const QDateTime &now);
// What was paid on the bill's booking, and what the bill still asks or has to give back.
struct BillMoney {
    double paid = 0;
    double due = 0;
    double giveBack = 0;
};
BillMoney moneyOf(const QJsonObject &bill, const QJsonObject &booking);
// The bill with the booking's money lines, paid, due and give-back.
QJsonObject withMoney(QJsonObject bill, const QJsonObject &booking);
// What the booking's record lists of the bill, with its money as the booking has it now.
QJsonObject summaryOf(const QJsonObject &bill, const BillMoney &money);

// "SG/26-27/0007": the prefix and "/" when there is one, the financial year (from 1 April) of
// the day, and the running number.
QString billNumber(const QString &prefix, const QDate &day, qint64 running);
// The financial year of the day, as "26-27".
QString financialYear(const QDate &day);
// The day bill numbers start again after the day.
QDate nextYearStart(const QDate &day);
// The last day a bill made on the day may change: the 10th of the next month, before the
// month's GST return goes in.
QDate editTill(const QDate &madeOn);

QString rupeesInEnglish(qint64 rupees);
QString rupeesInBengali(qint64 rupees);

// A GST state by its two-digit code: code, name and Bengali name.
QJsonObject gstState(const QString &code);

} // namespace demo_bill
