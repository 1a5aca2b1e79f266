#pragma once
// A change to a JSON object, for tests that build an answer from a whole one with a member set or
// taken away.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

using Change = std::function<void(QJsonObject &)>;

inline Change set(const QString &key, const QJsonValue &value)
{
    return [=](QJsonObject &json) { json.insert(key, value); };
}

inline Change drop(const QString &key)
{
    return [=](QJsonObject &json) { json.remove(key); };
}
