#pragma once
// The hotel details form as pure values: what the user typed and chose, the details a save
// would send, whether that differs from the stored details, and the checks run on saving.
// A form is judged against the form freshly loaded from the stored details, tidied the same
// way, so stored text the save would tidy (an e-mail with capitals, modes in another order)
// never counts as a change.

#include "features/setup/setup_data/setup_records.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

struct Ctx;

struct DetailsValues {
    QString name;
    QString address;
    QString town;
    QString pinCode;
    QString email;
    QString gstin;
    QString houseRules;
    // One text per phone field, at least one.
    QStringList phones { QString() };
    // An English name; one the list does not know is kept and sent again.
    QString state;
    QString checkInTime = QStringLiteral("11:00");
    QString checkOutTime = QStringLiteral("10:00");
    QSet<QString> paymentModes;

    // The form as loaded from stored details.
    static DetailsValues of(const HotelDetails &details);

    bool operator==(const DetailsValues &) const = default;
};

namespace DetailsForm {

constexpr int mostPhones = 3;
constexpr int houseRulesMax = 500;
constexpr qint64 logoMaxBytes = 1024 * 1024;
inline const QString sampleGstin = QStringLiteral("27PQRST6789K1Z3");
inline const QString sampleEmail = QStringLiteral("asha@gmail.com");

// "cash", "upi", "card", "bank": the order modes are shown and sent in.
const QStringList &paymentModes();
// Every half hour from 05:00 to 15:00, with the two chosen times when they are off that grid,
// in time order.
QStringList offeredTimes(const QString &checkIn, const QString &checkOut);

// Trimmed, each run of whitespace one blank.
QString tidy(const QString &text);
// Minutes of the day of "HH:MM"; a part that cannot be read counts as 0.
int minutes(const QString &text);
// Without blanks, in upper case.
QString gstinText(const QString &text);
bool gstinMatch(const QString &text);

// The details a save sends: tidied texts, Latin digits, modes in their order; the logo's stamp
// and the cleaning switch as stored.
HotelDetails current(const DetailsValues &values, const HotelDetails &stored);
// Whether a save would send anything other than the freshly loaded form would.
bool dirty(const DetailsValues &values, const HotelDetails &stored);

// The error keys of a save: "name", "town", "pin", "email", "gstin", "times", "pay".
QStringList problems(const HotelDetails &built);
// The words under the field of an error key.
QString problemText(const Ctx &ctx, const QString &key);

} // namespace DetailsForm
