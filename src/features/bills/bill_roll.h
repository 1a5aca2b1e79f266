#pragma once
// A saved bill laid out for a thermal roll, in English whatever the paper bill's language: the
// ESC/POS bytes sent once per copy and the preview lines.

#include "bill.h"
#include "bill_hotel.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

struct BillRoll {
    QByteArray bytes;
    QStringList lines;
    QSet<int> boldLines;
    QSet<int> bigLines;
};

// `rollLetters`: 32 on 58 mm paper, the print's letters a line on 80 mm. `printedAt` is now
// when none.
BillRoll billRoll(const Bill &bill, const BillHotel &hotel, const QString &printedBy, int rollLetters,
                  const std::optional<QDateTime> &printedAt = std::nullopt);
// Whether the bill's and the hotel's own texts print on a roll without turning into "?".
bool rollFits(const Bill &bill, const BillHotel &hotel);
