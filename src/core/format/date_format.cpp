#include "date_format.h"

#include <QHash>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

constexpr qint64 msPerDay = 86'400'000;

// Which part of a moment the pattern's fields show: down to what step, and whether any field
// shows the day (a time of day alone reads alike on every day). Text between quotes is no field.
struct Grain {
    qint64 step = msPerDay;
    bool dated = false;

    // The moment brought to the first one that reads the same.
    qint64 keyOf(qint64 wall) const
    {
        const qint64 span = dated ? step : msPerDay;
        const qint64 inSpan = ((wall % span) + span) % span;
        return dated ? wall - inSpan : inSpan - inSpan % step;
    }
};

Grain grainOf(const QString &pattern)
{
    Grain grain;
    bool quoted = false;
    for (const QChar letter : pattern) {
        if (letter == u'\'')
            quoted = !quoted;
        else if (quoted || !letter.isLetter())
            continue;
        else if (letter == u'S' || letter == u'A')
            grain.step = 1;
        else if (letter == u's')
            grain.step = std::min<qint64>(grain.step, 1000);
        else if (QStringView(u"mhHkKabBjJC").contains(letter))
            grain.step = std::min<qint64>(grain.step, 60'000);
        else
            grain.dated = true;
    }
    return grain;
}

// ICU objects are costly to make and not shared between threads: one set per thread and language.
class Formatters {
public:
    explicit Formatters(Language language) : locale(language == Language::Bn ? "bn" : "en") {}

    // A screen shows the same few moments many times over (a board's check-out times): their
    // words are kept, and forgotten all at once when too many are kept.
    std::optional<QString> known(const QString &pattern, UDate moment) const
    {
        const auto found = written.constFind(Written { pattern, moment });
        return found == written.constEnd() ? std::nullopt : std::optional(*found);
    }

    void keep(const QString &pattern, UDate moment, const QString &words)
    {
        if (written.size() >= keptWords)
            written.clear();
        written.insert(Written { pattern, moment }, words);
    }

    const icu::SimpleDateFormat *forPattern(const QString &pattern)
    {
        auto &slot = byPattern[pattern];
        if (!slot) {
            UErrorCode status = U_ZERO_ERROR;
            auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), locale, status);
            if (U_FAILURE(status))
                return nullptr;
            // Moments arrive as local wall-clock times written as UTC (see wallClock).
            format->setTimeZone(*icu::TimeZone::getGMT());
            slot = std::move(format);
        }
        return slot.get();
    }

    // Moments that read alike are worded once: a month of payments costs a word per day and per
    // minute of the day, not per payment.
    Grain grainFor(const QString &pattern)
    {
        auto known = grains.constFind(pattern);
        if (known != grains.constEnd())
            return *known;
        return grains[pattern] = grainOf(pattern);
    }

    QString patternFor(const QString &skeleton)
    {
        auto known = patterns.constFind(skeleton);
        if (known != patterns.constEnd())
            return *known;
        UErrorCode status = U_ZERO_ERROR;
        if (!generator)
            generator.reset(icu::DateTimePatternGenerator::createInstance(locale, status));
        if (!generator || U_FAILURE(status))
            return {};
        const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
        if (U_FAILURE(status))
            return {};
        return patterns[skeleton] = fromIcu(pattern);
    }

private:
    static constexpr qsizetype keptWords = 2048;

    struct Written {
        QString pattern;
        UDate moment;
        bool operator==(const Written &) const = default;
    };
    friend size_t qHash(const Written &key, size_t seed = 0) { return qHashMulti(seed, key.pattern, key.moment); }

    QHash<Written, QString> written;
    icu::Locale locale;
    std::unique_ptr<icu::DateTimePatternGenerator> generator;
    QHash<QString, QString> patterns;
    QHash<QString, Grain> grains;
    QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> byPattern;
};

Formatters &formatters(Language language)
{
    thread_local std::array<Formatters, 2> perLanguage{Formatters(Language::En), Formatters(Language::Bn)};
    return perLanguage[language == Language::Bn ? 1 : 0];
}

// The moment's local date and time, as milliseconds of the same wall-clock reading in UTC: ICU
// then shows exactly the local time Qt sees, whatever zone data either side carries.
UDate wallClock(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    return UDate(QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch());
}

QString plainSpaces(QString text)
{
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

} // namespace

namespace {

// `wall`: the local wall-clock time written as UTC.
QString formatWall(Language language, UDate wallTime, const QString &pattern)
{
    Formatters &set = formatters(language);
    const UDate wall = UDate(set.grainFor(pattern).keyOf(qint64(wallTime)));
    if (const std::optional<QString> words = set.known(pattern, wall))
        return *words;
    const icu::SimpleDateFormat *format = set.forPattern(pattern);
    if (!format)
        return {};
    icu::UnicodeString out;
    format->format(wall, out);
    const QString words = plainSpaces(fromIcu(out));
    set.keep(pattern, wall, words);
    return words;
}

} // namespace

QString formatDatePattern(Language language, const QDateTime &moment, const QString &pattern)
{
    if (!moment.isValid())
        return {};
    return formatWall(language, wallClock(moment), pattern);
}

QString formatDayPattern(Language language, const QDate &day, const QString &pattern)
{
    if (!day.isValid())
        return {};
    // Midnight as a wall-clock time: no time zone is asked, which a local midnight would be.
    return formatWall(language, UDate(QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch()), pattern);
}

QString formatDateSkeleton(Language language, const QDateTime &moment, const QString &skeleton)
{
    const QString pattern = formatters(language).patternFor(skeleton);
    return pattern.isEmpty() ? QString() : formatDatePattern(language, moment, pattern);
}
