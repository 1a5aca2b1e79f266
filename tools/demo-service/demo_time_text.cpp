#include "demo_time_text.h"

#include <QByteArrayView>
#include <QHash>

namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const char *pastSpace(const char *p, const char *end)
{
    while (p < end && isJsonSpace(*p))
        ++p;
    return p;
}

// Past the string whose opening quote is just before `p`.
const char *pastString(const char *p, const char *end)
{
    while (p < end) {
        if (*p == '\\')
            p += 2;
        else if (*p++ == '"')
            return p;
    }
    return end;
}

// A string at `p` without escapes or control letters.
std::optional<QByteArrayView> plainString(const char *&p, const char *end)
{
    if (p >= end || *p != '"')
        return std::nullopt;
    const char *first = ++p;
    while (p < end && *p != '"') {
        if (*p == '\\' || static_cast<unsigned char>(*p) < 0x20)
            return std::nullopt;
        ++p;
    }
    if (p >= end)
        return std::nullopt;
    return QByteArrayView(first, p++ - first);
}

// A whole number at `p` as JSON writes one (no leading zero, no fraction), of at most 9 digits.
std::optional<qint64> plainWholeNumber(const char *&p, const char *end)
{
    const bool negative = p < end && *p == '-';
    const char *digits = p + negative;
    const char *q = digits;
    qint64 value = 0;
    while (q < end && *q >= '0' && *q <= '9' && q - digits < 10)
        value = value * 10 + (*q++ - '0');
    const qsizetype count = q - digits;
    if (count == 0 || count > 9 || (count > 1 && *digits == '0')
        || (q < end && (*q == '.' || *q == 'e' || *q == 'E' || (*q >= '0' && *q <= '9'))))
        return std::nullopt;
    p = q;
    return negative ? -value : value;
}

// The members read so far of an object that may be a relative time.
struct TimeMembers {
    std::optional<qint64> days;
    std::optional<qint64> minutes;
    std::optional<QString> at;
    bool sameDay = false;
};

// One member at `p` into `members`; false when it is no member a relative time has, or twice.
bool readMember(const char *&p, const char *end, TimeMembers &members)
{
    const std::optional<QByteArrayView> key = plainString(p, end);
    p = key ? pastSpace(p, end) : p;
    if (!key || p >= end || *p != ':')
        return false;
    p = pastSpace(p + 1, end);
    if (*key == "$daysFromStart" || *key == "$minutesFromStart") {
        std::optional<qint64> &count = *key == "$daysFromStart" ? members.days : members.minutes;
        if (count)
            return false;
        count = plainWholeNumber(p, end);
        return count.has_value();
    }
    if (*key == "at" && !members.at) {
        const std::optional<QByteArrayView> at = plainString(p, end);
        members.at = at ? std::optional(QString::fromUtf8(*at)) : std::nullopt;
        return at.has_value();
    }
    if (*key == "sameDay" && !members.sameDay && QByteArrayView(p, end - p).startsWith("true")) {
        p += 4;
        members.sameDay = true;
        return true;
    }
    return false;
}

// The relative time whose object opens at `p`; `p` is then past its closing brace.
std::optional<DemoTimeToken> tokenAt(const char *&p, const char *end)
{
    TimeMembers members;
    const char *q = pastSpace(p + 1, end);
    for (int member = 0; member < 2; ++member) {
        if (!readMember(q, end, members))
            return std::nullopt;
        q = pastSpace(q, end);
        if (q < end && *q == '}')
            break;
        if (member == 1 || q >= end || *q != ',')
            return std::nullopt;
        q = pastSpace(q + 1, end);
    }
    if (q >= end || *q != '}')
        return std::nullopt;
    std::optional<DemoTimeToken> token;
    if (members.days && !members.minutes && !members.sameDay)
        token = DemoTimeToken { true, *members.days, members.at, false };
    else if (members.minutes && !members.days && !members.at)
        token = DemoTimeToken { false, *members.minutes, std::nullopt, members.sameDay };
    if (token)
        p = q + 1;
    return token;
}

} // namespace

QByteArray withTimesWritten(const QByteArray &text, const std::function<std::optional<QString>(const DemoTimeToken &)> &written)
{
    QByteArray made;
    const char *p = text.constData();
    const char *end = p + text.size();
    const char *copied = p;
    // Each spelling of a time written once: a big hotel's file spells the same few hundred times
    // over and over. Empty for a token that is no time.
    QHash<QByteArrayView, QByteArray> known;
    while (p < end) {
        if (*p == '"') {
            p = pastString(p + 1, end);
            continue;
        }
        if (*p == '{') {
            const char *past = p;
            if (const std::optional<DemoTimeToken> token = tokenAt(past, end)) {
                const QByteArrayView spelling(p, past - p);
                auto time = known.constFind(spelling);
                if (time == known.constEnd()) {
                    const std::optional<QString> writtenTime = written(*token);
                    time = known.insert(spelling, writtenTime ? '"' + writtenTime->toUtf8() + '"' : QByteArray());
                }
                if (!time->isEmpty()) {
                    if (made.isEmpty())
                        made.reserve(text.size());
                    made.append(copied, p - copied).append(*time);
                    p = copied = past;
                    continue;
                }
            }
        }
        ++p;
    }
    if (copied == text.constData())
        return text;
    return made.append(copied, end - copied);
}
