/*
 * Normalises and shape-checks typed GSTINs, and finds the name that belongs to a state code in the
 * UI language. isGstin cleans its input itself, so it takes text as typed, while code that matches
 * against gstinPattern directly has to run cleanGstin first, since the pattern accepts neither
 * blanks nor small letters. The check covers form alone: it does not consult the code table, so a
 * GSTIN can pass although gstStateName has no state for its first two digits.
 */
#include "gst_states.h"

#include "l10n_x.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct GstStateWords {
    const char16_t *code;
    const char16_t *en;
    const char16_t *bn;
};

// Codes are compared as text, so the leading zero counts: "07" finds Delhi, "7" finds nothing.
// Keep the array size equal to the number of rows; a surplus slot would hold null pointers and
// match an empty code.
constexpr std::array<GstStateWords, 39> stateCodes { {
    { u"01", u"Jammu and Kashmir", u"জম্মু ও কাশ্মীর" },
    { u"02", u"Himachal Pradesh", u"হিমাচল প্রদেশ" },
    { u"03", u"Punjab", u"পাঞ্জাব" },
    { u"04", u"Chandigarh", u"চণ্ডীগড়" },
    { u"05", u"Uttarakhand", u"উত্তরাখণ্ড" },
    { u"06", u"Haryana", u"হরিয়ানা" },
    { u"07", u"Delhi", u"দিল্লি" },
    { u"08", u"Rajasthan", u"রাজস্থান" },
    { u"09", u"Uttar Pradesh", u"উত্তরপ্রদেশ" },
    { u"10", u"Bihar", u"বিহার" },
    { u"11", u"Sikkim", u"সিকিম" },
    { u"12", u"Arunachal Pradesh", u"অরুণাচল প্রদেশ" },
    { u"13", u"Nagaland", u"নাগাল্যান্ড" },
    { u"14", u"Manipur", u"মণিপুর" },
    { u"15", u"Mizoram", u"মিজোরাম" },
    { u"16", u"Tripura", u"ত্রিপুরা" },
    { u"17", u"Meghalaya", u"মেঘালয়" },
    { u"18", u"Assam", u"অসম" },
    { u"19", u"West Bengal", u"পশ্চিমবঙ্গ" },
    { u"20", u"Jharkhand", u"ঝাড়খণ্ড" },
    { u"21", u"Odisha", u"ওড়িশা" },
    { u"22", u"Chhattisgarh", u"ছত্তিশগড়" },
    { u"23", u"Madhya Pradesh", u"মধ্যপ্রদেশ" },
    { u"24", u"Gujarat", u"গুজরাট" },
    { u"25", u"Daman and Diu", u"দমন ও দিউ" },
    { u"26", u"Dadra and Nagar Haveli and Daman and Diu", u"দাদরা ও নগর হাভেলি এবং দমন ও দিউ" },
    { u"27", u"Maharashtra", u"মহারাষ্ট্র" },
    { u"28", u"Andhra Pradesh (old)", u"অন্ধ্রপ্রদেশ (পুরনো)" },
    { u"29", u"Karnataka", u"কর্ণাটক" },
    { u"30", u"Goa", u"গোয়া" },
    { u"31", u"Lakshadweep", u"লাক্ষাদ্বীপ" },
    { u"32", u"Kerala", u"কেরালা" },
    { u"33", u"Tamil Nadu", u"তামিলনাড়ু" },
    { u"34", u"Puducherry", u"পুদুচেরি" },
    { u"35", u"Andaman and Nicobar Islands", u"আন্দামান ও নিকোবর দ্বীপপুঞ্জ" },
    { u"36", u"Telangana", u"তেলেঙ্গানা" },
    { u"37", u"Andhra Pradesh", u"অন্ধ্রপ্রদেশ" },
    { u"38", u"Ladakh", u"লাদাখ" },
    { u"97", u"Other Territory", u"অন্যান্য অঞ্চল" },
} };

} // namespace

const QRegularExpression &gstinPattern()
{
    // Compiled once, on the first call. Of the fifteen places, the thirteenth may not be 0 and the
    // fourteenth must be Z.
    static const QRegularExpression pattern(u"^\\d{2}[A-Z]{5}\\d{4}[A-Z][1-9A-Z]Z[0-9A-Z]$"_s);
    return pattern;
}

QString cleanGstin(const QString &typed)
{
    QString clean;
    for (const QChar c : typed)
        if (!c.isSpace())
            clean += c;
    return clean.toUpper();
}

bool isGstin(const QString &typed) { return gstinPattern().match(cleanGstin(typed)).hasMatch(); }

std::optional<QString> gstStateName(const Ctx &ctx, const QString &code)
{
    for (const GstStateWords &state : stateCodes)
        if (code == QStringView(state.code))
            return L10nX::isBn(ctx) ? QString::fromUtf16(state.bn) : QString::fromUtf16(state.en);
    return std::nullopt;
}
