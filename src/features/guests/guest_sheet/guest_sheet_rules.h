#pragma once
// The guest sheet's rules as pure functions: the fields filled from the service's guest, the body
// a save sends, the number field's label, hint and check, and the sheet's notes.

#include "core/photo_pick/photo_pick.h"
#include "core/theme/ctx.h"
#include "features/guests/guests_api.h"
#include "features/guests/id_image.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// What the sheet holds while it is typed in.
struct SheetFields {
    QString name;
    QString age;
    QString idNumber;
    QString idName;
    QString visaNo;
    QString dob;
    QString relative;
    QString address;
    QString nationality;
    // "adult" or "child".
    QString kind = QStringLiteral("adult");
    // "F", "M", "O" or empty.
    QString sex;
    // One of the five ID kinds, or empty.
    QString idKind;

    bool operator==(const SheetFields &) const = default;
};

namespace GuestSheetRules {

// The guest as the fields show it: the birthday as 02-05-1992, "Indian" for no nationality.
SheetFields fieldsOf(const StayGuest &guest);
// Texts exactly as typed; the age only when it reads as a whole number.
QJsonObject body(const SheetFields &fields);
bool hasKind(const QString &idKind);
QString numberLabel(const Ctx &ctx, const QString &idKind);
// For an Aadhaar: the last four typed, or four dots while fewer are typed; the masked number is
// kept on one line.
QString aadhaarHint(const Ctx &ctx, const QString &typed);
// The warning under a number that does not look like one of its kind; none while it does or
// nothing is typed. An Aadhaar is checked on its last four once four are typed.
std::optional<QString> numberWarning(const Ctx &ctx, const QString &idKind, const QString &typed);
QString matchedNote(const Ctx &ctx);
QString qrNote(const Ctx &ctx, const QrCheck &check);
// The error line for a picked file that is no photo, too large or not taken.
QString pickProblemText(const Ctx &ctx, PhotoProblem problem);
// The error line for a photo that passed the pick but could not be read.
QString unreadPhotoText(const Ctx &ctx, IdImage::ReadProblem problem);
// What the cover window says for a refusal's code.
QString maskMessage(const Ctx &ctx, const QString &code);
// "Name not typed yet" for a guest without one.
QString shownName(const Ctx &ctx, const QString &name);
QString roomWords(const Ctx &ctx, const QString &room);

} // namespace GuestSheetRules
