// The hub's record framing on any text, however it is cut into messages: all at once, a
// character at a time, in two at every point, and at cut points the input chooses. Every way
// gives the same records in the same order, and a bad record stops every way alike (the records
// of the messages before the bad one already given, none after it).

#include "fuzz_input.h"

#include "core/live/hub_frames.h"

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

// What the text holds, record by record: each part before a separator, read on its own.
Heard recordsIn(const QString &text)
{
    Heard expected;
    QStringList parts = text.split(HubFrames::separator);
    parts.removeLast(); // not yet ended by a separator
    for (const QString &part : parts) {
        const auto records = HubFrames().add(part + HubFrames::separator);
        if (!records) {
            expected.bad = true;
            break;
        }
        expected.records += *records;
    }
    return expected;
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

bool startsWith(const QList<QJsonObject> &records, const QList<QJsonObject> &start)
{
    return start.size() <= records.size() && std::equal(start.begin(), start.end(), records.begin());
}

void checkHeard(const Heard &heard, const Heard &expected, const QString &text, const char *how)
{
    const QString shown = QString::fromLatin1(how) + u": "_s + text;
    fuzzCheck(heard.bad == expected.bad, "a bad record stops the framing however the text is cut", shown);
    if (expected.bad)
        fuzzCheck(startsWith(expected.records, heard.records), "before a bad record, the records sent before it",
                  shown);
    else
        fuzzCheck(heard.records == expected.records, "the same records however the text is cut", shown);
}

// Pieces this short are cut at every point; longer ones would make each run slow.
constexpr qsizetype everyCutLimit = 256;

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

    const Heard expected = recordsIn(text);
    checkHeard(heardFrom({text}), expected, text, "at once");
    checkHeard(heardFrom(characters(text)), expected, text, "a character at a time");
    checkHeard(heardFrom(cutAt(text, cuts)), expected, text, "at chosen points");
    if (text.size() <= everyCutLimit) {
        for (qsizetype cut = 1; cut < text.size(); ++cut)
            checkHeard(heardFrom(cutAt(text, {cut})), expected, text, "in two");
    }
    return 0;
}
