#pragma once
// What the bill settings tab works out from the settings on screen: the next bill number as it
// will read, the check before saving, the bill its preview shows, and the settings as typed.

#include "features/bills/bill.h"
#include "features/bills/bill_answers.h"
#include "features/bills/bill_settings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class SetupData;
struct Ctx;

// The three texts of the tab's inputs.
struct SettingsTexts {
    QString prefix;
    QString percent;
    QString note;

    bool operator==(const SettingsTexts &) const = default;
};

// The working copy with the texts: the prefix trimmed and upper-cased, the percent read (Bengali
// digits too; 0 when it is no number) and the note trimmed. A percent text that still reads as
// the stored percent rounded keeps the stored figure, so loading 12.4 changes nothing.
BillSettings settingsOnScreen(const BillSettings &working, const SettingsTexts &texts, const BillSettings &saved);
// The texts that show a loaded settings record; the percent rounded to a whole number.
SettingsTexts textsOf(const BillSettings &settings);

// "INV/25-26/0042": the prefix and "/", the financial year of `today` (from April), and the
// serial part of the service's next number (after its last "/").
QString nextBillNumber(const QString &prefix, const QString &savedNext, const QDate &today);

// The failure words of a save that may not go, or none.
std::optional<QString> settingsProblem(const Ctx &ctx, const BillSettings &settings);

// The first bill of the list that is neither cancelled nor a cancellation charge.
std::optional<QString> firstOrdinaryBill(const QList<BillBrief> &items);

// A one-night bill of the first room type (₹1,200 without one), with 5 % GST up to ₹7,500 a
// night and 18 % above when the hotel bills with GST.
Bill madeUpBill(const SetupData &setup, bool gst, const QDateTime &now);
