/*
 * Hands out one input from front to back through a shared position, so the order of the calls
 * decides what each one reads; a failed check prints its rule and aborts.
 */
#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

void fuzzFailed(const char *rule, const QString &detail)
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", rule, qUtf8Printable(detail));
    std::abort();
}

FuzzInput::FuzzInput(const std::uint8_t *data, std::size_t size)
    : bytes(reinterpret_cast<const char *>(data), qsizetype(size))
{ }

quint8 FuzzInput::takeByte() { return atEnd() ? 0 : quint8(bytes.at(at++)); }

QByteArray FuzzInput::rest()
{
    const QByteArray left = bytes.mid(at);
    at = bytes.size();
    return left;
}

QString FuzzInput::restAsText()
{
    const bool utf16 = takeByte() % 2 == 1;
    const QByteArray left = rest();
    if (!utf16)
        return QString::fromUtf8(left);
    // Two bytes make one code unit: 5 bytes left give 2 units, and the odd last byte is dropped.
    return QString(reinterpret_cast<const QChar *>(left.constData()), left.size() / 2);
}

QStringList FuzzInput::restAsTexts() { return restAsText().split(QChar(u'\0')); }
