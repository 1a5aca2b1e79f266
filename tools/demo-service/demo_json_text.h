#pragma once
// JSON text put together from parts already written, byte for byte as QJsonDocument writes it
// compactly (an object's members in the order of their keys), so a long answer reuses the text of
// records written before instead of writing every record again.

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <utility>

QByteArray jsonText(const QJsonValue &value);
QByteArray arrayText(const QList<QByteArray> &items);
// The members as each key and its value's text, in any order.
QByteArray objectText(QList<std::pair<QString, QByteArray>> members);
