#pragma once
// What the fuzz targets share: the input taken apart into the values a reader is given, and the
// check that stops a run when a reader breaks its own rule.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Stops the run so that libFuzzer, or the replay of kept inputs, reports the input.
[[noreturn]] void fuzzFailed(const char *rule, const QString &detail = {});

inline void fuzzCheck(bool holds, const char *rule, const QString &detail = {})
{
    if (!holds)
        fuzzFailed(rule, detail);
}

class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size);

    bool atEnd() const { return at >= bytes.size(); }
    // The next byte; 0 once none is left.
    quint8 takeByte();
    // What is left, as it is.
    QByteArray rest();
    // What is left as text: as UTF-8 (malformed sequences become U+FFFD) when the next byte is
    // even, else as UTF-16 code units as they come, lone surrogates and all.
    QString restAsText();
    // The same, cut into texts at every U+0000.
    QStringList restAsTexts();

private:
    QByteArray bytes;
    qsizetype at = 0;
};
