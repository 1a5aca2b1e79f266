/*
 * The pieces join into one text without being parsed again, so each text passed in must already be
 * valid compact JSON.
 */
#include "demo_json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

QByteArray jsonText(const QJsonValue &value)
{
    // QJsonDocument writes only objects and arrays, so a lone value is cut out of an array.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray arrayText(const QList<QByteArray> &items)
{
    // Two brackets and a comma between neighbours; without the max, an empty list would count 1
    // instead of 2.
    qsizetype size = 2 + std::max<qsizetype>(0, items.size() - 1);
    for (const QByteArray &item : items)
        size += item.size();
    QByteArray text;
    text.reserve(size);
    text += '[';
    for (qsizetype at = 0; at < items.size(); ++at) {
        if (at > 0)
            text += ',';
        text += items[at];
    }
    text += ']';
    return text;
}

QByteArray objectText(QList<std::pair<QString, QByteArray>> members)
{
    // QJsonObject keeps its keys sorted, so sorting here gives the same bytes; a key given twice
    // would be written twice.
    std::sort(members.begin(), members.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QByteArray text = "{";
    for (qsizetype at = 0; at < members.size(); ++at) {
        if (at > 0)
            text += ',';
        text += jsonText(members[at].first) + ':' + members[at].second;
    }
    text += '}';
    return text;
}
