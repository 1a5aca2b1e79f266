#pragma once
// The hotel's bill settings as the service keeps them: eleven members the settings tab writes
// and four the service works out. A paper, copies or roll width the service left empty, zero or
// unknown reads as the default (A5, 1 copy, 48 letters; copies held to 1 to 5) and a language
// other than "en" or "bn" as none, which prints a bill in its own language.

#include "bill.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

struct BillSettings {
    // 0 to 5 capital letters before the bill number.
    QString prefix;
    bool serviceOn = false;
    // Of the room tariff.
    double servicePercent = 0;
    qint64 lateFreeMinutes = 0;
    // "HH:mm": up to then a late check-out costs half a night, later a full one.
    QString lateHalfTill;
    // "HH:mm": from then an early check-in costs half a night, earlier a full one.
    QString earlyHalfFrom;
    // "a5", "a4", "letter", "custom", "r80" or "r58".
    QString paper = defaultPaper;
    // Letters a line on the 3-inch roll: 48 or 42.
    qint64 rollLetters = defaultRollLetters;
    qint64 copies = 1;
    // "en", "bn", or empty for the bill's own language.
    QString language;
    // Printed at the bottom of every bill; the hotel's house rules.
    QString note;

    // Worked out by the service; never sent.
    QString nextNumber;
    std::optional<QDate> restartsOn;
    bool gst = false;
    std::optional<GstState> hotelState;

    static inline const QString defaultPaper = QStringLiteral("a5");
    static constexpr qint64 defaultRollLetters = 48;
    static constexpr qint64 fewestCopies = 1;
    static constexpr qint64 mostCopies = 5;

    static BillSettings fromJson(const QJsonObject &json);
    // The eleven writable members, in a fixed key order.
    QJsonObject toJson() const;

    struct Changes {
        std::optional<QString> prefix;
        std::optional<bool> serviceOn;
        std::optional<double> servicePercent;
        std::optional<qint64> lateFreeMinutes;
        std::optional<QString> lateHalfTill;
        std::optional<QString> earlyHalfFrom;
        std::optional<QString> paper;
        std::optional<qint64> rollLetters;
        std::optional<qint64> copies;
        std::optional<QString> language;
        std::optional<QString> note;
    };
    // Each change given replaces its member; the service's own members stay.
    //
    //     const BillSettings edited = loaded.copyWith({ .copies = 3 });
    BillSettings copyWith(const Changes &changes) const;
    // The writable members print alike; the service's own members take no part.
    bool same(const BillSettings &other) const;
    // The language a bill prints in: this one when set, else the bill's own, else English.
    QString languageFor(const QString &billLanguage) const;

    bool operator==(const BillSettings &) const = default;

private:
    // Paper, roll width, copies and language as the prints can take them.
    BillSettings &heldToKnown();
};
