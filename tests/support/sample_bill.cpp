/*
 * Builds a bill document from the sample bill JSON by swapping in generated charge rows, then
 * wording it for a fixed hotel. The logo is painted in code, so no image file is needed.
 */
#include "sample_bill.h"

#include "bill_json.h"
#include "features/bills/bill.h"
#include "features/bills/bill_hotel.h"

#include <QBuffer>
#include <QJsonArray>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// A fixed print time keeps the page the same from run to run.
const QDateTime printedAt(QDate(2026, 3, 8), QTime(10, 5));

// Starts from the sample row and overrides some fields; the rest carry over. Index 0 is a Family
// Suite in room 101 at 5,000, index 1 two extras at 2,400, and index 2 the long dinner text at
// 470.
QJsonObject chargeRow(int index)
{
    QJsonObject row = billRowJson();
    switch (index % 3) {
    case 0:
        row[u"typeName"_s] = index % 2 ? u"Deluxe"_s : u"Family Suite"_s;
        row[u"roomNumbers"_s] = QJsonArray { QString::number(101 + index) };
        row[u"rooms"_s] = 1;
        row[u"amount"_s] = 5000 + 250 * index;
        break;
    case 1:
        row[u"kind"_s] = u"extra"_s;
        row[u"count"_s] = 1 + index % 2;
        row[u"rate"_s] = 600;
        row[u"amount"_s] = 1200 * (1 + index % 2);
        break;
    default:
        row[u"kind"_s] = u"other"_s;
        row[u"text"_s] = index % 4 == 2
            ? u"Dinner for the family on the terrace, with a cake and flowers for the anniversary"_s
            : u"Laundry"_s;
        row[u"amount"_s] = 450 + 10 * index;
        break;
    }
    return row;
}

} // namespace

QByteArray sampleLogo()
{
    QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0a, 0x5b, 0xd0));
    painter.drawRoundedRect(QRectF(4, 4, 112, 72), 18, 18);
    painter.setBrush(QColor(0xe0, 0x7a, 0x10));
    painter.drawEllipse(QRectF(40, 20, 40, 40));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

BillDoc sampleBill(const SampleBill &sample)
{
    QJsonObject json = billJson();
    QJsonArray rows;
    for (int i = 0; i < sample.rows; ++i)
        rows.append(chargeRow(i));
    // Replaces the sample's rows; 0 asked for leaves an empty list. Other fields, apart from the
    // status, stay as billJson gives them.
    json[u"rows"_s] = rows;
    if (sample.cancelled)
        json[u"status"_s] = u"cancelled"_s;
    const BillHotel hotel { u"Sea Gull Lodge"_s, u"12 Beach Road, Digha, 721428"_s, u"desk@seagull.example"_s,
        u"19AAKFS1234C1Z5"_s, u"Check-out 11 am."_s, { u"9830000001"_s, u"03220-255555"_s },
        sample.logo ? std::optional(sampleLogo()) : std::nullopt };
    return billDoc(Bill::fromJson(json), hotel, sample.language, u"Ananya Sen"_s, { sample.oldCopy, printedAt });
}
