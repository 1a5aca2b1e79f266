/*
 * Turns the hotel's bill settings from JSON into a struct and back, and keeps the values within
 * what the prints know. Reading and editing both end in heldToKnown, so their results carry a
 * known paper, roll width, number of copies and language. Saving writes only the members the tab
 * may change, and same compares that written form. Members set directly on the struct skip the
 * check.
 */
#include "bill_settings.h"

#include "bill_fields.h"

#include <QJsonDocument>

#include <algorithm>

using namespace bill_fields;
using namespace json_fields;
using namespace Qt::StringLiterals;

namespace {

// Matching is exact and minds the case: "A5" is not known and would read as the default. A new
// paper must be added here, or it is replaced on reading and on every copyWith.
const QStringList knownPapers { u"a5"_s, u"a4"_s, u"letter"_s, u"custom"_s, u"r80"_s, u"r58"_s };
const QList<qint64> knownRollLetters { 48, 42 };

bool isBillLanguage(const QString &language) { return language == u"en"_s || language == u"bn"_s; }

} // namespace

BillSettings BillSettings::fromJson(const QJsonObject &json)
{
    BillSettings settings;
    settings.prefix = textOr(json, u"prefix"_s);
    settings.serviceOn = strictFlag(json, u"serviceOn"_s);
    settings.servicePercent = num(json, u"servicePercent"_s);
    settings.lateFreeMinutes = whole(json, u"lateFreeMinutes"_s);
    settings.lateHalfTill = textOr(json, u"lateHalfTill"_s);
    settings.earlyHalfFrom = textOr(json, u"earlyHalfFrom"_s);
    settings.paper = textOr(json, u"paper"_s);
    settings.rollLetters = whole(json, u"rollLetters"_s);
    settings.copies = whole(json, u"copies"_s);
    settings.language = textOr(json, u"language"_s);
    settings.note = textOr(json, u"note"_s);
    settings.nextNumber = textOr(json, u"nextNumber"_s);
    settings.restartsOn = day(json, u"restartsOn"_s);
    settings.gst = strictFlag(json, u"gst"_s);
    settings.hotelState = nested<GstState>(json, u"hotelState"_s);
    // The raw values are corrected together at the end, so a missing paper or a zero roll width
    // becomes its default here.
    return settings.heldToKnown();
}

BillSettings &BillSettings::heldToKnown()
{
    if (!knownPapers.contains(paper))
        paper = defaultPaper;
    if (!knownRollLetters.contains(rollLetters))
        rollLetters = defaultRollLetters;
    // Zero copies become 1 and 9 become 5, while 3 stays.
    copies = std::clamp(copies, fewestCopies, mostCopies);
    // Empty is a meaningful value: it leaves the choice to languageFor.
    if (!isBillLanguage(language))
        language.clear();
    return *this;
}

QJsonObject BillSettings::toJson() const
{
    // The next number, restart day, GST flag and hotel state are left out, as the service works
    // them out. A member added here also starts to count in same.
    return QJsonObject { { u"prefix"_s, prefix }, { u"serviceOn"_s, serviceOn }, { u"servicePercent"_s, servicePercent },
        { u"lateFreeMinutes"_s, lateFreeMinutes }, { u"lateHalfTill"_s, lateHalfTill },
        { u"earlyHalfFrom"_s, earlyHalfFrom }, { u"paper"_s, paper }, { u"rollLetters"_s, rollLetters },
        { u"copies"_s, copies }, { u"language"_s, language }, { u"note"_s, note } };
}

BillSettings BillSettings::copyWith(const Changes &changes) const
{
    BillSettings changed = *this;
    // Only an absent change keeps the old value. An empty text that is given does replace, which
    // is how a prefix or note is cleared.
    changed.prefix = changes.prefix.value_or(prefix);
    changed.serviceOn = changes.serviceOn.value_or(serviceOn);
    changed.servicePercent = changes.servicePercent.value_or(servicePercent);
    changed.lateFreeMinutes = changes.lateFreeMinutes.value_or(lateFreeMinutes);
    changed.lateHalfTill = changes.lateHalfTill.value_or(lateHalfTill);
    changed.earlyHalfFrom = changes.earlyHalfFrom.value_or(earlyHalfFrom);
    changed.paper = changes.paper.value_or(paper);
    changed.rollLetters = changes.rollLetters.value_or(rollLetters);
    changed.copies = changes.copies.value_or(copies);
    changed.language = changes.language.value_or(language);
    changed.note = changes.note.value_or(note);
    // Edits are held to the same limits as read values: a change to 9 copies gives 5.
    return changed.heldToKnown();
}

bool BillSettings::same(const BillSettings &other) const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact) == QJsonDocument(other.toJson()).toJson(QJsonDocument::Compact);
}

QString BillSettings::languageFor(const QString &billLanguage) const
{
    // A set language wins over the bill's. With none set, a bill in "bn" prints in "bn", and one
    // marked with any other unknown code prints in "en".
    if (!language.isEmpty())
        return language;
    return isBillLanguage(billLanguage) ? billLanguage : u"en"_s;
}
