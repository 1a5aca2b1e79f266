#pragma once
// What the bill maker checks before a bill is saved, each fault under its key: "o" + line,
// "why", "disc", "name", "mobile", "gstin", "rate" + row and "reason". Only what the desk typed
// is checked here; the service checks the rest.

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

struct Ctx;

using MakerErrors = QMap<QString, QString>;

struct MakerTyped {
    struct Other {
        QString text;
        QString amount;
    };
    QList<Other> others;
    QString discount;
    QString discountReason;
    QString name;
    QString mobile;
    QString gstin;
    // The GSTIN is checked only on a GST bill.
    bool gst = false;
    // The last preview's discount and total before it: a discount must leave something to pay.
    std::optional<double> previewDiscount;
    double previewGross = 0;
    // Change mode: the rate inputs by row and the reason picked.
    bool change = false;
    QMap<qint64, QString> rates;
    std::optional<QString> reason;
    QString note;
};

MakerErrors checkMaker(const Ctx &ctx, const MakerTyped &typed);

// The keys of the phone's guest step; every other key belongs to the rows step.
bool isGuestStepKey(const QString &key);
bool hasRowsStepError(const MakerErrors &errors);

// A number typed in either language's digits, blanks around it ignored; none when not a number.
std::optional<double> typedNumber(const QString &text);

// The GSTIN in the "gstin" message and the placeholder.
inline constexpr char16_t exampleGstin[] = u"22AAAAA0000A1Z5";
