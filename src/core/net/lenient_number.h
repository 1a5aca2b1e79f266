#pragma once
// The lenient reading of a figure the service sends: a JSON number as it came, or a text that
// writes one (blanks around allowed); anything else, and a number beyond a double's range, is 0.
// Bills and the account books read their figures so; neither ever fails on one.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

double lenientNumber(const QJsonValue &value);
double lenientNumber(const QJsonObject &json, const QString &key);
// `lenientNumber` cut toward zero; 0 beyond 2^53, where a double no longer holds every whole number.
qint64 lenientWhole(const QJsonObject &json, const QString &key);
