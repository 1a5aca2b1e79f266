/*
 * Maps the text keys for ID kinds and sides to their sides, number patterns and words in two
 * languages. Keys are compared exactly, and each lookup has a fallback for a key it does not know,
 * so none of them fails.
 */
#include "id_kind.h"

#include "core/format/l10n_x.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace IdKind {

// A kind added here also needs its branch in looksRight and idKindWords; until then any non-empty
// number passes for it and it is worded as "ID".
const QStringList &all()
{
    static const QStringList kinds { u"aadhaar"_s, u"voter"_s, u"passport"_s, u"driving"_s, u"other"_s };
    return kinds;
}

QStringList sides(const QString &kind)
{
    if (kind == u"passport")
        return { u"photo"_s, u"visa"_s };
    return { u"front"_s, u"back"_s };
}

bool looksRight(const QString &kind, const QString &number)
{
    static const QRegularExpression aadhaar(u"^[0-9]{4}$"_s);
    static const QRegularExpression voter(u"^[A-Z]{3}[0-9]{7}$"_s);
    static const QRegularExpression passport(u"^[A-Z][0-9]{7}$"_s);
    static const QRegularExpression driving(u"^[A-Z]{2}[0-9]{13}$"_s);
    static const QRegularExpression hyphensAndSpaces(u"[- ]"_s);
    if (kind == u"aadhaar")
        return aadhaar.match(number).hasMatch();
    if (kind == u"voter")
        return voter.match(number).hasMatch();
    if (kind == u"passport")
        return passport.match(number).hasMatch();
    // Separators are dropped from a copy, so "AB-12 34567890123" passes as two letters and
    // thirteen digits. The other patterns see the number untouched, and "ABC 1234567" fails as a
    // voter ID.
    if (kind == u"driving")
        return driving.match(QString(number).remove(hyphensAndSpaces)).hasMatch();
    return !number.isEmpty();
}

} // namespace IdKind

QString idKindWords(const Ctx &ctx, const QString &kind)
{
    if (kind == u"aadhaar")
        return tr2(ctx, u"Aadhaar"_s, u"আধার"_s);
    if (kind == u"voter")
        return tr2(ctx, u"Voter ID"_s, u"ভোটার আইডি"_s);
    if (kind == u"passport")
        return tr2(ctx, u"Passport"_s, u"পাসপোর্ট"_s);
    if (kind == u"driving")
        return tr2(ctx, u"Driving licence"_s, u"ড্রাইভিং লাইসেন্স"_s);
    if (kind == u"other")
        return tr2(ctx, u"Other"_s, u"অন্য"_s);
    return tr2(ctx, u"ID"_s, u"আইডি"_s);
}

QString sideWords(const Ctx &ctx, const QString &side)
{
    if (side == u"back")
        return tr2(ctx, u"Back"_s, u"পিছন"_s);
    if (side == u"photo")
        return tr2(ctx, u"Photo page"_s, u"ছবির পাতা"_s);
    if (side == u"visa")
        return tr2(ctx, u"Visa"_s, u"ভিসা"_s);
    return tr2(ctx, u"Front"_s, u"সামনে"_s);
}
