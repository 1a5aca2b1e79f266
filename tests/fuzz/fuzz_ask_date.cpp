// The typed-date reader on any text, at a few fixed todays (a month's end, a year's end, a leap
// day). Every text gets an answer: empty only for blank text, a date exactly when it is valid
// and not unclear, in the past exactly when it lies before today, and a date given without a
// year within the year ahead.

#include "fuzz_input.h"

#include "core/format/room_numbers.h"
#include "features/calendar/ask_date.h"

#include <array>

namespace {

const std::array todays { QDate(2026, 3, 5), QDate(2026, 1, 31), QDate(2026, 12, 31), QDate(2028, 2, 29) };

// The runs of Latin digits in the text.
QList<qsizetype> digitRuns(const QString &text)
{
    QList<qsizetype> runs;
    qsizetype length = 0;
    for (const QChar c : text + u' ') {
        if (c >= u'0' && c <= u'9') {
            ++length;
        } else if (length > 0) {
            runs.append(length);
            length = 0;
        }
    }
    return runs;
}

// Fewer than three numbers and none of three digits or more: nothing can name a year.
bool namesNoYear(const QString &text)
{
    const QList<qsizetype> runs = digitRuns(latinDigits(text));
    return runs.size() < 3 && std::all_of(runs.begin(), runs.end(), [](qsizetype digits) { return digits < 3; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QDate today = todays.at(input.takeByte() % todays.size());
    const QString text = input.restAsText();
    const AskDate answer = parseAskDate(text, today);

    const bool blank = latinDigits(text).trimmed().isEmpty();
    fuzzCheck(blank == (answer.error == AskDateError::empty), "only a blank text is empty", text);
    const bool dated = !answer.error || answer.error == AskDateError::past;
    fuzzCheck(dated == answer.date.has_value(), "a date comes with no error or with past, never else", text);
    if (!answer.date)
        return 0;
    fuzzCheck(answer.date->isValid(), "a date given is valid", text);
    fuzzCheck((*answer.date < today) == (answer.error == AskDateError::past), "past exactly before today", text);
    if (answer.usable() && namesNoYear(text))
        fuzzCheck(today.daysTo(*answer.date) <= 366, "a date without a year lies within the year ahead", text);
    return 0;
}
