/*
 * Turns a row's raw text into the words of one cell. registerValue() goes by the field's key,
 * hands coded fields to the small helpers above it, and returns the text as it is when no key
 * matches.
 */
#include "register_value.h"

#include "core/format/booking_words.h"
#include "core/format/l10n_x.h"
#include "features/guests/id_kind.h"

#include <QDateTime>
#include <QSet>
#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace {

// A time the service sends without a zone is the hotel's own; one with a zone is shown local.
QString moment(const Ctx &ctx, const QString &v)
{
    const QDateTime at = v.isEmpty() ? QDateTime() : QDateTime::fromString(v, Qt::ISODateWithMs);
    if (!at.isValid())
        return u"—"_s;
    // Leaves a time without a zone unchanged; "10:00:00Z" becomes 15:30 where local time is 5:30
    // ahead. Empty or unreadable text has already become a dash.
    const QDateTime local = at.toLocalTime();
    return BookingWordsX::dayDate(ctx, local) % u", " % BookingWordsX::time(ctx, local);
}

// "1990-03-07" becomes "07-03-1990". Unreadable text gives an empty cell, not the dash moment()
// gives.
QString birthDay(const QString &v)
{
    const QDate day = QDate::fromString(v, Qt::ISODate);
    return day.isValid() ? day.toString(u"dd-MM-yyyy"_s) : QString();
}

// A code outside these three gives an empty cell, so the raw code is not shown.
QString sex(const Ctx &ctx, const QString &v)
{
    if (v == u"F")
        return tr2(ctx, u"Female"_s, u"মহিলা"_s);
    if (v == u"M")
        return tr2(ctx, u"Male"_s, u"পুরুষ"_s);
    if (v == u"O")
        return tr2(ctx, u"Other"_s, u"অন্য"_s);
    return {};
}

QString purpose(const Ctx &ctx, const QString &v)
{
    if (v == u"tourism")
        return tr2(ctx, u"Tourism"_s, u"ভ্রমণ"_s);
    if (v == u"work")
        return tr2(ctx, u"Work"_s, u"কাজ"_s);
    if (v == u"family")
        return tr2(ctx, u"Family"_s, u"পরিবার"_s);
    if (v == u"other")
        return tr2(ctx, u"Other"_s, u"অন্য"_s);
    return {};
}

bool isCount(const QString &key)
{
    static const QSet<QString> keys { u"age"_s, u"adults"_s, u"children"_s, u"bookingNo"_s };
    return keys.contains(key);
}

} // namespace

QString registerValue(const Ctx &ctx, const QString &key, const RegisterRow &row, qsizetype index)
{
    // Answered before the row is looked at, because the serial number comes from the position
    // alone: index 0 shows as 1.
    if (key == u"sl")
        return L10nX::n(ctx, double(index + 1));
    const QString v = row.v(key);
    if (key == u"inAt" || key == u"outAt")
        return moment(ctx, v);
    if (key == u"dob")
        return birthDay(v);
    if (key == u"sex")
        return sex(ctx, v);
    if (key == u"idType")
        return v.isEmpty() ? QString() : idKindWords(ctx, v);
    if (key == u"purpose")
        return purpose(ctx, v);
    if (key == u"qr")
        return v == u"yes" ? tr2(ctx, u"Yes"_s, u"হ্যাঁ"_s) : QString();
    if (key == u"rate")
        return v.isEmpty() ? QString() : L10nX::money(ctx, v.toDouble());
    if (isCount(key))
        return v.isEmpty() ? QString() : L10nX::n(ctx, v.toDouble());
    return v;
}
