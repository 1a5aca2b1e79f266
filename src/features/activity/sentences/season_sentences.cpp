// Seasons added, changed and removed, and their rates set, changed or taken off.

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "family_sentences.h"
#include "lenient_values.h"
#include "sentence_words.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// One season action: the season's name and its details.
struct SeasonAction {
    // ctx and data are references, so a SeasonAction must not outlive the seasonSentence call that
    // builds it. Only the name is its own copy.
    const Ctx &ctx;
    const ActionData &data;
    QString name;

    QString words(const QString &english, const QString &bengali) const { return tr2(ctx, english, bengali); }
};

// A missing or null "name" falls back to the subject, then to an empty text. Any other value goes
// to Lenient::name, so an empty name that was recorded does not bring the subject back.
QString nameOf(const Ctx &ctx, const ActionData &data, const MaybeText &subject)
{
    const QJsonValue name = data.value(u"name"_s);
    if (name.isUndefined() || name.isNull())
        return subject.value_or(QString());
    return Lenient::name(ctx, name);
}

// The season's first and last night, when both are dates.
std::optional<std::pair<QDate, QDate>> seasonNights(const SeasonAction &s)
{
    const std::optional<QDate> first = s.data.date(u"first"_s);
    const std::optional<QDate> last = s.data.date(u"last"_s);
    if (!first || !last)
        return std::nullopt;
    return std::pair { *first, *last };
}

// A "first..last" span as the days it covers; a value that holds none as it is written.
QString spanOr(const SeasonAction &s, const QJsonValue &value)
{
    const QString written = Lenient::text(value);
    const std::optional<std::pair<QDate, QDate>> span = Lenient::dateSpan(written);
    return span ? BookingWordsX::dayRange(s.ctx, span->first, span->second) : written;
}

MaybeText seasonAdded(const SeasonAction &s)
{
    const std::optional<std::pair<QDate, QDate>> dates = seasonNights(s);
    // The sentence is built around the span, so without both dates there is none.
    if (!dates)
        return std::nullopt;
    // Both ends are nights of the season.
    const qint64 count = s.data.wholeNumber(u"nights"_s).value_or(dates->first.daysTo(dates->second) + 1);
    // A recorded "nights" wins over the dates. Without it, a season from 1 to 5 October has daysTo
    // 4, plus 1 for the last night, which makes 5 nights.
    const QString length = BookingWordsX::stayLength(s.ctx, u"night"_s, count);
    const qint64 types = s.data.count(u"types"_s);
    const QString shownTypes = L10nX::n(s.ctx, double(types));
    // English needs its own singular, while one Bengali form serves every count. The QString(...)
    // gives both branches of the choice the same type.
    const QString typeWords = s.words(types == 1 ? u"1 room type"_s : QString(shownTypes % u" room types"),
        shownTypes % u" ধরনের রুম");
    const QString span = BookingWordsX::dayRange(s.ctx, dates->first, dates->second);
    QString sentence = s.words(u"Added the season "_s % s.name % u": " % span % u" (" % length
            % u"), with season rates for " % typeWords,
        u"সিজন যোগ করলেন: "_s % s.name % u", " % span % u" (" % length % u"), " % typeWords % u"-এর জন্য সিজনের ভাড়া");
    // The clause is added after the sentence is complete, and only when "copiedFrom" holds a whole
    // number, the year of the season it was copied from.
    if (const std::optional<qint64> from = s.data.wholeNumber(u"copiedFrom"_s)) {
        const QString year = L10nX::year(s.ctx, int(*from));
        sentence += s.words(u"; copied from "_s % year, u"; "_s % year % u" থেকে কপি");
    }
    return sentence;
}

QString changePart(const SeasonAction &s, const QJsonObject &change)
{
    const QJsonValue before = change.value(u"old"_s);
    const QJsonValue after = change.value(u"new"_s);
    // "dates" is the one field whose values are spans, so both sides go through spanOr. Any other
    // field is worded as a change of name, with its values as written.
    if (Lenient::text(change.value(u"field"_s)) == u"dates")
        return s.words(u"nights"_s, u"রাত"_s) % u' ' % spanOr(s, before) % changeArrow % spanOr(s, after);
    return s.words(u"name"_s, u"নাম"_s) % u' ' % Lenient::text(before) % changeArrow % Lenient::text(after);
}

MaybeText seasonChanged(const SeasonAction &s)
{
    QStringList parts;
    for (const QJsonObject &change : s.data.maps(u"changes"_s))
        parts << changePart(s, change);
    // With no changes recorded the sentence would end at its colon, so there is none.
    if (parts.isEmpty())
        return std::nullopt;
    const QString list = parts.join(u", "_s);
    return s.words(u"Changed the season "_s % s.name % u": " % list, s.name % u" সিজন বদলালেন: " % list);
}

MaybeText seasonRemoved(const SeasonAction &s)
{
    const std::optional<std::pair<QDate, QDate>> dates = seasonNights(s);
    // The span tells apart seasons of the same name, and the sentence has no wording without it.
    if (!dates)
        return std::nullopt;
    const QString span = BookingWordsX::dayRange(s.ctx, dates->first, dates->second);
    return s.words(u"Removed the season "_s % s.name % u" (" % span % u"). Bookings already made keep their rates",
        s.name % u" সিজন (" % span % u") সরালেন। আগের বুকিংয়ের ভাড়া একই থাকবে");
}

// Which values are present decides the wording: no new value means the rate was taken off,
// whatever the old one was; a new value alone means it was set for the first time; both mean it
// was changed, as in "from 2,000 to 2,500".
MaybeText seasonRateChanged(const SeasonAction &s, const MaybeText &oldValue, const MaybeText &newValue)
{
    // The "noAc" flag adds the without-AC words to the type's name. The field below decides only
    // the unit, so both must be read for a rate such as "h24NoAc".
    const QString type = s.data.text(u"type"_s) % (s.data.flag(u"noAc"_s) ? withoutAc(s.ctx) : QString());
    const QString field = s.data.text(u"field"_s);
    // Only the two 24-hour fields are per 24 hours. Any other field, a missing one too, reads as a
    // night's rate.
    const QString unit = rateUnit(s.ctx, field == u"h24" || field == u"h24NoAc");
    if (!newValue)
        return s.words(u"Took off the "_s % s.name % u" rate of " % type % u" (" % unit
                % u"): those nights take the normal rate",
            s.name % u" সিজনে " % type % u"-এর আলাদা ভাড়া (" % unit % u") তুলে দিলেন, ওই রাতে সাধারণ ভাড়া লাগবে");
    // Reached only with a new value, which makes the dereference valid; keep this below the check
    // above. Lenient::money reads the recorded text as an amount and L10nX::money words it for the
    // reader.
    const QString to = L10nX::money(s.ctx, Lenient::money(*newValue));
    if (!oldValue)
        return s.words(u"Set the "_s % s.name % u" rate of " % type % u" to " % to % u' ' % unit,
            s.name % u" সিজনে " % type % u"-এর ভাড়া দিলেন " % to % u" (" % unit % u")");
    // Both values are present from here on, so the old one can be read too.
    const QString from = L10nX::money(s.ctx, Lenient::money(*oldValue));
    return s.words(u"Changed the "_s % s.name % u" rate of " % type % u" from " % from % u" to " % to % u' ' % unit,
        s.name % u" সিজনে " % type % u"-এর ভাড়া " % from % u" থেকে " % to % u" করলেন (" % unit % u")");
}

} // namespace

MaybeText seasonSentence(const Ctx &ctx, const QString &action, const MaybeText &subject, const MaybeText &oldValue,
    const MaybeText &newValue, const QJsonObject &data)
{
    // Lets the caller offer any action: those outside this family get no sentence, and no details
    // are read for them.
    if (!action.startsWith(u"season."))
        return std::nullopt;
    const ActionData details(data);
    // s keeps a reference to details, so details has to be a named local declared before it, not a
    // temporary.
    const SeasonAction s { ctx, details, nameOf(ctx, details, subject) };
    if (action == u"season.added")
        return seasonAdded(s);
    if (action == u"season.changed")
        return seasonChanged(s);
    if (action == u"season.removed")
        return seasonRemoved(s);
    if (action == u"season.rate_changed")
        return seasonRateChanged(s, oldValue, newValue);
    // A "season." action that is not listed above gets no sentence rather than a general one.
    return std::nullopt;
}
