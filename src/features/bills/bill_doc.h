#pragma once
// Every text a paper bill shows, worded, formatted and in order, in English ("en") or Bengali
// ("bn"). The paper view only lays these out. Every figure is the service's; the document only
// words it, except the balance after payments.

#include "bill.h"
#include "bill_hotel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct BillFact {
    QString label;
    QString value;

    bool operator==(const BillFact &) const = default;
};

// One row of the charges table; `label` is empty on the later rows of a group of room rows.
struct PaperRow {
    QString label;
    QString text;
    QString subText;
    QString amount;

    bool operator==(const PaperRow &) const = default;
};

enum class TotalLook { Sub, Less, Total, Balance };

// One line under the charges; `note` is shown after the label in brackets.
struct PaperTotal {
    QString label;
    QString note;
    QString amount;
    TotalLook look = TotalLook::Less;

    bool operator==(const PaperTotal &) const = default;
};

struct BillDoc {
    QString language;
    bool stamped = false;
    QString hotelName;
    QStringList hotelLines;
    std::optional<QString> gstLine;
    std::optional<QByteArray> logo;
    QList<BillFact> facts;
    QString title;
    QString copyLabel;
    QString guestTitle;
    QString guestName;
    QList<BillFact> guestFacts;
    QList<BillFact> taxFacts;
    QStringList heads;
    QList<PaperRow> rows;
    QList<PaperTotal> totals;
    QStringList sacHeads;
    QList<QStringList> sacRows;
    QString wordsLabel;
    QString words;
    QString noteLabel;
    QString note;
    QString signLabel;
    QString forHotel;
    // Holds "{page}" and "{pages}".
    QString footer;
    QString stamp;
    bool oldCopy = false;

    bool bn() const { return language == u"bn"; }
    QString footerFor(int page, int pages) const;

private:
    QString digits(int n) const;
};

struct BillDocOptions {
    bool oldCopy = false;
    // Now when none.
    std::optional<QDateTime> printedAt;
};

bool bn(const QString &language);

// `language` is "en" or "bn"; any other raises std::invalid_argument.
BillDoc billDoc(const Bill &bill, const BillHotel &hotel, const QString &language, const QString &printedBy,
                const BillDocOptions &options = {});
