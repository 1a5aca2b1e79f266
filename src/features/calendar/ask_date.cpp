#include "ask_date.h"

#include "core/format/room_numbers.h"

#include <QList>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QStringList todayWords { u"today"_s, u"tonight"_s, u"aaj"_s, u"আজ"_s, u"আজ রাত"_s };
const QStringList tomorrowWords { u"tomorrow"_s, u"kal"_s, u"kaal"_s, u"কাল"_s, u"আগামীকাল"_s };

// English first, then Bengali; January first in each.
const std::array<QStringList, 2> monthNames { QStringList { u"jan"_s, u"feb"_s, u"mar"_s, u"apr"_s, u"may"_s, u"jun"_s,
                                                  u"jul"_s, u"aug"_s, u"sep"_s, u"oct"_s, u"nov"_s, u"dec"_s },
    QStringList { u"জানু"_s, u"ফেব্রু"_s, u"মার্চ"_s, u"এপ্রি"_s, u"মে"_s, u"জুন"_s, u"জুলা"_s, u"আগ"_s, u"সেপ্টে"_s, u"অক্টো"_s,
        u"নভে"_s, u"ডিসে"_s } };

// Sunday first.
const QStringList englishWeekdays { u"sunday"_s, u"monday"_s, u"tuesday"_s, u"wednesday"_s, u"thursday"_s, u"friday"_s,
    u"saturday"_s };
const QStringList bengaliWeekdays { u"রবিবার"_s, u"সোমবার"_s, u"মঙ্গলবার"_s, u"বুধবার"_s, u"বৃহস্পতিবার"_s, u"শুক্রবার"_s,
    u"শনিবার"_s };

// A run of digits, as written.
struct Number {
    qint64 value; // -1 when too long to be any day, month or year
    qsizetype digits;
};

QList<Number> numbersIn(const QString &text)
{
    const auto isDigit = [&](qsizetype at) { return at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; };
    QList<Number> numbers;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!isDigit(at)) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (isDigit(at))
            ++at;
        const QStringView run = QStringView(text).mid(start, at - start);
        bool fits = false;
        const qint64 value = run.size() <= 9 ? run.toLongLong(&fits) : -1;
        numbers.append({ fits ? value : -1, run.size() });
    }
    return numbers;
}

bool isLetterPart(QChar c) { return c.isLetter() || c.isMark(); }

// Where a word starts with the name, and the name does not end inside a letter: "আগ" (August)
// is not in "আগামী" ("the coming"), whose "গা" is one letter with its vowel sign.
bool startsAWord(const QString &text, const QString &name)
{
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        const bool wordStart = at == 0 || !isLetterPart(text.at(at - 1));
        const bool wholeLetter = end == text.size() || !text.at(end).isMark();
        if (wordStart && wholeLetter)
            return true;
    }
    return false;
}

// 1 for January; none when no name occurs. The longest name wins, then the earlier one.
std::optional<int> monthNamed(const QString &text)
{
    std::optional<int> month;
    qsizetype longest = 0;
    for (const QStringList &names : monthNames) {
        for (int index = 0; index < names.size(); ++index) {
            if (names.at(index).size() > longest && startsAWord(text, names.at(index))) {
                longest = names.at(index).size();
                month = index + 1;
            }
        }
    }
    return month;
}

// Sunday 0 … Saturday 6. Two characters match Bengali names only.
std::optional<int> weekdayNamed(const QString &text)
{
    if (text.size() < 2)
        return std::nullopt;
    for (const auto &[names, bengali] :
        { std::pair { &englishWeekdays, false }, std::pair { &bengaliWeekdays, true } }) {
        for (int index = 0; index < names->size(); ++index) {
            if (names->at(index).startsWith(text) && (text.size() >= 3 || bengali))
                return index;
        }
    }
    return std::nullopt;
}

AskDate unclear() { return { std::nullopt, AskDateError::unclear }; }

AskDate checked(int year, qint64 month, qint64 day, const QDate &today)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return unclear();
    const QDate date(year, int(month), int(day));
    if (!date.isValid())
        return unclear();
    if (date < today)
        return { date, AskDateError::past };
    return { date, std::nullopt };
}

// The year of a day and month given without one: this year's, or the next when that has passed.
int yearAhead(qint64 month, qint64 day, const QDate &today)
{
    const bool passed = month < today.month() || (month == today.month() && day < today.day());
    return today.year() + (passed ? 1 : 0);
}

AskDate withMonthName(int month, const QList<Number> &numbers, const QDate &today)
{
    if (numbers.isEmpty())
        return unclear();
    const qint64 day = numbers.at(0).value;
    if (numbers.size() >= 2 && numbers.at(1).digits == 4)
        return checked(int(numbers.at(1).value), month, day, today);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return unclear();
    return checked(yearAhead(month, day, today), month, day, today);
}

// Only a day: this month while it is still to come, else the next month.
AskDate dayOnly(qint64 day, const QDate &today)
{
    if (day < 1 || day > 31)
        return unclear();
    const QDate month = day >= today.day() ? today : today.addMonths(1);
    return checked(month.year(), month.month(), day, today);
}

// Day, month and maybe a year, in that order.
AskDate dayMonthYear(const QList<Number> &numbers, const QDate &today)
{
    const qint64 day = numbers.at(0).value;
    const qint64 month = numbers.at(1).value;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return unclear();
    if (numbers.size() < 3)
        return checked(yearAhead(month, day, today), month, day, today);
    const Number year = numbers.at(2);
    if (year.value < 0)
        return unclear();
    return checked(int(year.digits <= 2 ? 2000 + year.value : year.value), month, day, today);
}

} // namespace

AskDate parseAskDate(const QString &text, const QDate &today)
{
    const QString typed = latinDigits(text).trimmed().toLower();
    if (typed.isEmpty())
        return { std::nullopt, AskDateError::empty };
    if (todayWords.contains(typed))
        return { today, std::nullopt };
    if (tomorrowWords.contains(typed))
        return { today.addDays(1), std::nullopt };

    const QList<Number> numbers = numbersIn(typed);
    const std::optional<int> month = monthNamed(typed);
    if (numbers.isEmpty() && !month) {
        const std::optional<int> weekday = weekdayNamed(typed);
        if (!weekday)
            return unclear();
        return { today.addDays((*weekday - today.dayOfWeek() % 7 + 7) % 7), std::nullopt };
    }
    if (month)
        return withMonthName(*month, numbers, today);
    if (numbers.size() == 1)
        return dayOnly(numbers.at(0).value, today);
    return dayMonthYear(numbers, today);
}
