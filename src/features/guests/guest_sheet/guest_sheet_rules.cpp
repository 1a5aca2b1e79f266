/*
 * Holds the guest sheet's decisions that need no widget, as free functions that keep no state
 * between calls. A stored guest becomes editable text through fieldsOf, and the typed text becomes
 * the JSON for a save through body. The remaining functions mostly pick an English and Bengali
 * text pair for tr2 from an ID kind, a QR result, a photo problem or a service code. The number
 * hint and the number warning clean the typed text in the same way, so both judge the same
 * characters.
 */
#include "guest_sheet_rules.h"

#include "core/format/l10n_x.h"
#include "features/guests/id_kind.h"

using namespace Qt::StringLiterals;

namespace GuestSheetRules {

namespace {

constexpr int lastFour = 4;

// Trims the ends and uppercases, so " a1234567" is judged as "A1234567". Spaces inside the number
// stay and count towards its length.
QString typedNumber(const QString &typed) { return typed.trimmed().toUpper(); }

// Shared by pickProblemText and unreadPhotoText, so a wrong file gets the same words whether it is
// caught at picking or at reading.
QString notPhotoText(const Ctx &ctx)
{
    return tr2(ctx, u"Choose a photo (JPEG, PNG or WebP)."_s, u"একটা ছবি বাছুন (JPEG, PNG বা WebP)।"_s);
}

} // namespace

SheetFields fieldsOf(const StayGuest &guest)
{
    SheetFields fields;
    fields.name = guest.name;
    fields.idNumber = guest.idNumber;
    fields.idName = guest.idName;
    fields.visaNo = guest.visaNo;
    fields.relative = guest.relative;
    fields.address = guest.address;
    // An absent age gives an empty field, while an age of 0 still shows as "0".
    fields.age = guest.age ? QString::number(*guest.age) : QString();
    // Day first with leading zeros: 5 March 1990 shows as 05-03-1990. body sends this text on as
    // it stands, without parsing it back into a date.
    fields.dob = guest.dob ? guest.dob->date().toString(u"dd-MM-yyyy"_s) : QString();
    // The default is a real field value, not just a hint, so saving an untouched sheet sends
    // "Indian".
    fields.nationality = guest.nationality.isEmpty() ? u"Indian"_s : guest.nationality;
    // Any stored kind other than "child", including an empty one, becomes "adult".
    fields.kind = guest.kind == u"child" ? u"child"_s : u"adult"_s;
    fields.sex = guest.sex;
    fields.idKind = guest.idType;
    return fields;
}

// Text fields go out exactly as typed, and empty ones are sent as empty strings rather than left
// out. Only the age is converted and may be missing.
QJsonObject body(const SheetFields &f)
{
    QJsonObject json { { u"name"_s, f.name }, { u"kind"_s, f.kind }, { u"sex"_s, f.sex }, { u"dob"_s, f.dob },
        { u"relative"_s, f.relative }, { u"address"_s, f.address }, { u"nationality"_s, f.nationality },
        { u"idType"_s, f.idKind }, { u"idNumber"_s, f.idNumber }, { u"idName"_s, f.idName },
        { u"visaNo"_s, f.visaNo } };
    bool whole = false;
    const qlonglong age = f.age.trimmed().toLongLong(&whole);
    // " 7 " is sent as the number 7. For an empty field, "12.5" or "abc" the conversion fails and
    // the key is left out, so a failed parse is not sent as age 0.
    if (whole)
        json.insert(u"age"_s, age);
    return json;
}

bool hasKind(const QString &idKind) { return IdKind::all().contains(idKind); }

QString numberLabel(const Ctx &ctx, const QString &idKind)
{
    if (idKind == u"aadhaar")
        return tr2(ctx, u"Aadhaar’s last 4 digits"_s, u"আধারের শেষ ৪টা অঙ্ক"_s);
    if (idKind == u"voter")
        return tr2(ctx, u"Voter ID number (EPIC)"_s, u"ভোটার আইডি নম্বর (EPIC)"_s);
    if (idKind == u"passport")
        return tr2(ctx, u"Passport number"_s, u"পাসপোর্ট নম্বর"_s);
    if (idKind == u"driving")
        return tr2(ctx, u"Driving licence number"_s, u"ড্রাইভিং লাইসেন্স নম্বর"_s);
    // Reached by every other kind, and also while no kind is chosen.
    return tr2(ctx, u"Its number"_s, u"এর নম্বর"_s);
}

QString aadhaarHint(const Ctx &ctx, const QString &typed)
{
    const QString number = typedNumber(typed);
    // "123456789012" ends in 9012; with fewer than four characters, such as "12", dots stand in
    // for the tail.
    const QString tail = number.size() >= lastFour ? number.right(lastFour) : u"····"_s;
    // No-break spaces: a narrow field breaks the line before the number, never inside it.
    const QString masked = u"XXXX\u00A0XXXX\u00A0"_s + tail;
    return tr2(ctx, u"Only the last 4 are kept: "_s, u"শুধু শেষ ৪টা রাখা হয়: "_s) + masked;
}

// Returns nothing when there is nothing to warn about. The text only asks for a second look; this
// function blocks nothing itself.
std::optional<QString> numberWarning(const Ctx &ctx, const QString &idKind, const QString &typed)
{
    const QString number = typedNumber(typed);
    // An empty number or an unlisted kind is passed over, since there is nothing to compare or no
    // pattern to compare it with.
    if (number.isEmpty() || !hasKind(idKind))
        return std::nullopt;
    // Aadhaar is judged by its last four characters, so a full "123456789012" and a bare "9012"
    // get the same answer. A shorter entry such as "12" is checked whole, as are numbers of other
    // kinds.
    const QString checked = idKind == u"aadhaar" && number.size() >= lastFour ? number.right(lastFour) : number;
    if (IdKind::looksRight(idKind, checked))
        return std::nullopt;
    const QString kind = idKindWords(ctx, idKind);
    return tr2(ctx, u"This doesn’t look like a "_s + kind + u" number. Check it once."_s,
        u"এটা "_s + kind + u"-এর নম্বরের মতো লাগছে না। একবার মিলিয়ে নিন।"_s);
}

QString matchedNote(const Ctx &ctx)
{
    return tr2(ctx,
        u"This ID came to Tollora before, on another mobile. The new photo becomes the same guest’s new version; no second guest is made. To see the old photos, send the guest a code."_s,
        u"এই আইডি আগে অন্য মোবাইলে Tollora-য় এসেছিল। নতুন ছবিটা একই অতিথির নতুন সংস্করণ হবে; দ্বিতীয় অতিথি তৈরি হবে না। পুরনো ছবি দেখতে অতিথিকে একটা কোড পাঠান।"_s);
}

QString qrNote(const Ctx &ctx, const QrCheck &check)
{
    // The order matters: a matching signature is answered first, so the secure test below only
    // sees codes whose signature did not match. What is neither signed nor secure gets the
    // old-card text.
    if (check.signedQr)
        return tr2(ctx, u"UIDAI’s digital signature matches"_s, u"UIDAI-এর ডিজিটাল সই মিলেছে"_s) + u". "_s
               + tr2(ctx, u"These details come from UIDAI, not from the photo."_s,
                   u"এই তথ্য UIDAI থেকে এসেছে, ছবি থেকে নয়।"_s);
    if (check.secure)
        return tr2(ctx, u"The signature does not match: the card may be changed, or the QR is blurred. Look at another ID."_s,
            u"সই মিলছে না: কার্ডটা বদলানো হতে পারে, বা QR ঝাপসা। অন্য একটা আইডি দেখুন।"_s);
    return tr2(ctx, u"An old Aadhaar QR (before 2019): the details are filled, but it has no UIDAI signature to check."_s,
        u"পুরনো আধার QR (২০১৯-এর আগের): তথ্য ভরা হলো, কিন্তু এতে মিলিয়ে দেখার মতো UIDAI-এর সই নেই।"_s);
}

QString pickProblemText(const Ctx &ctx, PhotoProblem problem)
{
    if (problem == PhotoProblem::kind)
        return notPhotoText(ctx);
    // Every problem other than a wrong kind of file ends in this general retry text.
    return tr2(ctx, u"The photo could not be taken. Try again."_s, u"ছবি নেওয়া গেল না। আবার চেষ্টা করুন।"_s);
}

QString unreadPhotoText(const Ctx &ctx, IdImage::ReadProblem problem)
{
    if (problem == IdImage::ReadProblem::notPicture)
        return notPhotoText(ctx);
    // Any read problem other than notPicture is worded as a size problem, so a new ReadProblem
    // value needs its own branch above.
    return tr2(ctx, u"The photo is too big. Take it again a little further away."_s,
        u"ছবিটা খুব বড়। একটু দূর থেকে আবার তুলুন।"_s);
}

// Only "mask_shows" has its own text; any other code, even an empty one, gets the number-not-found
// text.
QString maskMessage(const Ctx &ctx, const QString &code)
{
    if (code == u"mask_shows")
        return tr2(ctx, u"The whole Aadhaar number still shows. Cover the first 8 digits."_s,
            u"পুরো আধার নম্বর এখনও দেখা যাচ্ছে। প্রথম ৮টা অঙ্ক ঢেকে দিন।"_s);
    return tr2(ctx,
        u"The number could not be found on this photo. Cover it yourself or take it again; it is never saved unmasked."_s,
        u"এই ছবিতে নম্বরটা খুঁজে পাওয়া গেল না। নিজে ঢেকে দিন বা আবার তুলুন; না ঢেকে কখনও সেভ হয় না।"_s);
}

// Only a truly empty name gets the placeholder; a name of spaces is shown as it is.
QString shownName(const Ctx &ctx, const QString &name)
{
    return name.isEmpty() ? tr2(ctx, u"Name not typed yet"_s, u"নাম এখনও লেখা হয়নি"_s) : name;
}

QString roomWords(const Ctx &ctx, const QString &room)
{
    return room.isEmpty() ? tr2(ctx, u"Room not given yet"_s, u"রুম এখনও দেওয়া হয়নি"_s)
                          : tr2(ctx, u"Room "_s, u"রুম "_s) + room;
}

} // namespace GuestSheetRules
