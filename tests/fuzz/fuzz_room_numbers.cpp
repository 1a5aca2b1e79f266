// Room numbers and ranges from any texts. A range gives its rooms or why not: at most the
// limit of rooms, each cleaned and no longer than a room number may be, in natural order, the
// first as typed once cleaned; the rooms written as ranges read back as the same rooms. The
// order is the same read either way round, and every number equals itself.

#include "fuzz_input.h"

#include "core/format/room_numbers.h"

namespace {

using namespace Qt::StringLiterals;

const QChar rangeDash(u'\u2013');

bool isLatinDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int sign(int value) { return (value > 0) - (value < 0); }

QString shown(const QStringList &texts) { return texts.join(u" | "_s); }

// A number the written ranges can be read back from: as cleaned and as short as a range gives
// it, with neither of the separators of the written text in it, and with a digit run short
// enough to count.
bool readableBack(const QString &number)
{
    qsizetype digits = 0;
    while (digits < number.size() && isLatinDigit(number.at(number.size() - 1 - digits)))
        ++digits;
    return !number.isEmpty() && cleanRoomNumber(number) == number && number.size() <= roomNumberMaxLength
        && !number.contains(u',') && !number.contains(rangeDash) && digits <= 9;
}

// Each written range expanded again, in the written order.
std::optional<QStringList> readRanges(const QString &written)
{
    QStringList numbers;
    if (written.isEmpty())
        return numbers;
    for (const QString &run : written.split(u", "_s)) {
        const QStringList ends = run.split(rangeDash);
        const RoomRange range = expandRoomNumbers(ends.first(), ends.size() > 1 ? ends.at(1) : QString());
        if (range.error)
            return std::nullopt;
        numbers += range.numbers;
    }
    return numbers;
}

void checkRange(const QString &first, const QString &last)
{
    const RoomRange range = expandRoomNumbers(first, last);
    const QString asked = shown({ first, last });
    if (range.error) {
        fuzzCheck(range.numbers.isEmpty(), "a refused range gives no rooms", asked);
        return;
    }
    fuzzCheck(
        !range.numbers.isEmpty() && range.numbers.size() <= roomRangeMaxRooms, "a range gives 1 to 100 rooms", asked);
    fuzzCheck(range.numbers.first() == cleanRoomNumber(first), "a range starts at the first number, cleaned", asked);
    for (qsizetype i = 0; i < range.numbers.size(); ++i) {
        const QString &number = range.numbers.at(i);
        fuzzCheck(cleanRoomNumber(number) == number && number.size() <= roomNumberMaxLength,
            "each room of a range is a clean room number", asked);
        if (i > 0)
            fuzzCheck(compareRoomNumbers(range.numbers.at(i - 1), number) < 0, "a range's rooms rise", asked);
    }
    if (!std::all_of(range.numbers.begin(), range.numbers.end(), readableBack))
        return;
    const QString written = roomRanges(range.numbers);
    fuzzCheck(readRanges(written) == range.numbers, "a range written as ranges reads back as the same rooms",
        asked + u" -> "_s + written);
}

void checkOrder(const QStringList &numbers)
{
    for (const QString &x : numbers) {
        fuzzCheck(compareRoomNumbers(x, x) == 0, "a number equals itself", x);
        for (const QString &y : numbers)
            fuzzCheck(sign(compareRoomNumbers(x, y)) == -sign(compareRoomNumbers(y, x)),
                "the order is the same read either way round", shown({ x, y }));
    }
}

void checkWritten(const QStringList &texts)
{
    QStringList numbers = texts;
    numbers.removeIf([](const QString &number) { return !readableBack(number); });
    const QString written = roomRanges(numbers);
    const std::optional<QStringList> read = readRanges(written);
    fuzzCheck(read.has_value(), "written ranges read back", shown(numbers) + u" -> "_s + written);
    QStringList sortedRead = *read;
    QStringList sortedNumbers = numbers;
    sortedRead.sort();
    sortedNumbers.sort();
    fuzzCheck(sortedRead == sortedNumbers, "written ranges read back as the same numbers",
        shown(numbers) + u" -> "_s + written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const quint8 what = input.takeByte();
    // A handful of numbers keeps the pairs checked few.
    const QStringList texts = input.restAsTexts().mid(0, 12);
    switch (what % 3) {
    case 0:
        checkRange(texts.value(0), texts.value(1));
        break;
    case 1:
        checkOrder(texts);
        break;
    default:
        checkWritten(texts);
        break;
    }
    return 0;
}
