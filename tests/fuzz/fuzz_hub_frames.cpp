// The hub's records on any text, however it is cut into messages: all at once, a character at a
// time, in two at every point, and at cut points the input chooses. Every way gives the same
// records in the same order, and tells the same (the handshake, notes, the end); a bad record
// stops every way alike, the records and news of the messages before it given, nothing after.
// The same text sent as one binary message tells what it tells as text.

#include "fuzz_input.h"

#include "core/live/hub_frames.h"
#include "core/live/hub_stream.h"

#include <QJsonDocument>

namespace {

using namespace Qt::StringLiterals;

struct Heard {
    QList<QJsonObject> records;
    bool bad = false;
};

// The records of the messages, up to the first that HubFrames refuses.
Heard heardFrom(const QStringList &messages)
{
    HubFrames frames;
    Heard heard;
    for (const QString &message : messages) {
        const auto records = frames.add(message);
        if (!records) {
            heard.bad = true;
            break;
        }
        heard.records += *records;
    }
    return heard;
}

QStringList cutAt(const QString &text, QList<qsizetype> cuts)
{
    std::sort(cuts.begin(), cuts.end());
    QStringList messages;
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        messages.append(text.mid(from, cut - from));
        from = cut;
    }
    messages.append(text.mid(from));
    return messages;
}

QStringList characters(const QString &text)
{
    QStringList messages;
    for (const QChar c : text)
        messages.append(QString(c));
    return messages;
}

template <typename T> bool startsWith(const QList<T> &list, const QList<T> &start)
{
    return start.size() <= list.size() && std::equal(start.begin(), start.end(), list.begin());
}

void checkHeard(const Heard &heard, const Heard &expected, const QString &text, const char *how)
{
    const QString shown = QString::fromLatin1(how) + u": "_s + text;
    fuzzCheck(heard.bad == expected.bad, "a bad record stops the framing however the text is cut", shown);
    if (expected.bad)
        fuzzCheck(
            startsWith(expected.records, heard.records), "before a bad record, the records sent before it", shown);
    else
        fuzzCheck(heard.records == expected.records, "the same records however the text is cut", shown);
}

QList<HubStream::Event> toldBy(const QStringList &messages)
{
    HubStream stream;
    QList<HubStream::Event> told;
    for (const QString &message : messages)
        told += stream.add(message);
    return told;
}

// Each part up to its separator as a message of its own, the rest as the last.
QStringList recordByRecord(const QString &text)
{
    QStringList messages = text.split(HubFrames::separator);
    for (qsizetype i = 0; i + 1 < messages.size(); ++i)
        messages[i] += HubFrames::separator;
    return messages;
}

const HubStream::Event badFrame = HubStream::Ended { u"bad frame"_s };

// A message with a bad record tells only that: what the messages before it told comes first,
// unless those had ended the stream already.
void checkTold(const QList<HubStream::Event> &told, const QList<HubStream::Event> &expected, bool badRecord,
    const QString &text, const char *how)
{
    if (told == expected)
        return;
    const QString shown = QString::fromLatin1(how) + u": "_s + text;
    fuzzCheck(badRecord && !told.isEmpty() && told.last() == badFrame,
        "the same told however the text is cut, but for a bad record", shown);
    const QList<HubStream::Event> before = told.mid(0, told.size() - 1);
    const auto isEnd = [](const HubStream::Event &event) { return std::holds_alternative<HubStream::Ended>(event); };
    fuzzCheck(startsWith(expected, before) && std::none_of(before.begin(), before.end(), isEnd),
        "before a bad record, what the messages before it told", shown);
}

// Pieces this short are cut at every point; longer ones would make each run slow.
constexpr qsizetype everyCutLimit = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    QList<qsizetype> cuts(input.takeByte() % 8);
    for (qsizetype &cut : cuts)
        cut = input.takeByte();
    const QString text = input.restAsText();
    for (qsizetype &cut : cuts)
        cut = std::min(cut, text.size());

    // What the text holds, record by record.
    const Heard expected = heardFrom(recordByRecord(text));
    const QList<HubStream::Event> expectedTold = toldBy(recordByRecord(text));
    const auto check = [&](const QStringList &messages, const char *how) {
        checkHeard(heardFrom(messages), expected, text, how);
        checkTold(toldBy(messages), expectedTold, expected.bad, text, how);
    };
    check({ text }, "at once");
    check(characters(text), "a character at a time");
    check(cutAt(text, cuts), "at chosen points");
    if (text.size() <= everyCutLimit) {
        for (qsizetype cut = 1; cut < text.size(); ++cut)
            check(cutAt(text, { cut }), "in two");
    }
    const QByteArray utf8 = text.toUtf8();
    fuzzCheck(HubStream().addBytes(utf8) == HubStream().add(QString::fromUtf8(utf8)),
        "a binary message tells what its text tells", text);
    fuzzCheck(HubStream().addBytes(utf8 + '\xFF') == QList { badFrame },
        "a binary message that is no UTF-8 is a bad frame", text);
    return 0;
}
