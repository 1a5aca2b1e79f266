/*
 * Writes a byte count in KB, MB or GB by steps of 1024, KB as a whole number and the other two to
 * a tenth.
 */
#include "bytes_words.h"

#include "core/format/l10n_x.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kilo = 1024;
constexpr double mega = kilo * 1024;
constexpr double giga = mega * 1024;

// To the nearest tenth, halves away from zero.
double tenths(double value) { return std::round(value * 10) / 10; }

} // namespace

QString bytesWords(const Ctx &ctx, qint64 bytes)
{
    const double count = double(bytes);
    if (count >= giga)
        return L10nX::n(ctx, tenths(count / giga)) + u" GB"_s;
    // One byte short of mega stays here and rounds to 1024 KB.
    if (count < mega)
        return L10nX::n(ctx, std::round(count / kilo)) + u" KB"_s;
    return L10nX::n(ctx, tenths(count / mega)) + u" MB"_s;
}
