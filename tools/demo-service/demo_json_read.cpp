#include "demo_json_read.h"

#include "demo_threads.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace {

// Shorter lists are read faster whole.
constexpr qsizetype leastSplitList = 256 * 1024;
constexpr qsizetype mostParts = 4;

struct Span {
    const char *first = nullptr;
    const char *end = nullptr;
    qsizetype size() const { return end - first; }
};

const char *pastJsonSpace(const char *p, const char *end)
{
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
        ++p;
    return p;
}

// Past the string opening at `p`; null when it does not end.
const char *pastJsonString(const char *p, const char *end)
{
    for (++p; p < end; ++p) {
        if (*p == '\\')
            ++p;
        else if (*p == '"')
            return p + 1;
    }
    return nullptr;
}

// Past the value starting at `p`, which is no more than told apart from its neighbours: the
// reader checks it; null when a string or a nesting does not end.
const char *pastJsonValue(const char *p, const char *end)
{
    int depth = 0;
    while (p < end) {
        const char c = *p;
        if (c == '"') {
            p = pastJsonString(p, end);
            if (!p)
                return nullptr;
        } else if (c == '{' || c == '[') {
            ++depth;
            ++p;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return p;
            ++p;
            if (--depth == 0)
                return p;
        } else if (c == ',' && depth == 0) {
            return p;
        } else {
            ++p;
        }
    }
    return depth == 0 ? p : nullptr;
}

// The items of the list whose opening bracket is at `p`; none when it does not end cleanly.
std::optional<std::vector<Span>> itemsOf(const char *p, const char *end)
{
    std::vector<Span> items;
    p = pastJsonSpace(p + 1, end);
    if (p < end && *p == ']')
        return items;
    while (p < end) {
        const char *itemEnd = pastJsonValue(p, end);
        if (!itemEnd || itemEnd >= end)
            return std::nullopt;
        items.push_back({ p, itemEnd });
        p = pastJsonSpace(itemEnd, end);
        if (p < end && *p == ']')
            return items;
        if (p >= end || *p != ',')
            return std::nullopt;
        p = pastJsonSpace(p + 1, end);
    }
    return std::nullopt;
}

struct LongList {
    QString key;
    // From the opening bracket to past the closing one.
    Span list;
};

// The longest list among the members of the object the text holds, when it is long enough and
// its key is plain and named once.
std::optional<LongList> longListOf(const QByteArray &text)
{
    const char *end = text.constData() + text.size();
    const char *p = pastJsonSpace(text.constData(), end);
    if (p >= end || *p != '{')
        return std::nullopt;
    std::optional<LongList> longest;
    QList<QByteArrayView> keys;
    p = pastJsonSpace(p + 1, end);
    while (p < end && *p == '"') {
        const char *keyEnd = pastJsonString(p, end);
        if (!keyEnd)
            return std::nullopt;
        const QByteArrayView key(p + 1, keyEnd - 1 - (p + 1));
        p = pastJsonSpace(keyEnd, end);
        if (p >= end || *p != ':')
            return std::nullopt;
        p = pastJsonSpace(p + 1, end);
        const char *valueEnd = pastJsonValue(p, end);
        if (!valueEnd)
            return std::nullopt;
        if (*p == '[' && valueEnd - p >= leastSplitList && (!longest || valueEnd - p > longest->list.size()))
            longest = LongList { key.contains('\\') ? QString() : QString::fromUtf8(key), { p, valueEnd } };
        keys << key;
        p = pastJsonSpace(valueEnd, end);
        if (p < end && *p == ',')
            p = pastJsonSpace(p + 1, end);
    }
    if (!longest || longest->key.isEmpty() || keys.count(longest->key.toUtf8()) != 1)
        return std::nullopt;
    return longest;
}

std::optional<QJsonDocument> documentOf(const QByteArray &text)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError ? std::optional(std::move(document)) : std::nullopt;
}

} // namespace

std::optional<QJsonValue> readSideBySide(const QByteArray &text)
{
    const std::optional<LongList> long_ = longListOf(text);
    if (!long_)
        return std::nullopt;
    const std::optional<std::vector<Span>> items = itemsOf(long_->list.first, long_->list.end);
    if (!items || items->empty())
        return std::nullopt;
    // The rest of the document, with the list empty, is read beside the parts of the list.
    const qsizetype parts = std::min<qsizetype>(mostParts, qsizetype(items->size()));
    std::vector<std::optional<QJsonDocument>> read(parts + 1);
    demo_threads::eachPart(parts + 1, [&](qsizetype part) {
        if (part == parts) {
            const qsizetype before = long_->list.first - text.constData();
            read[part] = documentOf(text.left(before) + "[]" + text.mid(before + long_->list.size()));
            return;
        }
        const qsizetype first = qsizetype(items->size()) * part / parts;
        const qsizetype last = qsizetype(items->size()) * (part + 1) / parts - 1;
        read[part] = documentOf('[' + QByteArray((*items)[first].first, (*items)[last].end - (*items)[first].first) + ']');
    });
    if (std::any_of(read.begin(), read.end(), [](const auto &document) { return !document; }))
        return std::nullopt;
    QJsonArray list;
    for (qsizetype part = 0; part < parts; ++part)
        for (const QJsonValue &item : read[part]->array())
            list.append(item);
    QJsonObject document = read[parts]->object();
    if (list.size() != qsizetype(items->size()) || document.value(long_->key) != QJsonValue(QJsonArray()))
        return std::nullopt;
    document.insert(long_->key, list);
    return document;
}
